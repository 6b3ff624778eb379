/*
 * Checks how a chart's client area is divided into nine rectangles: plot, price and volume panels,
 * indicator strip, label columns and time row. The sizes depend on the font, so the tests measure
 * "00:00" first and work out the client height that leaves a chosen plot height. Layout then runs
 * CalcLayout for a given size without resizing the window, while the volume mode, indicator flag
 * and label widths are set on the chart beforehand. The last test draws six layouts into one
 * picture.
 */
#include "tests/panes/tick/TickChartDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

class TickChartLayoutTest : public CTickChartDesktop {
protected:
    // The axis font's height of "00:00", as the layout measures it.
    static CSize TimeLabel(CTestTickChart* pChart)
    {
        // As the chart measures: a face's internal leading is not part of its line.
        CClientDC dc(pChart);
        CFont* pFont = NULL;
        EXPECT_TRUE(pChart->GetChartFont(&pFont, FALSE));
        return CTickChartWnd::MeasureChartText(&dc, pFont, "00:00");
    }
    // A client height that leaves nPlot rows of plot.
    static int ClientHeightFor(int nPlot, int h) { return 2 + h + 2 * (h / 2 + 3) + nPlot; }
    struct CRects {
        CRect r[9];
        BOOL bOk;
    };
    static CRects Layout(CTestTickChart* pChart, int cx, int cy)
    {
        CRects l;
        CClientDC dc(pChart);
        l.bOk = pChart->CalcLayout(&dc, 0, 0, cx, cy, &l.r[0], &l.r[1], &l.r[2], &l.r[3], &l.r[4], &l.r[5], &l.r[6],
            &l.r[7], &l.r[8]);
        return l;
    }
};

TEST_F(TickChartLayoutTest, EmptyAndLowClientAreas)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    const int h = TimeLabel(pChart).cy;
    ASSERT_GT(h, 4);
    EXPECT_FALSE(Layout(pChart, 0, 300).bOk);
    EXPECT_FALSE(Layout(pChart, 300, 0).bOk);
    // Room for the time row but less than a line of plot: only the plot area.
    const CRects low = Layout(pChart, 400, ClientHeightFor(h - 1, h));
    ASSERT_TRUE(low.bOk);
    EXPECT_EQ(low.r[0].Height(), h - 1);
    for (int i = 1; i < 9; ++i)
        EXPECT_TRUE(low.r[i].IsRectEmpty()) << i;

    // Layout is told its size, but these getters have to take it from the window, so the window
    // itself is shrunk to nothing to make them fail.
    pChart->MoveWindow(0, 0, 0, 0);
    CRect rc;
    EXPECT_FALSE(pChart->GetPlotRect(NULL, &rc));
    EXPECT_FALSE(pChart->GetPriceChartRect(NULL, &rc));
    EXPECT_FALSE(pChart->GetVolumeChartRect(NULL, &rc));
}

TEST_F(TickChartLayoutTest, PanelsAndLabelColumnsByVolumeKindAndIndicator)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    const int h = TimeLabel(pChart).cy;
    const int cy = ClientHeightFor(300, h);
    struct Case {
        int nVolume;
        BOOL bInd;
        int nPrice;
        int nVolumeH;
        int nIndH;
    };
    // The plot is 300 rows high. The indicator takes 22 percent, 66 rows, off the bottom. Volume
    // mode 1 splits off a panel of its own, 99 rows alone or 66 beside an indicator, and the
    // heights add up to 300. Mode 2 takes nothing from the price panel: its volume is half the
    // price height, 150 of 300 or 117 of 234.
    const Case cases[] = {
        {0, FALSE, 300, 0, 0}, {1, FALSE, 201, 99, 0}, {2, FALSE, 300, 150, 0},
        {0, TRUE, 234, 0, 66}, {1, TRUE, 168, 66, 66}, {2, TRUE, 234, 117, 66},
    };
    pChart->SetLabelWidths(40, 30, 50);
    for (const Case& c : cases) {
        pChart->SetVolumeMode(c.nVolume);
        pChart->SetIndicatorShown(c.bInd);
        const CRects l = Layout(pChart, 500, cy);
        ASSERT_TRUE(l.bOk) << c.nVolume << c.bInd;
        EXPECT_EQ(l.r[0].Height(), 300);
        EXPECT_EQ(l.r[1].Height(), c.nPrice) << c.nVolume << c.bInd;
        EXPECT_EQ(l.r[3].Height(), c.nVolumeH) << c.nVolume << c.bInd;
        EXPECT_EQ(l.r[6].Height(), c.nIndH) << c.nVolume << c.bInd;
        EXPECT_EQ(l.r[4].IsRectEmpty(), c.nVolume != 1);
        EXPECT_EQ(l.r[7].IsRectEmpty(), !c.bInd);
        // The price labels stand right-aligned in the left column, half a line above the plot.
        EXPECT_EQ(l.r[2].Width(), 40);
        EXPECT_EQ(l.r[2].top, l.r[0].top - h / 2);
        EXPECT_EQ(l.r[2].right + 3, l.r[0].left);
        // The time row begins half a label left of the plot, so a time centred on the plot's left
        // edge is not cut off.
        EXPECT_EQ(l.r[8].left, l.r[0].left - TimeLabel(pChart).cx / 2);
        EXPECT_EQ(l.r[8].bottom, cy - 1);
    }
    // Without measured labels the column is two pixels wide.
    pChart->SetLabelWidths(0, 0, 0);
    pChart->SetVolumeMode(0);
    pChart->SetIndicatorShown(FALSE);
    const CRects bare = Layout(pChart, 500, cy);
    EXPECT_EQ(bare.r[2].Width(), 2);
    // The 2 is the bare label column and the 3 the gap between labels and plot, as in the cases
    // above; the 10 equals the indent that the next test sees.
    EXPECT_EQ(bare.r[0].left, 1 + 10 + 2 + 3);
}

