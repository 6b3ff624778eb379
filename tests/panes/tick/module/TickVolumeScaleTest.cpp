// The module chart's per-minute volumes and the first step of their labels.
#include "panes/tick/module/TickVolumeScale.h"

#include "tests/panes/tick/module/ModuleChartDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickVolumeScaleTest : public testing::Test {
protected:
    // Runs the steps in their needed order: attach the trades, sum them, then copy the bars out.
    // The result of the summing is dropped here, so a test that needs it calls BuildMinuteVolumes
    // itself.
    void Build()
    {
        m_scale.Attach(&m_key, nullptr);
        m_scale.BuildMinuteVolumes();
        m_scale.GetMinuteArrays(&m_times, &m_volumes);
    }

    CTableKey m_key {nullptr};
    CTickVolumeScale m_scale;
    CUIntArray m_times;
    CUIntArray m_volumes;
};

TEST_F(TickVolumeScaleTest, TradesSumIntoMinuteBars)
{
    // The trades from 34210 to 34250 fall into the minute 34200 and sum to 500 + 0 + 300 = 800.
    // The trade without a time is left out with its 700, and 34265 opens the minute 34260.
    m_key.Add(34210, 500, 500);
    m_key.Add(34230, 500, 0);
    m_key.Add(0, 500, 700);
    m_key.Add(34250, 500, 300);
    m_key.Add(34265, 500, 200);
    Build();
    ASSERT_EQ(m_times.GetSize(), 2);
    EXPECT_EQ(m_times[0], 34200u);
    EXPECT_EQ(m_volumes[0], 800u);
    EXPECT_EQ(m_times[1], 34260u);
    EXPECT_EQ(m_volumes[1], 200u);
    BOOL bChanged = FALSE;
    EXPECT_TRUE(m_scale.CalcMaxVolume(&bChanged));
    EXPECT_TRUE(bChanged);
    EXPECT_EQ(m_scale.GetMaxVolume(), 800);

    // The time goes in as any second and comes back as the start of its minute.
    int nTime = 34275;
    int nIndex = -1;
    EXPECT_TRUE(m_scale.FindMinute(&nTime, &nIndex));
    EXPECT_EQ(nTime, 34260);
    EXPECT_EQ(nIndex, 1);
    nTime = 40000;
    EXPECT_FALSE(m_scale.FindMinute(&nTime, &nIndex));
    EXPECT_EQ(nIndex, -1);
}

TEST_F(TickVolumeScaleTest, ALongDayGrowsTheBarsToExactlyItsMinutes)
{
    // One trade five seconds into each of 250 minutes. The volumes 1 to 250 tell the bars apart,
    // so a lost or shifted bar is noticed.
    for (int i = 0; i < 250; ++i)
        m_key.Add(34200 + i * 60 + 5, 500, 1 + i);
    Build();
    ASSERT_EQ(m_times.GetSize(), 250);
    ASSERT_EQ(m_volumes.GetSize(), 250);
    EXPECT_EQ(m_times[249], static_cast<UINT>(34200 + 249 * 60));
    EXPECT_EQ(m_volumes[249], 250u);

    CTableKey empty(nullptr);
    // The same scale is used again, so the 250 old bars must be gone although the new table has no
    // trades.
    m_scale.Attach(&empty, nullptr);
    EXPECT_FALSE(m_scale.BuildMinuteVolumes());
    m_scale.GetMinuteArrays(&m_times, &m_volumes);
    EXPECT_EQ(m_times.GetSize(), 0);
}

TEST(TickVolumeScaleStepTest, TheFirstStepIsARoundQuarter)
{
    // A quarter of the largest volume goes up to a round number: 1234 gives 308.5 and so 500, 80
    // gives 20 and so 25, 50000 gives 12500 and so 20000. The step never falls below 2 in these
    // cases, not even for 0.
    const struct {
        int nMax;
        int nStep;
    } cases[] = {{0, 2}, {3, 2}, {1234, 500}, {80, 25}, {50000, 20000}};
    for (const auto& c : cases)
        EXPECT_EQ(CTickVolumeScale::FirstStep(c.nMax), c.nStep) << c.nMax;
}

} // namespace
