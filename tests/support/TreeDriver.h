#pragma once

#include "support/Driver.h"

// The device tree. Rows are named by their text; of several with the same text, the first is meant unless some
// are skipped.
class TreeDriver
{
public:
    explicit TreeDriver(HWND tree) : window(tree) {}

    // Scrolls the row into view and gives the screen position of its TVHT_ONITEM... part.
    POINT PointOn(const std::wstring& row, UINT part, int skip = 0) const;
    void Click(const std::wstring& row, UINT part, int skip = 0) const { ui::Click(PointOn(row, part, skip)); }

    // All rows, as in "Root{Group{Bus 1,Bus 2},Bus 3}".
    std::wstring Outline() const;
    // The rows whose state has these TVIS_ bits, from top to bottom.
    Texts RowsWith(UINT state) const;
    Texts Ticked() const { return RowsWith(INDEXTOSTATEIMAGEMASK(2)); }
    int ImageOf(const std::wstring& row) const;

    HWND window;
};
