#pragma once

#include "dialogs/control/TerminalControlDlg.h"
#include "uikit/controls/EditCheck.h"

#include <array>

// Sends a terminal to another monitoring server, or back to its default one.
class CDlgSetupConSer : public CTerminalControlDlg
{
private:
    void DoDataExchange(CDataExchange& exchange) override;
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    Json::Value BuildRequest() override;
    bool RouteMessage(Message& message) override;

    void OnEditCheckNotify(WPARAM, LPARAM refusing) const;

    std::array<CEditCheck, 5> m_sevenBitEdits;
};
