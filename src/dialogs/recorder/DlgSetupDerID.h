#pragma once

#include "dialogs/form/FormDlg.h"

// Tells a driving recorder who is driving.
class CDlgSetupDerID : public CFormDlg
{
public:
    CDlgSetupDerID();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
