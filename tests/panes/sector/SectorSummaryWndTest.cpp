/*
 * Tests the summary chart of the sector pane: its scale, bars, sector labels, tooltip and vertical
 * title. Values come from the quotes of the pane's stock keys, so a test sets quotes, calls Recalc
 * to take them over, and then CalcScale to derive the range and the tick count for a given
 * rectangle. Bars and labels are checked after a repaint, through the rectangles the window
 * reports. Clicks are sent as mouse messages and observed in the pane's broadcasts.
 */
#include "tests/panes/sector/SectorPaneFixture.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/sector/SectorFontMetrics.h"

#include <initializer_list>

class SectorSummaryWndTest : public CSectorPaneFixture {
protected:
    // Change ratios in hundredths of a percent for the first rows, 0 after.
    static void SetRatios(CSectorPaneWnd* pPane, std::initializer_list<int> ratios)
    {
        // Sets all rows back to no change first, so that ratios from an earlier case do not stay
        // in the range.
        for (int nRow = 0; nRow < pPane->GetSectorCount(); ++nRow)
            SetQuote(pPane->GetRowStockKey(nRow), 10000, 10000);
        int nRow = 0;
        for (int nRatio : ratios)
            SetQuote(pPane->GetRowStockKey(nRow++), 10000, 10000 + nRatio);
    }
};

TEST_F(SectorSummaryWndTest, ChangeRatiosMakeARangeSymmetricAroundZero)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorSummaryWnd& summary = pPane->GetSummary();
    const CRect rcClient(0, 0, 600, 400);
    struct Case {
        std::initializer_list<int> ratios;
        double dMin;
        double dMax;
    } cases[] = {{{230, 570}, -6, 6}, {{-320, 570}, -6, 6}, {{-40}, -1, 1}, {{}, 0, 0}, {{150000}, 0, 0}};
    for (const Case& c : cases) {
        SetRatios(pPane, c.ratios);
        summary.Recalc();
        // CalcScale comes before the two range checks, and it still returns ticks when the range
        // is 0.
        EXPECT_GT(summary.CalcScale(rcClient), 0);
        EXPECT_EQ(summary.GetMin(), c.dMin);
        EXPECT_EQ(summary.GetMax(), c.dMax);
    }
    // Row 0 still carries the 1500 percent of the last case, and its value reads as 0.
    EXPECT_EQ(summary.GetValue(0), 0.0);
}

TEST_F(SectorSummaryWndTest, TheTickCountFollowsTheHeightInTextLines)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const int h = SectorFont::Height(pPane->m_data.GetFont(0));
    ASSERT_GT(h, 0);
    // As 60, 72, 130 and 270 pixels under a 12-pixel font.
    struct Case {
        double dLines;
        int nTicks;
    } cases[] = {{5.0, 0}, {6.0, 3}, {130.0 / 12, 5}, {270.0 / 12, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(pPane->GetSummary().CalcScale(CRect(0, 0, 300, static_cast<int>(c.dLines * h))), c.nTicks) << c.dLines;
}

TEST_F(SectorSummaryWndTest, VolumeSharesAlwaysSpanZeroToAHundred)
{
    CTestSectorPane* pPane = Open("1", "1,1", 800, 600, 2, 2);
    ASSERT_NE(pPane, nullptr);
    CSectorSummaryWnd& summary = pPane->GetSummary();
    summary.Recalc();
    EXPECT_EQ(summary.GetMax(), 100);
    EXPECT_EQ(summary.GetMin(), 0);
    // The tolerance of half a hundredth leaves room for a value rounded to two decimals.
    EXPECT_NEAR(summary.GetValue(4), pPane->GetGrid().GetComputedValue(0, 4), 0.005);
    CString strName;
    pPane->GetRowDisplayName(0, strName);
    CString strWant;
    // The doubled sign in the format gives the single percent sign of the tooltip.
    strWant.Format("類股名稱 ： %s \r\n成交比重 ： %.2f%%", static_cast<LPCTSTR>(strName), summary.GetValue(0));
    EXPECT_EQ(summary.GetToolTipText(0), strWant);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/sector/sector-share");
}

TEST_F(SectorSummaryWndTest, ABarClickSendsItsSectorAndAGapDoesNothing)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorSummaryWnd& summary = pPane->GetSummary();
    // Painted before the bar's rectangle is asked for, so that it belongs to the current layout.
    summary.Invalidate();
    summary.UpdateWindow();
    CRect rcBar;
    summary.GetBarRect(2, rcBar);
    ASSERT_FALSE(rcBar.IsRectEmpty());
    summary.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rcBar.CenterPoint().x, rcBar.CenterPoint().y));
    ASSERT_EQ(pPane->m_broadcasts.size(), 1u);
    EXPECT_EQ(pPane->m_broadcasts[0], "TSE15.TW/0");
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(0), "TSE15.TW");
    // Two pixels past the right edge is the gap between bars. Neither this click nor the double
    // click on the bar may add to the one broadcast already made.
    summary.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rcBar.right + 2, rcBar.CenterPoint().y));
    summary.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rcBar.CenterPoint().x, rcBar.CenterPoint().y));
    EXPECT_EQ(pPane->m_broadcasts.size(), 1u);
    // The seven sectors have bars 0 to 6, so index 7 gives an empty rectangle.
    summary.GetBarRect(7, rcBar);
    EXPECT_TRUE(rcBar.IsRectEmpty());
}

