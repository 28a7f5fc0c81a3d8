#include "dialogs/control/DlgSetupPhone.h"

#include "resources/ControlIds.h"
#include "uikit/popup/DlgMsgTip.h"

#include <algorithm>

namespace
{
constexpr int kDeleteAll = 0;
constexpr int kUpdate = 1;
constexpr int kAppend = 2;
constexpr int kModify = 3;

constexpr RadioButton kSetTypeButtons[]{
    {IDC_BOOK_DELETE_ALL, Text::PhoneBookDeleteAll, kDeleteAll},
    {IDC_BOOK_APPEND, Text::PhoneBookAppend, kAppend},
    {IDC_BOOK_UPDATE, Text::PhoneBookUpdate, kUpdate},
    {IDC_BOOK_MODIFY, Text::PhoneBookModify, kModify},
};
constexpr RadioGroup kSetType{.buttons = kSetTypeButtons, .start = kAppend};

constexpr Choice kDirections[]{{Text::Incoming, 1}, {Text::Outgoing, 2}, {{Text::Incoming, L"/", Text::Outgoing}, 3}};

constexpr Caption kCaptions[]{
    {IDC_BOOK_SET_TYPE_GROUP, Text::SetType},
    {IDC_BOOK_CONTACTS_GROUP, Text::Contact},
    {IDC_BOOK_NAME_FIRST_HINT, Text::NameFirstHint},
};
} // namespace

struct CDlgSetupPhone::ContactRow
{
    constexpr ContactRow(int row, const wchar_t* digit)
        : name{.edit = IDC_BOOK_NAME(row), .label = {Text::Contact, digit}, .maxChars = 20},
          direction{.combo = IDC_BOOK_DIRECTION(row), .label = Text::Flag, .choices = kDirections},
          number{.edit = IDC_BOOK_NUMBER(row), .label = Text::PhoneNumber, .maxChars = 20},
          hints{{IDC_BOOK_NAME_HINT(row), Text::ContactNameHint}, {IDC_BOOK_NUMBER_HINT(row), Text::PhoneNumberHint}}
    {
    }

    TextField name;
    ComboField direction;
    TextField number;
    Caption hints[2];
};

constexpr CDlgSetupPhone::ContactRow kRows[]{{0, L"1"}, {1, L"2"}, {2, L"3"}, {3, L"4"}};

CDlgSetupPhone::CDlgSetupPhone() : CFormDlg({.command = 0x8401}) {}

bool CDlgSetupPhone::RouteMessage(Message& message)
{
    MessageMap map(this, message);
    for (const ContactRow& row : kRows)
        map.OnCommand(row.name.edit, EN_KILLFOCUS, [&] { OnKillFocusName(row); });
    return map || CFormDlg::RouteMessage(message);
}

BOOL CDlgSetupPhone::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCaptions, kSetType);
    for (const ContactRow& row : kRows)
    {
        Add(row.name, row.direction, row.number, row.hints);
        KeepEnabled({row.direction.combo});
        SetReadOnly(row.number.edit, true);
    }
    return TRUE;
}

void CDlgSetupPhone::OnKillFocusName(const ContactRow& row)
{
    const CString name = TextOf(row.name);
    if (name.IsEmpty())
    {
        m_mapName.erase(row.name.edit);
        SetText(row.number.edit, L"");
        SetReadOnly(row.number.edit, true);
    }
    else if (IsNameUnique(row, name))
    {
        m_mapName[row.name.edit] = name;
        SetReadOnly(row.number.edit, false);
    }
    else
    {
        ShowBalloon(row.name.edit, Localize(Text::DuplicateContact));
    }
}

bool CDlgSetupPhone::IsNameUnique(const ContactRow& row, const CString& name) const
{
    return std::ranges::none_of(
        m_mapName, [&](auto& accepted) { return accepted.first != row.name.edit && accepted.second == name; });
}

BOOL CDlgSetupPhone::CheckInput()
{
    if (ValueOf(kSetType) == kDeleteAll)
        return TRUE;

    for (const ContactRow& row : kRows)
    {
        if (!TextOf(row.name).IsEmpty() && TextOf(row.number).IsEmpty())
        {
            ShowMsgTip(row.name.label.Resolve() + Localize(Text::ContactNeedsNumber), MSGTIP_OK);
            return FALSE;
        }
    }
    return TRUE;
}

Json::Value CDlgSetupPhone::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "SETP", ValueOf(kSetType));
    for (const ContactRow& row : kRows)
        AppendContact(row, body);
    return body;
}

void CDlgSetupPhone::AppendContact(const ContactRow& row, Json::Value& body) const
{
    if (TextOf(row.name).IsEmpty())
        return;

    Json::Value contact;
    JsonSetInt(contact, "Flag", ValueOf(row.direction));
    JsonSetString(contact, "PHONE", TextOf(row.number));
    JsonSetString(contact, "LIMN", TextOf(row.name));
    JsonAppend(body, "PHIT", contact);
}
