/*
 * Provides a memory device context with a black 100 by 100 bitmap, whose pixels can be read back
 * after drawing.
 */
#pragma once

#include "uikit/popup/Drawing.h"

#include "classlib/Gdi.h"

// A black sheet to draw on.
struct Canvas : CCompatibleDC
{
    Canvas() : CCompatibleDC(nullptr) { FillRectColor(*this, area, kBlack); }

    COLORREF At(int x, int y) const { return GetPixel(*this, x, y); }

    // The order of these members matters: the bitmap takes its size from area, and selection is
    // destroyed before the bitmap it selected.
    const CRect area{0, 0, 100, 100};
    const CBitmap bitmap{CreateBitmap(area.Width(), area.Height(), 1, 32, nullptr)};
    const CSelectObject selection{*this, bitmap};
};
