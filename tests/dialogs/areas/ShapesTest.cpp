#include "dialogs/areas/AreaTest.h"
#include "host/Records.h"

using CircleArea = AreaTest;
using RectangleArea = AreaTest;
using PolygonArea = AreaTest;
using Route = AreaTest;

namespace
{
// With the mouse, which takes the focus from a cell that is being edited.
void ClickOK()
{
    ui::Click(ui::CenterOf(Popup().Control(IDC_BTN_OK)));
}

void ExpectCellRefuses(GridDriver grid, int column, const std::wstring& text, const std::wstring& range)
{
    const std::vector<Texts> before = Popup().RowsOf(IDC_AREA_GRID);
    grid.Edit(0, column, text);
    EXPECT_EQ(AwaitBalloon().text, Say(Text::RangePrefix) + range) << "column " << column;
    ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(Popup().RowsOf(IDC_AREA_GRID), before);
}
} // namespace

TEST_F(CircleArea, SendsTheCorrectedCentreOfTheLastTickedMarker)
{
    OpenWith(CMD_TYPE_CIRCLE,
             {Shape("Gate", MARKER_TYPE_POINT, "1,2", "-3,4"), Shape("Yard", MARKER_TYPE_RECT, "1", "2"),
              Shape("Nowhere", MARKER_TYPE_POINT, "5", ""), Shape("深圳湾", MARKER_TYPE_POINT, "22.5", "113.9")});
    EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), Say(Text::ChooseArea));
    form.Tick(IDC_AREA_WEST);
    OpenPicker();
    EXPECT_EQ(Rows(), (std::vector<Texts>{{L"Gate", L"1", L"-3"}, {L"深圳湾", L"22.5", L"113.9"}}));

    ExpectCellRefuses(Grid(), 1, L"90.5", L"-90~90");
    ExpectCellRefuses(Grid(), 2, L"-181", L"-180~180");
    Grid().ClickBox(0, 0).ClickBox(1, 0).Type(1, 1, L"-22.5432109");
    EXPECT_EQ(Grid().TickedRows(0), std::vector{1});
    ClickOK();

    EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), L"深圳湾");
    EXPECT_TRUE(form.IsTicked(IDC_AREA_SOUTH));
    EXPECT_FALSE(form.IsTicked(IDC_AREA_WEST));

    SetTimeSpan();
    const std::string times = Joined({kBegin, kEnd});
    ExpectSends(0x8600, R"({"Count":1,"Item":[{"ATTR":64,)" + times
                            + R"(,"ID":0,"JD":113900000,"MSPD":0,"OSTM":0,"Radius":0,"WD":22543210}],"Setup":0})");

    form.Press(IDC_AREA_MODIFY).Tick(IDC_AREA_SOUTH, false).Type(IDC_AREA_ID, L"7").Type(IDC_AREA_RADIUS, L"999999991");
    form.Type(IDC_AREA_MAX_SPEED, L"80").Type(IDC_AREA_DURATION, L"10");
    ExpectSends(0x8600,
                R"({"Count":1,"Item":[{"ATTR":0,)" + times
                    + R"(,"ID":7,"JD":113900000,"MSPD":80,"OSTM":10,"Radius":99999999,"WD":22543210}],"Setup":2})");
}

TEST_F(CircleArea, OKWaitsForACellThatHoldsAValueOutOfRange)
{
    OpenWith(CMD_TYPE_CIRCLE, {Shape("Gate", MARKER_TYPE_POINT, "1", "2")});
    OpenPicker();
    const HWND picker = TopModal();
    Grid().ClickBox(0, 0).Type(0, 1, L"95");
    ClickOK();
    ASSERT_EQ(TopModal(), picker);
    EXPECT_EQ(AwaitBalloon().text, Say(Text::RangePrefix) + L"-90~90");
    const HWND editor = ui::Call(GetFocus);
    EXPECT_EQ(TextOfWindow(editor), L"95");

    // A press that does not come by the mouse takes the typed value too.
    DialogDriver(GetParent(editor)).Type(GetDlgCtrlID(editor), L"59");
    ui::Act([picker] { SendMessage(picker, WM_COMMAND, IDC_BTN_OK, 0); });
    EXPECT_EQ(SentNumber("WD"), 59'000'000);
}

