#include "dialogs/messages/EntryListDlg.h"

#include "host/Haldricu.h"
#include "resources/MessagesIds.h"

namespace
{
constexpr Range kIdRange = kByteRange;

struct Row
{
    constexpr Row(int idEdit, int textEdit, int hint)
        : id{.edit = idEdit, .maxChars = 3}, text{.edit = textEdit, .maxChars = 127}, textHint{hint,
                                                                                               Text::Max127CharsHint}
    {
    }

    TextField id;
    TextField text;
    Caption textHint;
};

constexpr Row kRows[kEntryRows]{
    {IDC_ENTRY_ID1, IDC_ENTRY_TEXT1, IDC_ENTRY_TEXT1_HINT},
    {IDC_ENTRY_ID2, IDC_ENTRY_TEXT2, IDC_ENTRY_TEXT2_HINT},
    {IDC_ENTRY_ID3, IDC_ENTRY_TEXT3, IDC_ENTRY_TEXT3_HINT},
    {IDC_ENTRY_ID4, IDC_ENTRY_TEXT4, IDC_ENTRY_TEXT4_HINT},
};
constexpr Caption kCaptions[]{{IDC_ENTRY_SET_TYPE_GROUP, Text::SetType}, {IDC_ENTRY_HINT, Text::IdFirstHint}};

TextField Labelled(TextField field, const Label& label)
{
    field.label = label;
    return field;
}
} // namespace

CEntryListDlg::CEntryListDlg(const EntryListSpec& spec)
    : CFormDlg({.command = spec.command, .closeBy = CloseBy::Posting}), m_list(spec)
{
}

bool CEntryListDlg::RouteMessage(Message& message)
{
    MessageMap map(this, message);
    for (const RadioButton& radio : m_list.setTypes.buttons)
        map.OnClicked(radio.button, &CEntryListDlg::OnSetTypeChosen);
    for (size_t row = 0; row < kEntryRows; ++row)
        map.OnCommand(kRows[row].id.edit, EN_KILLFOCUS, [this, row] { OnKillFocusId(row); });
    return map || CFormDlg::RouteMessage(message);
}

BOOL CEntryListDlg::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCaptions, m_list.setTypes, m_list.rowsGroup);
    for (size_t row = 0; row < kEntryRows; ++row)
    {
        const auto& [id, text, textHint] = kRows[row];
        Add(Labelled(id, m_list.labels[row].id), Labelled(text, m_list.labels[row].text), textHint);
    }
    OnSetTypeChosen();
    return TRUE;
}

void CEntryListDlg::OnSetTypeChosen() const
{
    for (const Row& row : kRows)
    {
        for (const int edit : {row.id.edit, row.text.edit})
            Enable(edit, ValueOf(m_list.setTypes) != SET_DELETE_ALL);
    }
}

void CEntryListDlg::KeepRowsEnabled()
{
    for (const Row& row : kRows)
        KeepEnabled({row.id.edit, row.text.edit});
}

void CEntryListDlg::LockTexts() const
{
    for (const Row& row : kRows)
        SetReadOnly(row.text.edit, true);
}

void CEntryListDlg::OnKillFocusId(size_t row)
{
    const TextField& idField = kRows[row].id;
    const int textEdit = kRows[row].text.edit;
    const int id = NumberOf(idField);

    if (TextOf(idField).IsEmpty())
    {
        m_mapRowId[row].reset();
        SetText(textEdit, L"");
        SetReadOnly(textEdit, true);
    }
    else if (!kIdRange.Contains(id))
    {
        ShowBalloon(idField.edit, kIdRange.Complaint());
    }
    else if (!IsIdUnique(row, id))
    {
        ShowBalloon(idField.edit, Localize(Text::DuplicateId));
    }
    else
    {
        m_mapRowId[row] = id;
        SetReadOnly(textEdit, false);
    }
}

bool CEntryListDlg::IsIdUnique(size_t row, int id) const
{
    for (size_t other = 0; other < kEntryRows; ++other)
    {
        if (other != row && m_mapRowId[other] == id)
            return false;
    }
    return true;
}

CEntryListDlg::Change CEntryListDlg::ChangeOnScreen() const
{
    Change change{.setType = ValueOf(m_list.setTypes)};
    for (const Row& row : kRows)
    {
        if (!TextOf(row.id).IsEmpty())
            change.entries.push_back({NumberOf(row.id), TextOf(row.text)});
    }
    return change;
}

Json::Value CEntryListDlg::BuildRequest()
{
    m_sent = ChangeOnScreen();

    Json::Value body;
    JsonSetInt(body, "SETP", m_sent.setType);
    for (const Entry& entry : m_sent.entries)
    {
        Json::Value item;
        JsonSetInt(item, m_list.idKey, entry.id);
        JsonSetString(item, "TEXT", entry.text);
        JsonAppend(body, "EVIT", item);
    }
    return body;
}

void CEntryListDlg::OnSuccess()
{
    // The store cannot delete a key; an empty text stands for none.
    if (m_sent.setType == SET_DELETE_ALL)
    {
        for (int id = kIdRange.min; id <= kIdRange.max; ++id)
            COMMONINI_WriteIniStrEx(m_list.settingsItem, id, L"");
        return;
    }

    for (const auto& [id, text] : m_sent.entries)
        COMMONINI_WriteIniStrEx(m_list.settingsItem, id, m_sent.setType == SET_DELETE_LISTED ? L"" : text.GetString());
}
