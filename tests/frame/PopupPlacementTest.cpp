#include "frame/PopupPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CRect At(CPoint ptCorner, CSize size)
{
    return CRect(ptCorner.x - size.cx, ptCorner.y - size.cy, ptCorner.x, ptCorner.y);
}

// Toasts of 282 x 168 over a work area whose corner is (1000, 700): four fit
// in a column (672 pixels), the fifth starts a column to the left.
TEST(PopupPlacementTest, ToastsStackUpwardsThenInNewColumnsToTheLeft)
{
    const CPoint origin(1000, 700);
    const CSize size(282, 168);
    std::vector<CRect> open;
    const CPoint expected[] = {
        {1000, 700}, {1000, 532}, {1000, 364}, {1000, 196}, {718, 700}, {718, 532}, {718, 364}, {718, 196},
        {436, 700}, {436, 532}, {436, 364}, {436, 196},
        // Nothing is left inside the area: the origin, overlapping the first.
        {1000, 700},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CPoint pt = StackPopupPos(origin, size, open);
        EXPECT_EQ(pt, expected[i]) << "toast " << i;
        open.push_back(At(pt, size));
    }
}

TEST(PopupPlacementTest, AToastClosedInTheMiddleLeavesAPlaceTheNextOneTakes)
{
    const CPoint origin(1000, 700);
    const CSize size(282, 168);
    // The second of three was closed; one the user dragged away is ignored.
    const std::vector<CRect> open = {At({1000, 700}, size), At({1000, 364}, size), At({300, 300}, size)};
    EXPECT_EQ(StackPopupPos(origin, size, open), CPoint(1000, 532));
}

} // namespace
