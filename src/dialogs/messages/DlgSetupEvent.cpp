#include "dialogs/messages/DlgSetupEvent.h"

#include "host/Haldricu.h"
#include "resources/MessagesIds.h"

namespace
{
constexpr RadioButton kSetTypes[]{
    {IDC_ENTRY_DELETE_ALL, Text::SetDeleteAll, SET_DELETE_ALL},
    {IDC_EVENT_UPDATE, Text::SetUpdate, SET_UPDATE},
    {IDC_EVENT_APPEND, Text::SetAppend, SET_APPEND},
    {IDC_EVENT_MODIFY, Text::SetModify, SET_MODIFY},
    {IDC_EVENT_DELETE_LISTED, Text::SetDeleteListed, SET_DELETE_LISTED},
};
constexpr EntryListSpec::RowLabels kRowLabels{Text::EventId, Text::Content};

constexpr EntryListSpec kEvents{
    .command = 0x8301,
    .setTypes = {kSetTypes, SET_DELETE_ALL},
    .rowsGroup = {IDC_EVENT_ROWS_GROUP, Text::Events},
    .labels = {kRowLabels, kRowLabels, kRowLabels, kRowLabels},
    .idKey = "EVID",
    .settingsItem = SETTING_EVENTS,
};
} // namespace

CDlgSetupEvent::CDlgSetupEvent() : CEntryListDlg(kEvents) {}

BOOL CDlgSetupEvent::OnInitDialog()
{
    CEntryListDlg::OnInitDialog();
    KeepRowsEnabled();
    return TRUE;
}

Json::Value CDlgSetupEvent::BuildRequest()
{
    Json::Value body = CEntryListDlg::BuildRequest();
    JsonSetInt(body, "Count", EntriesSent());
    return body;
}
