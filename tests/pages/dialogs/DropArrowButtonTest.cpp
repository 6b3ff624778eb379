#include "pages/dialogs/DropArrowButton.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

namespace {
class DropArrowButtonTest : public CHeadlessDesktop {};
} // namespace

// Rows 7, 5, 3 and 1 pixels wide from the top down to the tip, in the
// window text's colour, whether or not a menu drops from the button.
TEST_F(DropArrowButtonTest, DrawsItsArrowAtTheRightEdge)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 40),
        nullptr, 0));
    CDropArrowButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 24), &parent, 1108));
    PumpUntilIdle();
    const CPoint tip = CDropArrowButton::ArrowTip(CRect(0, 0, 40, 24));
    EXPECT_EQ(tip, CPoint(34, 12));
    const COLORREF crText = ::GetSysColor(COLOR_WINDOWTEXT);
    for (int nRow = 0; nRow < 4; ++nRow) {
        const int y = tip.y - nRow;
        EXPECT_EQ(ZulWindowPixel(button.m_hWnd, tip.x - nRow, y), crText) << nRow;
        EXPECT_EQ(ZulWindowPixel(button.m_hWnd, tip.x + nRow, y), crText) << nRow;
        EXPECT_NE(ZulWindowPixel(button.m_hWnd, tip.x - nRow - 1, y), crText) << nRow;
        EXPECT_NE(ZulWindowPixel(button.m_hWnd, tip.x + nRow + 1, y), crText) << nRow;
    }
    EXPECT_NE(ZulWindowPixel(button.m_hWnd, tip.x, tip.y + 1), crText) << "nothing below the tip";
    parent.DestroyWindow();
}
