#include "dialogs/form/FormDlg.h"

#include "classlib/Controls.h"
#include "common/Time.h"
#include "host/Exports.h"
#include "uikit/popup/DlgMsgTip.h"

#include <algorithm>
#include <cstdlib>

namespace
{
COleDateTime TodayAt(TimeOfDay time)
{
    const COleDateTime now = COleDateTime::Now();
    switch (time)
    {
    case TimeOfDay::Midnight: return now.At(0, 0, 0);
    case TimeOfDay::LastSecond: return now.At(23, 59, 59);
    default: return now;
    }
}

SYSTEMTIME Combine(const COleDateTime& date, const COleDateTime& time)
{
    SYSTEMTIME moment{};
    date.At(time.GetHour(), time.GetMinute(), time.GetSecond()).GetAsSystemTime(moment);
    return moment;
}

template <class Pointee>
LPARAM AsParam(const Pointee* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}
} // namespace

bool CFormDlg::RouteMessage(Message& message)
{
    const auto onCancel = m_spec.closeBy == CloseBy::Sending ? &CFormDlg::OnCancelClose : &CFormDlg::OnCancelPostClose;
    return MessageMap(this, message)
               .OnClicked(m_spec.sendButton, &CFormDlg::OnSend)
               .OnClicked(IDC_BTN_CANCEL, onCancel)
               .OnAnyCommand(EN_KILLFOCUS, &CFormDlg::OnKillFocusEdit)
           || CBaseDlg::RouteMessage(message);
}

void CFormDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, m_spec.sendButton, m_btnSend);
    DDX_Control(exchange, IDC_BTN_CANCEL, m_btnCancel);
}

BOOL CFormDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_btnSend.SetImages();
    m_btnSend.SetText(Localize(m_spec.sendCaption));
    m_btnCancel.SetImages();
    m_btnCancel.SetText(Localize(Text::Cancel));
    m_inputs = {m_spec.sendButton, IDC_BTN_CANCEL};
    return TRUE;
}

void CFormDlg::OnCancelClose() const
{
    ::SendMessage(GetParent(), WM_DLGMAIN_CLOSE, 0, 0);
}

void CFormDlg::OnCancelPostClose() const
{
    if (const HWND frame = GetParent())
        ::PostMessage(frame, WM_DLGMAIN_CLOSE, 0, 0);
}

void CFormDlg::AddField(const Caption& caption)
{
    SetText(caption.control, caption.text.Resolve());
}

void CFormDlg::AddField(const TextField& field)
{
    AddInput(field.edit, field.label);
    if (field.maxChars)
        SendTo(field.edit, EM_LIMITTEXT, field.maxChars);
    if (*field.start)
        SetText(field.edit, field.start);
}

void CFormDlg::AddField(const NumberField& field)
{
    AddField(static_cast<TextField>(field));
    m_numbers.push_back(field);
}

void CFormDlg::AddField(const ComboField& field)
{
    AddInput(field.combo, field.label);
    for (WPARAM position = 0; const Choice& choice : field.choices)
    {
        SendTo(field.combo, CB_INSERTSTRING, position, AsParam(choice.text.Resolve().GetString()));
        SendTo(field.combo, CB_SETITEMDATA, position++, choice.value);
    }
    SendTo(field.combo, CB_SETCURSEL, 0);
}

void CFormDlg::AddField(const FlagBox& box)
{
    SetText(box.box, box.caption.Resolve());
    DisableWhileSending(box.box);
}

void CFormDlg::AddField(const RadioGroup& group)
{
    for (const RadioButton& radio : group.buttons)
    {
        SetText(radio.button, radio.caption.Resolve());
        SetChecked(radio.button, radio.value == group.start);
        DisableWhileSending(radio.button);
    }
}

void CFormDlg::AddField(const TimeField& field)
{
    AddInput(field.date, field.label);
    DisableWhileSending(field.time);
    SendTo(field.time, DTM_SETFORMAT, 0, AsParam(L"HH':'mm':'ss'"));
    if (!field.fullYear)
    {
        constexpr SYSTEMTIME years[]{{kFirstCmdYear, 1, 0, 1}, {kLastCmdYear, 12, 0, 31, 23, 59, 59}};
        SendTo(field.date, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, AsParam(years));
    }

    SYSTEMTIME start{};
    TodayAt(field.start).GetAsSystemTime(start);
    for (const int picker : {field.date, field.time})
        SendTo(picker, DTM_SETSYSTEMTIME, GDT_VALID, AsParam(&start));
}

void CFormDlg::AddInput(int control, const Label& label)
{
    if (!label.IsEmpty())
        ::SetWindowText(GetWindow(GetDlgItem(control), GW_HWNDPREV), label.Resolve());
    DisableWhileSending(control);
}

