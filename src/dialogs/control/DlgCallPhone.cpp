#include "dialogs/control/DlgCallPhone.h"

#include "resources/ControlIds.h"

namespace
{
constexpr Choice kCallKinds[]{{Text::OrdinaryCall, 0}, {Text::ListenIn, 1}};

constexpr ComboField kCallKind{.combo = IDC_CALL_KIND, .label = Text::Flag, .choices = kCallKinds};
constexpr TextField kPhone{.edit = IDC_CALL_PHONE, .label = Text::PhoneNumber, .maxChars = 20};
constexpr Caption kPhoneHint{IDC_CALL_PHONE_HINT, Text::PhoneNumberHint};
} // namespace

CDlgCallPhone::CDlgCallPhone() : CFormDlg({.command = 0x8400, .closeBy = CloseBy::Posting}) {}

BOOL CDlgCallPhone::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kCallKind, kPhone, kPhoneHint);
    return TRUE;
}

BOOL CDlgCallPhone::CheckInput()
{
    return RequireFilled({kPhone});
}

Json::Value CDlgCallPhone::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "Flag", ValueOf(kCallKind));
    JsonSetString(body, "PHONE", TextOf(kPhone)); // as a text, for the sake of leading zeros
    return body;
}
