#include "resources/ControlIds.h"
#include "support/CommandWindowTest.h"

#include <span>

namespace
{
struct Field
{
    int edit;
    Text label;
    size_t maxChars;
    const wchar_t* sample;
};

constexpr size_t kLongText = 100;

// Both in the order in which they are checked.
constexpr Field kUpgradeFields[]{
    {IDC_UPGRADE_URL, Text::UpgradeUrl, 50, L"/fw/7.bin"},
    {IDC_LINK_ACCESS_POINT, Text::AccessPoint, 20, L"net"},
    {IDC_LINK_USER, Text::DialUser, 20, L"bus"},
    {IDC_LINK_PASSWORD, Text::DialPassword, kLongText, L"secret"},
    {IDC_LINK_ADDRESS, Text::ServerAddress, 64, L"192.0.2.1"},
    {IDC_LINK_TCP, Text::TcpPort, 5, L"6608"},
    {IDC_LINK_UDP, Text::UdpPort, 5, L"6609"},
    {IDC_UPGRADE_MAKER, Text::MakerId, 10, L"70111"},
    {IDC_UPGRADE_HARDWARE, Text::HardwareVersion, 20, L"H2"},
    {IDC_UPGRADE_SOFTWARE, Text::SoftwareVersion, 30, L"S7"},
    {IDC_LINK_TIME_LIMIT, Text::ConnectionTimeLimit, 5, L"030"},
};
constexpr Field kServerFields[]{
    {IDC_SERVER_AUTH_CODE, Text::AuthenticationCode, 16, L"A1"},
    {IDC_LINK_ADDRESS, Text::ServerAddress, 50, L"192.0.2.1"},
    {IDC_LINK_USER, Text::DialUser, 20, L"bus"},
    {IDC_LINK_ACCESS_POINT, Text::AccessPoint, 30, L"net"},
    {IDC_LINK_PASSWORD, Text::DialPassword, 20, L"secret"},
    {IDC_LINK_TCP, Text::TcpPort, 5, L"6608"},
    {IDC_LINK_UDP, Text::UdpPort, 5, L"6609"},
    {IDC_LINK_TIME_LIMIT, Text::ConnectionTimeLimit, 5, L"030"},
};

class TerminalControl : public CommandWindowTest
{
protected:
    void ExpectSemicolonRefused(const Field& field)
    {
        ExpectRefused(Say(field.label) + L":" + Say(Text::NoSemicolon));
        EXPECT_TRUE(form.HasFocus(field.edit)) << field.edit;
    }

    void ExpectLimitsAndRanges(std::span<const Field> fields)
    {
        for (const Field& field : fields)
            EXPECT_EQ(form.Type(field.edit, std::wstring(kLongText, L'7')).TextOf(field.edit).size(), field.maxChars);
        form.Leave();
        EXPECT_EQ(TakeBalloons(),
                  (std::vector{RangeBalloon(IDC_LINK_TCP, L"0~65535"), RangeBalloon(IDC_LINK_UDP, L"0~65535"),
                               RangeBalloon(IDC_LINK_TIME_LIMIT, L"0~65535")}));
        EXPECT_TRUE(GetWindowLong(form.Control(IDC_LINK_PASSWORD), GWL_STYLE) & ES_PASSWORD);

        EXPECT_EQ(form.Send().EnabledInputs(), std::vector<int>{});
        EXPECT_NE(network.LastBody().find(R"("TCP":"77777")"), std::string::npos);
    }
};
} // namespace

TEST_F(TerminalControl, SendsTheWordOfTheChosenButton)
{
    Open(CMD_TYPE_TERMINAL_CONTROL);
    ExpectSends(0x8105, R"({"Command":3})");

    for (const auto& [button, caption, word] : {std::tuple{IDC_OTHER_RESET, Text::ResetTerminal, "4"},
                                                {IDC_OTHER_FACTORY_RESET, Text::FactoryReset, "5"},
                                                {IDC_OTHER_CLOSE_DATA_LINK, Text::CloseDataLink, "6"},
                                                {IDC_OTHER_CLOSE_WIRELESS, Text::CloseWireless, "7"},
                                                {IDC_OTHER_POWER_OFF, Text::PowerOff, "3"}})
    {
        EXPECT_EQ(form.Press(button).TextOf(button), Say(caption));
        ExpectSends(0x8105, std::string(R"({"Command":)") + word + "}");
    }
    EXPECT_EQ(form.Send().EnabledInputs(), std::vector<int>{});
}

