// The strategy trading view's K-line chart of the index on the simulated
// market: its bar slots and margin, its sub-chart names, and what its
// notifications and frequency commands change.
#include "charts/StrategyKChart.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class StrategyKChartTest : public CLanguagePackDesktop {
protected:
    // The market must run before the chart is created, since the chart takes its stock key during
    // creation.
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 2000, 500, nullptr, nullptr));
        ASSERT_TRUE(m_chart.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &m_host, 346));
        ASSERT_NE(m_chart.GetStockKey(), nullptr);
    }
    // The chart goes first so that its hold on the key is released, and the pool is checked before
    // ZNFini ends the market.
    void TearDown() override
    {
        m_chart.DestroyWindow();
        m_host.DestroyWindow();
        EXPECT_EQ(StockMgr()->GetPoolStockKey("TSE.TW"), nullptr) << "the chart's hold goes with it";
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }
    // Sized so that the chart area is nWidth wide.
    void SizeChartTo(int nWidth, int nHeight = 400)
    {
        m_chart.MoveWindow(0, 0, 1000, nHeight);
        // The axes' share is measured at a width of 1000 and added to the wanted width. This
        // relies on the axes keeping their width, which the last assertion confirms. A failure
        // there leaves only this helper, not the test.
        const int nAxes = 1000 - m_chart.GetChartRectangle().Width();
        m_chart.MoveWindow(0, 0, nWidth + nAxes, nHeight);
        ASSERT_EQ(m_chart.GetChartRectangle().Width(), nWidth);
    }

    CWnd m_host;
    CStrategyKChart m_chart;
};

} // namespace

TEST_F(StrategyKChartTest, SlotsAreEightPixelsRoundedWithAtLeastOne)
{
    // 803 / 8 is 100.375 and gives 100, while 804 / 8 is 100.5 and rounds up to 101. Widths 3 and
    // 0 would round to no slot and are raised to 1.
    const struct {
        int nWidth, nSlots;
    } cases[] = {{800, 100}, {803, 100}, {804, 101}, {3, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CStrategyKChart::SlotsFor(c.nWidth), c.nSlots) << c.nWidth;
}

TEST_F(StrategyKChartTest, EightHundredPixelsOfDaysShowAHundredSlotsTwoOfThemEmpty)
{
    SizeChartTo(800);
    EXPECT_EQ(m_chart.GetVisibleCount(), 100);
    EXPECT_EQ(m_chart.GetRightMargin(), 2);
    const int nBars = m_chart.GetChartObject().GetBarCount();
    ASSERT_GT(nBars, 100);
    EXPECT_EQ(m_chart.GetLastIndex() - m_chart.GetFirstIndex() + 1, 100);
    // The last index counts slots, not bars, so it runs past the data: with 300 bars the window is
    // 202 to 301, and bars 202 to 299 fill 98 of the 100 slots.
    EXPECT_EQ(m_chart.GetLastIndex() - (nBars - 1), 2) << "empty slots after the newest bar";
    EXPECT_FALSE(m_chart.GetButtonRect().IsRectEmpty());
    const double dHigh = m_chart.GetChartObject().GetValueHigh(0);
    const double dLow = m_chart.GetChartObject().GetValueLow(0);
    // The index's integer prices are above 100000000.
    EXPECT_GT(dLow, 100000000.0) << "the main area spans the bars shown";
    // A value range stretched down to zero by the empty slots would fail these two bounds.
    EXPECT_LT(dHigh, 1.5 * dLow);
    const CRect& rcMain = m_chart.GetSubChartRect(0);
    // The quarter is rounded down before it is subtracted, so the main area gets the odd pixels: a
    // height of 401 gives 301, not 300.
    EXPECT_EQ(rcMain.Height(), m_chart.GetChartRectangle().Height() - m_chart.GetChartRectangle().Height() / 4);
    EXPECT_EQ(m_chart.GetSubChartRect(1).top, rcMain.bottom);
}

TEST_F(StrategyKChartTest, FewerBarsThanSlotsStartEightPixelsIn)
{
    // The index has under two hundred months.
    SizeChartTo(1600);
    m_chart.SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(FREQ_MONTH));
    EXPECT_EQ(m_chart.GetModeData().GetFreq(), FREQ_MONTH);
    ASSERT_LT(m_chart.GetChartObject().GetBarCount(), 200);
    // One slot's width. The indexes below still cover all 200 slots from 0 to 199, although there
    // are fewer bars.
    EXPECT_EQ(m_chart.GetBarOffset(), 8);
    EXPECT_GT(m_chart.GetChartObject().GetValueLow(0), 100000000.0);
    EXPECT_LT(m_chart.GetChartObject().GetValueHigh(0), 3 * m_chart.GetChartObject().GetValueLow(0));
    EXPECT_EQ(m_chart.GetFirstIndex(), 0);
    EXPECT_EQ(m_chart.GetLastIndex(), 199);
}

