/*
 * Takes one command window from opening to answer: a fleet is loaded, the module opens a form in a
 * host, the form's send button is pressed, and the request that reaches vorlink is compared with
 * what the test expects. Replies are held back, so the test decides when a request is answered.
 * SetUp has to run before Open, and Open before anything that uses the form, since it is Open that
 * points the driver at a dialog.
 */
#include "support/CommandWindowTest.h"

#include "support/TreeDriver.h"

#include <cstdio>

namespace
{
constexpr char kFleet[] = R"({
    "user": "admin",
    "groups": [{"id": 1, "parent": 0, "name": "North depot"}, {"id": 2, "parent": 0, "name": "South depot"}],
    "vehicles": [{"id": 1, "group": 1, "name": "Bus 12", "idno": "013800000001", "online": true},
                 {"id": 2, "group": 1, "name": "Bus 15", "idno": "013800000002", "online": true},
                 {"id": 3, "group": 2, "name": "Van 7", "idno": "013800000003", "online": true},
                 {"id": 4, "group": 2, "name": "Van 9", "idno": "013800000004", "online": false}],
    "markers": [],
    "lines": []})";
} // namespace

vorlink::Request Network::Last() const
{
    if (Count() > 0)
        return vorlink::RequestAt(Count() - 1);
    ADD_FAILURE() << "Nothing has been sent";
    return {};
}

int Network::LastCommand() const
{
    int command = -1;
    // A header that starts with {"Command":33, gives 33. One that doesn't match leaves -1, as does
    // the empty request that Last returns when nothing has been sent.
    std::sscanf(Last().header.c_str(), R"({"Command":%d,)", &command);
    return command;
}

void Network::Answer(int code, const std::optional<std::string>& text) const
{
    ASSERT_GT(Count(), 0) << "There is no request to answer";
    vorlink::Answer(Count() - 1, {code, text});
    vorlink::WaitUntilIdle();
    ui::Settle();
}

void CommandWindowTest::SetUp()
{
    UseFleet(kFleet);
    vorlink::Reset(vorlink::Mode::Held);
    TakeBalloons();
    ui::MoveMouse({0, 0});
    module.Load();
}

void CommandWindowTest::TearDown()
{
    if (const HWND modal = TopModal())
        ADD_FAILURE() << "A modal window was left open: " << PaintedParagraph(modal);

    // The window goes before the module that serves it, and the complaints are read last so that
    // they include those raised while closing.
    host.Close();
    module.Unload();
    vorlink::WaitUntilIdle();
    EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{});
    EXPECT_EQ(haldricu::Complaints(), std::vector<std::string>{});
}

void CommandWindowTest::UseFleet(const std::string& json)
{
    ASSERT_EQ(haldricu::LoadFleet(json), "");
}

void CommandWindowTest::Open(int type, int vehicleId)
{
    host.Open(type, vehicleId);
    form = DialogDriver(host.Form());
    WatchBalloons(host.window);
}

void CommandWindowTest::ClickTreeBox(const std::wstring& row) const
{
    TreeDriver(host.Tree()).Click(row, TVHT_ONITEMSTATEICON);
}

void CommandWindowTest::ExpectSends(int command, const std::string& body)
{
    const int before = network.Count();
    form.Send();
    // The assertion leaves the method when no request went out; going on would answer an older
    // one.
    ASSERT_EQ(network.Count(), before + 1);
    EXPECT_EQ(network.LastCommand(), command);
    EXPECT_EQ(network.LastBody(), body + "\n");
    network.Succeed();
    EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
}

void CommandWindowTest::ExpectRefused(const std::wstring& tip)
{
    const int before = network.Count();
    form.Send();
    EXPECT_EQ(CloseTip(), tip);
    EXPECT_EQ(network.Count(), before);
}
