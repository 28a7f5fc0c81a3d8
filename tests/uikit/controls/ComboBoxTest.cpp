#include "GridPopup.h"

#include "uikit/controls/DropWnd.h"

namespace
{
class CCountingCombo : public COwnerComboBox
{
public:
    using COwnerComboBox::COwnerComboBox;

    int completions = 0;

protected:
    void OnComplete() override { ++completions; }
};

// Thirty entries, of which five show and the third is disabled.
class ComboBox : public GridPopupTest
{
protected:
    void SetUp() override
    {
        GridPopupTest::SetUp();
        Make(ComboLook::Classic);
    }

    void TearDown() override
    {
        ui::Run([&] { combo.reset(); });
        GridPopupTest::TearDown();
    }

    void Make(ComboLook look)
    {
        ui::Act([&] {
            list.ShowWindow(SW_HIDE);
            combo = MakeWindow<CCountingCombo>(nullptr, look);
            combo->Create(WS_CHILD | WS_VISIBLE, {20, 50, 140, 70}, popup.GetSafeHwnd(), 0);
            for (int entry = 0; entry < 30; ++entry)
                combo->AddItem({.text = CString::Format(L"Entry %d", entry), .disabled = entry == 2});
            combo->m_nMaxVisibleItems = 5;
            combo->SetCurSel(0);
            combo->SetFocus();
        });
    }

    CDropWnd& Drop() const { return *combo->GetDropWnd(); }
    CDropListBox& Entries() const { return Drop().GetListBox(); }
    HWND ScrollBar() const { return FindDescendant(Drop().GetSafeHwnd(), WC_SCROLLBAR); }
    POINT Row(int shown) const
    {
        return ui::ToScreen(Entries().GetSafeHwnd(), {9, shown * Entries().GetItemHeight() + 4});
    }
    std::vector<int> TakeCodes() { return std::exchange(popup.comboCodes, {}); }

    WindowPtr<CCountingCombo> combo;
};
} // namespace

TEST_F(ComboBox, IndicesOutOfRangeChangeNothing)
{
    ui::Run([&] {
        EXPECT_EQ(combo->SetCurSel(30), -1);
        EXPECT_EQ(combo->GetTextIndex(), 0);
        EXPECT_TRUE(combo->GetLBText(30).IsEmpty());
        EXPECT_EQ(combo->FindStringExact(4, L"Entry 4"), 4);
        EXPECT_EQ(combo->FindStringExact(5, L"Entry 4"), -1);
        EXPECT_EQ(combo->FindStringExact(-1, L"entry 4"), -1);
        combo->SetCurSel(-1);
        EXPECT_EQ(combo->GetTextIndex(), -1);
    });
}

TEST_F(ComboBox, KeysAndWheelMoveTheClosedField)
{
    ui::PressKey(VK_UP);
    ui::PressKey(VK_DOWN);
    EXPECT_EQ(TakeCodes(), (std::vector{CBN_SELENDOK, CBN_SELCHANGE}));
    for (const auto& [key, entry] : {std::pair{VK_DOWN, 3}, {VK_NEXT, 13}, {VK_PRIOR, 3}, {VK_PRIOR, 0}})
    {
        ui::PressKey(key);
        EXPECT_EQ(combo->GetTextIndex(), entry);
    }

    ui::MoveMouse(ui::CenterOf(combo->GetSafeHwnd()));
    for (const auto& [distance, entry] : {std::pair{-60, 0}, {-60, 1}, {-240, 3}, {120, 1}})
    {
        TurnWheel(distance);
        EXPECT_EQ(combo->GetTextIndex(), entry);
    }
}

