#include "dialogs/areas/AreaTest.h"
#include "host/Records.h"

#include <span>

namespace
{
// One shape of each kind, in the north-east.
class ShapeForms : public AreaTest
{
protected:
    void OpenAndChoose(int type)
    {
        OpenWith(type, {Shape("Gate", MARKER_TYPE_POINT, "1", "2"), Shape("Yard", MARKER_TYPE_RECT, "1,2", "3,4"),
                        Shape("Docks", MARKER_TYPE_POLYGON, "1,2,3", "4,6,5")});
        Choose(0);
    }

    SYSTEMTIME Picked(int picker) const
    {
        SYSTEMTIME time{};
        ui::Run([&] { DateTime_GetSystemtime(form.Control(picker), &time); });
        return time;
    }

    int SecondOfDay(int picker) const
    {
        const SYSTEMTIME time = Picked(picker);
        return (time.wHour * 60 + time.wMinute) * 60 + time.wSecond;
    }
};

constexpr int kAreaTypes[]{CMD_TYPE_CIRCLE, CMD_TYPE_RECTANGLE, CMD_TYPE_POLYGON};
constexpr int kShapeTypes[]{CMD_TYPE_CIRCLE, CMD_TYPE_RECTANGLE, CMD_TYPE_POLYGON, CMD_TYPE_ROUTE};
} // namespace

using DeleteArea = CommandWindowTest;

TEST_F(ShapeForms, EachBoxSaysWhatItsBitDoes)
{
    const struct
    {
        int box;
        int bit;
        Text area;
        Text route = Text::None;
    } boxes[]{
        {IDC_AREA_BY_TIME, 0x01, Text::ByTime, Text::ByTime},
        {IDC_AREA_SPEED_LIMIT, 0x02, Text::SpeedLimit},
        {IDC_AREA_IN_TO_DRIVER, 0x04, Text::AreaEnterAlertsDriver, Text::RouteEnterAlertsDriver},
        {IDC_AREA_IN_TO_PLATFORM, 0x08, Text::AreaEnterAlertsPlatform, Text::RouteEnterAlertsPlatform},
        {IDC_AREA_OUT_TO_DRIVER, 0x10, Text::AreaLeaveAlertsDriver, Text::RouteLeaveAlertsDriver},
        {IDC_AREA_OUT_TO_PLATFORM, 0x20, Text::AreaLeaveAlertsPlatform, Text::RouteLeaveAlertsPlatform},
        {IDC_AREA_SOUTH, 0x40, Text::SouthLatitude},
        {IDC_AREA_WEST, 0x80, Text::WestLongitude},
    };
    for (const int type : {CMD_TYPE_RECTANGLE, CMD_TYPE_ROUTE})
    {
        OpenAndChoose(type);
        SetTimeSpan();
        int ticked = 0;
        for (const auto& [box, bit, area, route] : boxes)
        {
            const Text caption = type == CMD_TYPE_ROUTE ? route : area;
            if (caption == Text::None)
                continue;
            EXPECT_EQ(form.Tick(box).TextOf(box), Say(caption));
            EXPECT_EQ(SentNumber("ATTR"), ticked |= bit);
        }
    }
}

TEST_F(ShapeForms, AnAreaReportsOnlyTheFirstFailureInTheOrderOfItsFields)
{
    for (const int type : kAreaTypes)
    {
        SCOPED_TRACE(type);
        OpenAndChoose(type);
        OpenPicker();
        Popup().Send();
        EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), Say(Text::NoShapeChosen)) << "OK with no tick drops the area";

        SetEmptyTimeSpan();
        form.Type(IDC_AREA_ID, L"").Type(IDC_AREA_MAX_SPEED, L"").Type(IDC_AREA_DURATION, L"");
        if (type == CMD_TYPE_CIRCLE)
            form.Type(IDC_AREA_RADIUS, L"");

        ExpectRefused(Missing(Text::AreaId));
        form.Type(IDC_AREA_ID, L"1");
        ExpectRefused(Say(Text::NoShapeChosen));
        Choose(0);
        if (type == CMD_TYPE_CIRCLE)
        {
            ExpectRefused(Missing(Text::Radius));
            form.Type(IDC_AREA_RADIUS, L"1");
        }
        ExpectRefused(Missing(Text::MaxSpeed));
        form.Type(IDC_AREA_MAX_SPEED, L"1");
        ExpectRefused(Missing(Text::OverspeedDuration));
        form.Type(IDC_AREA_DURATION, L"1");
        ExpectRefused(Say(Text::BeginNotBeforeEnd));
    }
}

