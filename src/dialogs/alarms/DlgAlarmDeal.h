#pragma once

#include "dialogs/alarms/MessageCentreDlg.h"

// Files the operator's note on how the host's current alarm was handled.
class CDlgAlarmDeal : public CMessageCentreDlg
{
public:
    CDlgAlarmDeal();

private:
    BOOL OnInitDialog() override;
    BOOL CheckInput() override;
    void OnSend() override;
    void ReportSuccess() override;
};
