/*
 * Draws a tick chart window onto memory canvases and checks the result by counting pixels of given
 * palette colours, along with the state notice's text and font height. Most cases open a chart,
 * overwrite entries of its m_quote array to force a state or price, and call one drawing or text
 * method directly. The panel case prints the chart through Printed, and the picture cases save the
 * pane's window as PNG. Where a case opens the chart and then reads drawn output, it pumps
 * messages first, because loading and layout work may still be queued.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"
#include "platform/core/String.h"

namespace {

const COLORREF kBack = RGB(1, 2, 3);

class TickChartWndPaintTest : public CTickChartWindowDesktop {
protected:
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }

    // What the chart prints, on a canvas of its client size.
    std::unique_ptr<CCanvas> Printed(CTickChartWnd* pChart)
    {
        CRect rc;
        pChart->GetClientRect(&rc);
        // The canvas has the client area's size, so Print at scale 1 keeps the pixel positions of
        // the window.
        auto canvas = std::make_unique<CCanvas>(rc.Width(), rc.Height(), kBack);
        pChart->Print(canvas->DC(), 1);
        return canvas;
    }
};

TEST_F(TickChartWndPaintTest, TheStateNoticeShrinksToThePanelsWidth)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    CCanvas canvas(10, 10, kBack);
    pChart->m_quote[MU_FIELD_STATE] = '0';
    pChart->m_quote[MU_FIELD_FLAG] = '0';
    EXPECT_TRUE(pChart->GetStateNoticeText(pKey).IsEmpty());
    // An empty notice keeps the full height of three times the base font, 3 * -12 = -36, even in a
    // rectangle only 40 wide.
    EXPECT_EQ(pChart->GetStateNoticeFontHeight(canvas.DC(), pKey, -12, CRect(0, 0, 40, 40)), -36);

    pChart->m_quote[MU_FIELD_STATE] = '4';
    const CString text = pChart->GetStateNoticeText(pKey);
    ASSERT_FALSE(text.IsEmpty());
    // Columns, not bytes: the notice is Chinese text of two columns a character.
    const int n = Utf8DisplayWidth(text);
    // The expected heights below depend on columns: four such characters are 8 columns but 12
    // bytes, so a width of 160 gives 20 a column, while dividing by bytes would give 13.
    ASSERT_LT(n, text.GetLength());
    EXPECT_EQ(pChart->GetStateNoticeFontHeight(canvas.DC(), pKey, -12, CRect(0, 0, 100 * n, 40)), -36);
    // With 20 pixels for each column the height drops from 36 to 20; 100 pixels a column leave it
    // at 36.
    EXPECT_EQ(pChart->GetStateNoticeFontHeight(canvas.DC(), pKey, -12, CRect(0, 0, 20 * n, 40)), -20);
    // Without a device context the height is not fitted, though the rectangle is the narrow one.
    EXPECT_EQ(pChart->GetStateNoticeFontHeight(NULL, pKey, -12, CRect(0, 0, 20 * n, 40)), -36);
}

TEST_F(TickChartWndPaintTest, ABadgeStateGivesItsTipAsTheNotice)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    pChart->m_quote[MU_FIELD_FLAG] = '0';
    const struct {
        int nState;
        UINT nTip;
    } cases[] = {{10, 40160}, {11, 40161}, {12, 40162}, {13, 0}};
    for (const auto& c : cases) {
        // These states are plain numbers, unlike the characters '0' and '4' used for the notice;
        // 13 lies just past the badges and must give empty text.
        pChart->m_quote[MU_FIELD_STATE] = c.nState;
        CString strTip;
        if (c.nTip != 0)
            strTip.LoadString(c.nTip);
        EXPECT_STREQ(pChart->GetStateNoticeText(pKey), strTip) << c.nState;
    }
}

TEST_F(TickChartWndPaintTest, PrintingDrawsThePanelLabelsVolumeAndLine)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    PumpUntilIdle();
    auto canvas = Printed(pChart);
    EXPECT_EQ(canvas->At(0, 0), Color(pChart, 20));
    EXPECT_GT(canvas->Count(Color(pChart, 41)), 1000);
    EXPECT_GT(canvas->Count(Color(pChart, 78)), 20);
    EXPECT_GT(canvas->Count(Color(pChart, 75)), 10);
    // Price labels above and below the reference, the hour labels.
    EXPECT_GT(canvas->Count(Color(pChart, 28)) + canvas->Count(Color(pChart, 29)), 10);
    EXPECT_GT(canvas->Count(Color(pChart, 74)), 10);
}

TEST_F(TickChartWndPaintTest, APriceLabelIsColouredByTheReferenceAndTheLimits)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // Fixed prices make the table independent of the loaded day: 1100 and 900 hit the limits and
    // change both text and background, while 1050, 950 and 1000 change the text alone.
    pChart->m_quote[MU_FIELD_REF] = 1000;
    pChart->m_quote[MU_FIELD_LIMITUP] = 1100;
    pChart->m_quote[MU_FIELD_LIMITDOWN] = 900;
    CFont* pFont = nullptr;
    ASSERT_TRUE(pChart->GetChartFont(&pFont, FALSE));
    const struct {
        int nPrice;
        BOOL bPercent;
        int nText;
        int nBack;
    } cases[] = {{1100, FALSE, 347, 31}, {1100, TRUE, 347, 31}, {900, FALSE, 348, 33}, {1050, FALSE, 28, 20},
        {950, FALSE, 29, 20}, {1000, FALSE, 27, 20}};
    for (const auto& c : cases) {
        CCanvas canvas(80, 30, kBack);
        pChart->DrawPriceLabel(canvas.DC(), pKey, pFont, c.nPrice, CRect(0, 0, 80, 30), 15, c.bPercent);
        EXPECT_GT(canvas.Count(Color(pChart, c.nText)), 0) << c.nPrice << " percent " << c.bPercent;
        EXPECT_GT(canvas.Count(Color(pChart, c.nBack)), 0) << c.nPrice << " percent " << c.bPercent;
        // The canvas is 80 wide, so a label with ink beyond x = 70 must lie against the right
        // edge.
        EXPECT_GT(canvas.RightmostDrawn(), 70) << "right-aligned";
    }
}

TEST_F(TickChartWndPaintTest, TheDayOf2330IsDrawnToAPicture)
{
    CTableTickChart* pChart = OpenTableChart("2330.TW", CRect(0, 0, 800, 500));
    ASSERT_NE(pChart, nullptr);
    PumpUntilIdle();
    EXPECT_FALSE(SaveWindowPng(m_pPane->GetSafeHwnd(), "tick/tick-chart-2330").empty());
}

TEST_F(TickChartWndPaintTest, TheFuturesBucketChartIsDrawnToAPicture)
{
    auto* pPane = Create<CTableChartPane>("FITX202406.TF", 4, CRect(0, 0, 800, 500));
    ASSERT_NE(pPane, nullptr);
    // The chart kind is set before InitialUpdate, which creates the chart from the pane's data.
    pPane->m_data.SetChart(5);
    pPane->InitialUpdate();
    PumpUntilIdle();
    auto* pChart = dynamic_cast<CTableTickChart*>(pPane->GetChild(0));
    ASSERT_NE(pChart, nullptr);
    pChart->UseOwnColors();
    // Messages are pumped between the sleeps so that work the thread posts to this window can be
    // handled. The wait ends after 500 rounds, and the asserts below then decide.
    for (int i = 0; i < 500 && pChart->IsDrawSecsThreadRunning(); ++i) {
        PumpUntilIdle();
        ::Sleep(2);
    }
    ASSERT_TRUE(pChart->IsDrawSecs());
    EXPECT_GT(pChart->GetDrawSecsCount(), 0);
    // The window is repainted after loading, so the saved picture shows the loaded buckets.
    pChart->Invalidate();
    PumpUntilIdle();
    EXPECT_GT(Printed(pChart)->Count(Color(pChart, 78)), 20);
    EXPECT_FALSE(SaveWindowPng(pPane->GetSafeHwnd(), "tick/tick-chart-tx-kind5").empty());
}

} // namespace
