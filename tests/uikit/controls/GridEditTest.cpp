#include "GridPopup.h"

#include "support/GridDriver.h"

namespace
{
class GridEdit : public GridPopupTest
{
protected:
    HWND Editor() const { return list.GetDlgItem(IDC_GRID_EDIT); }
    bool IsEditing() const { return IsWindowVisible(Editor()); }

    void Type(int row, const std::string& text)
    {
        ui::Click(At(row, kLatitude));
        ASSERT_EQ(ui::Call(GetFocus), Editor());
        for (const char character : text)
            ui::PressKey(LOBYTE(VkKeyScan(character)));
    }

    POINT ScrollArrow() const
    {
        const CRect rect = list.GetWindowRect();
        return {rect.right - 8, rect.bottom - 8};
    }

    // Each of the operator's ways to be done with the editor.
    std::vector<std::function<void()>> WaysOut()
    {
        return {[] { ui::PressKey(VK_RETURN); }, [] { ui::PressKey(VK_TAB); }, [this] { ui::Click(At(8, kPlain)); },
                [this] { ui::Click(ScrollArrow()); },
                [this] { ui::Act([this] { list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)); }); }};
    }

    static void ExpectBalloon()
    {
        std::vector<Balloon> shown;
        EXPECT_TRUE(ui::WaitUntil([&] { return !(shown = TakeBalloons()).empty(); }));
        EXPECT_EQ(shown, (std::vector<Balloon>{{IDC_GRID_EDIT, L"Wrong", L"-90~90", TTI_ERROR}}));
    }
};

class GridChoice : public GridPopupTest
{
protected:
    static HWND Combo() { return FindWindow(L"SuperComboBox", nullptr); }
    static bool AwaitClosing()
    {
        return ui::WaitUntil([] { return !Combo(); });
    }
};
} // namespace

TEST_F(GridEdit, EveryWayOutTakesAValidText)
{
    int row = 0;
    for (const auto& leave : WaysOut())
    {
        SCOPED_TRACE(++row);
        Type(row, "-1.234567");
        leave();
        EXPECT_EQ(CellText(row, kLatitude), L"-1.234");
        EXPECT_TRUE(Record(row, kLatitude).bModified);
        EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_EDIT_END, row, kLatitude}}));
        EXPECT_FALSE(IsEditing());
        EXPECT_NE(ui::Call(GetCapture), Editor());
        ASSERT_TRUE(IsOpen());
    }
}

TEST_F(GridEdit, NoWayOutTakesAnInvalidText)
{
    Type(1, "90.5");
    for (const auto& leave : WaysOut())
    {
        leave();
        ExpectBalloon();
        EXPECT_EQ(ui::Call(GetFocus), Editor());
        EXPECT_EQ(list.GetTopIndex(), 0);
    }
    ui::Click(At(2, kLatitude));
    ExpectBalloon();
    EXPECT_EQ(TextOfWindow(Editor()), L"90.5");
    EXPECT_EQ(CellText(1, kLatitude), L"22.5");
    EXPECT_EQ(TakeNotices(), Notices());
}

TEST_F(GridEdit, CancelledEmptyAndUnchangedTextsChangeNothing)
{
    Type(1, "33");
    ui::PressKey(VK_ESCAPE);
    EXPECT_FALSE(IsEditing());
    ASSERT_TRUE(IsOpen());
    ui::DoubleClick(At(2, kLatitude));
    EXPECT_TRUE(IsEditing());
    ui::PressKey(VK_TAB);
    EXPECT_FALSE(IsEditing());
    ui::Run([&] { list.SetItemText(4, kLatitude, L"12.3456789"); });
    Type(4, "");
    EXPECT_EQ(TextOfWindow(Editor()), L"12.3456789");
    ui::PressKey(VK_TAB);
    EXPECT_EQ(CellText(4, kLatitude), L"12.3456789");
    EXPECT_EQ(TakeNotices(), Notices());

    Type(3, "\b");
    ui::PressKey(VK_RETURN);
    ui::Click(ScrollArrow());
    EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_EDIT_END, 3, kLatitude}, {WM_GRIDLIST_EDIT_END, -1, -1}}));
    for (const int row : {1, 2, 3})
        EXPECT_EQ(CellText(row, kLatitude), L"22.5");
    EXPECT_FALSE(list.m_bUserChanged);
}

TEST_F(GridEdit, OneClickOnOkTakesAValidText)
{
    Type(0, "45");
    ui::Click(ui::CenterOf(popup.ok.GetSafeHwnd()));
    EXPECT_EQ(popup.accepted, (Texts{L"Stop 0", L"45", L"Time", L""}));
}