TEST_F(ShapeForms, AByteOutOfRangeGetsABalloonAndIsStillSent)
{
    const std::tuple<int, int, const char*> fields[]{
        {CMD_TYPE_CIRCLE, IDC_AREA_ID, "ID"},
        {CMD_TYPE_RECTANGLE, IDC_AREA_MAX_SPEED, "MSPD"},
        {CMD_TYPE_POLYGON, IDC_AREA_DURATION, "OSTM"},
        {CMD_TYPE_ROUTE, IDC_ROUTE_ID, "ID"},
    };
    for (const auto& [type, edit, key] : fields)
    {
        OpenAndChoose(type);
        SetTimeSpan();
        form.Type(edit, L"255").Leave().Type(edit, L"2567").Leave();
        EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(edit, L"0~255")});
        EXPECT_EQ(SentNumber(key), 256);
    }
}

TEST_F(ShapeForms, TheTimeSpanStartsAsTheWholeDayOrWhatIsLeftOfIt)
{
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    for (const int type : kShapeTypes)
    {
        SYSTEMTIME opened{};
        GetLocalTime(&opened);
        Open(type);
        EXPECT_EQ(SecondOfDay(IDC_AREA_END_TIME), kSecondsPerDay - 1) << type;
        if (type == CMD_TYPE_CIRCLE || type == CMD_TYPE_RECTANGLE)
            EXPECT_EQ(SecondOfDay(IDC_AREA_BEGIN_TIME), 0) << type;
        else if (Picked(IDC_AREA_BEGIN_TIME).wDay == opened.wDay)
        {
            EXPECT_GE(SecondOfDay(IDC_AREA_BEGIN_TIME), (opened.wHour * 60 + opened.wMinute) * 60) << type;
        }
    }
}

TEST_F(ShapeForms, OnlyTheTimesAndARouteIdStayEnabledDuringASend)
{
    for (const int type : kShapeTypes)
    {
        OpenAndChoose(type);
        SetTimeSpan();
        std::vector enabled{IDC_AREA_BEGIN_DATE, IDC_AREA_BEGIN_TIME, IDC_AREA_END_DATE, IDC_AREA_END_TIME};
        if (type == CMD_TYPE_ROUTE)
            enabled.insert(enabled.begin(), IDC_ROUTE_ID);

        EXPECT_EQ(form.Send().EnabledInputs(), enabled) << type;
        network.Succeed();
        CloseTip();
        EXPECT_EQ(form.DisabledInputs(), std::vector<int>{}) << type;
    }
}

TEST_F(ShapeForms, ACircleBelievesTheTerminalOverTheLibrary)
{
    const struct
    {
        int code;
        std::optional<std::string> reply;
        std::optional<std::wstring> tip;
    } replies[]{
        {0, std::nullopt, Say(Text::CommandSucceeded)},
        {0, "{}", Say(Text::CommandSucceeded)},
        {0, R"({"Error":5})", ErrorText(5)},
        {0, "{broken", std::nullopt},
        {110, R"({"Error":5})", ErrorText(110)},
        {1, R"({"Error":3})", ErrorText(3)},
        {1, "{}", ErrorText(1)},
        {1, R"({"Error":0})", ErrorText(1)},
        {1, std::nullopt, std::nullopt},
    };
    OpenAndChoose(CMD_TYPE_CIRCLE);
    for (const auto& [code, reply, tip] : replies)
    {
        SCOPED_TRACE(std::to_string(code) + " " + reply.value_or("null"));
        form.Send();
        network.Answer(code, reply);
        EXPECT_EQ(TopModal() ? std::optional(CloseTip()) : std::nullopt, tip);
        EXPECT_TRUE(form.IsEnabled(IDC_BTN_SEND));
    }
}

