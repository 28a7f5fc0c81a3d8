#include "uikit/controls/DropPlacement.h"

#include <algorithm>

namespace
{
constexpr int kFrameHeight = 2;
constexpr int kTextMargins = 8;
} // namespace

CRect DropPlacement::Place() const
{
    const int width = std::min(std::max<int>(widestText + scrollBar.cx + kTextMargins, combo.Width()), screen.Width());
    const int left = std::clamp(combo.left, screen.left, screen.right - width);

    const bool limited = maxVisibleItems != -1 && maxVisibleItems <= entries;
    const int rows = (limited ? maxVisibleItems : entries) * rowHeight;
    const int roomBelow = screen.bottom - combo.bottom;
    if (roomBelow / rowHeight < minItemsBelow)
        return {left, std::max(screen.top, combo.top - rows - kFrameHeight), left + width, combo.top};

    const int height = limited ? std::min(rows, roomBelow) + kFrameHeight
                               : std::max<int>(std::min(rows + kFrameHeight, roomBelow), scrollBar.cy);
    return {CPoint(left, combo.bottom), CSize(width, height)};
}
