#include "uikit/controls/ControlDrawing.h"

#include "classlib/Gdi.h"
#include "uikit/popup/Drawing.h"

void Draw3dRect(HDC dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    FillRectColor(dc, CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillRectColor(dc, CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillRectColor(dc, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
    FillRectColor(dc, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
}

void DrawTickBox(HDC dc, const CRect& box, COLORREF fill)
{
    constexpr COLORREF kFrameColor = RGB(0x33, 0x66, 0x99);
    FillRectColor(dc, box, fill);
    Draw3dRect(dc, box, kFrameColor, kFrameColor);
}

void DrawTick(HDC dc, const CRect& box, COLORREF color)
{
    constexpr CPoint kStrokeTops[] = {{9, 3}, {8, 4}, {7, 5}, {6, 6}, {5, 7}, {4, 6}, {3, 5}};
    constexpr CSize kStroke(1, 3);
    for (const CPoint& top : kStrokeTops)
        FillRectColor(dc, CRect(CPoint(box.left + top.x, box.top + top.y), kStroke), color);
}

void DrawTextLine(HDC dc, const wchar_t* text, CRect rect, COLORREF color, UINT format)
{
    const CSavedDC saved(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    // An ampersand in a name is part of the name.
    DrawText(dc, text, -1, &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

UINT TextAlignmentOf(int headerFormat)
{
    if (headerFormat & HDF_CENTER)
        return DT_CENTER;
    return headerFormat & HDF_RIGHT ? DT_RIGHT : DT_LEFT;
}

CSize GetListImageSize(HIMAGELIST images, int index)
{
    IMAGEINFO info{};
    return images && ImageList_GetImageInfo(images, index, &info) ? CRect(info.rcImage).Size() : CSize();
}

void DrawListImage(HDC dc, HIMAGELIST images, int index, const CRect& rect, COLORREF background)
{
    // A size of 0 would mean the whole image.
    if (!rect.IsRectEmpty())
    {
        ImageList_DrawEx(images, index, dc, rect.left, rect.top, rect.Width(), rect.Height(), background, CLR_DEFAULT,
                         ILD_NORMAL);
    }
}
