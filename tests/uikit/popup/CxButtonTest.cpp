/*
 * Exercises an image button in a sample popup: its pictures, size, caption, presses and hold on
 * the mouse. Each test starts with the popup open and the button's handle looked up. Looks are
 * told apart by reading single pixels, since each picture is filled with one colour. Hovering
 * matters throughout, because the button captures the mouse while the pointer is over it.
 */
#include "SamplePopup.h"
#include "uikit/popup/DlgMsgTip.h"

namespace
{
class ImageButton : public SamplePopup
{
protected:
    void SetUp() override
    {
        Open();
        button = dialog.Control(IDC_SAMPLE_BUTTON);
    }

    // Samples a point near the bottom right corner of the 75 by 24 button.
    COLORREF Face() const { return PixelOf(button, {72, 21}); }
    void Hover() const { ui::MoveMouse(ui::CenterOf(button)); }
    void LeaveButton() const { ui::MoveMouse(ui::CenterOf(dialog.Control(IDC_SAMPLE_LABEL))); }
    void Enable(bool enabled) const
    {
        ui::Act([=, this] { EnableWindow(button, enabled); });
    }

    // Whether the middle row has a pixel of this colour.
    static bool HasInk(HWND control, COLORREF ink)
    {
        for (int x = 0; x < 75; ++x)
        {
            if (PixelOf(control, {x, 11}) == ink)
                return true;
        }
        return false;
    }

