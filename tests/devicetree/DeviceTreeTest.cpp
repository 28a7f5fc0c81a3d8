#include "devicetree/DeviceTreeFixture.h"
#include "host/Haldricu.h"

using DeviceTree = DeviceTreeFixture;
using SingleTerminal = DeviceTreeFixture;
using MultiTerminal = DeviceTreeFixture;

namespace
{
// Groups of ten vehicles; every other group stands inside the one before it.
std::string FleetOf(const std::string& user, int groups)
{
    const auto entry = [](int id, const char* fields, int place) {
        return std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) + fields + std::to_string(place)
               + "}";
    };
    std::string json = R"({"user": ")" + user + R"(", "groups": [)";
    for (int id = 1; id <= groups; ++id)
        json += entry(id, R"(, "name": "Group", "parent": )", id % 2 ? 0 : id - 1);
    json += R"(], "vehicles": [)";
    for (int id = 1; id <= 10 * groups; ++id)
        json += entry(id, R"(, "name": "Bus", "group": )", 1 + (id - 1) % groups);
    return json + "]}";
}
} // namespace

TEST_F(DeviceTree, ListsGroupsByNameAndThenVehiclesByStateKeyAndName)
{
    UseFleet(R"({
        "groups": [{"id": 1, "name": "a"}, {"id": 2, "name": "Z"}, {"id": 3, "name": "lost", "record": false}],
        "vehicles": [{"id": 1, "name": "Away", "online": false, "sortKey": -9},
                     {"id": 2, "name": "bus"}, {"id": 3, "name": "Van"},
                     {"id": 4, "name": "Big key", "sortKey": 2147483647}, {"id": 5, "name": "small key", "sortKey": -5},
                     {"id": 6, "name": "unlisted", "listed": false}, {"id": 7, "name": "other", "matchesType": false},
                     {"id": 8, "name": "inside", "group": 1}, {"id": 9, "name": "in lost", "group": 3}]})");
    OpenSingle(2);

    EXPECT_EQ(Tree().Outline(), Say(Text::TreeRoot) + L"{Z,a{inside},small key,Van,bus,Big key,Away}");
    EXPECT_EQ(Tree().RowsWith(TVIS_EXPANDED), (Texts{Say(Text::TreeRoot), L"a"}));
    EXPECT_EQ(Tree().RowsWith(TVIS_SELECTED), Texts{Say(Text::TreeRoot)});
    EXPECT_EQ(Tree().Ticked(), Texts{L"bus"});
    EXPECT_EQ(Tree().ImageOf(L"Z"), IMAGE_GROUP);
    EXPECT_EQ(host.readyCalls, 1);
}

TEST_F(DeviceTree, TopGroupsDependOnUserAndVariantAndCirclesEnd)
{
    const std::string fleet = R"(,
        "groups": [{"id": 1, "name": "Top 1"}, {"id": 2, "name": "Top 2"},
                   {"id": 3, "parent": 1, "name": "Z"}, {"id": 4, "parent": 2, "name": "Y"},
                   {"id": 5, "parent": -1, "name": "Minus"}, {"id": 6, "parent": 5, "name": "Sub"},
                   {"id": -1, "parent": 6, "name": "circle"}, {"id": 0, "parent": 3, "name": "circle"}],
        "vehicles": [{"id": 1, "group": 1, "name": "c"}, {"id": 2, "group": 2, "name": "a"}, {"id": 3, "name": "b"},
                     {"id": 4, "group": 3, "name": "d"}, {"id": 5, "group": -1, "name": "e"}]})";
    const std::pair<const char*, const wchar_t*> cases[] = {
        {R"({"user": "admin")", L"{Top 1{Z{d},c},Top 2{Y,a},b}"},
        {R"({"user": "Admin")", L"{Y,Z{d},a,b,c}"},
        {R"({"user": "guest", "variant": 15)", L"{Minus{Sub},e}"},
    };
    for (const auto& [login, outline] : cases)
    {
        UseFleet(login + fleet);
        OpenSingle();
        EXPECT_EQ(Tree().Outline(), Say(Text::TreeRoot) + outline) << login;
    }
}

