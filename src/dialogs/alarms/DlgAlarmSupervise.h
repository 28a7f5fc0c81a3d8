#pragma once

#include "dialogs/alarms/MessageCentreDlg.h"

// Tells a superior platform what became of an alarm that it supervises, or of one of its messages.
class CDlgAlarmSupervise : public CMessageCentreDlg
{
public:
    // CMD_TYPE_ALARM_SUPERVISE or CMD_TYPE_PLATFORM_MSG
    explicit CDlgAlarmSupervise(int type);

private:
    BOOL OnInitDialog() override;
    void OnSend() override;

    void ShowAlarm(const HostPlatformRecord& alarm);
    void ShowPlatformMessage();
    Platform809Record MakeReply(Platform809Kind kind, int infoId, std::string_view fallbackDevice) const;

    CRect RectOf(int control) const;
    void Hide(std::initializer_list<int> controls) const;
    void MoveUp(std::initializer_list<int> controls, int pixels) const;

    const int m_nType;
    const HostPlatformRecord* m_pAlarmRecord = nullptr;
};
