#include "classlib/Gdi.h"
#include "support/EveryTypeTest.h"

#include <windowsx.h>

namespace
{
// What a control draws beside its text, in pixels.
constexpr int kBoxWidth = 17;
constexpr int kGroupIndent = 16;
constexpr int kButtonPadding = 4;
constexpr int kComboButton = 24;
constexpr int kHeaderPadding = 12;

CRect ScreenRectOf(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

bool Holds(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
           && outer.bottom >= inner.bottom;
}

bool Meet(const CRect& a, const CRect& b)
{
    CRect common;
    return IntersectRect(&common, &a, &b);
}

int ButtonKind(HWND control)
{
    return HasClass(control, WC_BUTTON) ? static_cast<int>(GetWindowStyle(control) & BS_TYPEMASK) : -1;
}

// On one line, or wrapped to a width.
CSize Measure(HWND control, const std::wstring& text, int wrapAt = 0)
{
    const CClientDC dc(control);
    const CSelectObject font(dc, GetWindowFont(control));
    CRect rect(0, 0, wrapAt, 0);
    DrawText(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_NOPREFIX | (wrapAt ? DT_WORDBREAK : DT_SINGLELINE));
    return rect.Size();
}

void ExpectFits(HWND control, const std::wstring& text, int width)
{
    EXPECT_FALSE(text.empty());
    EXPECT_LE(Measure(control, text).cx, width) << text;
}

void ExpectHeadingsFit(HWND header)
{
    for (int column = 0; column < Header_GetItemCount(header); ++column)
    {
        wchar_t text[MAX_PATH]{};
        HDITEM item{.mask = HDI_TEXT | HDI_WIDTH, .pszText = text, .cchTextMax = MAX_PATH};
        Header_GetItem(header, column, &item);
        ExpectFits(header, text, item.cxy - kHeaderPadding);
    }
}

void ExpectTextsFit(HWND control)
{
    const CSize room = ScreenRectOf(control).Size();
    const std::wstring text = TextOfWindow(control);

    if (HasClass(control, WC_STATIC))
    {
        if (GetWindowStyle(control) & SS_CENTERIMAGE)
            return ExpectFits(control, text, room.cx);
        const CSize needed = Measure(control, text, room.cx);
        EXPECT_TRUE(!text.empty() && needed.cx <= room.cx && needed.cy <= room.cy) << text;
    }
    else if (HasClass(control, WC_COMBOBOX))
    {
        for (const std::wstring& item : DialogDriver(GetParent(control)).ItemsOf(GetDlgCtrlID(control)))
            ExpectFits(control, item, room.cx - kComboButton);
    }
    else if (HasClass(control, WC_LISTVIEW))
        ExpectHeadingsFit(ListView_GetHeader(control));
    else if (ButtonKind(control) == BS_GROUPBOX)
        ExpectFits(control, text, room.cx - kGroupIndent);
    else if (ButtonKind(control) == BS_OWNERDRAW)
        ExpectFits(control, text, room.cx - kButtonPadding);
    else if (HasClass(control, WC_BUTTON))
        ExpectFits(control, text, room.cx - kBoxWidth);
}

void ExpectTidy(HWND dialog, HWND frame)
{
    ui::Run([=] {
        std::vector<HWND> earlier;
        for (HWND control = GetFirstChild(dialog); control; control = GetNextSibling(control))
        {
            if (!IsWindowVisible(control))
                continue;
            SCOPED_TRACE(testing::Message() << "control " << GetDlgCtrlID(control));
            const CRect rect = ScreenRectOf(control);
            EXPECT_TRUE(Holds(ScreenRectOf(dialog), rect) && Holds(ScreenRectOf(frame), rect)) << "is clipped";
            for (const HWND other : earlier)
            {
                const bool inGroup = ButtonKind(other) == BS_GROUPBOX && Holds(ScreenRectOf(other), rect);
                EXPECT_TRUE(inGroup || !Meet(rect, ScreenRectOf(other))) << "overlaps " << GetDlgCtrlID(other);
            }
            ExpectTextsFit(control);
            earlier.push_back(control);
        }
        EXPECT_GE(earlier.size(), 4U);
    });
}

class Layout : public EveryTypeTest, public testing::WithParamInterface<const wchar_t*>
{
};
} // namespace

TEST_P(Layout, NothingIsClippedOrOverlapsAndEveryLabelFits)
{
    ui::Run([this] { module.SetLangPath(LanguagePath(GetParam()).c_str()); });
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
    {
        SCOPED_TRACE(testing::Message() << "type " << type);
        Open(type);
        ExpectTidy(form.window, host.Frame());

        if (PicksAShape(type))
        {
            StartPicking();
            for (int level = 0; level < 2 && TopModal(); ++level)
            {
                ExpectTidy(TopModal(), TopModal());
                Popup().Press(IDC_BTN_CANCEL);
            }
        }

        // Some types lay themselves out anew for a task's record.
        OpenReadyToSend(type);
        ExpectTidy(form.window, host.Frame());
        ui::Run([this] { module.Msg(CP808_MSG_SET_PLATFORM_RECORD, 0, 0); });
    }
}

INSTANTIATE_TEST_SUITE_P(Language, Layout, testing::Values(L"en", L"zh"));
