#pragma once

#include "dialogs/control/TerminalControlDlg.h"

// Has a terminal upgrade itself over the air.
class CDlgSetupUpGrade : public CTerminalControlDlg
{
private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
};