    HWND button = nullptr;
};

TEST_F(ImageButton, ShowsThePictureOfEachLook)
{
    constexpr COLORREF kA = RGB(1, 1, 1), kB = RGB(2, 2, 2), kC = RGB(3, 3, 3), kD = RGB(4, 4, 4);
    // Only the normal picture has the button's full size. The 4 by 4 ones must still cover the
    // sampled pixel at (72, 21).
    const CString a = WritePicture(L"a", {75, 24}, kA), b = WritePicture(L"b", {4, 4}, kB);
    const CString c = WritePicture(L"c", {4, 4}, kC), d = WritePicture(L"d", {4, 4}, kD);
    const CString missing = PathOf(L"missing");
    const struct
    {
        // Paths go in as normal, pressed, hover, disabled, while the colours are listed as normal,
        // hover, pressed, disabled. Without its own path, hover falls back to the pressed picture
        // and disabled to the normal one. Without a normal path the other three are ignored, and a
        // file that cannot be found shows black.
        std::array<const wchar_t*, 4> paths;
        std::vector<COLORREF> normalHoverPressedDisabled;
    } cases[] = {
        {{a, b, c, d}, {kA, kC, kB, kD}},
        {{a, b, nullptr, nullptr}, {kA, kB, kB, kA}},
        {{nullptr, b, c, d}, {kNormal, kOver, kOver, kDisabled}},
        {{a, missing, c, d}, {kA, kC, RGB(0, 0, 0), kD}},
    };
    for (const auto& [paths, expected] : cases)
    {
        ui::Act([&] { popup->button.SetImages(paths[0], paths[1], paths[2], paths[3]); });
        std::vector<COLORREF> seen{Face()};
        Hover();
        seen.push_back(Face());
        SetLeftButton(true);
        seen.push_back(Face());
        SetLeftButton(false);
        LeaveButton();
        Enable(false);
        seen.push_back(Face());
        Enable(true);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(ImageButton, TakesTheSizeOfItsNormalPicture)
{
    const CRect place = PlaceOf(button);
    EXPECT_EQ(place, CRect({30, 78}, {75, 24}));
    EXPECT_EQ(PlaceOf(dialog.Control(IDC_SAMPLE_LONG_BUTTON)).Width(), 200);
    EXPECT_EQ(PixelOf(dialog.Control(IDC_SAMPLE_LONG_BUTTON), {199, 23}), kLong);

    // With no normal picture to measure, the button shrinks to nothing but keeps its top left
    // corner.
    ui::Act([this] { popup->button.SetImages(PathOf(L"missing"), PathOf(L"missing")); });
    EXPECT_EQ(PlaceOf(button), CRect(place.TopLeft(), {0, 0}));
}

TEST_F(ImageButton, DrawsItsCaptionOrForATextButtonTheTemplateText)
{
    constexpr COLORREF kBlackInk = 0;
    const HWND plain = dialog.Control(IDC_SAMPLE_PLAIN_BUTTON);
    EXPECT_TRUE(HasInk(button, kBlackInk));
    EXPECT_FALSE(HasInk(plain, kBlackInk));

    Enable(false);
    EXPECT_TRUE(HasInk(button, 0x7F7F7F));
    Enable(true);

    ui::Act([this] {
        popup->plainButton.SetText(L"Hello");
        popup->button.SetText(nullptr);
    });
    EXPECT_TRUE(HasInk(plain, kBlackInk));
    EXPECT_EQ(TextOfWindow(plain), L"Hello");
    EXPECT_FALSE(HasInk(button, kBlackInk));
    EXPECT_EQ(TextOfWindow(button), L"");
}

TEST_F(ImageButton, ShowsTheBeginningOfACaptionThatIsTooLong)
{
    // The 200 spaces separate the two words. If the middle or the end of the text were shown, the
    // sampled row could be blank, so ink there speaks for the beginning.
    ui::Act([this] { popup->button.SetText((L"Hello" + std::wstring(200, L' ') + L"there").c_str()); });
    EXPECT_TRUE(HasInk(button, 0));
}

TEST_F(ImageButton, TwoQuickClicksAreTwoPresses)
{
    // Windows can report the second press as a double-click message instead of a button-down; it
    // must count as a press too.
    ui::DoubleClick(ui::CenterOf(button));
    EXPECT_EQ(popup->presses, 2);
}

TEST_F(ImageButton, StaysOwnerDrawnAsTheDefaultButton)
{
    ui::PressKey(VK_TAB);
    // A dialog sends this message to mark its default button. Taken literally, it would replace
    // the owner-draw type and the pictures would no longer be drawn.
    ui::Act([this] { SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); });
    EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(Face(), kNormal);
}

TEST_F(ImageButton, LetsGoOfTheMouseWhenLeftOrDisabled)
{
    // Disabling comes last because nothing in the loop enables the button again.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"left", [this] { LeaveButton(); }},
        {"left for the desktop",
         [] {
             ui::MoveMouse({0, 0});
         }},
        {"disabled", [this] { Enable(false); }},
    };
    for (const auto& [name, end] : endings)
    {
        Hover();
        // GetCapture reports only the calling thread's capture, so it has to be asked through
        // ui::Call.
        ASSERT_EQ(ui::Call(GetCapture), button) << name;
        end();
        EXPECT_TRUE(ui::WaitUntil([] { return !GetCapture(); })) << name;
        EXPECT_EQ(Face(), IsWindowEnabled(button) ? kNormal : kDisabled) << name;
    }
}

TEST_F(ImageButton, IsNotPressedThroughAWindowThatCameToCoverIt)
{
    Hover();
    CWnd cover;
    // The cover appears without a mouse move, so the button still holds the capture and receives
    // the press meant for the window above it.
    ui::Act([&] {
        cover.Create(nullptr, WS_POPUP, popup->button.GetWindowRect(), dialog.window, 0);
        cover.ShowWindow(SW_SHOWNOACTIVATE);
    });
    SetLeftButton(true);
    SetLeftButton(false);
    ui::Act([&] { cover.DestroyWindow(); });
    EXPECT_EQ(popup->presses, 0);
}

TEST_F(ImageButton, LeavesTheMouseToATipThatOpensWhileItIsHovered)
{
    Hover();
    ui::Act([this] {
        popup->onPress = [] { ShowMsgTip(L"Done"); };
        // Sends the command directly, so the tip opens while the button is hovered and no click
        // has been made. The click on the tip must then reach the tip.
        popup->SendMessage(WM_COMMAND, IDC_SAMPLE_BUTTON);
    });
    ui::Click(ui::CenterOf(Popup().Control(IDOK)));

    EXPECT_EQ(TopModal(), dialog.window);
    EXPECT_EQ(Face(), kNormal);
}
} // namespace