TEST_F(GridEdit, OkNeverTakesAnInvalidText)
{
    Type(0, "95");
    ui::Click(ui::CenterOf(popup.ok.GetSafeHwnd()));
    EXPECT_EQ(popup.accepted, (Texts{L"Stop 0", L"22.5", L"Time", L""}));
    // The balloon races the closing of the pop-up.
    TakeBalloons();
}

TEST_F(GridEdit, EndsWhenAskedOrWhenItsCellMoves)
{
    Type(1, "95");
    EXPECT_FALSE(ui::Call([&] { return list.EndEdit(); }));
    EXPECT_TRUE(IsEditing());
    EXPECT_EQ(AwaitBalloon().edit, IDC_GRID_EDIT);
    ui::Act([&] { list.SetColumnWidth(kLatitude, 90); });
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(CellText(1, kLatitude), L"22.5");

    Type(1, "5");
    ui::Act([&] { list.InsertItem(0, 0, list.m_crWindow); });
    EXPECT_EQ(CellText(2, kLatitude), L"5");

    Type(3, "6");
    ui::Act([&] { list.CListCtrl::SetColumnWidth(kLatitude, 4); });
    EXPECT_EQ(CellText(3, kLatitude), L"6");
    ui::Act([&] {
        list.ShowEdit(3, kLatitude);
        list.CListCtrl::SetColumnWidth(kChoice, 4);
        list.ShowComboBox(3, kChoice);
    });
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(FindWindow(L"SuperComboBox", nullptr), nullptr);
}

TEST_F(GridChoice, TakesAClickedEntry)
{
    ui::Click(At(1, kChoice));
    ui::Click(At(1, kChoice));
    const HWND entries = FindDescendant(ui::Call(GetCapture), WC_LISTBOX);
    ASSERT_EQ(SendMessage(entries, LB_GETCOUNT, 0, 0), 3);
    ui::Click(ui::CenterOf(entries));

    ASSERT_TRUE(AwaitClosing());
    EXPECT_EQ(CellText(1, kChoice), L"Speed");
    EXPECT_TRUE(Record(1, kChoice).bModified);
    EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_COMBO_SELECTION, 1, kChoice}}));
    EXPECT_EQ(ui::Call(GetFocus), list.GetSafeHwnd());
}

TEST_F(GridChoice, EnterTakesAndEscapeDiscardsWithoutClosingThePopup)
{
    for (const WORD key : {VK_RETURN, VK_ESCAPE})
    {
        ui::Click(At(1, kChoice));
        ui::PressKey(VK_DOWN);
        ui::PressKey(key);
        ASSERT_TRUE(AwaitClosing());
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(CellText(1, kChoice), L"Speed");
    }
    EXPECT_EQ(TakeNotices().size(), 1u);
}

TEST_F(GridChoice, ATextThatIsNoEntryGivesWayToTheFirstUnmodified)
{
    ui::Run([&] {
        list.SetItemText(1, kChoice, L"Nothing");
        list.GetCell(1, kChoice)->nInitialComboSel = -1;
    });
    ui::Click(At(1, kChoice));
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(CellText(1, kChoice), L"Nothing");
    ui::Click(At(5, kPlain));
    ASSERT_TRUE(AwaitClosing());
    EXPECT_EQ(CellText(1, kChoice), L"Time");
    EXPECT_FALSE(Record(1, kChoice).bModified || list.m_bUserChanged);
    EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_COMBO_SELECTION, 1, kChoice}}));
}

TEST_F(GridChoice, CompletionWinsWhicheverTimerFiresFirst)
{
    ui::Click(At(1, kChoice));
    ui::PressKey(VK_NEXT);
    ui::Act([&] {
        list.SetFocus();
        list.SendMessage(WM_TIMER, 2);
        EXPECT_EQ(Combo(), nullptr);
    });
    EXPECT_EQ(CellText(1, kChoice), L"Both");
    EXPECT_EQ(TakeNotices(), (Notices{{WM_GRIDLIST_COMBO_SELECTION, 1, kChoice}}));
}

TEST_F(GridChoice, OneClickMovesOnToAnotherCellOrToOk)
{
    ui::Click(At(4, kChoice));
    ui::PressKey(VK_NEXT);
    ui::Click(At(0, kChoice));
    EXPECT_EQ(CellText(4, kChoice), L"Both");

    ui::PressKey(VK_DOWN);
    ui::Click(ui::CenterOf(popup.ok.GetSafeHwnd()));
    EXPECT_EQ(popup.accepted, (Texts{L"Stop 0", L"22.5", L"Speed", L""}));
}