void CFormDlg::DisableWhileSending(int control)
{
    m_inputs.push_back(control);
}

void CFormDlg::KeepEnabled(std::initializer_list<int> controls)
{
    for (const int control : controls)
        std::erase(m_inputs, control);
}

void CFormDlg::EnableControls(BOOL bEnable)
{
    if (!bEnable && IsChild(GetSafeHwnd(), GetFocus()))
        m_focusBeforeSend = GetFocus();

    for (const int control : m_inputs)
        Enable(control, bEnable);

    // A control that is disabled drops the focus. Give it back, unless the operator has put it somewhere since.
    const HWND host = GetAncestor(GetSafeHwnd(), GA_ROOT);
    if (bEnable && m_focusBeforeSend && host && GetActiveWindow() == host && (!GetFocus() || GetFocus() == host))
        ::SetFocus(m_focusBeforeSend);
}

void CFormDlg::OnKillFocusEdit(int edit) const
{
    const auto field = std::ranges::find(m_numbers, edit, &NumberField::edit);
    if (field != m_numbers.end() && !TextOf(*field).IsEmpty() && !field->range.Contains(NumberOf(*field)))
        ShowBalloon(edit, field->range.Complaint());
}

CString CFormDlg::TextOf(const TextField& field) const
{
    return WindowTextOf(GetDlgItem(field.edit));
}

int CFormDlg::NumberOf(const TextField& field) const
{
    return _wtoi(TextOf(field));
}

int CFormDlg::ValueOf(const ComboField& field) const
{
    return static_cast<int>(SendTo(field.combo, CB_GETITEMDATA, SendTo(field.combo, CB_GETCURSEL)));
}

int CFormDlg::ValueOf(const RadioGroup& group) const
{
    const auto checked = std::ranges::find_if(group.buttons, [this](auto& radio) { return IsChecked(radio.button); });
    return checked != group.buttons.end() ? checked->value : group.start;
}

int CFormDlg::FlagsOf(std::span<const FlagBox> boxes) const
{
    int flags = 0;
    for (const FlagBox& box : boxes)
        flags |= IsChecked(box.box) ? box.bit : 0;
    return flags;
}

bool CFormDlg::IsChecked(int button) const
{
    return SendTo(button, BM_GETCHECK) == BST_CHECKED;
}

COleDateTime CFormDlg::PickedIn(int picker) const
{
    SYSTEMTIME picked{};
    SendTo(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&picked));
    return COleDateTime(picked);
}

CString CFormDlg::TimeOf(const TimeField& field) const
{
    return FormatCmdTime(PickedIn(field.date), PickedIn(field.time));
}

bool CFormDlg::RequireFilled(std::initializer_list<TextField> fields)
{
    const auto empty = std::ranges::find_if(fields, [this](auto& field) { return TextOf(field).IsEmpty(); });
    if (empty == fields.end())
        return true;
    ShowMsgTip(empty->label.Resolve() + Localize(Text::MustNotBeEmpty), MSGTIP_OK);
    return false;
}

bool CFormDlg::RequireBefore(const TimeField& begin, const TimeField& end)
{
    const SYSTEMTIME from = Combine(PickedIn(begin.date), PickedIn(begin.time));
    const SYSTEMTIME until = Combine(PickedIn(end.date), PickedIn(end.time));
    if (CompareSystemTime(&from, &until) < 0)
        return true;
    ShowMsgTipId(Text::BeginNotBeforeEnd);
    return false;
}

void CFormDlg::SetText(int control, const wchar_t* text) const
{
    ::SetWindowText(GetDlgItem(control), text);
}

void CFormDlg::SetChecked(int button, bool checked) const
{
    SendTo(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CFormDlg::SetReadOnly(int edit, bool readOnly) const
{
    SendTo(edit, EM_SETREADONLY, readOnly);
}

void CFormDlg::Enable(int control, BOOL bEnable) const
{
    EnableWindow(GetDlgItem(control), bEnable);
}

void CFormDlg::Focus(int control) const
{
    if (const HWND window = GetDlgItem(control))
        ::SetFocus(window);
}

void CFormDlg::ShowBalloon(int edit, const CString& text) const
{
    CEdit::ShowBalloonTip(GetDlgItem(edit), Localize(Text::BalloonTitle), text, TTI_ERROR);
}

LRESULT CFormDlg::SendTo(int control, UINT message, WPARAM w, LPARAM l) const
{
    return ::SendMessage(GetDlgItem(control), message, w, l);
}

void JsonSetString(Json::Value& obj, const char* key, const CString& text)
{
    JsonSetString(obj, key, text.ToAnsi().c_str());
}