TEST_F(StrategyKChartTest, ANarrowChartHasNoFrequencyButton)
{
    // 16 and 17 pixels are the two sides of the limit: the button first appears at 17.
    SizeChartTo(16, 200);
    EXPECT_TRUE(m_chart.GetButtonRect().IsRectEmpty());
    SizeChartTo(17, 200);
    EXPECT_FALSE(m_chart.GetButtonRect().IsRectEmpty());
}

TEST_F(StrategyKChartTest, SubChartNamesRoundTrip)
{
    CString strName;
    ASSERT_TRUE(m_chart.GetSubChartName(0, &strName));
    EXPECT_EQ(strName, "2");
    EXPECT_EQ(m_chart.FindSubChart("2", FALSE), 0);
    ASSERT_TRUE(m_chart.GetSubChartName(3, &strName));
    EXPECT_EQ(strName, "2001,5,10,2,3");
    EXPECT_EQ(m_chart.FindSubChart(strName, FALSE), 3);
    // A name that matches no sub-chart gives 0, which is also the main chart's index, so 0 alone
    // does not prove a match.
    EXPECT_EQ(m_chart.FindSubChart("2001,5,3", FALSE), 0);
    // Drops the last of the five parts; a name of a single part, as below, stays whole.
    m_chart.NormalizeSubChartName(&strName);
    EXPECT_EQ(strName, "2001,5,10,2");
    CString strMain = "2";
    m_chart.NormalizeSubChartName(&strMain);
    EXPECT_EQ(strMain, "2");
}

TEST_F(StrategyKChartTest, OtherSymbolsAndTheSameFrequencyChangeNothing)
{
    SizeChartTo(800);
    const int nFirst = m_chart.GetFirstIndex();
    const int nLast = m_chart.GetLastIndex();
    // Paints what sizing left pending, so that an update region found later can only come from the
    // calls under test.
    m_chart.UpdateWindow();
    ZNSymbolNotify notify{};
    std::strcpy(notify.m_szCode, "2330.TW");
    // The symbol in the structure decides here, although the last argument names the chart's own.
    // The next call has no structure and is judged by that argument.
    m_chart.OnQuoteNotify(ZNS_SymbolTickListChange, &notify, "TSE.TW");
    m_chart.OnQuoteNotify(ZNS_DBDataChange, nullptr, "2330.TW");
    CRect rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(m_chart.m_hWnd, &rcUpdate, FALSE));
    // Days are already shown, so choosing them again must not even cause a repaint.
    m_chart.SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(FREQ_DAY));
    EXPECT_FALSE(::GetUpdateRect(m_chart.m_hWnd, &rcUpdate, FALSE));
    EXPECT_EQ(m_chart.GetFirstIndex(), nFirst);
    EXPECT_EQ(m_chart.GetLastIndex(), nLast);
    // Its own symbol's rebuilt trade list recomputes and repaints.
    std::strcpy(notify.m_szCode, "TSE.TW");
    // Marks the trade list as rebuilt; together with the matching code this makes the chart act on
    // the same notification it ignored above.
    notify.m_rebuilt.m_nList = 1;
    m_chart.OnQuoteNotify(ZNS_SymbolTickListChange, &notify, "TSE.TW");
    EXPECT_TRUE(::GetUpdateRect(m_chart.m_hWnd, &rcUpdate, FALSE));
}

TEST_F(StrategyKChartTest, TheChartTakesNoDrawingTool)
{
    EXPECT_EQ(m_chart.GetWndType(), 0x1001);
    // Both a positive and a negative tool number are refused.
    EXPECT_FALSE(m_chart.SelectTool(1));
    EXPECT_FALSE(m_chart.SelectTool(-1));
}