TEST_F(RectangleArea, ListsTheLastMarkerFirstAndSendsItsCornersInTheirOrder)
{
    OpenWith(CMD_TYPE_RECTANGLE,
             {Shape("Yard", MARKER_TYPE_RECT, "22.6,22.5", "113.1,113.2"), Shape("Gate", MARKER_TYPE_POINT, "1", "2"),
              Shape("", MARKER_TYPE_RECT, "1,2,9", "3,4,9")});
    OpenPicker();
    EXPECT_EQ(Rows(),
              (std::vector<Texts>{{L"", L"1", L"3", L"2", L"4"}, {L"Yard", L"22.6", L"113.1", L"22.5", L"113.2"}}));
    ExpectCellRefuses(Grid(), 3, L"91", L"-90~90");
    Grid().ClickBox(1, 0);
    ClickOK();

    SetTimeSpan();
    form.Press(IDC_AREA_APPEND);
    ExpectSends(0x8602, R"({"Count":1,"Item":[{"ATTR":0,)" + Joined({kBegin, kEnd})
                            + R"(,"ID":0,"LJD":113100000,"LWD":22600000,"MSPD":0,"OSTM":0,)"
                              R"("RJD":113200000,"RWD":22500000}],"Setup":1})");
}

TEST_F(RectangleArea, MayStartOnTheEquatorButNotCrossIt)
{
    OpenWith(CMD_TYPE_RECTANGLE, {Shape("Across", MARKER_TYPE_RECT, "0.5,-0.5", "0,-11")});
    OpenPicker();
    Grid().ClickBox(0, 0);
    ClickOK();
    EXPECT_EQ(CloseTip(), SidesDiffer());

    Grid().Edit(0, 1, L"0");
    ClickOK();
    EXPECT_EQ(SentNumber("ATTR"), 0xC0);
}

TEST_F(RectangleArea, AMissingCornerHasToBeTyped)
{
    OpenWith(CMD_TYPE_RECTANGLE, {Shape("Dot", MARKER_TYPE_RECT, "22.5", "113.1")});
    OpenPicker();
    Grid().ClickBox(0, 0);
    for (const auto& [column, title, text] : {std::tuple{3, Text::Latitude, L"22.6"}, {4, Text::Longitude, L"113.2"}})
    {
        ClickOK();
        EXPECT_EQ(CloseTip(), Say(Text::SecondCornerPrefix) + Missing(title));
        Grid().Edit(0, column, text);
    }
    ClickOK();
    EXPECT_EQ(SentNumber("RJD"), 113'200'000);
}

TEST_F(PolygonArea, SendsItsVerticesOnceAllLieOnOneSide)
{
    OpenWith(CMD_TYPE_POLYGON,
             {Shape("Gate", MARKER_TYPE_POINT, "1", "2"), Shape("Yard", MARKER_TYPE_RECT, "5,6", "7,8"),
              Shape("Docks", MARKER_TYPE_POLYGON, "10,0,-10", "-1,-2,-3.5")});
    OpenPicker();
    EXPECT_EQ(Rows(), (std::vector<Texts>{{L"Docks", L"3"}}));
    Grid().ClickBox(0, 0);
    EXPECT_EQ(TextOfWindow(TopModal()), L"Docks");
    EXPECT_EQ(Rows(), (std::vector<Texts>{
                          {L"Point 1", L"10", L"-1"}, {L"Point 2", L"0", L"-2"}, {L"Point 3", L"-10", L"-3.5"}}));
    ClickOK();
    EXPECT_EQ(CloseTip(), SidesDiffer());

    Grid().Type(0, 1, L"0");
    ClickOK();
    ClickOK();
    EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), L"Docks");
    SetTimeSpan();
    ExpectSends(0x8604, R"({"ATTR":192,)" + Joined({kBegin, kEnd})
                            + R"(,"ID":0,"MSPD":0,"OSTM":0,"PAR":[{"JD":1000000,"WD":0},{"JD":2000000,"WD":0},)"
                              R"({"JD":3500000,"WD":10000000}],"PCT":3})");
}

