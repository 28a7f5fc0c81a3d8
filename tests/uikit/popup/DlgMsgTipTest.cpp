/*
 * Opens message tips in their different styles and checks the answer, layout, drawn text and use
 * of resources. Show starts a tip and returns while it is still open, so a test can act on it. The
 * answer arrives in result once the tip closes, which is why tests close a tip before reading it.
 * English texts are loaded first, because captions are compared literally.
 */
#include "uikit/popup/DlgMsgTip.h"

#include "Installation.h"
#include "common/Language.h"
#include "resources/PopupIds.h"
#include "support/Driver.h"

namespace
{
class MsgTip : public Installation
{
protected:
    MsgTip()
    {
        CLanguage::Instance()->Load(LanguagePath(L"en").c_str());
        WatchDrawnTexts(ModuleInstance());
        ui::MoveMouse({0, 0});
    }

    ~MsgTip() override
    {
        // A failed assertion can leave a tip open, which would stand in the way of the next test.
        if (const HWND leftOpen = TopModal())
            ui::Act([=] { DestroyWindow(leftOpen); });
    }

    DialogDriver Show(int style, const std::wstring& text = L"Tip")
    {
        // Cleared first, so that the answer to an earlier tip cannot pass for this one.
        result = 0;
        // The text is captured by copy, since this call returns while the tip is still open and
        // the caller's string may be gone by then.
        ui::Act([=, this] { result = ShowMsgTip(text.c_str(), style); });
        const DialogDriver tip = Popup();
        ui::Act([=] { SetForegroundWindow(tip.window); });
        return tip;
    }

    int result = 0;
};

TEST_F(MsgTip, EveryStyleAnswersEveryWayOfClosingIt)
{
    const struct
    {
        int style;
        // Styles with a single button give that button's answer even when dismissed, and the
        // unknown style 99 behaves like MSGTIP_OK.
        int accepted;
        int dismissed;
        std::vector<int> otherButtons;
    } cases[] = {
        {MSGTIP_OK, IDOK, IDOK, {}},
        {MSGTIP_OKCANCEL, IDOK, IDCANCEL, {IDCANCEL}},
        {MSGTIP_YESNOCANCEL, IDYES, IDCANCEL, {IDNO, IDCANCEL}},
        {MSGTIP_YES, IDYES, IDYES, {}},
        {99, IDOK, IDOK, {}},
    };
    for (const auto& [style, accepted, dismissed, otherButtons] : cases)
    {
        SCOPED_TRACE(style);
        for (const WORD key : {VK_RETURN, VK_SPACE, VK_ESCAPE})
        {
            Show(style);
            ui::PressKey(key);
            ASSERT_EQ(result, key == VK_ESCAPE ? dismissed : accepted) << "key " << key;
        }

        // The first button has the control id IDOK in every style, also where its answer is IDYES.
        ui::Click(ui::CenterOf(Show(style).Control(IDOK)));
        ASSERT_EQ(result, accepted);
        ui::Click(ui::CenterOf(GetDlgItem(Show(style).Control(IDC_POPUP_BAR), IDC_POPUP_CLOSE)));
        ASSERT_EQ(result, dismissed);
        for (const int button : otherButtons)
        {
            ui::Click(ui::CenterOf(Show(style).Control(button)));
            ASSERT_EQ(result, button);
        }
    }
}

// The tip opens on its first button, but an operator who has tabbed to another one means that one.
TEST_F(MsgTip, EnterAndSpacePressTheButtonThatHasTheFocus)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {MSGTIP_OKCANCEL, {IDOK, IDCANCEL}},
        {MSGTIP_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    };
    for (const auto& [style, answers] : cases)
    {
        for (const WORD key : {VK_RETURN, VK_SPACE})
        {
            // The number of tabs is the index of the expected answer: two tabs in
            // MSGTIP_YESNOCANCEL reach IDCANCEL.
            for (size_t tabs = 0; tabs < answers.size(); ++tabs)
            {
                SCOPED_TRACE(testing::Message() << "style " << style << ", key " << key << ", tabs " << tabs);
                Show(style);
                for (size_t tab = 0; tab < tabs; ++tab)
                    ui::PressKey(VK_TAB);
                ui::PressKey(key);
                ASSERT_EQ(result, answers[tabs]);
            }
        }
    }
}

