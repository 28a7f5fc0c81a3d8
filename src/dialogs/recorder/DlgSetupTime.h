#pragma once

#include "dialogs/form/FormDlg.h"

// Sets a driving recorder's clock.
class CDlgSetupTime : public CFormDlg
{
public:
    CDlgSetupTime();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
