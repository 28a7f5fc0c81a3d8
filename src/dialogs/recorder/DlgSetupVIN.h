#pragma once

#include "dialogs/form/FormDlg.h"

// Tells a driving recorder which vehicle it is in.
class CDlgSetupVIN : public CFormDlg
{
public:
    CDlgSetupVIN();

private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
