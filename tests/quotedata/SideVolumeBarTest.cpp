#include "quotedata/QuoteRatioBar.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

// A Monday morning an hour into the session.
class QuoteRatioBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL)));
    }
    void TearDown() override
    {
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
};

TEST_F(QuoteRatioBarTest, TheDaysSidesThenTheLastFifteenMinutes)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    for (const char* pszCode : {"2330.TW", "TSE.TW"}) {
        CStockKey key;
        ASSERT_TRUE(key.Setup(pszCode, 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(key.LoadSnapshot());
        CArray<int, int> values;
        ASSERT_TRUE(LoadQuoteRatioValues(&key, &values)) << pszCode;
        ASSERT_EQ(values.GetSize(), 4) << pszCode;
        EXPECT_EQ(values[0], key.GetField(MU_FIELD_BIDSIDEVOL)) << pszCode;
        EXPECT_EQ(values[1], key.GetField(MU_FIELD_ASKSIDEVOL)) << pszCode;
        // A quarter of an hour holds some of the day's trades, never more than all.
        EXPECT_GT(values[2] + values[3], 0) << pszCode;
        EXPECT_LE(values[2], values[0]) << pszCode;
        EXPECT_LE(values[3], values[1]) << pszCode;

        // The ask side's share of the day's side volumes at the right, the rest at the left.
        CString strLeft = "x";
        CString strRight = "x";
        DrawQuoteRatioBar(nullptr, nullptr, CRect(), &key, &font, &strLeft, &strRight, &values);
        const long long nBid = key.GetField(MU_FIELD_BIDSIDEVOL);
        const long long nAsk = key.GetField(MU_FIELD_ASKSIDEVOL);
        ASSERT_GT(nBid + nAsk, 0) << pszCode;
        CString strShare;
        strShare.Format("%.2f%%", static_cast<double>(nAsk * 10000 / (nBid + nAsk)) / 100);
        EXPECT_EQ(strRight, strShare) << pszCode;
        strShare.Format("%.2f%%", 100 - static_cast<double>(nAsk * 10000 / (nBid + nAsk)) / 100);
        EXPECT_EQ(strLeft, strShare) << pszCode;
    }

    CStockKey idle;
    CArray<int, int> values;
    values.Add(1);
    EXPECT_FALSE(LoadQuoteRatioValues(&idle, &values));
    EXPECT_EQ(values.GetSize(), 0);
    EXPECT_FALSE(LoadQuoteRatioValues(nullptr, &values));
    EXPECT_FALSE(LoadQuoteRatioValues(&idle, nullptr));
}

} // namespace