TEST_F(ComboBox, KeysMoveTheOpenListAndOnlyEnterChooses)
{
    ui::PressKey(VK_F4);
    for (const auto& [key, row] :
         {std::pair{VK_DOWN, 1}, {VK_DOWN, 3}, {VK_NEXT, 4}, {VK_NEXT, 8}, {VK_PRIOR, 4}, {VK_PRIOR, 0}, {VK_DOWN, 1}})
    {
        ui::PressKey(key);
        EXPECT_EQ(Entries().GetCurSel(), row);
    }
    ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(TakeCodes(), (std::vector{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(combo->GetTextIndex(), 0);
    EXPECT_EQ(combo->completions, 0);

    ui::PressKey(VK_DOWN, VK_MENU);
    ui::PressKey(VK_DOWN);
    ui::PressKey(VK_RETURN);
    EXPECT_EQ(TakeCodes(), (std::vector{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(combo->GetTextIndex(), 1);
    EXPECT_EQ(combo->completions, 1);

    ui::Run([&] { combo->SetCurSel(-1); });
    ui::PressKey(VK_F4);
    ui::PressKey(VK_RETURN);
    EXPECT_EQ(TakeCodes(), (std::vector{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(combo->completions, 1);
}

TEST_F(ComboBox, MouseScrollsAndChoosesWhileTheFieldKeepsTheFocus)
{
    ui::Click(ui::CenterOf(combo->GetSafeHwnd()));
    ASSERT_TRUE(combo->GetDropWnd());
    ui::MoveMouse(Row(3));
    ui::Click(Row(2));
    ASSERT_TRUE(combo->GetDropWnd());
    EXPECT_EQ(Entries().GetCurSel(), 3);

    TurnWheel(-WHEEL_DELTA);
    CRect bar;
    GetWindowRect(ScrollBar(), &bar);
    ui::Click({bar.left + 5, bar.bottom - 5});
    EXPECT_EQ(Entries().GetTopIndex(), 4);
    EXPECT_EQ(GetScrollPos(ScrollBar(), SB_CTL), 4);
    EXPECT_EQ(ui::Call(GetFocus), combo->GetSafeHwnd());

    ui::Click(Row(1));
    EXPECT_EQ(combo->GetTextIndex(), 5);
    EXPECT_EQ(combo->completions, 1);
}

TEST_F(ComboBox, GripResizesWithinBounds)
{
    ui::PressKey(VK_F4);
    const CRect opened = Drop().GetWindowRect();
    DragMouse({opened.right - 5, opened.bottom - 5}, {opened.right + 150, opened.bottom + 150});
    const CRect grown = Drop().GetWindowRect();
    EXPECT_EQ(grown.Width(), opened.Width() + 100);
    EXPECT_EQ(grown.Height(), opened.Height() + 100);

    DragMouse({grown.right - 5, grown.bottom - 5}, {opened.left + 10, opened.top + 40});
    EXPECT_EQ(Drop().GetWindowRect().Width(), opened.Width());
}

TEST_F(ComboBox, AClickElsewhereOrAnotherApplicationOnlyClosesTheList)
{
    ui::PressKey(VK_F4);
    ui::MoveMouse(Row(1));
    ui::Click(ui::CenterOf(popup.ok.GetSafeHwnd()));
    EXPECT_FALSE(combo->GetDropWnd());

    ui::PressKey(VK_F4);
    ui::Act([&] { Drop().SendMessage(WM_ACTIVATEAPP, FALSE); });
    EXPECT_FALSE(combo->GetDropWnd());
    EXPECT_EQ(combo->GetTextIndex(), 0);
    EXPECT_EQ(combo->completions, 0);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ComboBox, PaintsBothLooksWithoutLeaking)
{
    for (const ComboLook look : {ComboLook::Classic, ComboLook::Themed})
    {
        const auto use = [&] {
            Make(look);
            ui::PressKey(VK_F4);
        };
        use();
        const int innerFrame = CountPixels(*combo, {1, 1, 2, 11}, GetSysColor(COLOR_3DDKSHADOW));
        EXPECT_EQ(innerFrame, look == ComboLook::Classic ? 10 : 0);

        const int before = LiveGdiObjects();
        for (int pass = 0; pass < 10; ++pass)
            use();
        EXPECT_LT(LiveGdiObjects() - before, 10); // the system keeps a few device contexts
    }
}
