/*
 * Pins the zoom states of the print preview through its static functions.
 */
#include "pages/views/MUPreviewView.h"

#include <gtest/gtest.h>

TEST(MUPreviewView, TenStepsFromAQuarterToFiveTimesWithClicksStoppingAtTheEnds)
{
    // State numbers do not follow size: 9 is the smallest, a quarter, and 0 to 8 rise from a half
    // to five times, so the list position is (state + 1) % 10. A left click enlarges and stops at
    // state 8; a right click shrinks and stops at 9.
    struct Case {
        int nState;
        CSize scale;
        int nPosition;
        int nAfterLeft;
        int nAfterRight;
    } const cases[] = {
        {9, {25, 100}, 0, 0, 9},
        {0, {5, 10}, 1, 1, 9},
        {1, {75, 100}, 2, 2, 0},
        {2, {1, 1}, 3, 3, 1},
        {3, {125, 100}, 4, 4, 2},
        {4, {15, 10}, 5, 5, 3},
        {5, {2, 1}, 6, 6, 4},
        {6, {3, 1}, 7, 7, 5},
        {7, {4, 1}, 8, 8, 6},
        {8, {5, 1}, 9, 8, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMUPreviewView::ScaleOf(c.nState), c.scale) << c.nState;
        EXPECT_EQ(CMUPreviewView::ListPositionOf(c.nState), c.nPosition) << c.nState;
        EXPECT_EQ(CMUPreviewView::StateAtPosition(c.nPosition), c.nState) << c.nState;
        EXPECT_EQ(CMUPreviewView::StateAfterLeftClick(c.nState), c.nAfterLeft) << c.nState;
        EXPECT_EQ(CMUPreviewView::StateAfterRightClick(c.nState), c.nAfterRight) << c.nState;
    }
}
