#include "resources/MessagesIds.h"
#include "support/CommandWindowTest.h"

namespace
{
using Writes = std::vector<haldricu::SettingWrite>;

constexpr int kEventsItem = 125;
constexpr int kMenuItem = 126;
const std::vector<int> kRowEdits{IDC_ENTRY_ID1, IDC_ENTRY_TEXT1, IDC_ENTRY_ID2, IDC_ENTRY_TEXT2,
                                 IDC_ENTRY_ID3, IDC_ENTRY_TEXT3, IDC_ENTRY_ID4, IDC_ENTRY_TEXT4};

Writes EveryKeyEmptied(int item)
{
    Writes writes;
    for (int key = 0; key <= 255; ++key)
        writes.push_back({item, key, L""});
    return writes;
}

class EntryList : public CommandWindowTest
{
protected:
    // Those since the last call.
    Writes TakeWrites()
    {
        const Writes all = haldricu::SettingWrites();
        return {all.begin() + std::exchange(m_writesSeen, all.size()), all.end()};
    }

private:
    size_t m_writesSeen = 0;
};

using Events = EntryList;
using InformationMenu = EntryList;
} // namespace

TEST_F(Events, StartOnDeletingAll)
{
    Open(CMD_TYPE_EVENTS);
    EXPECT_EQ(form.DisabledInputs(), kRowEdits);
    ExpectSends(0x8301, R"({"Count":0,"SETP":0})");
    EXPECT_EQ(TakeWrites(), EveryKeyEmptied(kEventsItem));
    EXPECT_EQ(form.DisabledInputs(), kRowEdits);
}

TEST_F(Events, EverySetTypeSendsTheRowsWithAnIdAndIsStoredInItsOwnWay)
{
    Open(CMD_TYPE_EVENTS);
    form.Press(IDC_EVENT_UPDATE).Type(IDC_ENTRY_TEXT2, L"No ID");
    form.Type(IDC_ENTRY_ID4, L"0")
        .Type(IDC_ENTRY_TEXT4, L"中文")
        .Type(IDC_ENTRY_ID1, L"7")
        .Type(IDC_ENTRY_TEXT1, L"Jam");

    const Writes stored{{kEventsItem, 7, L"Jam"}, {kEventsItem, 0, L"中文"}};
    const std::tuple<int, const wchar_t*, char, Writes> setTypes[]{
        {IDC_EVENT_UPDATE, L"Update", '1', stored},
        {IDC_EVENT_APPEND, L"Add", '2', stored},
        {IDC_EVENT_MODIFY, L"Modify", '3', stored},
        {IDC_EVENT_DELETE_LISTED, L"Delete listed", '4', {{kEventsItem, 7, L""}, {kEventsItem, 0, L""}}},
        {IDC_ENTRY_DELETE_ALL, L"Delete all", '0', EveryKeyEmptied(kEventsItem)},
    };
    const std::string rows = R"([{"EVID":7,"TEXT":"Jam"},{"EVID":0,"TEXT":")"
                             "\xD6\xD0\xCE\xC4"
                             R"("}])";
    for (const auto& [radio, caption, setType, writes] : setTypes)
    {
        EXPECT_EQ(form.Press(radio).TextOf(radio), caption);
        ExpectSends(0x8301, R"({"Count":2,"EVIT":)" + rows + R"(,"SETP":)" + setType + "}");
        EXPECT_EQ(TakeWrites(), writes) << setType;
    }
}

TEST_F(Events, TheStoreGetsWhatTheTerminalConfirmed)
{
    Open(CMD_TYPE_EVENTS);
    form.Press(IDC_EVENT_APPEND).Type(IDC_ENTRY_ID1, L"7").Type(IDC_ENTRY_TEXT1, L"Jam").Send();
    network.Answer(haldricu::kTimedOut);
    EXPECT_EQ(CloseTip(), ErrorText(haldricu::kTimedOut));
    EXPECT_EQ(TakeWrites(), Writes{});

    form.Send();
    EXPECT_EQ(form.EnabledInputs(), kRowEdits);
    form.Type(IDC_ENTRY_TEXT1, L"Fog").Type(IDC_ENTRY_ID1, L"8").Type(IDC_ENTRY_ID2, L"9").Leave();
    network.Succeed();
    EXPECT_EQ(TakeWrites(), (Writes{{kEventsItem, 7, L"Jam"}}));
    CloseTip();
}

