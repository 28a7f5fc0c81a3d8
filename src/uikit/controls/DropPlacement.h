#pragma once

#include "classlib/Geometry.h"

// What decides where a combo box's drop window opens. Rectangles are on the screen.
struct DropPlacement
{
    CRect screen;
    CRect combo;     // with its bottom edge kept within the work area
    CSize scrollBar; // the width of a vertical one, the height of a horizontal one
    int rowHeight = 1;
    int entries = 0;
    int widestText = 0;
    int maxVisibleItems = -1;
    int minItemsBelow = 0;

    CRect Place() const;
};
