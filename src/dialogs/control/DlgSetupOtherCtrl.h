#pragma once

#include "dialogs/control/TerminalControlDlg.h"

// The terminal controls that take no parameters: power off, reset and the like.
class CDlgSetupOtherCtrl : public CTerminalControlDlg
{
private:
    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
};
