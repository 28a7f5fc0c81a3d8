#include "uikit/popup/Drawing.h"

#include "classlib/Gdi.h"

namespace
{
TRIVERTEX Vertex(LONG x, LONG y, COLORREF color)
{
    const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)), 0};
}

int GapBetween(size_t buttons)
{
    switch (buttons)
    {
    case 2: return 30;
    case 3: return 15;
    default: return 5;
    }
}
} // namespace

void FillRectColor(HDC dc, const CRect& rect, COLORREF color)
{
    FillRect(dc, &rect, CBrush(CreateSolidBrush(color)));
}

void FillClientRect(HDC dc, const CWnd* window, COLORREF color)
{
    if (window)
        FillRectColor(dc, window->GetClientRect(), color);
}

void GradientRect(HDC dc, const CRect& rect, COLORREF top, COLORREF bottom)
{
    if (!dc || rect.IsRectEmpty())
        return;

    TRIVERTEX corners[] = {Vertex(rect.left, rect.top, top), Vertex(rect.right, rect.bottom, bottom)};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, corners, ARRAYSIZE(corners), &mesh, 1, GRADIENT_FILL_RECT_V);
}

void LayoutButtonRow(std::initializer_list<const CWnd*> buttons, HWND parent, int bottomMargin)
{
    const int gap = GapBetween(buttons.size());
    int rowWidth = -gap;
    for (const CWnd* button : buttons)
        rowWidth += button->GetClientRect().Width() + gap;

    CRect client;
    GetClientRect(parent, &client);
    int x = (client.Width() - rowWidth) / 2;
    if (x <= 0)
        return;

    for (const CWnd* button : buttons)
    {
        const CSize size = button->GetClientRect().Size();
        MoveWindowTo(x, client.bottom - bottomMargin - size.cy, *button);
        x += size.cx + gap;
    }
}

void LayoutButtons(HWND parent, std::initializer_list<const CWnd*> buttons)
{
    LayoutButtonRow(buttons, parent, kButtonRowMargin);
}

void MoveWindowTo(int x, int y, const CWnd& window)
{
    window.MoveWindow({CPoint(x, y), window.GetWindowRect().Size()});
}

void SetRoundWindowRgn(const CWnd& window)
{
    // A round region leaves out its last row and column.
    const CRect client = window.GetClientRect();
    SetRoundWindowRgn(window, {client.left, client.top, client.right + 1, client.bottom + 1});
}

void SetRoundWindowRgn(const CWnd& window, const CRect& outline)
{
    CRgn region(CreateRoundRectRgn(outline.left, outline.top, outline.right, outline.bottom, kCornerSize, kCornerSize));
    if (SetWindowRgn(window.GetSafeHwnd(), region, TRUE))
        region.Detach();
}
