/*
 * Checks the Hong Kong trade list module: its compact columns and time format, the gap between
 * columns, the frame around it and its answers about updates. Layout is read from the module's own
 * measures, while the frame is judged by single pixels, either in a painted image or in the
 * window's drawing buffer.
 */
#include "panes/tick/TickTSHKModuleWnd.h"

#include "tests/panes/tick/HKModuleDesktop.h"

namespace {

class TickTSHKModuleWndTest : public CHKModuleDesktop {};

TEST_F(TickTSHKModuleWndTest, TheTradesShowInCompactColumnsWithHoursAndMinutes)
{
    auto* pList = OpenModule<CTickTSHKModuleWnd>("0700.HK", 260, 200);
    ASSERT_NE(pList, nullptr);
    ASSERT_GT(pList->GetRowCount(), 0);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-ts.png")), "PNG");
    CString strTime;
    pList->GetRowFieldString(pList->GetDisplayRows().front(), MU_FIELD_TIME, strTime, 0);
    EXPECT_EQ(strTime.GetLength(), 5) << strTime.GetString();
    EXPECT_EQ(strTime[2], ':');
    // Time, price, volume and total: four columns, each at least its sample's width.
    CClientDC dc(pList);
    const std::vector<int>& widths = pList->GetColumnWidths();
    EXPECT_GE(widths[0], pList->GetTextWidth(&dc, 0, "12:58", FALSE));
    EXPECT_GT(widths[3], 0);
    EXPECT_EQ(widths[4], 0);
    // The frame is open at the bottom.
    EXPECT_TRUE(IsColor(image, 130, 0, Color(70)));
    EXPECT_TRUE(IsColor(image, 0, 100, Color(70)));
    EXPECT_FALSE(IsColor(image, 130, 199, Color(70)));
}

TEST_F(TickTSHKModuleWndTest, TheColumnGapStaysBetweenOneAndSeventyPixels)
{
    auto* pList = OpenModule<CTickTSHKModuleWnd>("0700.HK", 260, 200);
    ASSERT_NE(pList, nullptr);
    int nSum = 0;
    for (int w : pList->GetColumnWidths())
        nSum += w;
    // Four columns have three gaps to share the spare width: 30 / 3 = 10. With 3 to spare each
    // gets 1, which is also the least when the columns don't fit, and 3000 / 3 is cut to 70.
    const struct {
        int cx;
        int nGap;
    } cases[] = {{nSum / 2, 1}, {nSum + 3, 1}, {nSum + 30, 10}, {nSum + 3000, 70}};
    for (const auto& c : cases)
        EXPECT_EQ(pList->GetColumnGap(CRect(0, 0, c.cx, 10), CRect(), 4), c.nGap) << c.cx;
}

// Part of the window uncovered: the frame is drawn along the window's edges,
// and only the uncovered part reaches the screen.
TEST_F(TickTSHKModuleWndTest, APartialRepaintDrawsTheFrameAlongTheWindowsEdges)
{
    auto* pList = OpenModule<CTickTSHKModuleWnd>("0700.HK", 260, 200);
    ASSERT_NE(pList, nullptr);
    Paint();
    CDC* pBuffer = pList->GetBufferDC(260, 200, FALSE);
    ASSERT_NE(pBuffer, nullptr);
    // An odd colour marks the whole buffer after the first paint, so a pixel that has changed was
    // drawn by the partial repaint.
    pBuffer->FillSolidRect(0, 0, 260, 200, RGB(1, 2, 3));
    const CRect rcUncovered(100, 80, 120, 100);
    pList->InvalidateRect(&rcUncovered, FALSE);
    pList->UpdateWindow();
    EXPECT_EQ(pBuffer->GetPixel(0, 150), Color(70));
    EXPECT_EQ(pBuffer->GetPixel(130, 0), Color(70));
    // Inside the window but outside the uncovered part the mark survives; the point checked next
    // lies within that part and must have been painted over.
    EXPECT_EQ(pBuffer->GetPixel(130, 150), RGB(1, 2, 3));
    EXPECT_EQ(pBuffer->GetPixel(110, 90) == RGB(1, 2, 3), FALSE);
}

TEST_F(TickTSHKModuleWndTest, OnlyTradesCountAsUpdatedTicksAndRedrawsNeverWait)
{
    auto* pList = OpenModule<CTickTSHKModuleWnd>("0700.HK", 260, 200);
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->IsTickUpdated(MU_TICKLIST_TRADES));
    // A list other than the trades must not count as an update.
    EXPECT_FALSE(pList->IsTickUpdated(5));
    EXPECT_FALSE(pList->IsRedrawDeferred());
}

} // namespace
