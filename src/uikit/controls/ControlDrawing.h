#pragma once

#include "classlib/Geometry.h"

inline constexpr COLORREF kTickColor = RGB(0x33, 0x99, 0x33);

// A one-pixel frame just inside the rectangle.
void Draw3dRect(HDC dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

void DrawTickBox(HDC dc, const CRect& box, COLORREF fill);
void DrawTick(HDC dc, const CRect& box, COLORREF color);

// One line, vertically centred, over what is there. The format adds alignment and ellipsis.
void DrawTextLine(HDC dc, const wchar_t* text, CRect rect, COLORREF color, UINT format);
// DT_ for a header item's HDF_.
UINT TextAlignmentOf(int headerFormat);

// 0 by 0 when the list has no such image.
CSize GetListImageSize(HIMAGELIST images, int index);
// The image's top left part of that size.
void DrawListImage(HDC dc, HIMAGELIST images, int index, const CRect& rect, COLORREF background);