// Both lists fill their fields, so neither has a terminator, and the longitudes run straight into the latitudes.
TEST_F(PolygonArea, OneTooLongToSendIsRefusedAndStaysChosen)
{
    const std::string full = Repeated("1", 127) + ",12";
    OpenWith(CMD_TYPE_POLYGON, {Shape("Coast", MARKER_TYPE_POLYGON, full, full)});
    OpenPicker();
    Grid().ClickBox(0, 0);
    EXPECT_EQ(Rows().back(), (Texts{L"Point 128", L"12", L"12"}));
    ClickOK();
    ClickOK();

    SetTimeSpan();
    ExpectRefused(Say(Text::CommandTooLong));
    EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), L"Coast");
    ExpectRefused(Say(Text::CommandTooLong));
}

TEST_F(Route, TheChoiceFollowsTheLastAcceptedEditorLikeAPolygons)
{
    for (const auto& [type, latitude] : {std::pair{CMD_TYPE_POLYGON, 1}, {CMD_TYPE_ROUTE, 2}})
    {
        SCOPED_TRACE(type);
        OpenWith(type, {Shape("A", MARKER_TYPE_POLYGON, "1,2", "3,4"), Shape("B", MARKER_TYPE_POLYGON, "5,6", "7,8")});
        SetTimeSpan();
        OpenPicker();
        Grid().ClickBox(0, 0);
        Popup().Press(IDC_BTN_CANCEL);
        EXPECT_EQ(Grid().TickedRows(0), std::vector<int>{});

        Grid().ClickBox(1, 0);
        Grid().Edit(0, latitude, L"55");
        ClickOK();
        Grid().ClickBox(0, 0);
        Grid().Edit(0, latitude, L"11");
        ClickOK();
        Grid().ClickBox(1, 0);
        EXPECT_EQ(Rows()[0][latitude], L"5") << "An editor starts from the host's points";
        ui::PressKey(VK_ESCAPE);
        EXPECT_EQ(Grid().TickedRows(0), std::vector{0});
        ClickOK();
        EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), L"A");
        EXPECT_EQ(SentNumber("WD"), 11'000'000);

        OpenPicker();
        Grid().ClickBox(1, 0);
        ClickOK();
        Grid().ClickBox(1, 0);
        ClickOK();
        EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), Say(Text::NoShapeChosen));
        ExpectRefused(Say(Text::NoShapeChosen));
    }
}

TEST_F(Route, SendsEachPointWithItsSectionAndItsOwnHemispheres)
{
    OpenWith(CMD_TYPE_ROUTE, {Shape("Airport", 0, "22.5,-1,-10", "113.1,0,-50")});
    EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), Say(Text::ChooseRoute));
    OpenPicker();
    Grid().ClickBox(0, 0);
    EXPECT_EQ(Rows()[1],
              (Texts{L"Point 2", L"2", L"-1", L"0", L"100", Say(Text::DrivingTime), L"1200", L"600", L"100", L"20"}));
    ClickOK();
    EXPECT_EQ(CloseTip(), SidesDiffer());

    GridDriver grid = Grid();
    grid.Edit(1, 2, L"0").Choose(1, 5, Say(Text::SpeedLimit)).Choose(2, 5, Say(Text::DrivingTimeAndSpeedLimit));
    grid.Edit(2, 1, L"255").Edit(2, 4, L"25").Edit(2, 6, L"65535").Edit(2, 7, L"65534").Edit(2, 8, L"300");
    grid.Type(2, 9, L"9");
    ClickOK();
    ClickOK();

    SetTimeSpan();
    form.Type(IDC_ROUTE_ID, L"4");
    ExpectSends(0x8606,
                R"({"ATTR":0,)" + Joined({kBegin, kEnd}) + R"(,"ID":4,"PAR":[)"
                    + R"({"DLS":600,"DOR":1200,"JD":113100000,"LDA":1,"LID":1,"LST":20,"LW":100,"MSPD":100,"PID":0,)"
                      R"("WD":22500000},)"
                      R"({"DLS":600,"DOR":1200,"JD":0,"LDA":2,"LID":2,"LST":20,"LW":100,"MSPD":100,"PID":1,"WD":0},)"
                      R"({"DLS":65534,"DOR":65535,"JD":50000000,"LDA":15,"LID":255,"LST":9,"LW":25,"MSPD":300,"PID":2,)"
                      R"("WD":10000000}],"PCT":3})");
}

