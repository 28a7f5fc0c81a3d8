#include "uikit/popup/Drawing.h"

#include "Installation.h"

#include <array>

namespace
{
// Where three buttons of 80 by 20 stand once the first few have been laid out in a parent 100 high.
std::array<CRect, 3> PlacesAfterLayout(int parentWidth, int count)
{
    CWnd parent;
    parent.Create(nullptr, WS_POPUP, {0, 0, parentWidth, 100}, nullptr, 0);
    CWnd a, b, c;
    for (CWnd* button : {&a, &b, &c})
        button->Create(nullptr, WS_CHILD, {0, 0, 80, 20}, parent.GetSafeHwnd(), 0);

    if (count == 2)
        LayoutButtons(parent.GetSafeHwnd(), {&a, &b});
    else
        LayoutButtons(parent.GetSafeHwnd(), {&a, &b, &c});
    return {PlaceOf(a.GetSafeHwnd()), PlaceOf(b.GetSafeHwnd()), PlaceOf(c.GetSafeHwnd())};
}

TEST(ButtonRow, IsCentredAlongTheBottomWhenItFits)
{
    const auto at = [](int x) { return CRect(x, 68, x + 80, 88); };
    const CRect unmoved(0, 0, 80, 20);

    EXPECT_EQ(PlacesAfterLayout(400, 3), (std::array{at(65), at(160), at(255)}));
    EXPECT_EQ(PlacesAfterLayout(401, 2), (std::array{at(105), at(215), unmoved}));
    EXPECT_EQ(PlacesAfterLayout(272, 3), (std::array{at(1), at(96), at(191)}));
    EXPECT_EQ(PlacesAfterLayout(271, 3), (std::array{unmoved, unmoved, unmoved}));
}
} // namespace
