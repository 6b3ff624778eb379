#include "tests/panes/tick/TickChartDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

class TickChartPriceScaleTest : public CTickChartDesktop {
protected:
    void SetUp() override
    {
        CTickChartDesktop::SetUp();
        m_pChart = OpenChart();
        ASSERT_NE(m_pChart, nullptr);
        m_pKey = m_pChartPane->GetStockKey();
        R = m_pKey->GetField(MU_FIELD_REF);
        ASSERT_GT(R, 0);
        m_nUp = m_pKey->GetField(MU_FIELD_LIMITUP);
        m_nDown = m_pKey->GetField(MU_FIELD_LIMITDOWN);
    }
    // Padded by half a percent, snapped outward and kept inside the limits.
    int PaddedMax(long long nMax) const
    {
        return std::min(m_pKey->FindUpperPrice1(static_cast<int>(nMax * 1005 / 1000)), m_nUp);
    }
    int PaddedMin(long long nMin) const
    {
        return std::max(m_pKey->FindLowerPrice1(static_cast<int>(nMin * 995 / 1000)), m_nDown);
    }
    // Trades at these offsets from the reference, a minute apart.
    void Day(std::initializer_list<int> offsets)
    {
        std::vector<CTestTick> ticks;
        int t = 9 * 3600;
        for (int d : offsets)
            ticks.push_back({t += 60, R + d, 1, 1});
        m_pChart->SetTicks(ticks);
    }

    CTestTickChart* m_pChart = nullptr;
    CStockKey* m_pKey = nullptr;
    int R = 0;
    int m_nUp = 0;
    int m_nDown = 0;
};

TEST_F(TickChartPriceScaleTest, TheDefaultScaleIsTheDaysLimits)
{
    int nChanged = 0;
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(m_pChart->GetMaxPrice(), m_nUp);
    EXPECT_EQ(m_pChart->GetMinPrice(), m_nDown);
}

TEST_F(TickChartPriceScaleTest, DataModesAroundTheReference)
{
    const int t = m_pKey->FindSpread(R);
    // A flat day: a tick either side, then padded.
    Day({0, 0, 0});
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    EXPECT_EQ(m_pChart->GetMaxPrice(), PaddedMax(R + t));
    EXPECT_EQ(m_pChart->GetMinPrice(), PaddedMin(R - m_pKey->FindSpread(R + t)));
    // Percentage steps: 1.5 % away and a tick is inside the 2 % step.
    Day({-R * 15 / 1000, R * 12 / 1000});
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 2));
    EXPECT_EQ(m_pChart->GetMaxPrice(), PaddedMax(static_cast<long long>(R) * 102 / 100));
    EXPECT_EQ(m_pChart->GetMinPrice(), PaddedMin(static_cast<long long>(R) * 98 / 100));
}

TEST_F(TickChartPriceScaleTest, TheTimeBasedScaleOnlyWidens)
{
    m_pChartPane->m_data.SetYScale(3);
    Day({-R * 3 / 100, 0});
    int nChanged = 0;
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    const int nMin = m_pChart->GetMinPrice();
    EXPECT_LT(nMin, R * 97 / 100 + 1);
    Day({R * 2 / 100});
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(m_pChart->GetMinPrice(), nMin);
    EXPECT_GT(m_pChart->GetMaxPrice(), R * 102 / 100 - 1);
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_FALSE(nChanged);
    // The tick-by-tick scale follows the shown trades both ways.
    m_pChart->SetTickByTick(TRUE);
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_GT(m_pChart->GetMinPrice(), nMin);
}

TEST_F(TickChartPriceScaleTest, AFixedBandStaysOnTheGridWithinItsPercentage)
{
    m_pChartPane->m_data.SetYScale(4);
    ASSERT_TRUE(m_pChart->CalcPriceRange(NULL));
    const int nMax = m_pChart->GetMaxPrice();
    const int nMin = m_pChart->GetMinPrice();
    EXPECT_LE((static_cast<long long>(nMax) - R) * 100, 5LL * R);
    EXPECT_LE((static_cast<long long>(R) - nMin) * 100, 5LL * R);
    EXPECT_EQ(m_pKey->FindLowerPrice1(nMax), nMax);
    EXPECT_EQ(m_pKey->FindLowerPrice1(nMin), nMin);
    EXPECT_GT((static_cast<long long>(nMax) - R) * 100, 4LL * R);
}

TEST_F(TickChartPriceScaleTest, SplittingAPanelAtALine)
{
    CRect upper;
    CRect lower;
    EXPECT_FALSE(m_pChart->SplitPriceRect(0, 10, 0, 100, &upper, &lower, 50));
    ASSERT_TRUE(m_pChart->SplitPriceRect(0, 10, 80, 100, &upper, &lower, 50));
    EXPECT_EQ(upper, CRect(0, 10, 80, 51));
    EXPECT_EQ(lower, CRect(0, 50, 80, 100));
}

TEST_F(TickChartPriceScaleTest, NewTradesRepaintOnlyTheEndOfTheLine)
{
    // All the day's points within a line width of the newest: from the plot's left edge.
    m_pChart->SetTicks({{36000, R, 1, 1}, {36000, R, 1, 2}});
    CRect plot;
    ASSERT_TRUE(m_pChart->GetPlotRect(NULL, &plot));
    CRect rc;
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.left, plot.left + 10);
    EXPECT_EQ(m_pChart->GetUpdateStart(), -1);
    // A day of minutes: the region starts a few minutes back.
    std::vector<CTestTick> ticks;
    for (int i = 0; i < 200; ++i)
        ticks.push_back({9 * 3600 + 60 * i, R, 1, 1});
    m_pChart->SetTicks(ticks);
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    const int xNewest = m_pChart->TimeToX(plot.left + 10, plot.top, plot.right, plot.bottom, 9 * 3600 + 60 * 199, FALSE);
    EXPECT_GT(rc.left, plot.left + 10);
    EXPECT_LT(rc.left, xNewest);
    EXPECT_EQ(rc.right, xNewest + 3 * 2 + 2);
    EXPECT_GT(m_pChart->GetUpdateStart(), 150);
    EXPECT_TRUE(m_pChart->RecalcScales(NULL, m_pKey, TRUE));
}

} // namespace
