/*
 * Tests the board of simulated matches before the open, with its trades list and its chart, and
 * the related list for shares. The simulated clock moves only through ZNSimAdvance, and Deliver
 * then carries the posted records to the key and the views, so match counts can be worked out
 * exactly from the times. The expected prices and volumes are read from the stock key and compared
 * with what the views report. Clicks go through the board's own command handler, which changes the
 * view and stores the choice in the mode data.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPMSChartWnd.h"
#include "panes/tick/TickPMSTSWnd.h"
#include "panes/tick/TickPreMarketSimWnd.h"
#include "panes/tick/TickStockSimulate.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The board before the futures exchange opens at 08:45, the clock at 08:41.
class TickPreMarketSimWndTest : public CHKModuleDesktop {
protected:
    TickPreMarketSimWndTest()
    {
        // The start is 08:40 in milliseconds of the day, and the fixture's run-in of a minute
        // takes the clock to 08:41. Both values are set in the constructor because it runs before
        // SetUp.
        m_nMarketStart = SimUtcMillis(20240614, (8 * 60 + 40) * 60000LL);
        m_bDeliverOnOpen = TRUE;
    }

    static std::string NearFuture()
    {
        char* block = nullptr;
        int count = 0;
        if (!ZNFindSymbol("FITX", &block, &count, nullptr, FALSE, 1))
            return std::string();
        // The code starts two bytes into the block. It is copied before the block is freed, and an
        // empty string tells the caller that no symbol was found.
        std::string code = block + 2;
        ZNFreeBuffer(block);
        return code;
    }

    void Click(UINT nID)
    {
        CWnd* pButton = m_pBoard->GetDlgItem(nID);
        ASSERT_NE(pButton, nullptr);
        // The message a button sends its parent when clicked. SendMessage returns after the
        // handler has run, so a test can check the result at once.
        m_pBoard->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
    }
};

} // namespace

TEST_F(TickPreMarketSimWndTest, TheBoardListsAndChartsTheMatchesOfTheTwoPeriods)
{
    const std::string code = NearFuture();
    ASSERT_FALSE(code.empty());
    auto* pBoard = Open<CTickPreMarketSimWnd>(code.c_str(), 420, 300);
    ASSERT_NE(pBoard, nullptr);
    // The board is a kind of the pane's strip, as the layout page places it.
    m_pPane->m_strKinds = "40";
    m_pPane->BuildPaneKinds();
    Deliver();
    ASSERT_TRUE(pBoard->IsSimulationSymbol());
    CStockKey* pKey = pBoard->GetStockKey();
    // A match every 10 seconds from 08:30:00 up to the clock's 08:41:00.
    const int nCount = pKey->GetTickCurrentIndex(PMS_TRADES_SERIES);
    // From 08:30:00 to 08:41:00 are 660 seconds, or 66 steps of ten; with both ends counted that
    // makes 67 matches.
    ASSERT_EQ(nCount, 67);
    // Tick times are seconds of the day: 30600 for the first match and 31260 for the last.
    EXPECT_EQ(pKey->GetTickField(PMS_TRADES_SERIES, 0, MU_FIELD_TIME), 8 * 3600 + 30 * 60);
    EXPECT_EQ(pKey->GetTickField(PMS_TRADES_SERIES, nCount - 1, MU_FIELD_TIME), 8 * 3600 + 41 * 60);
    // From the reference, a point at most a match.
    int nPrev = pKey->GetField(MU_FIELD_REF);
    int nMaxVolume = 0;
    for (int i = 0; i < nCount; ++i) {
        const int nPrice = pKey->GetTickField(PMS_TRADES_SERIES, i, MU_FIELD_LAST);
        EXPECT_LE(std::abs(nPrice - nPrev), 1) << i;
        nPrev = nPrice;
        nMaxVolume = std::max(nMaxVolume, pKey->GetTickField(PMS_TRADES_SERIES, i, MU_FIELD_TICKVOL));
    }
    EXPECT_EQ(pBoard->GetTradesView()->GetTickCount(), nCount);
    EXPECT_EQ(pBoard->GetTradesView()->GetLayout(), 0);

    // The chart runs over 08:30-08:40 and 08:40-08:45 with two minutes' tail.
    CTickPMSChartWnd* pChart = pBoard->GetChartView();
    ASSERT_EQ(pChart->GetSessionCount(), 2);
    // The body is 400 pixels wide for the 1020 seconds from 30600 to 31620, about 2.55 seconds a
    // pixel, so a tolerance of 5 is about two pixels.
    EXPECT_NEAR(static_cast<double>(pChart->XToTime(0, 0, 0, 400, 100)), 30600, 5);
    EXPECT_NEAR(static_cast<double>(pChart->XToTime(400, 0, 0, 400, 100)), 31620, 5);
    ASSERT_TRUE(pChart->CalcMaxVolume(NULL));
    EXPECT_EQ(pChart->GetMaxVolume(), nMaxVolume);

    CTickModeData* pData = pBoard->GetModeData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pBoard->GetViewMode(), 1);
    EXPECT_TRUE(pBoard->GetTradesView()->IsWindowVisible());
    EXPECT_FALSE(pChart->IsWindowVisible());
    // The selected view's tab is the released one.
    EXPECT_EQ(pBoard->GetTradesButton()->GetCheck(), 0);
    EXPECT_EQ(pBoard->GetChartButton()->GetCheck(), 1);
    Paint().save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pms-list.png")), "PNG");

    Click(PMS_CHART_BUTTON_ID);
    // The choice must reach the mode data as well as the board: 1 stands for the list and 2 for
    // the chart.
    EXPECT_EQ(pData->GetPreMarketSim(), 2);
    EXPECT_EQ(pBoard->GetViewMode(), 2);
    EXPECT_FALSE(pBoard->GetTradesView()->IsWindowVisible());
    EXPECT_TRUE(pChart->IsWindowVisible());
    EXPECT_EQ(pBoard->GetTradesButton()->GetCheck(), 1);
    EXPECT_EQ(pBoard->GetChartButton()->GetCheck(), 0);
    const QImage chart = Paint();
    chart.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pms-chart.png")), "PNG");
    // The line is drawn in the chart's body.
    CRect rcView = pBoard->GetViewRect();
    // Pixels in one of three colours are counted inside the view rectangle, which keeps the button
    // row out of the sum.
    int nLinePixels = 0;
    for (int y = rcView.top; y < rcView.bottom; ++y) {
        for (int x = rcView.left; x < rcView.right; ++x)
            nLinePixels += IsColor(chart, x, y, Color(78)) || IsColor(chart, x, y, Color(76))
                || IsColor(chart, x, y, Color(77));
    }
    EXPECT_GT(nLinePixels, 20);
    // Clicking the tab of the view already shown must leave it there, not switch back.
    Click(PMS_CHART_BUTTON_ID);
    EXPECT_EQ(pBoard->GetViewMode(), 2);
    Click(PMS_TRADES_BUTTON_ID);
    EXPECT_EQ(pData->GetPreMarketSim(), 1);
    EXPECT_TRUE(pBoard->GetTradesView()->IsWindowVisible());
}

TEST_F(TickPreMarketSimWndTest, EachNewMatchIsPushedToTheBoardAsTheClockRuns)
{
    const std::string code = NearFuture();
    auto* pBoard = Open<CTickPreMarketSimWnd>(code.c_str(), 420, 300);
    ASSERT_NE(pBoard, nullptr);
    Deliver();
    CStockKey* pKey = pBoard->GetStockKey();
    ASSERT_EQ(pKey->GetTickCurrentIndex(PMS_TRADES_SERIES), 67);
    // The prices are copied now so that a later rewrite of the series would show.
    std::vector<int> before;
    for (int i = 0; i < 67; ++i)
        before.push_back(pKey->GetTickField(PMS_TRADES_SERIES, i, MU_FIELD_LAST));
    // Within the same ten seconds nothing is new; each later ten seconds one match.
    ZNSimAdvance(5000);
    Deliver();
    EXPECT_EQ(pKey->GetTickCurrentIndex(PMS_TRADES_SERIES), 67);
    ZNSimAdvance(30000);
    Deliver();
    ASSERT_EQ(pKey->GetTickCurrentIndex(PMS_TRADES_SERIES), 70);
    EXPECT_EQ(pKey->GetTickField(PMS_TRADES_SERIES, 69, MU_FIELD_TIME), 8 * 3600 + 41 * 60 + 30);
    EXPECT_EQ(pBoard->GetTradesView()->GetTickCount(), 70);
    // The matches already told stay as they were.
    for (int i = 0; i < 67; ++i)
        EXPECT_EQ(pKey->GetTickField(PMS_TRADES_SERIES, i, MU_FIELD_LAST), before[i]) << i;
    // Past the open the list stands at the last match, 08:44:50.
    ZNSimAdvance(5 * 60000);
    Deliver();
    ASSERT_EQ(pKey->GetTickCurrentIndex(PMS_TRADES_SERIES), 90);
    EXPECT_EQ(pKey->GetTickField(PMS_TRADES_SERIES, 89, MU_FIELD_TIME), 8 * 3600 + 44 * 60 + 50);
}

TEST_F(TickPreMarketSimWndTest, ASymbolOutsideTheSimulationGetsTheNotice)
{
    auto* pBoard = Open<CTickPreMarketSimWnd>("2330.TW", 420, 300);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_FALSE(pBoard->IsSimulationSymbol());
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pms-notice.png")), "PNG");
    EXPECT_FALSE(pBoard->GetTradesButton()->IsWindowVisible());
    EXPECT_FALSE(pBoard->GetChartButton()->IsWindowVisible());
    EXPECT_FALSE(pBoard->GetTradesView()->IsWindowVisible());
    EXPECT_FALSE(pBoard->GetChartView()->IsWindowVisible());
    // Row 150 is halfway down the 300 pixel board, where the notice is expected to cross it.
    int nText = 0;
    for (int x = 0; x < 420; ++x)
        nText += IsColor(image, x, 150, Color(21));
    EXPECT_GT(nText, 0);
}

TEST_F(TickPreMarketSimWndTest, TheButtonsAndViewsTakeWhatTheBoardLeaves)
{
    const std::string code = NearFuture();
    auto* pBoard = Open<CTickPreMarketSimWnd>(code.c_str(), 60, 300);
    ASSERT_NE(pBoard, nullptr);
    CRect rcTrades;
    CRect rcChart;
    pBoard->GetTradesButton()->GetWindowRect(&rcTrades);
    pBoard->GetChartButton()->GetWindowRect(&rcChart);
    // The second button would end at 68.
    EXPECT_EQ(rcTrades.Width(), 32);
    // A button that does not fit gets no width at all instead of being cut at the edge.
    EXPECT_EQ(rcChart.Width(), 0);
    EXPECT_EQ(pBoard->GetViewRect(), CRect(0, 22, 60, 300));
    // The views start at 22, so a board 21 high has no room for them, and the list window must
    // shrink to nothing with the view rectangle.
    pBoard->MoveWindow(0, 0, 200, 21, TRUE);
    EXPECT_TRUE(pBoard->GetViewRect().IsRectEmpty());
    CRect rcView;
    pBoard->GetTradesView()->GetWindowRect(&rcView);
    EXPECT_TRUE(rcView.IsRectEmpty());
}

TEST(TickPMSChartWnd, PeriodsReadAsStartAndEnd)
{
    // The text is two times of four digits, hours and minutes. The tail is in minutes and moves
    // the end only: 08:45 is 31500, and two minutes more give 31620. An empty text reports FALSE
    // and leaves both results at 0, whatever the tail.
    const struct {
        const char* pszText;
        int nTail;
        BOOL bFound;
        UINT nStart;
        UINT nEnd;
    } cases[] = {
        {"08300840", 0, TRUE, 30600, 31200},
        {"08400845", 2, TRUE, 31200, 31620},
        {"", 2, FALSE, 0, 0},
    };
    for (const auto& c : cases) {
        UINT nStart = 0;
        UINT nEnd = 0;
        EXPECT_EQ(CTickPMSChartWnd::ParsePeriod(c.pszText, c.nTail, &nStart, &nEnd), c.bFound) << c.pszText;
        EXPECT_EQ(nStart, c.nStart) << c.pszText;
        EXPECT_EQ(nEnd, c.nEnd) << c.pszText;
    }
}

TEST_F(TickPreMarketSimWndTest, TheStockSimulationListsAShareBeforeTheOpen)
{
    auto* pList = Open<CTickStockSimulate>("2330.TW", 420, 300);
    ASSERT_NE(pList, nullptr);
    // 08:45:00 to the clock's 08:41:00: none yet; at 08:47:00, 13.
    EXPECT_EQ(pList->GetTickCount(), 0);
    // The clock reaches 08:47:00, 120 seconds after the first match at 08:45:00: 12 steps of ten
    // seconds and 13 matches, the last at index 12.
    ZNSimAdvance(6 * 60000);
    Deliver();
    ASSERT_EQ(pList->GetTickCount(), 13);
    EXPECT_EQ(pList->GetTickField(12, MU_FIELD_TIME), 8 * 3600 + 47 * 60);
    EXPECT_GT(pList->GetTickField(12, MU_FIELD_LAST), 0);
    // The test pane hands notifications on without a redraw, which the list waits for.
    pList->OnRefresh();
    Paint().save(QString::fromStdString(zultest::ArtifactFile("panes/tick-stock-sim.png")), "PNG");
}

TEST_F(TickPreMarketSimWndTest, TheStockSimulationListKeepsItsFiveColumns)
{
    auto* pList = Open<CTickStockSimulate>("TSE.TW", 420, 300);
    ASSERT_NE(pList, nullptr);
    // An index would take layout 1 in the trades list.
    EXPECT_EQ(pList->GetLayout(), 0);
    const struct {
        int nField;
        UINT nString;
    } titles[] = {{47, 39003}, {48, 39026}, {51, 39027}, {99, 39017}, {53, 0}};
    for (const auto& t : titles) {
        CString strExpected;
        if (t.nString != 0)
            strExpected.LoadString(t.nString);
        EXPECT_EQ(pList->GetColumnTitle(t.nField), strExpected) << t.nField;
    }
}