TEST_F(ShapeForms, EnterLeavesAPopUpOpenAndCancellingKeepsTheShape)
{
    for (const int type : kShapeTypes)
    {
        SCOPED_TRACE(type);
        OpenAndChoose(type);
        SetTimeSpan();
        const std::wstring name = form.TextOf(IDC_AREA_SELECT);
        const std::string body = SentBody();

        OpenPicker();
        ui::PressKey(VK_RETURN);
        EXPECT_NE(TextOfWindow(Popup().window), L"");
        ui::PressKey(VK_ESCAPE);
        OpenPicker();
        Popup().Press(IDC_BTN_CANCEL);

        EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), name);
        EXPECT_EQ(SentBody(), body);
    }
}

TEST_F(ShapeForms, TheHostMayCloseTheWindowUnderAnyStackOfPopUps)
{
    // Each goes one step further than the one before.
    const std::function<void()> steps[]{
        [this] { OpenPicker(); }, [] { Grid().ClickBox(0, 0); }, [] { Grid().Type(0, 2, L"-1"); },
        [] { ui::Click(ui::CenterOf(Popup().Control(IDC_BTN_OK))); }, // which the changed sign answers with a tip
    };
    const std::function<void()> closings[]{[this] { host.DestroyFrame(); }, [this] { DestroyWindow(host.window); }};

    for (const int type : {CMD_TYPE_RECTANGLE, CMD_TYPE_ROUTE})
    {
        for (const auto& close : closings)
        {
            for (size_t depth = 1; depth <= std::size(steps); ++depth)
            {
                SCOPED_TRACE(testing::Message() << "type " << type << ", depth " << depth);
                OpenWith(type, {Shape("Yard", MARKER_TYPE_RECT, "1,2", "3,4")});
                for (const auto& step : std::span(steps, depth))
                    step();
                ASSERT_NE(TopModal(), nullptr);

                ui::Act(close);
                ASSERT_EQ(TopModal(), nullptr);
                EXPECT_EQ(ui::Call(GetCapture), nullptr);
                EXPECT_TRUE(!IsWindow(host.window) || IsWindowEnabled(host.window));
            }
        }
    }
}

TEST_F(DeleteArea, EachTypeDeletesOneOrAllOfItsOwnKind)
{
    const std::tuple<int, int, Text, Text> kinds[]{
        {CMD_TYPE_DELETE_CIRCLE, 0x8601, Text::AreaId, Text::DeleteAllAreas},
        {CMD_TYPE_DELETE_RECTANGLE, 0x8603, Text::AreaId, Text::DeleteAllAreas},
        {CMD_TYPE_DELETE_POLYGON, 0x8605, Text::AreaId, Text::DeleteAllAreas},
        {CMD_TYPE_DELETE_ROUTE, 0x8607, Text::RouteId, Text::DeleteAllRoutes},
    };
    for (const auto& [type, command, label, all] : kinds)
    {
        Open(type);
        EXPECT_EQ(form.TextOf(IDC_AREA_DELETE_ALL), Say(all));
        EXPECT_EQ(form.TextOf(IDC_BTN_SEND), Say(Text::Ok));
        ExpectSends(command, R"({"Count":1,"Item":[{"ID":0}]})");

        form.Type(IDC_AREA_DELETE_ID, L"3000").Leave();
        EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_AREA_DELETE_ID, L"0~255")});
        ExpectSends(command, R"({"Count":1,"Item":[{"ID":300}]})");

        form.Type(IDC_AREA_DELETE_ID, L"");
        ExpectRefused(Say(label) + Say(Text::MustNotBeEmpty));
        form.Tick(IDC_AREA_DELETE_ALL);
        ExpectSends(command, R"({"Count":0})");
    }
}

TEST_F(DeleteArea, TheIdIsDisabledForAsLongAsAllAreToGo)
{
    Open(CMD_TYPE_DELETE_CIRCLE);
    for (const bool all : {true, false})
    {
        const auto disabled = all ? std::vector{IDC_AREA_DELETE_ID} : std::vector<int>{};
        EXPECT_EQ(form.Tick(IDC_AREA_DELETE_ALL, all).DisabledInputs(), disabled);
        EXPECT_EQ(form.Send().EnabledInputs(), std::vector<int>{});
        network.Succeed();
        CloseTip();
        EXPECT_EQ(form.DisabledInputs(), disabled);
    }
}
