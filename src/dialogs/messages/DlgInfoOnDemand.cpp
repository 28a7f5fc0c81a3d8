#include "dialogs/messages/DlgInfoOnDemand.h"

#include "host/Haldricu.h"
#include "resources/MessagesIds.h"

namespace
{
constexpr RadioButton kSetTypes[]{
    {IDC_ENTRY_DELETE_ALL, Text::SetDeleteAll, SET_DELETE_ALL},
    {IDC_MENU_UPDATE, Text::SetUpdate, SET_UPDATE},
    {IDC_MENU_APPEND, Text::SetAppend, SET_APPEND},
    {IDC_MENU_MODIFY, Text::SetModify, SET_MODIFY},
};

constexpr EntryListSpec kMenu{
    .command = 0x8303,
    .setTypes = {kSetTypes, SET_APPEND},
    .rowsGroup = {IDC_MENU_ROWS_GROUP, Text::Information},
    .labels = {{L"ID1", {Text::Content, L"1"}},
               {L"ID2", {Text::Content, L"2"}},
               {L"ID3", {Text::Content, L"3"}},
               {L"ID4", {Text::Content, L"4"}}},
    .idKey = "INTY",
    .settingsItem = SETTING_INFO_MENU,
};
} // namespace

CDlgInfoOnDemand::CDlgInfoOnDemand() : CEntryListDlg(kMenu) {}

BOOL CDlgInfoOnDemand::OnInitDialog()
{
    CEntryListDlg::OnInitDialog();
    LockTexts();
    return TRUE;
}
