#include "host/Vorlink.h"
#include "resources/MessagesIds.h"
#include "support/CommandWindowTest.h"

#include <regex>

namespace
{
enum Column
{
    kVehicle,
    kTime,
    kStatus,
    kText,
};

std::string BodyOf(const std::string& text, int flags = 0)
{
    return R"({"Flag":)" + std::to_string(flags) + R"(,"TextInfo":")" + text + "\"}\n";
}

std::wstring Failed(int code)
{
    return Say(Text::StatusFailedPrefix) + ErrorText(code);
}

std::string FleetOf(int size)
{
    std::string vehicles;
    for (int id = 1; id <= size; ++id)
    {
        const std::string number = std::to_string(10'000 + id);
        vehicles += (id > 1 ? "," : "") + (R"({"group":1,"online":true,"id":)" + std::to_string(id)) + R"(,"name":")"
                    + number + R"(","idno":"0138000)" + number + "\"}";
    }
    return R"({"user":"admin","markers":[],"lines":[],"groups":[{"id":1,"parent":0,"name":"All"}],"vehicles":[)"
           + vehicles + "]}";
}

class TextMessage : public CommandWindowTest
{
protected:
    void OpenWithTicked(std::initializer_list<const wchar_t*> rows)
    {
        Open(CMD_TYPE_TEXT, 0);
        for (const wchar_t* row : rows)
            ClickTreeBox(row);
    }

    // The next request may be waiting for a timer, which Settle knows nothing of.
    void Answer(int code, const std::optional<std::string>& text = std::nullopt)
    {
        const int before = network.Count();
        network.Answer(code, text);
        ASSERT_TRUE(ui::WaitUntil([&] { return network.Count() > before || IsIdle() || TopModal(); }));
        ui::Settle();
    }

    bool IsIdle() const { return form.IsEnabled(IDC_BTN_SEND); }

    // From the top, where the newest row is.
    Texts Cells(Column column) const
    {
        Texts cells;
        for (const Texts& row : form.RowsOf(IDC_TEXT_LIST))
            cells.push_back(row[column]);
        return cells;
    }

    POINT CenterOfRow(int row) const
    {
        return ui::Call([&] {
            const HWND list = form.Control(IDC_TEXT_LIST);
            RECT top{};
            ListView_GetItemRect(list, 0, &top, LVIR_BOUNDS);
            return ui::ToScreen(list, {top.right / 2, (top.top + top.bottom) / 2 + row * (top.bottom - top.top)});
        });
    }
};
} // namespace

TEST_F(TextMessage, MayBeEmptyAndHasFourFlags)
{
    Open(CMD_TYPE_TEXT);
    form.Send();
    EXPECT_EQ(network.LastCommand(), 0x8300);
    EXPECT_EQ(network.LastBody(), BodyOf(""));
    EXPECT_EQ(form.EnabledInputs(), (std::vector{IDC_TEXT_MESSAGE, IDC_TEXT_LIST}));

    for (const auto& [box, flags] : {std::pair{IDC_TEXT_URGENT, 1},
                                     {IDC_TEXT_ON_TERMINAL, 5},
                                     {IDC_TEXT_READ_ALOUD, 13},
                                     {IDC_TEXT_ON_AD_SCREEN, 29}})
    {
        Answer(0);
        form.Tick(box).Send();
        EXPECT_EQ(network.LastBody(), BodyOf("", flags));
    }
    EXPECT_EQ(Cells(kVehicle), Texts(5, L"Bus 12"));
}