TEST_F(SectorSummaryWndTest, NarrowWindowsStaggerThenCutThenDropTheNames)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorSummaryWnd& summary = pPane->GetSummary();
    // Lays the pane out at one width, repaints it, and returns how many labels were drawn and
    // whether they stand on more than one line, judged by comparing tops with the first label.
    const auto layoutAt = [&](int cx) {
        pPane->MoveWindow(0, 0, cx, 600);
        pPane->RecalcLayout(cx, 600);
        summary.Invalidate();
        summary.UpdateWindow();
        int nDrawn = 0;
        BOOL bStaggered = FALSE;
        for (int i = 0; i < pPane->GetSectorCount(); ++i) {
            if (summary.GetLabelRect(i).IsRectEmpty())
                continue;
            ++nDrawn;
            bStaggered = bStaggered || summary.GetLabelRect(i).top != summary.GetLabelRect(0).top;
        }
        return std::make_pair(nDrawn, bStaggered);
    };
    EXPECT_EQ(layoutAt(800), std::make_pair(7, FALSE));
    // At 330 the seven names are still drawn, which is possible because they are staggered; at 120
    // none is left.
    const auto narrow = layoutAt(330);
    EXPECT_EQ(narrow.first, 7);
    EXPECT_TRUE(narrow.second);
    EXPECT_EQ(layoutAt(120).first, 0);
}

// The vertical title stands on the window's background: no cell of it is
// filled with another colour behind its characters.
TEST_F(SectorSummaryWndTest, TheTitleIsWrittenOnTheWindowsBackground)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CSectorSummaryWnd& summary = pPane->GetSummary();
    // A device context writes text on an opaque white ground by default, so white pixels here mean
    // that the background mode or colour was not set for the title.
    const COLORREF crWhite = RGB(255, 255, 255);
    CGridCanvas canvas(summary);
    summary.DrawToDC(&canvas.dc);
    CRect rcClient;
    summary.GetClientRect(rcClient);
    const COLORREF crBack = canvas.dc.GetPixel(0, 0);
    // On a white window the blocks could not be told from the background, so the test stops here
    // in that case.
    ASSERT_NE(crBack, crWhite);
    // The title's column starts at 5 and is two average characters wide: with a width of 8 it
    // covers the pixels from 5 to 20.
    const int nColumnRight = 5 + 2 * SectorFont::AverageCharWidth(&canvas.dc, pPane->m_data.GetFont(0));
    int nText = 0;
    int nWhite = 0;
    for (int y = 0; y < rcClient.Height(); ++y) {
        for (int x = 5; x < nColumnRight; ++x) {
            const COLORREF cr = canvas.dc.GetPixel(x, y);
            nText += cr != crBack;
            nWhite += cr == crWhite;
        }
    }
    EXPECT_GT(nText, 0) << "the title is written";
    EXPECT_EQ(nWhite, 0) << "blocks behind the title";
}
