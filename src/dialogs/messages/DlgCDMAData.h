#pragma once

#include "dialogs/form/FormDlg.h"

// Sends data that the terminal passes on, unread, to a device behind it.
class CDlgCDMAData : public CFormDlg
{
public:
    CDlgCDMAData();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