TEST_F(DeviceTree, AsksTheLibraryInProportionToTheFleet)
{
    for (const char* user : {"admin", "guest"})
    {
        const auto cost = [&](int groups) {
            UseFleet(FleetOf(user, groups));
            OpenSingle();
            EXPECT_GT(ui::Call([&] { return TreeView_GetCount(host.Tree()); }), 10u * groups);
            return haldricu::CallCount() + haldricu::ElementCount();
        };
        EXPECT_LE(cost(200), 10 * cost(20)) << user;
    }
}

TEST_F(DeviceTree, ACommandGoesToTheVehicleOfTheRowWhateverItsName)
{
    UseFleet(R"({"vehicles": [{"id": 1, "name": "Twin", "idno": "1"}, {"id": 2, "name": "Twin", "idno": "2"},
                              {"id": 3, "name": "Twin", "idno": "3", "fallbackIdno": "33"},
                              {"id": 4, "name": "Twin", "idno": "4", "usable": false, "fallbackIdno": "44"},
                              {"id": 5, "name": "Twin", "fallbackIdno": "55"}]})");
    OpenSingle(2);
    EXPECT_EQ(Tree().Ticked().size(), 1u);
    EXPECT_EQ(Addressee(), "2");

    for (int row = 0; const char* idno : {"1", "2", "3", "44", "55"})
    {
        Tree().Click(L"Twin", kBox, row++);
        EXPECT_EQ(Addressee(), idno);
    }
}

TEST_F(DeviceTree, AVehicleThatIsUnknownGoneOrWithoutATerminalGetsNothing)
{
    UseFleet(R"({"vehicles": [{"id": 1, "name": "Twin", "idno": "1"}, {"id": 2, "name": "Twin", "idno": "2"},
                              {"id": 3, "name": "Mute", "idno": "3", "usable": false},
                              {"id": 4, "name": "", "idno": "4"}]})");
    for (const int vehicleId : {99, 3, 1})
    {
        OpenSingle(vehicleId);
        if (vehicleId == 1)
            haldricu::RemoveVehicle(1);
        ExpectRefused(Say(Text::NoTerminalChecked));
    }
}

TEST_F(DeviceTree, ARebuildStartsAfreshFromTheCurrentVehicle)
{
    OpenSingle();
    Tree().Click(L"Van 7", kBox);
    haldricu::RemoveVehicle(3);
    host.AnnounceData();
    EXPECT_EQ(Tree().Outline(), Say(Text::TreeRoot) + L"{North depot{Bus 12,Bus 15},South depot{Van 9}}");
    EXPECT_EQ(host.readyCalls, 2);

    Tree().Click(L"Bus 15", kLabel);
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 12"});
    Tree().Click(L"Van 9", kBox);
    EXPECT_EQ(Tree().Ticked(), Texts{L"Van 9"});
}

TEST_F(DeviceTree, OnlyTickedVehiclesFollowTheirState)
{
    OpenSingle();
    const int online = Tree().ImageOf(L"Bus 12");
    const int offline = Tree().ImageOf(L"Van 9");
    ASSERT_NE(online, offline);

    haldricu::SetOnline(2, false);
    haldricu::SetOnline(1, false);
    EXPECT_TRUE(ui::WaitUntil([&] { return Tree().ImageOf(L"Bus 12") == offline; }));
    EXPECT_EQ(Tree().ImageOf(L"Bus 15"), online);

    haldricu::RemoveVehicle(1);
    const long calls = haldricu::CallCount();
    EXPECT_TRUE(ui::WaitUntil([&] { return haldricu::CallCount() > calls; }));
    EXPECT_EQ(Tree().ImageOf(L"Bus 12"), offline);
}

TEST_F(DeviceTree, TheHostMayCloseTheWindowFromItsReadyCallback)
{
    OpenSingle();
    const HostReadyCallback close = [](WPARAM window, int)
                                        WINAPI { reinterpret_cast<HostWindow*>(window)->DestroyFrame(); };
    ui::Act(
        [&] { module.Msg(CP808_MSG_DATA_READY, reinterpret_cast<WPARAM>(&host), reinterpret_cast<LPARAM>(close)); });
    EXPECT_EQ(host.Frame(), nullptr);
}

TEST_F(DeviceTree, FreesItsImageLists)
{
    const auto useOnce = [&] {
        OpenSingle();
        host.AnnounceData();
        host.Close();
        return LiveGdiObjects();
    };
    const int before = useOnce();
    EXPECT_LE(useOnce(), before);
}

