#include "dialogs/messages/DlgSendText.h"

#include "channel/Reply.h"
#include "common/Time.h"
#include "dialogs/messages/DisplayFlags.h"
#include "host/Haldricu.h"
#include "resources/MessagesIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr FlagBox kFlags[]{
    {IDC_TEXT_URGENT, Text::Urgent, DISPLAY_URGENT},
    {IDC_TEXT_ON_TERMINAL, Text::ShowOnTerminal, DISPLAY_ON_TERMINAL},
    {IDC_TEXT_READ_ALOUD, Text::ReadAloud, DISPLAY_READ_ALOUD},
    {IDC_TEXT_ON_AD_SCREEN, Text::ShowOnAdScreen, DISPLAY_ON_AD_SCREEN},
};
constexpr TextField kMessage{.edit = IDC_TEXT_MESSAGE, .maxChars = 1024};
constexpr Caption kCaptions[]{
    {IDC_TEXT_FLAGS_GROUP, Text::Flag},
    {IDC_TEXT_MESSAGE_GROUP, Text::Information},
    {IDC_TEXT_MESSAGE_HINT, Text::MessageLengthHint},
    {IDC_TEXT_LIST_GROUP, Text::SendList},
};

struct Column
{
    int index;
    Text heading;
    int width;
};

constexpr Column kVehicleColumn{0, Text::PlateNumber, 90};
constexpr Column kTimeColumn{1, Text::Time, 115};
constexpr Column kStatusColumn{2, Text::SendStatus, 80};
constexpr Column kTextColumn{3, Text::Content, 250};
constexpr Column kColumns[]{kVehicleColumn, kTimeColumn, kStatusColumn, kTextColumn};

// Rows go in at the top and terminals are served one at a time, so a reply is always for this row.
constexpr int kNewestRow = 0;

constexpr UINT IDT_SHOW_ROWS = 1;
constexpr DWORD kBatchMs = 100;

CString CurrentTimeText()
{
    const COleDateTime now = COleDateTime::Now();
    return CString::Format(L"%02d-%02d-%02d %02d:%02d:%02d", now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
                           now.GetMinute(), now.GetSecond());
}

CString StatusText(std::optional<int> outcome)
{
    if (!outcome)
        return {};
    return *outcome == 0 ? Localize(Text::StatusSucceeded)
                         : Localize(Text::StatusFailedPrefix) + IDIRErrorString(*outcome);
}
} // namespace

CDlgSendText::CDlgSendText() : CFormDlg({.command = 0x8300, .closeBy = CloseBy::Posting}) {}

bool CDlgSendText::RouteMessage(Message& message)
{
    return MessageMap(this, message)
               .OnNotify<NMITEMACTIVATE>(IDC_TEXT_LIST, NM_DBLCLK, &CDlgSendText::OnSendListDblClk)
               .On<WM_TIMER>(&CDlgSendText::OnTimer)
           || CFormDlg::RouteMessage(message);
}

void CDlgSendText::DoDataExchange(CDataExchange& exchange)
{
    CFormDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TEXT_LIST, m_listSend);
}

BOOL CDlgSendText::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCaptions, kFlags, kMessage);
    KeepEnabled({kMessage.edit});
    m_pTree->m_bSingleDevice = false;

    m_listSend.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_FULLROWSELECT
                                | LVS_EX_ONECLICKACTIVATE);
    for (const Column& column : kColumns)
        m_listSend.InsertColumn(column.index, Localize(column.heading), LVCFMT_LEFT, column.width);
    return TRUE;
}

Json::Value CDlgSendText::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "Flag", FlagsOf(kFlags));
    JsonSetString(body, "TextInfo", TextOf(kMessage));
    return body;
}

void CDlgSendText::OnBeforeSend(const char* pszDevIdno)
{
    InsertRow();
    m_listSend.SetItemText(kNewestRow, kVehicleColumn.index, GetVehicleName(pszDevIdno));
    m_listSend.SetItemText(kNewestRow, kTimeColumn.index, CurrentTimeText());
    m_listSend.SetItemText(kNewestRow, kStatusColumn.index, Localize(Text::StatusSending));
    m_listSend.SetItemText(kNewestRow, kTextColumn.index, TextOf(kMessage));
}

void CDlgSendText::OnDeviceResult(int nErr, const char* pszJson)
{
    m_listSend.SetItemText(kNewestRow, kStatusColumn.index, StatusText(OutcomeOf(nErr, pszJson)));
}

void CDlgSendText::EnableControls(BOOL bEnable)
{
    ShowRows();
    CFormDlg::EnableControls(bEnable);
}

// Redrawing the list and its scroll bar can take far longer than a fast network needs for a terminal, so rows that
// come in quick succession are shown in batches.
void CDlgSendText::InsertRow()
{
    if (!m_batch && !TickElapsed(&m_lastRowTick, kBatchMs))
    {
        m_batch.emplace(m_listSend);
        SetTimer(IDT_SHOW_ROWS, kBatchMs);
    }
    m_listSend.InsertItem(kNewestRow, m_listSend.m_crWindowText, m_listSend.m_crWindow);
    m_lastRowTick = GetTickCount();
}

void CDlgSendText::ShowRows()
{
    KillTimer(IDT_SHOW_ROWS);
    m_batch.reset();
}

std::optional<LRESULT> CDlgSendText::OnTimer(UINT id)
{
    if (id != IDT_SHOW_ROWS)
        return std::nullopt;
    ShowRows();
    return 0;
}

void CDlgSendText::OnSendListDblClk(const NMITEMACTIVATE& click) const
{
    if (click.iItem < 0)
        return;

    CString details;
    for (const Column& column : kColumns)
    {
        details += CString::Format(L"%s%s:%s", details.IsEmpty() ? L"" : L"\r\n", Localize(column.heading),
                                   m_listSend.GetItemText(click.iItem, column.index));
    }
    ShowMsgTip(details, MSGTIP_OK);
}
