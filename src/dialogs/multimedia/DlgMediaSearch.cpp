#include "dialogs/multimedia/DlgMediaSearch.h"

#include "channel/Reply.h"
#include "classlib/RedrawPause.h"
#include "dialogs/multimedia/MediaFields.h"
#include "host/Haldricu.h"
#include "uikit/popup/DlgMsgTip.h"

#include <algorithm>

namespace
{
constexpr MediaQueryIds kQuery{IDC_MEDIA_SEARCH_CHANNEL, IDC_MEDIA_SEARCH_BEGIN_DATE, IDC_MEDIA_SEARCH_BEGIN_TIME,
                               IDC_MEDIA_SEARCH_END_DATE, IDC_MEDIA_SEARCH_END_TIME};

constexpr Caption kGroups[]{{IDC_MEDIA_SEARCH_CRITERIA_GROUP, Text::SearchCriteria},
                            {IDC_MEDIA_SEARCH_RESULTS_GROUP, Text::SearchResults}};

struct Column
{
    Text heading;
    int width;
};

constexpr Column kColumns[]{{Text::RowNumber, 80},  {Text::MediaId, 80},     {Text::Channel, 160},
                            {Text::MediaType, 160}, {Text::MediaEvent, 160}, {Text::Time, 160}};

constexpr int kMaxTimeBytes = 259;

CString Digits(int number)
{
    return CString::Format(L"%d", number);
}

// Empty for a code that is unknown or missing: 0 would name something that the terminal never said.
CString ChoiceIn(const Json::Value& item, const char* key, std::span<const Choice> choices)
{
    const auto choice = std::ranges::find(choices, NumberIn(item, key, -1), &Choice::value);
    return choice != choices.end() ? choice->text.Resolve() : CString();
}
} // namespace

CDlgMediaSearch::CDlgMediaSearch()
    : CMediaQueryDlg({.command = 0x8802, .sendButton = IDC_BTN_GET, .sendCaption = Text::Get}, kQuery)
{
}

void CDlgMediaSearch::DoDataExchange(CDataExchange& exchange)
{
    CMediaQueryDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MEDIA_SEARCH_RESULTS, m_listResult);
}

BOOL CDlgMediaSearch::OnInitDialog()
{
    CMediaQueryDlg::OnInitDialog();
    Add(kGroups);
    InitListColumns();
    return TRUE;
}

void CDlgMediaSearch::InitListColumns()
{
    m_listResult.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_FULLROWSELECT
                                  | LVS_EX_ONECLICKACTIVATE);
    for (int position = 0; const Column& column : kColumns)
        m_listResult.InsertColumn(position++, Localize(column.heading), LVCFMT_CENTER, column.width);
}

void CDlgMediaSearch::OnSend()
{
    m_listResult.DeleteAllItems();
    CMediaQueryDlg::OnSend();
}

void CDlgMediaSearch::OnCmdResult(int nErr, const char* pszJson)
{
    Json::Value reply;
    if (nErr != 0)
    {
        ShowFailure(nErr, pszJson);
    }
    else if (JsonFromText(pszJson, &reply) && ErrorOf(reply) != 0) // delivered, but refused
    {
        ShowMsgTip(IDIRErrorString(ErrorOf(reply)));
    }
    else
    {
        FillMediaList(reply);
        ShowMsgTipId(Text::DataReceived);
    }
    EnableControls(TRUE);
}

void CDlgMediaSearch::FillMediaList(const Json::Value& reply)
{
    Json::Value items;
    if (!JsonGetArray(reply, "Item", &items))
        return;

    const CRedrawPause pause(m_listResult);
    for (int row = 0; const Json::Value& item : items)
    {
        const CString cells[]{Digits(NumberIn(item, "MDID")), Digits(NumberIn(item, "CHID")),
                              ChoiceIn(item, "METY", kMediaTypes), ChoiceIn(item, "EVCO", kEventCodes),
                              CString::FromAnsi(BytesIn(item, "DTM", kMaxTimeBytes))};
        m_listResult.InsertItem(row, Digits(row + 1));
        for (int column = 1; const CString& cell : cells)
            m_listResult.SetItemText(row, column++, cell);
        ++row;
    }
}