TEST_F(TerminalControl, UpgradeRequiresNothingButRefusesEachSemicolonInTurn)
{
    Open(CMD_TYPE_UPGRADE);
    ExpectSends(0x8105, R"({"ADD":"","Command":1,"DICT":"","DINA":"","DIPWD":"","HAV":"","LITI":"","PRID":"",)"
                        R"("SOV":"","TCP":"","UDP":"","URL":""})");

    for (const Field& field : kUpgradeFields)
        form.Paste(field.edit, L"1;2");
    for (const Field& field : kUpgradeFields)
    {
        ExpectSemicolonRefused(field);
        form.Type(field.edit, field.sample);
    }
    ExpectSends(0x8105, R"({"ADD":"192.0.2.1","Command":1,"DICT":"bus","DINA":"net","DIPWD":"secret","HAV":"H2",)"
                        R"("LITI":"030","PRID":"70111","SOV":"S7","TCP":"6608","UDP":"6609","URL":"/fw/7.bin"})");
}

TEST_F(TerminalControl, UpgradeLimitsItsFieldsAndMasksThePassword)
{
    Open(CMD_TYPE_UPGRADE);
    ExpectLimitsAndRanges(kUpgradeFields);
}

TEST_F(TerminalControl, SwitchNeedsEveryFieldWithoutASemicolonTheNumbersToo)
{
    Open(CMD_TYPE_SWITCH_SERVER);
    for (const Field& field : kServerFields)
    {
        ExpectRefused(Say(field.label) + Say(Text::MustNotBeEmpty));
        form.Paste(field.edit, L"1;2");
        ExpectSemicolonRefused(field);
        form.Type(field.edit, field.sample);
    }
    ExpectSends(0x8105, R"({"ADD":"192.0.2.1","AUT":"A1","COCT":0,"Command":2,"DICT":"bus","DINA":"net",)"
                        R"("DIPWD":"secret","LITI":"030","TCP":"6608","UDP":"6609"})");
}

TEST_F(TerminalControl, SwitchBackChecksNothing)
{
    Open(CMD_TYPE_SWITCH_SERVER);
    form.Type(IDC_LINK_USER, L"a;b").Press(IDC_SERVER_DEFAULT);
    EXPECT_EQ(form.TextOf(IDC_SERVER_DEFAULT), Say(Text::SwitchToDefaultServer));
    ExpectSends(0x8105, R"({"ADD":"","AUT":"","COCT":1,"Command":2,"DICT":"a;b","DINA":"","DIPWD":"","LITI":"",)"
                        R"("TCP":"","UDP":""})");
}

TEST_F(TerminalControl, SwitchLimitsItsFieldsAndMasksThePassword)
{
    Open(CMD_TYPE_SWITCH_SERVER);
    ExpectLimitsAndRanges(kServerFields);
}

TEST_F(TerminalControl, SwitchKeepsItsTextsToSevenBits)
{
    Open(CMD_TYPE_SWITCH_SERVER);
    for (const int edit :
         {IDC_SERVER_AUTH_CODE, IDC_LINK_ACCESS_POINT, IDC_LINK_USER, IDC_LINK_PASSWORD, IDC_LINK_ADDRESS})
    {
        SCOPED_TRACE(edit);
        const auto send = [&](UINT message, wchar_t character) {
            ui::Act([&] { SendDlgItemMessage(form.window, edit, message, character, 0); });
        };
        const Balloon complaint = ErrorBalloon(edit, Say(Text::AsciiOnly));

        EXPECT_EQ(form.Type(edit, L"a\x80é~").TextOf(edit), L"a~");
        form.Paste(edit, L"abc");
        send(WM_CHAR, L'd'); // the caret has stayed behind what was pasted
        EXPECT_EQ(TakeBalloons(), std::vector<Balloon>{});

        send(WM_IME_CHAR, L'中');
        send(WM_IME_CHAR, L'e');
        EXPECT_EQ(form.TextOf(edit), L"abcde");
        EXPECT_EQ(TakeBalloons(), (std::vector{complaint, complaint}));

        EXPECT_EQ(form.Paste(edit, L"ab中").TextOf(edit), L"");
        EXPECT_EQ(TakeBalloons(), std::vector{complaint});
    }
}
