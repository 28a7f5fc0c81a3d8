#pragma once

#include "dialogs/form/FormDlg.h"

// Has a terminal's camera take photos or a video at once.
class CDlgSetupSnapShot : public CFormDlg
{
public:
    CDlgSetupSnapShot();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
