#include "dialogs/control/DlgSetupConSer.h"

#include "dialogs/control/LinkFields.h"

#include <algorithm>

namespace
{
constexpr UINT WM_EDITCHECK_REJECTED = 0x3401;

constexpr int kGivenServer = 0;
constexpr int kDefaultServer = 1;

constexpr RadioButton kServerButtons[]{
    {IDC_SERVER_GIVEN, Text::SwitchToGivenServer, kGivenServer},
    {IDC_SERVER_DEFAULT, Text::SwitchToDefaultServer, kDefaultServer},
};

constexpr Caption kGroups[]{{IDC_SERVER_CHOICE_GROUP, Text::ConnectionControl},
                            {IDC_SERVER_SETTINGS_GROUP, Text::ServerSettings}};
constexpr RadioGroup kServer{.buttons = kServerButtons, .start = kGivenServer};
constexpr TextField kAuthCode{.edit = IDC_SERVER_AUTH_CODE, .label = Text::AuthenticationCode, .maxChars = 16};
constexpr TextField kAccessPoint{.edit = IDC_LINK_ACCESS_POINT, .label = Text::AccessPoint, .maxChars = 30};
constexpr TextField kPassword{.edit = IDC_LINK_PASSWORD, .label = Text::DialPassword, .maxChars = 20};
constexpr TextField kAddress{.edit = IDC_LINK_ADDRESS, .label = Text::ServerAddress, .maxChars = 50};

constexpr std::array kSevenBitFields{kAuthCode, kAccessPoint, kDialUser, kPassword, kAddress};

// In the order in which they are checked.
constexpr CTerminalControlDlg::Parameter kParameters[]{
    {"AUT", kAuthCode},   {"ADD", kAddress}, {"DICT", kDialUser}, {"DINA", kAccessPoint},
    {"DIPWD", kPassword}, {"TCP", kTcpPort}, {"UDP", kUdpPort},   {"LITI", kTimeLimit},
};
} // namespace

bool CDlgSetupConSer::RouteMessage(Message& message)
{
    return MessageMap(this, message).OnMessage(WM_EDITCHECK_REJECTED, &CDlgSetupConSer::OnEditCheckNotify)
           || CFormDlg::RouteMessage(message);
}

void CDlgSetupConSer::DoDataExchange(CDataExchange& exchange)
{
    static_assert(std::tuple_size_v<decltype(m_sevenBitEdits)> == kSevenBitFields.size());

    CFormDlg::DoDataExchange(exchange);
    for (size_t i = 0; i < kSevenBitFields.size(); ++i)
        DDX_Control(exchange, kSevenBitFields[i].edit, m_sevenBitEdits[i]);
}

BOOL CDlgSetupConSer::OnInitDialog()
{
    CFormDlg::OnInitDialog();
    Add(kGroups, kServer, kSevenBitFields, kTcpPort, kUdpPort, kTimeLimit);
    for (CEditCheck& edit : m_sevenBitEdits)
    {
        edit.m_pOwner = this;
        edit.m_nOwnerMsg = WM_EDITCHECK_REJECTED;
    }
    return TRUE;
}

void CDlgSetupConSer::OnEditCheckNotify(WPARAM, LPARAM refusing) const
{
    if (const auto* const edit = reinterpret_cast<const CEditCheck*>(refusing))
        ShowBalloon(GetDlgCtrlID(edit->GetSafeHwnd()), Localize(Text::AsciiOnly));
}

BOOL CDlgSetupConSer::CheckInput()
{
    // The numbers too: their edits keep a semicolon from being typed, but not from being pasted.
    const auto isSound = [this](auto& parameter) {
        return RequireFilled({parameter.field}) && RequireNoSemicolon(parameter.field);
    };
    return ValueOf(kServer) == kDefaultServer || std::ranges::all_of(kParameters, isSound);
}

Json::Value CDlgSetupConSer::BuildRequest()
{
    Json::Value body = BodyOf(kWordSwitchServer, kParameters);
    JsonSetInt(body, "COCT", ValueOf(kServer));
    return body;
}
