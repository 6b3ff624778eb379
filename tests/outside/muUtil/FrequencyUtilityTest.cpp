#include "outside/muUtil/ExchAuthUtil.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <gtest/gtest.h>

TEST(FrequencyUtility, MenuCommandsFollowTheDisplayOrder)
{
    const int order[] = {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
    for (UINT i = 0; i < 17; ++i) {
        EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(8602 + i), order[i]);
        EXPECT_EQ(CFrequencyUtility::SwitchKChartPopupID(order[i]), 8602 + i);
        EXPECT_FALSE(CFrequencyUtility::GetDlgString(order[i]).IsEmpty());
    }
    // The adjusted types are the commands the menu drops without adjusted data.
    EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(8613), FREQ_ADJ_DAY);
    EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(8601), FREQ_NONE);
    EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(8619), FREQ_NONE);
    EXPECT_EQ(CFrequencyUtility::SwitchKChartPopupID(18), 0u);
    EXPECT_EQ(CFrequencyUtility::size(FALSE), 17);
    EXPECT_EQ(CFrequencyUtility::GetKChartString(0), "");
}

TEST(FrequencyUtility, GroupsAreDisjointAndCoverTheTypes)
{
    for (int f = 0; f <= 18; ++f) {
        int groups = CFrequencyUtility::IsTick(f) + CFrequencyUtility::IsMin(f) + CFrequencyUtility::IsDWM(f) +
                     CFrequencyUtility::IsAdjustDWM(f) + CFrequencyUtility::IsQHY(f);
        EXPECT_EQ(groups, CFrequencyUtility::IsValid(f) ? 1 : 0) << f;
        if (CFrequencyUtility::IsAdjustDWM(f)) {
            EXPECT_TRUE(CFrequencyUtility::IsDWM(f - 3)) << f;
            EXPECT_EQ(CFrequencyUtility::IsWAdjustW(f), CFrequencyUtility::IsWAdjustW(f - 3)) << f;
        }
    }
    EXPECT_TRUE(CFrequencyUtility::IsMin(14));
    EXPECT_TRUE(CFrequencyUtility::IsMAdjustM(13));
    EXPECT_TRUE(CFrequencyUtility::IsYear(17));
}

TEST(ExchAuthUtil, KindsOfEntitlement)
{
    EXPECT_FALSE(CExchAuthUtil::IsEOD(1, EXCHAUTH_REALTIME));
    EXPECT_TRUE(CExchAuthUtil::IsEOD(1, EXCHAUTH_EOD));
    EXPECT_TRUE(CExchAuthUtil::IsTWClose(1, EXCHAUTH_TWCLOSE));
    EXPECT_FALSE(CExchAuthUtil::IsDelay(1, EXCHAUTH_EOD).first);
    EXPECT_EQ(CExchAuthUtil::IsDelay(1, EXCHAUTH_DELAY).second, 15);
    EXPECT_EQ(CExchAuthUtil::IsDelay(1, EXCHAUTH_DELAY | (20 << 8)).second, 20);
    EXPECT_FALSE(CExchAuthUtil::IsEOD(1, static_cast<int>(0x80000000u)));
    EXPECT_TRUE(CExchAuthUtil::IsInTradingTime('1'));
    EXPECT_FALSE(CExchAuthUtil::IsInTradingTime('9'));
    EXPECT_FALSE(CExchAuthUtil::IsInTradingTime(0));
}
