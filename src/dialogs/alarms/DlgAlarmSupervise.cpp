#include "dialogs/alarms/DlgAlarmSupervise.h"

#include "dialogs/alarms/AlarmInfo.h"
#include "host/Haldricu.h"
#include "host/HostContext.h"
#include "resources/AlarmsIds.h"

namespace
{
constexpr UINT WM_SUPERVISE_RESULT = 0x3401;

constexpr size_t kMaxDeviceBytes = 32;

constexpr Choice kResults[]{
    {Text::ResultInProgress, 0}, {Text::ResultHandled, 1}, {Text::ResultNoAction, 2}, {Text::ResultHandleLater, 3}};

constexpr TextField kMessageId{.edit = IDC_SUPERVISE_ID, .label = Text::SupervisionId};
constexpr Caption kInfoLabel{IDC_SUPERVISE_INFO_LABEL, Text::Content};
constexpr ComboField kResult{.combo = IDC_SUPERVISE_RESULT, .label = Text::HandlingResult, .choices = kResults};
} // namespace

CDlgAlarmSupervise::CDlgAlarmSupervise(int type) : CMessageCentreDlg(WM_SUPERVISE_RESULT), m_nType(type)
{
    m_bWhiteBackground = false;
}

BOOL CDlgAlarmSupervise::OnInitDialog()
{
    CMessageCentreDlg::OnInitDialog();
    Add(kMessageId, kInfoLabel, kResult);
    KeepEnabled({IDC_SUPERVISE_ID});

    const HostPlatformRecord* const request = g_HostContext.m_pPlatformRecord;
    if (request)
        SetText(IDC_SUPERVISE_ID, CString::Format(L"%d", request->messageId));

    if (m_nType == CMD_TYPE_PLATFORM_MSG)
        ShowPlatformMessage();
    else if (request)
        ShowAlarm(*request);
    return TRUE;
}

void CDlgAlarmSupervise::ShowAlarm(const HostPlatformRecord& alarm)
{
    m_pAlarmRecord = &alarm;
    SetText(IDC_SUPERVISE_INFO, FormatAlarmInfo(alarm));
    Hide({IDC_SUPERVISE_ID_LABEL, IDC_SUPERVISE_ID});
    MoveUp({IDC_SUPERVISE_INFO_LABEL, IDC_SUPERVISE_INFO, IDC_SUPERVISE_RESULT_LABEL, IDC_SUPERVISE_RESULT},
           RectOf(IDC_SUPERVISE_INFO).top - RectOf(IDC_SUPERVISE_ID).top);
}

void CDlgAlarmSupervise::ShowPlatformMessage()
{
    SetText(IDC_SUPERVISE_ID_LABEL, Localize(Text::PlatformMessageId));
    Hide({IDC_SUPERVISE_INFO_LABEL, IDC_SUPERVISE_INFO});
    MoveUp({IDC_SUPERVISE_RESULT_LABEL, IDC_SUPERVISE_RESULT, IDC_BTN_OK, IDC_BTN_CANCEL},
           RectOf(IDC_SUPERVISE_RESULT_LABEL).top - RectOf(IDC_SUPERVISE_INFO_LABEL).top);
}

void CDlgAlarmSupervise::OnSend()
{
    if (m_nType == CMD_TYPE_PLATFORM_MSG)
        Submit(MakeReply(Platform809Kind::MessageReply, NumberOf(kMessageId), {}));
    else if (const HostPlatformRecord* const alarm = m_pAlarmRecord)
        Submit(MakeReply(Platform809Kind::SupervisionReply, alarm->source, FieldText(alarm->vehicle)));
}

Platform809Record CDlgAlarmSupervise::MakeReply(Platform809Kind kind, int infoId, std::string_view fallbackDevice) const
{
    const TerminalHandle terminal = COMMONMGRVEHI_FindDevByVehicleID(g_HostContext.m_nVehicleId);
    const char* const idno = terminal ? COMMONDEV_GetDevIDNOForChar(terminal) : nullptr;

    Platform809Record reply{.infoId = infoId, .kind = kind, .result = ValueOf(kResult)};
    (idno ? idno : fallbackDevice).copy(reply.device, kMaxDeviceBytes);
    return reply;
}

CRect CDlgAlarmSupervise::RectOf(int control) const
{
    CRect rect;
    ::GetWindowRect(GetDlgItem(control), &rect);
    MapWindowPoints(HWND_DESKTOP, GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CDlgAlarmSupervise::Hide(std::initializer_list<int> controls) const
{
    for (const int control : controls)
        ::ShowWindow(GetDlgItem(control), SW_HIDE);
}

void CDlgAlarmSupervise::MoveUp(std::initializer_list<int> controls, int pixels) const
{
    for (const int control : controls)
    {
        const CPoint at = RectOf(control).TopLeft();
        SetWindowPos(GetDlgItem(control), nullptr, at.x, at.y - pixels, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
