#pragma once

#include "dialogs/form/FormDlg.h"

// Has a terminal call a number back.
class CDlgCallPhone : public CFormDlg
{
public:
    CDlgCallPhone();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
