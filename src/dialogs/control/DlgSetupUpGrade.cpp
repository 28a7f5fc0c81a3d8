#include "dialogs/control/DlgSetupUpGrade.h"

#include "dialogs/control/LinkFields.h"

#include <algorithm>

namespace
{
constexpr TextField kUrl{.edit = IDC_UPGRADE_URL, .label = Text::UpgradeUrl, .maxChars = 50};
constexpr TextField kAccessPoint{.edit = IDC_LINK_ACCESS_POINT, .label = Text::AccessPoint, .maxChars = 20};
constexpr TextField kPassword{.edit = IDC_LINK_PASSWORD, .label = Text::DialPassword};
constexpr TextField kAddress{.edit = IDC_LINK_ADDRESS, .label = Text::ServerAddress, .maxChars = 64};
constexpr TextField kMakerId{.edit = IDC_UPGRADE_MAKER, .label = Text::MakerId, .maxChars = 10};
constexpr TextField kHardware{.edit = IDC_UPGRADE_HARDWARE, .label = Text::HardwareVersion, .maxChars = 20};
constexpr TextField kSoftware{.edit = IDC_UPGRADE_SOFTWARE, .label = Text::SoftwareVersion, .maxChars = 30};

constexpr CTerminalControlDlg::Parameter kParameters[]{
    {"URL", kUrl},      {"DINA", kAccessPoint}, {"DICT", kDialUser},  {"DIPWD", kPassword},
    {"ADD", kAddress},  {"TCP", kTcpPort},      {"UDP", kUdpPort},    {"PRID", kMakerId},
    {"HAV", kHardware}, {"SOV", kSoftware},     {"LITI", kTimeLimit},
};
} // namespace

BOOL CDlgSetupUpGrade::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kUrl, kAccessPoint, kDialUser, kPassword, kAddress, kTcpPort, kUdpPort, kMakerId, kHardware, kSoftware,
        kTimeLimit);
    return TRUE;
}

BOOL CDlgSetupUpGrade::CheckInput()
{
    return std::ranges::all_of(kParameters, [this](auto& parameter) { return RequireNoSemicolon(parameter.field); });
}

Json::Value CDlgSetupUpGrade::BuildRequest()
{
    return BodyOf(kWordUpgrade, kParameters);
}
