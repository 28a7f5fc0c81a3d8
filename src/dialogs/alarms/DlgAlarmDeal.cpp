#include "dialogs/alarms/DlgAlarmDeal.h"

#include "common/Encoding.h"
#include "host/HostContext.h"
#include "resources/AlarmsIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr UINT WM_ALARMDEAL_RESULT = WM_USER + 16;

constexpr TextField kNote{.edit = IDC_ALARM_NOTE, .label = Text::Response, .maxChars = 256};
constexpr Caption kNoteHint{IDC_ALARM_NOTE_HINT, Text::ResponseHint};

// The field is zeroed, and its last byte stays so.
void Fill(std::span<char> field, const CString& text)
{
    ToAnsiWithin(text, field.size() - 1).copy(field.data(), field.size());
}
} // namespace

CDlgAlarmDeal::CDlgAlarmDeal() : CMessageCentreDlg(WM_ALARMDEAL_RESULT) {}

BOOL CDlgAlarmDeal::OnInitDialog()
{
    CMessageCentreDlg::OnInitDialog();
    Add(kNote, kNoteHint);
    return TRUE;
}

BOOL CDlgAlarmDeal::CheckInput()
{
    const CString note = TextOf(kNote);
    if (!note.IsEmpty() && !note.Contains(L'|'))
        return TRUE;
    ShowMsgTipId(note.IsEmpty() ? Text::AlarmNoteEmpty : Text::ResponseHint);
    return FALSE;
}

void CDlgAlarmDeal::OnSend()
{
    if (!CheckInput())
        return;

    AlarmHandleRecord record{.handled = 1};
    Fill(record.param1, g_HostContext.GetAlarmParam1());
    Fill(record.param2, g_HostContext.GetAlarmParam2());
    Fill(record.note, TextOf(kNote));
    Submit(record);
}

void CDlgAlarmDeal::ReportSuccess()
{
    CMessageCentreDlg::ReportSuccess();
    if (const HWND frame = GetParent())
        ::PostMessage(frame, WM_DLGMAIN_ALARM_HANDLED, 0, 1);
}
