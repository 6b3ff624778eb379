#include "panes/tick/TickNewsHKModuleWnd.h"

#include "tests/panes/tick/HKModuleDesktop.h"

namespace {

class TickNewsHKModuleWndTest : public CHKModuleDesktop {};

// The frame shows on all four sides: the list stays off its left, top and
// bottom lines, and the width the columns share is one pixel less.
TEST_F(TickNewsHKModuleWndTest, TheFrameShowsOnAllFourSides)
{
    auto* pModule = OpenModule<CTickNewsHKModuleWnd>("0700.HK", 240, 120);
    ASSERT_NE(pModule, nullptr);
    CRect rcList;
    pModule->GetList()->GetWindowRect(&rcList);
    pModule->ScreenToClient(&rcList);
    EXPECT_EQ(rcList.left, 1);
    EXPECT_EQ(rcList.top, 1);
    EXPECT_EQ(rcList.bottom, 119);
    const QImage image = Paint();
    for (const QPoint& pt : {QPoint(120, 0), QPoint(120, 119), QPoint(0, 60)})
        EXPECT_TRUE(IsColor(image, pt.x(), pt.y(), Color(70))) << pt.x() << "," << pt.y();
    // The right line lies under the list or its scroll bar, in the window's own drawing.
    CDC* pBuffer = pModule->GetBufferDC(240, 120, FALSE);
    ASSERT_NE(pBuffer, nullptr);
    EXPECT_EQ(pBuffer->GetPixel(239, 60), Color(70));
    CUIntArray wide;
    CUIntArray narrow;
    ASSERT_TRUE(pModule->CTickNewsWnd::CalcColumnWidths(&wide, 200));
    ASSERT_TRUE(pModule->CalcColumnWidths(&narrow, 200));
    EXPECT_EQ(narrow[2] + 1, wide[2]);
    EXPECT_EQ(narrow[0], wide[0]);
}

// A strip uncovered beside the scroll bar is drawn 16 pixels wider, frame
// included, so the bar's edge never keeps stale pixels.
TEST_F(TickNewsHKModuleWndTest, APartialRepaintWidensTheStripByTheBar)
{
    auto* pModule = OpenModule<CTickNewsHKModuleWnd>("0700.HK", 240, 120);
    ASSERT_NE(pModule, nullptr);
    Paint();
    CDC* pBuffer = pModule->GetBufferDC(240, 120, FALSE);
    ASSERT_NE(pBuffer, nullptr);
    pBuffer->FillSolidRect(0, 0, 240, 120, RGB(1, 2, 3));
    const CRect rcUncovered(200, 40, 210, 60);
    pModule->InvalidateRect(&rcUncovered, FALSE);
    pModule->UpdateWindow();
    EXPECT_EQ(pBuffer->GetPixel(225, 50), Color(20));
    EXPECT_EQ(pBuffer->GetPixel(227, 50), RGB(1, 2, 3));
    EXPECT_EQ(pBuffer->GetPixel(199, 50), RGB(1, 2, 3));
}

} // namespace
