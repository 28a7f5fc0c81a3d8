#include "dialogs/positions/DlgRSA.h"

#include "resources/PositionsIds.h"

namespace
{
// Nine digits always fit an integer, so E needs no range.
constexpr TextField kExponent{.edit = IDC_RSA_E, .label = L"E", .maxChars = 9, .start = L"0"};
constexpr NumberField kModulus{.edit = IDC_RSA_N, .label = L"N", .maxChars = 3, .range = kByteRange, .start = L"0"};
} // namespace

CDlgRSA::CDlgRSA() : CFormDlg({.command = 0x8A00}) {}

BOOL CDlgRSA::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kExponent, kModulus);
    return TRUE;
}

BOOL CDlgRSA::CheckInput()
{
    // The blank sets the letter off from the rest of the tip, which the label on screen does not need.
    return RequireFilled({{kModulus.edit, L"N "}, {kExponent.edit, L"E "}});
}

Json::Value CDlgRSA::BuildRequest()
{
    Json::Value body;
    JsonSetInt(body, "E", NumberOf(kExponent));
    JsonSetInt(body, "N", NumberOf(kModulus));
    return body;
}
