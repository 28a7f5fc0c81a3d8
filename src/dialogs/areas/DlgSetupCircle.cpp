#include "dialogs/areas/DlgSetupCircle.h"

#include "channel/Reply.h"
#include "dialogs/areas/DlgAreaCenter.h"
#include "host/Haldricu.h"
#include "resources/AreasIds.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
constexpr TextField kRadius{.edit = IDC_AREA_RADIUS, .label = Text::Radius, .maxChars = 8, .start = L"0"};
constexpr Caption kRadiusUnit{IDC_AREA_RADIUS_UNIT, Text::UnitMetres};

// A terminal may refuse the circle in a reply that the library counts as a success.
std::optional<int> VerdictOf(int nErr, const char* pszJson)
{
    if (nErr != 0 || !pszJson)
        return OutcomeOf(nErr, pszJson);

    Json::Value reply;
    return JsonFromText(pszJson, &reply) ? std::optional(ErrorOf(reply)) : std::nullopt;
}
} // namespace

CDlgSetupCircle::CDlgSetupCircle() : CAreaFormDlg(0x8600, TimeOfDay::Midnight) {}

BOOL CDlgSetupCircle::OnInitDialog()
{
    CAreaFormDlg::OnInitDialog();
    AddSetupType();
    Add(kRadius, kRadiusUnit);
    return TRUE;
}

void CDlgSetupCircle::OnSelectShape()
{
    SelectWith<CDlgAreaCenter>();
}

bool CDlgSetupCircle::CheckOwnFields()
{
    return RequireFilled({kRadius});
}

Json::Value CDlgSetupCircle::BuildRequest()
{
    Json::Value item = BuildItem();
    SetPoint(item, "WD", "JD", GetPoints().front());
    JsonSetInt(item, "Radius", NumberOf(kRadius));
    return BuildSetupList(item);
}

void CDlgSetupCircle::OnCmdResult(int nErr, const char* pszJson)
{
    if (const std::optional<int> code = VerdictOf(nErr, pszJson))
        ShowMsgTip(*code == 0 ? Localize(Text::CommandSucceeded) : IDIRErrorString(*code));
    EnableControls(TRUE);
}
