/*
 * Checks the frame that popups share: its bars, corners, colours, tab order, dragging and cleanup.
 * The tests find the bars from the open dialog and compare window positions, regions and single
 * pixels. Drags start with Grab, which leaves the mouse button down, so each test must release it.
 * One test swaps an imported function for a spy and puts it back at the end.
 */
#include "SamplePopup.h"
#include "resources/PopupIds.h"

#include <windowsx.h>

namespace
{
class PopupFrame : public SamplePopup
{
protected:
    HWND TitleBar() const { return dialog.Control(IDC_POPUP_BAR); }
    // Relies on the bottom bar coming directly after the title bar among the dialog's children.
    HWND BottomBar() const { return GetNextSibling(TitleBar()); }
    HWND CloseButton() const { return GetDlgItem(TitleBar(), IDC_POPUP_CLOSE); }

    static CPoint Grab(HWND bar)
    {
        const POINT grip = ui::CenterOf(bar);
        ui::MoveMouse(grip);
        SetLeftButton(true);
        return {grip.x, grip.y};
    }
};

// Whether the window has its top left and its bottom right pixel.
std::pair<bool, bool> SquareCorners(HWND window)
{
    const CRgn region(CreateRectRgn(0, 0, 0, 0));
    // ERROR means that the window has no region, so nothing is cut off and both corners count as
    // present.
    if (GetWindowRgn(window, region) == ERROR)
        return {true, true};
    const CSize size = PlaceOf(window).Size();
    // The last pixel lies one inside the size: a window 400 wide ends at 399.
    return {PtInRegion(region, 0, 0), PtInRegion(region, size.cx - 1, size.cy - 1)};
}

TEST_F(PopupFrame, BarsFollowItsSizeAndRoundTheirOuterCorners)
{
    Open();
    ui::Act([this] { popup->MoveWindow({CPoint(100, 100), CSize(400, 300)}); });

    EXPECT_EQ(PlaceOf(TitleBar()), CRect(1, 1, 399, 31));
    EXPECT_EQ(PlaceOf(BottomBar()), CRect(1, 289, 399, 299));
    EXPECT_EQ(PlaceOf(CloseButton()), CRect(371, 4, 393, 24));
    EXPECT_EQ(SquareCorners(dialog.window), std::pair(false, false));
    // Each bar is rounded only where it meets an outer corner of the popup: the title bar at the
    // top left, the bottom bar at the bottom right.
    EXPECT_EQ(SquareCorners(TitleBar()), std::pair(false, true));
    EXPECT_EQ(SquareCorners(BottomBar()), std::pair(true, false));
    EXPECT_EQ(PixelOf(dialog.window, {399, 150}), 0x7F7F7Fu) << "the region must not cut the frame off";
    EXPECT_EQ(PixelOf(dialog.window, {200, 299}), 0x7F7F7Fu);
}

TEST_F(PopupFrame, WearsAFlatThemeOfItsOwnColours)
{
    // The theme file has to exist before the popup opens and takes its colours from it.
    Write(L"Theme\\Default\\color_config.ini", "[COLOR]\nm_nFlatDesign=1\nm_dwRGBDlgPopupBaseCtrlBK=9,8,7\n");
    Open();

    for (const HWND window : {dialog.window, TitleBar(), BottomBar()})
        EXPECT_EQ(SquareCorners(window), std::pair(true, true));
    EXPECT_EQ(PixelOf(dialog.Control(IDC_SAMPLE_LABEL), {5, 5}), RGB(9, 8, 7));
    EXPECT_EQ(PixelOf(dialog.Control(IDC_SAMPLE_READ_ONLY), {20, 5}), GetSysColor(COLOR_3DFACE));
}

TEST_F(PopupFrame, TabStaysWithTheControlsAlsoAfterADrag)
{
    Open();
    // Pressing the title bar must not give it the focus, or the tab order below would start in the
    // wrong place.
    Grab(TitleBar());
    SetLeftButton(false);

    for (const int next : {IDC_SAMPLE_READ_ONLY, IDC_SAMPLE_BUTTON, IDC_SAMPLE_LONG_BUTTON, IDC_SAMPLE_PLAIN_BUTTON,
                           IDC_SAMPLE_READ_ONLY})
    {
        ui::PressKey(VK_TAB);
        EXPECT_TRUE(dialog.HasFocus(next)) << next;
    }
}

TEST_F(PopupFrame, IsDraggedByEitherBarAndByItsFreeSpace)
{
    Open();
    for (const HWND bar : {TitleBar(), BottomBar()})
    {
        const CRect before = PlaceOf(dialog.window);
        const CPoint grip = Grab(bar);
        ui::MoveMouse({grip.x + 10, grip.y + 50});
        EXPECT_EQ(PlaceOf(dialog.window).top, before.top + 50);
        // Positions count from the first grip, not from the previous step, so the window ends 30
        // to the left and 20 down. The move after the release must change nothing.
        ui::MoveMouse({grip.x - 30, grip.y + 20});
        SetLeftButton(false);
        ui::MoveMouse(grip);

        EXPECT_EQ(PlaceOf(dialog.window), CRect({before.left - 30, before.top + 20}, before.Size()));
    }

    const POINT space = ui::ToScreen(dialog.window, {300, 100});
    // Answering HTCAPTION makes Windows itself drag the popup by its free space.
    EXPECT_EQ(SendMessage(dialog.window, WM_NCHITTEST, 0, MAKELPARAM(space.x, space.y)), HTCAPTION);
}

// Watches the call, because on a bare desktop a maximised window covers all that the cursor can reach anyway.
bool g_confined;
BOOL WINAPI ClipCursorSpy(const RECT* range)
{
    // A rectangle confines the cursor and null frees it. The real function is not called, so the
    // cursor stays free during the test.
    g_confined = range != nullptr;
    return TRUE;
}

TEST_F(PopupFrame, FreesTheCursorHoweverADragEnds)
{
    Open();
    void* const clipCursor = ReplaceImport(ModuleInstance(), "ClipCursor", reinterpret_cast<void*>(ClipCursorSpy));
    // The destroying case stands last, because the popup is gone after it.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"released", [] { SetLeftButton(false); }},
        {"capture lost", [] { ui::Act(ReleaseCapture); }},
        {"destroyed", [this] { ui::Act([this] { popup->DestroyWindow(); }); }},
    };
    for (const auto& [name, end] : endings)
    {
        Grab(TitleBar());
        EXPECT_TRUE(g_confined) << name;
        end();
        EXPECT_FALSE(g_confined) << name;
        // Two of the endings leave the mouse button down, which would spoil the next Grab.
        SetLeftButton(false);
    }
    ReplaceImport(ModuleInstance(), "ClipCursor", clipCursor);
}

TEST_F(PopupFrame, PaintingMovingAndSizingLeakNoGdiObjects)
{
    Open();
    const auto churn = [this] {
        popup->SetWindowText(L"Title");
        for (int step = 0; step < 20; ++step)
        {
            // Width and position change at every step, so the popup has to fit its bars and
            // corners anew before it repaints.
            popup->MoveWindow({CPoint(100 + step, 100), CSize(360 + step, 260)});
            RedrawWindow(dialog.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        return LiveGdiObjects();
    };
    // The first round settles what is created once and kept; the second repeats the same sizes and
    // must leave the count unchanged.
    const int settled = ui::Call(churn);
    EXPECT_EQ(ui::Call(churn), settled);
}
} // namespace