TEST_F(MsgTip, ButtonsStandInARowInTabOrder)
{
    using Row = std::vector<std::pair<std::wstring, int>>; // caption and left edge
    const std::pair<int, Row> cases[] = {
        {MSGTIP_OK, {{L"OK", 128}}},
        {MSGTIP_OKCANCEL, {{L"OK", 75}, {L"Cancel", 180}}},
        {MSGTIP_YESNOCANCEL, {{L"OK", 37}, {L"No", 127}, {L"Cancel", 217}}},
        {MSGTIP_YES, {{L"OK", 128}}},
    };
    for (const auto& [style, expected] : cases)
    {
        DialogDriver tip = Show(style);
        Row row;
        // Follows the focus from the first button until it comes back to IDOK. The limit of five
        // ends the loop if it never does.
        do
        {
            const HWND button = ui::Call(GetFocus);
            row.emplace_back(TextOfWindow(button), PlaceOf(button).left);
            EXPECT_EQ(PlaceOf(button).bottom, PlaceOf(tip.window).Height() - 12);
            ui::PressKey(VK_TAB);
        } while (!tip.HasFocus(IDOK) && row.size() < 5);

        EXPECT_EQ(row, expected);
        tip.Press(IDOK);
    }
}

TEST_F(MsgTip, DrawsAnyMessageAndComesToRest)
{
    // Markers such as &, %s and line breaks must come out unchanged, and neither an empty nor a
    // very long text may upset the drawing.
    for (const std::wstring& text : {std::wstring(L"A & B\r\n\t100%s"), std::wstring(), std::wstring(5000, L'路')})
    {
        Show(MSGTIP_OK, text);
        EXPECT_EQ(CloseTip(), text);
    }

    ui::Act([] { ShowMsgTipId(Text::CommandSucceeded); });
    EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
}

TEST_F(MsgTip, GrowsForALongMessageAsFarAsTheScreenAllows)
{
    const auto heightFor = [this](int lines) {
        std::wstring text = L"WWWWWWWW";
        // The text already has one line, so the count is lowered before each test: 4 lines add
        // three more.
        while (--lines > 0)
            text += L"\r\nWWWWWWWW";
        DialogDriver tip = Show(MSGTIP_OK, text);
        const int height = PlaceOf(tip.window).Height();
        EXPECT_EQ(PlaceOf(tip.Control(IDOK)).bottom, height - 12);
        // Samples a strip left of the button, where overflowing text would show.
        for (int y = height - 60; y < height - 40; ++y)
            EXPECT_EQ(PixelOf(tip.window, {102, y}), RGB(255, 255, 255)) << "text next to the button";
        tip.Press(IDOK);
        return height;
    };
    constexpr int kLineHeight = 13;

    // Four lines would need 75 + 4 * 13 + 60 = 187 by the sum below, so 198 is the height a short
    // tip keeps. Ten lines give 265. Five hundred would need 6635, and the screen height takes
    // over.
    EXPECT_EQ(heightFor(4), 198);
    EXPECT_EQ(heightFor(10), 75 + 10 * kLineHeight + 60);
    EXPECT_EQ(heightFor(500), GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(MsgTip, WorksWithoutAnyPicture)
{
    WearTheme();
    Show(MSGTIP_OKCANCEL);
    ui::PressKey(VK_RETURN);
    EXPECT_EQ(result, IDOK);
}

TEST_F(MsgTip, LeavesNoGdiObjectsBehind)
{
    const auto liveAfterTips = [this] {
        for (int tip = 0; tip < 10; ++tip)
            Show(MSGTIP_YESNOCANCEL).Press(IDNO);
        return LiveGdiObjects();
    };
    // The first ten tips may create objects that are kept for reuse; the next ten must add none.
    const int settled = liveAfterTips();
    EXPECT_EQ(liveAfterTips(), settled);
}
} // namespace