TEST_F(TickChartLayoutTest, OnlyTheTimeBasedChartIsIndented)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CRect plot(10, 10, 100, 100);
    CRect empty;
    pChart->IndentPlotRects(&plot, &empty, NULL, NULL);
    EXPECT_EQ(plot.left, 20);
    EXPECT_TRUE(empty.IsRectEmpty());
    // The rectangle is not reset, so a second indent would move its left edge to 30. Staying at 20
    // shows that this chart kind leaves it alone.
    m_pChartPane->m_data.SetChart(3);
    pChart->IndentPlotRects(&plot, NULL, NULL, NULL);
    EXPECT_EQ(plot.left, 20);
}

TEST_F(TickChartLayoutTest, ThePicture)
{
    CTestTickChart* pChart = OpenChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = m_pChartPane->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    HWND hWnd = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 960, 560);
    ASSERT_NE(hWnd, nullptr);
    {
        CClientDC dc(CWnd::FromHandle(hWnd));
        dc.FillSolidRect(0, 0, 960, 560, RGB(255, 255, 255));
        CFont* pFont = NULL;
        ASSERT_TRUE(pChart->GetChartFont(&pFont, FALSE));
        // The font has to be selected before the widths are measured, since GetTextExtent uses
        // whatever the DC holds. The old font goes back before the DC is released.
        CFont* pOld = dc.SelectObject(pFont);
        const int prices[] = {pKey->GetField(MU_FIELD_HIGH), pKey->GetField(MU_FIELD_REF), pKey->GetField(MU_FIELD_LOW)};
        int nWidest = 0;
        for (int p : prices)
            nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(pKey->FormatPrice(p)).cx));
        pChart->SetLabelWidths(nWidest, nWidest, nWidest);
        const COLORREF colours[9] = {RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 120, 0), RGB(0, 0, 200), RGB(200, 0, 200),
            RGB(0, 160, 160), RGB(200, 120, 0), RGB(120, 120, 0), RGB(90, 90, 90)};
        for (int n = 0; n < 6; ++n) {
            pChart->SetVolumeMode(n % 3);
            pChart->SetIndicatorShown(n >= 3);
            // Three columns of 320 by two rows of 280 fill the 960 x 560 window. Layout 4 has
            // volume mode 1 and an indicator and starts at 320, 280.
            const int left = (n % 3) * 320;
            const int top = (n / 3) * 280;
            CRect r[9];
            ASSERT_TRUE(pChart->CalcLayout(&dc, left, top, left + 320, top + 280, &r[0], &r[1], &r[2], &r[3], &r[4],
                &r[5], &r[6], &r[7], &r[8]));
            for (int i = 0; i < 9; ++i) {
                // A rectangle with height but no width is still framed, so a collapsed column
                // stays visible in the picture.
                if (r[i].IsRectEmpty() && r[i].Height() <= 0)
                    continue;
                CBrush brush(colours[i]);
                dc.FrameRect(&r[i], (HBRUSH)brush.GetSafeHandle());
            }
            dc.SetBkMode(TRANSPARENT);
            for (size_t i = 0; i < 3; ++i) {
                // The label column starts half a line above the plot, so these texts are centred
                // on the top, middle and bottom of the price panel. They are evenly spaced and do
                // not follow the price scale.
                const int y = r[2].top + r[1].Height() * static_cast<int>(i) / 2;
                dc.TextOut(r[2].left, y, pKey->FormatPrice(prices[i]));
            }
        }
        dc.SelectObject(pOld);
    }
    const std::string path = SaveWindowPng(hWnd, "tick/engine-layout");
    EXPECT_FALSE(path.empty());
    ::DestroyWindow(hWnd);
}

} // namespace
