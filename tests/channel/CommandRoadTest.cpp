#include "resources/ControlIds.h"
#include "resources/MessagesIds.h"
#include "support/CommandWindowTest.h"

using CommandRoad = CommandWindowTest;

TEST_F(CommandRoad, GoesToTheTickedVehicleAndLocksTheFormUntilTheTipIsRead)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    ClickTreeBox(L"Van 7");
    form.Send();

    EXPECT_EQ(network.Last().devIdno, "013800000003");
    EXPECT_TRUE(network.Last().header.starts_with(R"({"Command":34048,"DevIDNO":"013800000003","Session":")"));
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});

    network.Succeed();
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
    EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    EXPECT_TRUE(form.HasFocus(IDC_BTN_SEND));
}

TEST_F(CommandRoad, TellsTheOperatorWhatAReplyMeans)
{
    const struct
    {
        int code;
        std::optional<std::string> reply;
        std::optional<std::wstring> tip;
    } cases[]{
        {0, {}, Say(Text::CommandSucceeded)},
        {110, R"({"Error":3})", ErrorText(110)},
        {5, R"({"Error":"17"})", ErrorText(17)},
        {5, R"({"Error":0})", ErrorText(5)},
        {5, "{}", ErrorText(5)},
        {5, "no JSON", {}},
        {5, {}, {}},
    };
    Open(CMD_TYPE_VEHICLE_CONTROL);
    for (const auto& [code, reply, tip] : cases)
    {
        SCOPED_TRACE(reply.value_or("no reply"));
        form.Send();
        network.Answer(code, reply);
        EXPECT_EQ(TopModal() ? std::optional(CloseTip()) : std::nullopt, tip);
        EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    }
}

TEST_F(CommandRoad, TheVehiclesTickedAtTheSendAreServedThoughTheTreeIsRebuiltMeanwhile)
{
    Open(CMD_TYPE_TEXT, 0);
    ClickTreeBox(L"North depot");
    ClickTreeBox(L"Van 7");
    form.Send();
    for (const char* idno : {"013800000001", "013800000002", "013800000003"})
    {
        ASSERT_TRUE(ui::WaitUntil([&] { return network.Last().devIdno == idno; })) << idno;
        host.AnnounceData();
        EXPECT_EQ(form.EnabledInputs(), (std::vector{IDC_TEXT_MESSAGE, IDC_TEXT_LIST}));
        network.Answer(5, "{}");
    }
    EXPECT_TRUE(ui::WaitUntil([&] { return form.IsEnabled(IDC_BTN_SEND); }));
    EXPECT_EQ(network.Count(), 3);
    EXPECT_EQ(TopModal(), nullptr);
}

TEST_F(CommandRoad, NeedsATickedVehicle)
{
    Open(CMD_TYPE_VEHICLE_CONTROL, 999);
    ExpectRefused(Say(Text::NoTerminalChecked));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
}

TEST_F(CommandRoad, RefusesAHeaderThatDoesNotFitAndKeepsWhatWasTyped)
{
    UseFleet(R"({"user": "admin", "groups": [], "markers": [], "lines": [], "vehicles": [
        {"id": 1, "group": 0, "name": "Bus", "online": true, "idno": ")"
             + std::string(240, '1') + R"("}]})");
    Open(CMD_TYPE_CALL_PHONE);
    form.Type(IDC_CALL_PHONE, L"123");

    ExpectRefused(Say(Text::CommandTooLong));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    EXPECT_EQ(form.TextOf(IDC_CALL_PHONE), L"123");
}

TEST_F(CommandRoad, SendsWhatIsOnScreenThoughTheFocusHasNotMoved)
{
    Open(CMD_TYPE_CALL_PHONE);
    form.Type(IDC_CALL_PHONE, L"42");
    ui::Act([&] { SendMessage(form.window, WM_COMMAND, IDC_BTN_SEND, 0); });
    EXPECT_EQ(network.LastBody(), "{\"Flag\":0,\"PHONE\":\"42\"}\n");
}

TEST_F(CommandRoad, TheTipsOfTwoWindowsMayBeClosedInEitherOrder)
{
    HostWindow other(module);
    other.Open(CMD_TYPE_VEHICLE_CONTROL, 2);
    DialogDriver(other.Form()).Send();
    Open(CMD_TYPE_VEHICLE_CONTROL);
    form.Send();

    network.Succeed();
    DialogDriver first = Popup();
    vorlink::Answer(0, {110});
    vorlink::WaitUntilIdle();
    ui::Settle();

    first.Press(IDOK);
    EXPECT_FALSE(IsWindowVisible(first.window));
    EXPECT_TRUE(IsWindowEnabled(host.window));
    EXPECT_EQ(CloseTip(), ErrorText(110));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
}

TEST_F(CommandRoad, TheTipBelongsToItsOwnHostWindowAfterANewerOneHasComeAndGone)
{
    Open(CMD_TYPE_VEHICLE_CONTROL);
    form.Send();
    HostWindow(module).Open(CMD_TYPE_CALL_PHONE, 2);

    network.Succeed();
    EXPECT_EQ(GetWindow(TopModal(), GW_OWNER), host.window);
    EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
}