TEST_F(TextMessage, GoesToTheTickedVehiclesOneAtATimeInTreeOrder)
{
    OpenWithTicked({L"Van 9", L"North depot"});
    form.Type(IDC_TEXT_MESSAGE, L"中文").Send();

    Texts statuses{Say(Text::StatusSending)};
    for (const std::string idno : {"013800000001", "013800000002", "013800000004"})
    {
        ASSERT_EQ(network.Count(), std::ssize(statuses));
        EXPECT_EQ(network.Last().devIdno, idno);
        EXPECT_NE(network.Last().header.find(R"("DevIDNO":")" + idno), std::string::npos);
        EXPECT_EQ(network.LastBody(), BodyOf("\xD6\xD0\xCE\xC4"));
        EXPECT_EQ(Cells(kStatus), statuses);
        EXPECT_FALSE(IsIdle());
        Answer(0);
        statuses.push_back(Say(Text::StatusSucceeded));
    }

    EXPECT_EQ(network.Count(), 3);
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
    EXPECT_EQ(Cells(kVehicle), (Texts{L"Van 9", L"Bus 15", L"Bus 12"}));
    EXPECT_TRUE(std::regex_match(Cells(kTime).at(0), std::wregex(LR"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_EQ(Cells(kText), Texts(3, L"中文"));
}

TEST_F(TextMessage, AFailureIsShownInItsRowAndTheQueueGoesOn)
{
    const std::pair<vorlink::Reply, std::wstring> outcomes[]{
        {{110, R"({"Error":3})"}, Failed(110)},
        {{101}, Failed(101)},
        {{5, R"({"Error":"3"})"}, Failed(3)},
        {{5, R"({"Error":0})"}, Failed(5)},
        {{5, "{}"}, Failed(5)},
        {{5, "{"}, L""},
        {{5}, L""},
        {{0, R"({"Error":3})"}, Say(Text::StatusSucceeded)},
    };
    UseFleet(FleetOf(std::size(outcomes)));
    OpenWithTicked({L"All"});
    form.Send();

    Texts statuses;
    for (const auto& [reply, status] : outcomes)
    {
        Answer(reply.code, reply.text);
        statuses.insert(statuses.begin(), status);
    }
    EXPECT_EQ(Cells(kStatus), statuses);
    EXPECT_TRUE(IsIdle());
}

TEST_F(TextMessage, EachVehicleGetsTheTextAsItStandsWhenItsTurnComes)
{
    OpenWithTicked({L"North depot"});
    form.Type(IDC_TEXT_MESSAGE, L"First").Send().Paste(IDC_TEXT_MESSAGE, L"Two\r\nlines");
    ClickTreeBox(L"North depot"); // the queue was settled by the send button
    Answer(0);
    EXPECT_EQ(network.LastBody(), BodyOf(R"(Two\r\nlines)"));
    EXPECT_EQ(Cells(kText), (Texts{L"Two\r\nlines", L"First"}));
}

TEST_F(TextMessage, OneThatIsTooLongGetsOneTipAndEndsTheQueue)
{
    const std::wstring tooLong(1024, L'中');
    OpenWithTicked({L"North depot", L"South depot"});
    form.Paste(IDC_TEXT_MESSAGE, tooLong + L"x");
    ExpectRefused(Say(Text::CommandTooLong));
    EXPECT_EQ(form.TextOf(IDC_TEXT_MESSAGE), tooLong);
    EXPECT_EQ(Cells(kVehicle), Texts{});

    form.Type(IDC_TEXT_MESSAGE, L"Short").Send().Paste(IDC_TEXT_MESSAGE, tooLong);
    Answer(0);
    EXPECT_EQ(CloseTip(), Say(Text::CommandTooLong));
    EXPECT_EQ(network.Count(), 1);
    EXPECT_EQ(Cells(kStatus), Texts{Say(Text::StatusSucceeded)});
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
}

TEST_F(TextMessage, AVehicleThatLeavesTheFleetWhileQueuedIsListedByItsTerminal)
{
    OpenWithTicked({L"North depot"});
    form.Send();
    haldricu::RemoveVehicle(2);
    Answer(0);
    EXPECT_EQ(Cells(kVehicle), (Texts{L"013800000002", L"Bus 12"}));
}

TEST_F(TextMessage, ADoubleClickShowsARowInFullWhileTheQueueGoesOn)
{
    OpenWithTicked({L"North depot", L"Van 7"});
    form.Type(IDC_TEXT_MESSAGE, L"100%s").Send();
    Answer(haldricu::kTimedOut);

    ui::DoubleClick(CenterOfRow(3));
    ASSERT_EQ(TopModal(), nullptr);

    ui::DoubleClick(CenterOfRow(1));
    network.Succeed();
    EXPECT_TRUE(ui::WaitUntil([&] { return network.Count() == 3; }));
    EXPECT_EQ(CloseTip(), L"Plate number:Bus 12\r\nTime:" + Cells(kTime).back() + L"\r\nStatus:"
                              + Failed(haldricu::kTimedOut) + L"\r\nContent:100%s");
}

TEST_F(TextMessage, TheWindowAnswersInputWhileAFastNetworkServesManyVehicles)
{
    constexpr int kVehicles = 200;
    constexpr int kKeyPressedAt = 20;
    UseFleet(FleetOf(kVehicles));
    OpenWithTicked({L"All"});

    // Each reply is in the queue before its request returns, so the window thread is never short of posted messages.
    static decltype(&VORLINK_MNStartNormalCmd) start;
    static HWND edit;
    const decltype(start) startAndAnswer = [](VorlinkHandle handle) WINAPI {
        const auto result = start(handle);
        vorlink::WaitUntilIdle();
        if (vorlink::RequestCount() == kKeyPressedAt)
        {
            SetFocus(edit);
            keybd_event('A', 0, 0, 0);
            keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
        }
        return result;
    };
    edit = form.Control(IDC_TEXT_MESSAGE);
    start = reinterpret_cast<decltype(start)>(
        ReplaceImport(module.handle, "VORLINK_MNStartNormalCmd", reinterpret_cast<void*>(startAndAnswer)));
    vorlink::Reset(vorlink::Mode::Immediate);
    form.Send();
    ASSERT_TRUE(ui::WaitUntil([&] { return IsIdle(); }));

    const std::vector<vorlink::Request> requests = vorlink::Requests();
    ASSERT_EQ(std::ssize(requests), kVehicles);
    for (const vorlink::Request& request : requests)
    {
        ASSERT_EQ(request.devIdno, "0138000" + std::to_string(10'001 + request.serial));
        ASSERT_EQ(request.body, BodyOf(request.serial >= kKeyPressedAt ? "a" : "")) << request.serial;
    }
    EXPECT_EQ(Cells(kStatus), Texts(kVehicles, Say(Text::StatusSucceeded)));
}