TEST_F(Route, NoCellTakesMoreThanItsFieldHolds)
{
    const std::tuple<int, const wchar_t*, const wchar_t*> cells[]{
        {1, L"256", L"0~255"},     {2, L"95", L"-90.0~90.0"}, {3, L"-180.5", L"-180.0~180.0"},
        {4, L"300", L"0~255"},     {4, L"1.5", L"0~255"},     {6, L"65536", L"0~65535"},
        {7, L"65536", L"0~65535"}, {8, L"301", L"0~300"},     {9, L"256", L"0~255"},
    };
    OpenWith(CMD_TYPE_ROUTE, {Shape("Airport", 0, "1", "2")});
    OpenPicker();
    Grid().ClickBox(0, 0);
    for (const auto& [column, text, range] : cells)
        ExpectCellRefuses(Grid(), column, text, range);
    ClickOK();
    ClickOK();
}

TEST_F(Route, EveryFailedCheckGetsItsTip)
{
    Open(CMD_TYPE_ROUTE);
    SetEmptyTimeSpan();
    form.Type(IDC_ROUTE_ID, L"");
    ExpectRefused(Missing(Text::RouteId));
    EXPECT_EQ(CloseTip(), Say(Text::NoShapeChosen));
    EXPECT_EQ(CloseTip(), Say(Text::BeginNotBeforeEnd));

    form.Send();
    ui::Act([this] { host.DestroyFrame(); });
    EXPECT_EQ(TopModal(), nullptr) << "The other two have no window left to speak for";
}

TEST_F(Route, AsksBeforeLeavingOutThePointsAfterTheFifteenth)
{
    OpenWith(CMD_TYPE_ROUTE, {Shape("Fits", 0, Repeated("-89.9", 15), Repeated("-179.9", 15)),
                              Shape("Long", 0, Repeated("-89.9", 15) + ",-1", Repeated("-179.9", 16))});
    SetTimeSpan();
    Choose(0);
    const std::string fifteen = SentBody();
    EXPECT_TRUE(fifteen.ends_with(R"("PID":14,"WD":89900000}],"PCT":15})"
                                  "\n"));

    Choose(1);
    form.Type(IDC_ROUTE_ID, L"");
    ExpectRefused(Missing(Text::RouteId));
    form.Type(IDC_ROUTE_ID, L"0").Send();
    EXPECT_EQ(CloseTip(IDCANCEL), Say(Text::RouteTruncated));
    EXPECT_EQ(network.Count(), 1);

    form.Send();
    CloseTip(IDOK);
    EXPECT_EQ(network.Count(), 2);
    EXPECT_EQ(network.LastBody(), fifteen);
}

// A lone point may lie anywhere; one on the equator or the zero meridian is neither south nor west.
TEST_F(Route, APointIsSouthOrWestOnlyOffTheLinesOfZero)
{
    const std::tuple<std::string, std::string, std::string> lines[]{
        {"-10", "-50",
         R"({"DLS":600,"DOR":1200,"JD":50000000,"LDA":13,"LID":1,"LST":20,"LW":100,"MSPD":100,"PID":0,)"
         R"("WD":10000000}],"PCT":1})"},
        {"0,-0.5", "-0,0",
         R"({"DLS":600,"DOR":1200,"JD":0,"LDA":1,"LID":1,"LST":20,"LW":100,"MSPD":100,"PID":0,"WD":0},)"
         R"({"DLS":600,"DOR":1200,"JD":0,"LDA":5,"LID":2,"LST":20,"LW":100,"MSPD":100,"PID":1,"WD":500000}],"PCT":2})"},
    };
    for (const auto& [latitudes, longitudes, points] : lines)
    {
        SCOPED_TRACE(latitudes);
        OpenWith(CMD_TYPE_ROUTE, {Shape("Spur", 0, latitudes, longitudes)});
        SetTimeSpan();
        Choose(0);
        EXPECT_EQ(form.TextOf(IDC_AREA_SELECT), L"Spur");
        EXPECT_EQ(SentBody(), R"({"ATTR":0,)" + Joined({kBegin, kEnd}) + R"(,"ID":0,"PAR":[)" + points + "\n");
    }
}