TEST_F(InformationMenu, StartsOnAddingAndSendsNoCount)
{
    Open(CMD_TYPE_INFO_MENU);
    ExpectSends(0x8303, R"({"SETP":2})");

    form.Type(IDC_ENTRY_ID2, L"10").Type(IDC_ENTRY_TEXT2, L"News");
    form.Type(IDC_ENTRY_ID3, L"2559").Type(IDC_ENTRY_TEXT3, std::wstring(128, L'x'));
    const std::string rows = R"([{"INTY":10,"TEXT":"News"},{"INTY":255,"TEXT":")" + std::string(127, 'x') + R"("}])";
    for (const auto& [radio, caption, setType] : {std::tuple{IDC_MENU_UPDATE, L"Update", '1'},
                                                  {IDC_MENU_APPEND, L"Add", '2'},
                                                  {IDC_MENU_MODIFY, L"Modify", '3'}})
    {
        EXPECT_EQ(form.Press(radio).TextOf(radio), caption);
        ExpectSends(0x8303, R"({"EVIT":)" + rows + R"(,"SETP":)" + setType + "}");
        EXPECT_EQ(TakeWrites(), (Writes{{kMenuItem, 10, L"News"}, {kMenuItem, 255, std::wstring(127, L'x')}}));
    }

    form.Send();
    EXPECT_EQ(form.EnabledInputs(), std::vector<int>{});
}

TEST_F(InformationMenu, DeletingAllDisablesTheRowsUntilTheResult)
{
    Open(CMD_TYPE_INFO_MENU);
    EXPECT_EQ(form.Press(IDC_ENTRY_DELETE_ALL).DisabledInputs(), kRowEdits);
    ExpectSends(0x8303, R"({"SETP":0})");
    EXPECT_EQ(TakeWrites(), EveryKeyEmptied(kMenuItem));
    EXPECT_EQ(form.DisabledInputs(), std::vector<int>{});
}

TEST_F(InformationMenu, ATextCanBeTypedOnceItsIdIsAccepted)
{
    Open(CMD_TYPE_INFO_MENU);
    const Balloon repeated = ErrorBalloon(IDC_ENTRY_ID2, Say(Text::DuplicateId));
    const struct
    {
        int edit;
        const wchar_t* id;
        std::vector<Balloon> balloons;
        bool secondTextOpen;
    } steps[]{
        {IDC_ENTRY_ID1, L"5", {}, false},
        {IDC_ENTRY_ID1, L"5", {}, false}, // no repeat of itself
        {IDC_ENTRY_ID2, L"256", {RangeBalloon(IDC_ENTRY_ID2, L"0~255")}, false},
        {IDC_ENTRY_ID2, L"005", {repeated}, false},
        {IDC_ENTRY_ID1, L"300", {RangeBalloon(IDC_ENTRY_ID1, L"0~255")}, false},
        {IDC_ENTRY_ID2, L"5", {repeated}, false}, // a refused id has not replaced the 5
        {IDC_ENTRY_ID1, L"6", {}, false},
        {IDC_ENTRY_ID2, L"5", {}, true},
        {IDC_ENTRY_ID2, L"6", {repeated}, true},
        {IDC_ENTRY_ID1, L"", {}, true},
        {IDC_ENTRY_ID2, L"6", {}, true},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        form.Type(step.edit, step.id).Leave();
        EXPECT_EQ(TakeBalloons(), step.balloons);
        EXPECT_EQ(!form.IsReadOnly(IDC_ENTRY_TEXT2), step.secondTextOpen);
    }

    form.Type(IDC_ENTRY_TEXT2, L"News").Type(IDC_ENTRY_ID2, L"").Leave();
    EXPECT_EQ(form.TextOf(IDC_ENTRY_TEXT2), L"");
    EXPECT_TRUE(form.IsReadOnly(IDC_ENTRY_TEXT2));

    form.Type(IDC_ENTRY_ID3, L"300").Type(IDC_ENTRY_ID4, L"300");
    ExpectSends(0x8303, R"({"EVIT":[{"INTY":300,"TEXT":""},{"INTY":300,"TEXT":""}],"SETP":2})");
}
