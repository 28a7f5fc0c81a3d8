#include "devicetree/DeviceTreeFixture.h"
#include "resources/DeviceTreeIds.h"

#include <windowsx.h>

namespace
{
class SearchBox : public DeviceTreeFixture
{
protected:
    HWND Combo() const { return FindDescendant(host.Frame(), WC_COMBOBOX); }
    HWND Edit() const { return FindDescendant(Combo(), WC_EDIT); }
    Texts Entries() const { return DialogDriver(GetParent(Combo())).ItemsOf(IDC_DEVICE_COMBO); }
    bool IsOpen() const { return ComboBox_GetDroppedState(Combo()); }

    COMBOBOXINFO Parts() const
    {
        COMBOBOXINFO parts{sizeof parts};
        ui::Run([&] { GetComboBoxInfo(Combo(), &parts); });
        return parts;
    }

    // Capital letters, digits and blanks, on the real keyboard.
    void Type(std::string_view keys) const
    {
        ui::Act([&] {
            SetFocus(Edit());
            Edit_SetSel(Edit(), 0, -1);
        });
        for (const char key : keys)
            ui::PressKey(key);
    }

    void ClickButton() const
    {
        const RECT button = Parts().rcButton;
        ui::Click(ui::ToScreen(Combo(), {(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
    }

    void ClickEntry(int index) const
    {
        const HWND list = Parts().hwndList;
        RECT entry{};
        ui::Run([&] { ListBox_GetItemRect(list, index, &entry); });
        ui::Click(ui::ToScreen(list, {entry.left + 10, (entry.top + entry.bottom) / 2}));
    }
};
} // namespace

TEST_F(SearchBox, TheButtonListsTheVehiclesOnlineAndAChoiceTicksThatOne)
{
    UseFleet(R"({"vehicles": [{"id": 1, "name": "One", "listed": false}, {"id": 2, "name": "Two", "online": false},
                              {"id": 3, "name": "Twin", "plate": "Z9", "idno": "3"},
                              {"id": 4, "name": "Twin", "plate": "A1", "remark": "X", "idno": "4"}]})");
    OpenSingle(3);
    ClickButton();
    EXPECT_EQ(Entries(), (Texts{L"Z9", L"A1(X)"}));

    ClickEntry(1);
    EXPECT_EQ(ui::Call(GetFocus), host.Tree());
    EXPECT_EQ(TextOfWindow(Combo()), L"A1(X)");
    EXPECT_EQ(Entries(), Texts{});

    Tree().Click(L"Two", kLabel);
    EXPECT_EQ(Tree().Ticked().size(), 1u);
    EXPECT_EQ(Addressee(), "4");
}

TEST_F(SearchBox, TypingListsTheMatchesAndKeepsTheTrimmedText)
{
    OpenSingle();
    Type("  BU ");
    EXPECT_EQ(TextOfWindow(Combo()), L"bu");
    EXPECT_EQ(Entries(), (Texts{L"Bus 12", L"Bus 15"}));
    EXPECT_TRUE(IsOpen());

    ui::PressKey('X');
    EXPECT_EQ(TextOfWindow(Combo()), L"bux");
    EXPECT_EQ(Entries(), Texts{});
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 12"});
}

TEST_F(SearchBox, TheButtonListsAllAfterAnySearch)
{
    for (const char* keys : {"X", "VAN", " "})
    {
        OpenSingle();
        Type(keys);
        ui::PressKey(VK_ESCAPE);
        ClickButton();
        EXPECT_EQ(Entries(), (Texts{L"Bus 12", L"Bus 15", L"Van 7"})) << keys;
    }
}

TEST_F(SearchBox, ASingleTickFollowsTheArrowKeys)
{
    OpenSingle();
    ClickButton();
    for (const WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_TAB})
        ui::PressKey(key);
    EXPECT_EQ(TextOfWindow(Combo()), L"Van 7");
    EXPECT_EQ(Tree().Ticked(), Texts{L"Van 7"});
}

TEST_F(SearchBox, WhereTicksAddUpTheArrowKeysTickNothingUntilEnter)
{
    OpenMulti();
    Type("7");
    ui::PressKey(VK_DOWN);
    ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(Tree().Ticked(), Texts{L"Bus 12"});

    ClickButton();
    for (const WORD key : {VK_UP, VK_UP, VK_UP, VK_DOWN, VK_DOWN, VK_RETURN})
        ui::PressKey(key);
    EXPECT_EQ(Tree().Ticked(), (Texts{L"Bus 12", L"Van 7"}));
    EXPECT_EQ(Tree().RowsWith(TVIS_SELECTED), Texts{L"Van 7"});
    EXPECT_EQ(TextOfWindow(Combo()), L"Van 7");
}

TEST_F(SearchBox, ChoosingAVehicleThatTheTreeLacksDropsTheTick)
{
    OpenSingle();
    UseFleet(R"({"vehicles": [{"id": 1, "name": "Bus 12", "idno": "1"}, {"id": 9, "name": "New", "idno": "9"}]})");
    Type("NEW");
    ClickEntry(0);
    ExpectRefused(Say(Text::NoTerminalChecked));
}

TEST_F(SearchBox, TabGoesOnToTheTreeAndThenTheForm)
{
    OpenSingle();
    ui::Act([&] { SetFocus(GetNextDlgTabItem(host.window, nullptr, FALSE)); });
    EXPECT_EQ(ui::Call(GetFocus), Edit());
    ui::PressKey(VK_TAB);
    EXPECT_EQ(ui::Call(GetFocus), host.Tree());
    ui::PressKey(VK_TAB);
    EXPECT_TRUE(form.HasFocus(form.EnabledInputs().front()));
}
