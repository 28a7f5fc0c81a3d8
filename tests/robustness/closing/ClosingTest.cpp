#include "resources/AreasIds.h"
#include "support/EveryTypeTest.h"
#include "support/GridDriver.h"

#include <set>

namespace
{
class Closing : public EveryTypeTest, public testing::WithParamInterface<int>
{
protected:
    void SendOne()
    {
        OpenReadyToSend(GetParam());
        const int before = network.Count();
        form.Send();
        ASSERT_EQ(network.Count(), before + 1);
    }

    void ExpectNothingLeft(const char* when)
    {
        SCOPED_TRACE(when);
        vorlink::WaitUntilIdle();
        ui::Settle();
        EXPECT_EQ(host.Frame(), nullptr);
        EXPECT_EQ(TopModal(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(host.window));
        EXPECT_EQ(ui::Call(GetCapture), nullptr);
        EXPECT_EQ(vorlink::Complaints(), std::vector<std::string>{});
        EXPECT_EQ(haldricu::Complaints(), std::vector<std::string>{});
    }
};
} // namespace

TEST_P(Closing, CancelHasTheHostCloseTheWindow)
{
    const std::set posting{8, 9, 10, 12, 13, 14, 15, 16, 17, 20};
    Open(GetParam());
    const bool closedAtOnce = ui::Call([this] {
        SendMessage(form.Control(IDC_BTN_CANCEL), BM_CLICK, 0, 0);
        return !host.frame;
    });
    ExpectNothingLeft("idle");

    EXPECT_EQ(closedAtOnce, !posting.contains(GetParam()));
    EXPECT_EQ(host.received, std::vector<HostWindow::Received>{{WM_CLOSE}});
}

TEST_P(Closing, TheHostMayDestroyTheFrameAtAnyMoment)
{
    SendOne();
    host.DestroyFrame();
    network.Succeed();
    ExpectNothingLeft("with a request in flight");

    SendOne();
    ui::Run([this] {
        vorlink::Answer(network.Count() - 1, {0, "{}"});
        vorlink::WaitUntilIdle();
        host.DestroyFrame();
    });
    ExpectNothingLeft("with a reply queued");
    EXPECT_TRUE(host.received.empty());

    for (const int code : {0, 110})
    {
        SendOne();
        network.Answer(code, "{}");
        if (GetParam() == CMD_TYPE_TEXT) // it has no tip for a reply, but one for a row
            ui::DoubleClick(ui::ToScreen(FindDescendant(form.window, WC_LISTVIEW), {40, 30}));
        ASSERT_NE(TopModal(), nullptr);
        host.DestroyFrame();
        ExpectNothingLeft("with a tip open");
    }

    if (PicksAShape(GetParam()))
    {
        Open(GetParam());
        StartPicking();
        GridDriver(Popup().Control(IDC_AREA_GRID)).Type(0, 2, L"1");
        host.DestroyFrame();
        ExpectNothingLeft("with a picker open and a cell being edited");
    }
}

INSTANTIATE_TEST_SUITE_P(Type, Closing, testing::Range(0, int{CMD_TYPE_COUNT}));