TEST_F(SingleTerminal, TheMouseMovesTheTickOnlyByACheckBox)
{
    OpenSingle();
    for (int click = 0; click < 2; ++click)
    {
        Tree().Click(L"Van 7", kBox);
        EXPECT_EQ(Tree().Ticked(), Texts{L"Van 7"});
    }
    ui::DoubleClick(Tree().PointOn(L"Bus 15", kBox));
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 15"});

    Tree().Click(L"Van 9", kLabel);
    ui::DoubleClick(Tree().PointOn(L"Bus 12", kLabel));
    Tree().Click(L"Van 7", TVHT_ONITEMRIGHT);
    ui::Click(ui::CenterOf(host.Tree()));
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 15"});
    EXPECT_EQ(Tree().RowsWith(TVIS_SELECTED), Texts{L"Van 7"});

    Tree().Click(L"South depot", kBox);
    EXPECT_EQ(Tree().Ticked(), Texts{L"South depot"});
    ExpectRefused(Say(Text::NoTerminalChecked));
}

TEST_F(SingleTerminal, TheSpaceKeyMovesOrClearsTheTick)
{
    OpenSingle();
    Tree().Click(L"Bus 15", kLabel);
    ui::PressKey(VK_SPACE);
    Tree().Click(L"Van 7", kLabel);
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 15"});

    ui::PressKey(VK_SPACE);
    ui::PressKey(VK_SPACE);
    Tree().Click(L"Van 9", kLabel);
    EXPECT_EQ(Tree().Ticked(), Texts{});
}

TEST_F(SingleTerminal, ExpandersWorkAndOtherClicksOpenEveryGroup)
{
    OpenSingle();
    const Texts allOpen = Tree().RowsWith(TVIS_EXPANDED);
    for (const char* state : {"closed", "open", "closed"})
    {
        Tree().Click(L"North depot", kExpander);
        EXPECT_EQ(Tree().RowsWith(TVIS_EXPANDED) == allOpen ? "open" : "closed", std::string(state));
    }
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 12"});

    // The first click opens the group above, so the second lands on another vehicle's box.
    ui::DoubleClick(Tree().PointOn(L"Van 7", kBox));
    EXPECT_EQ(Tree().RowsWith(TVIS_EXPANDED), allOpen);
    EXPECT_EQ(Tree().Ticked(), Texts{L"Van 7"});
}

TEST_F(MultiTerminal, AGroupsBoxOrTheSpaceKeyTicksAllInsideIt)
{
    OpenMulti();
    Tree().Click(L"South depot", kExpander);
    Tree().Click(L"South depot", kBox);
    EXPECT_EQ(Tree().Ticked(), (Texts{L"Bus 12", L"South depot", L"Van 7", L"Van 9"}));
    EXPECT_EQ(Tree().RowsWith(TVIS_EXPANDED).size(), 3u);

    ui::PressKey(VK_SPACE);
    ui::DoubleClick(Tree().PointOn(L"South depot", kBox));
    Tree().Click(L"Van 9", kBox);
    EXPECT_EQ(Tree().Ticked(), (Texts{L"Bus 12", L"Van 9"}));

    Tree().Click(Say(Text::TreeRoot), kBox);
    EXPECT_EQ(Tree().Ticked().size(), 7u);
    Tree().Click(L"North depot", kBox);
    EXPECT_EQ(Tree().Ticked(), (Texts{Say(Text::TreeRoot), L"South depot", L"Van 7", L"Van 9"}));
}

TEST_F(MultiTerminal, TickingAGroupDoesNotScrollTheRowsFromUnderTheMouse)
{
    UseFleet(FleetOf("guest", 20));
    OpenMulti();
    for (const int group : {4, 9})
    {
        const POINT box = Tree().PointOn(L"Group", kBox, group);
        const auto topRow = [&] { return TreeView_GetFirstVisible(host.Tree()); };
        const HTREEITEM before = ui::Call(topRow);
        ui::Click(box);
        EXPECT_EQ(ui::Call(topRow), before);
    }
    EXPECT_EQ(Tree().Ticked().size(), 1u + 2 * 11);
}

TEST_F(MultiTerminal, LabelsExpandersAndEmptySpaceTickNothing)
{
    OpenMulti();
    Tree().Click(Say(Text::TreeRoot), kLabel);
    Tree().Click(L"South depot", kExpander);
    ui::DoubleClick(Tree().PointOn(L"South depot", kLabel));
    ui::Click(ui::CenterOf(host.Tree()));
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 12"});
}
