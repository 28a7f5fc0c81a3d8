#pragma once

#include "dialogs/form/FormDlg.h"

// Gives a terminal the platform's public key.
class CDlgRSA : public CFormDlg
{
public:
    CDlgRSA();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
