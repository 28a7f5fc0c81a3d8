#pragma once

#include "dialogs/form/FormDlg.h"

// Has a terminal report its position at a given interval for a while.
class CDlgPosTrack : public CFormDlg
{
public:
    CDlgPosTrack();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
