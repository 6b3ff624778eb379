/*
 * Checks how a data series lays out, shares and fills its records. The plain tests need no feed:
 * they build series from counts, type and initial records, and show that filling fails without a
 * usable key. The fixture's tests first connect the simulated feed and load one stock's snapshot,
 * then pass that key to UpdateInstant and RequestMinuteData and look at the records or the result.
 */
#include "panes/tick/TADataSeries.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TADataSeriesTest, CountsPlaceTheRecords)
{
    // The last of the three counts is part of both totals: capacity is 10 + 100 = 110 and length
    // is 5 + 100 = 105, so index 104 is the last element within the length.
    const CTADataSeries bars(0, "", 0, 10, 5, 100, nullptr);
    EXPECT_EQ(bars.GetCapacity(), 110);
    EXPECT_EQ(bars.GetLength(), 105);
    EXPECT_EQ(bars.GetElementSize(), 48);
    ASSERT_NE(bars.GetBars(), nullptr);
    EXPECT_EQ(static_cast<BYTE*>(bars.GetElement(104)) - static_cast<BYTE*>(bars.GetData()), 104 * 48);
    // Without initial records the whole capacity starts zeroed, including the part beyond the
    // length.
    for (int i = 0; i < bars.GetCapacity(); ++i)
        EXPECT_EQ(bars.GetBars()[i].lDate, 0) << i;

    // Indexed by record type. Types 7 and 8 have no record, so their data pointer must be null,
    // and the last round passes -1 in place of 8 to cover a negative type.
    const int sizes[] = {48, 32, 16, 24, 32, 40, 4, 0, 0};
    for (int nType = 0; nType <= 8; ++nType) {
        const CTADataSeries series(17, "x", nType == 8 ? -1 : nType, 2, 0, 3, nullptr);
        EXPECT_EQ(series.GetElementSize(), sizes[nType]) << nType;
        EXPECT_EQ(series.GetData() == nullptr, sizes[nType] == 0) << nType;
        EXPECT_EQ(series.GetBars() != nullptr, nType == 0) << nType;
    }
}

TEST(TADataSeriesTest, CopiesShareTheRecordsAndKeepTheirOwnCounts)
{
    TAData_1 init[3] = {{20240101, 0, 1.0}, {20240102, 0, 2.0}, {20240103, 0, 3.0}};
    CTADataSeries first(22, "2330.TW", 2, 1, 0, 2, init);
    EXPECT_EQ(static_cast<TAData_1*>(first.GetElement(2))->dValue, 3.0);
    CTADataSeries copy(first);
    // Written through the copy and read back through the first series, which proves that both
    // point at the same records.
    static_cast<TAData_1*>(copy.GetElement(1))->dValue = 9.0;
    EXPECT_EQ(static_cast<TAData_1*>(first.GetElement(1))->dValue, 9.0);

    // Only the copy's counts change: its length becomes 1 + 3 = 4, while the first stays at 0 + 2
    // = 2.
    copy.SetCounts(0, 1, 3);
    EXPECT_EQ(first.GetLength(), 2);
    EXPECT_EQ(copy.GetLength(), 4);
    CTADataSeries other(0, "", 0, 0, 0, 1, nullptr);
    // Assignment replaces the kind, the parameter and the record pointer that the target was built
    // with.
    other = copy;
    EXPECT_EQ(other.GetDataKind(), 22);
    EXPECT_EQ(other.GetParam(), "2330.TW");
    EXPECT_EQ(other.GetData(), first.GetData());
}

TEST(TADataSeriesTest, InstantAndMinuteCallsNeedAQuote)
{
    // This key is never set up, so it stands for a key that exists but has no valid quote.
    CStockKey idle;
    // Nothing to fill: no key is asked.
    CTADataSeries empty(30, "", 2, 0, 0, 0, nullptr);
    EXPECT_TRUE(empty.UpdateInstant(nullptr));
    CTADataSeries greeks(30, "", 2, 0, 0, 4, nullptr);
    EXPECT_FALSE(greeks.UpdateInstant(nullptr));
    EXPECT_FALSE(greeks.UpdateInstant(&idle));
    EXPECT_FALSE(greeks.RequestMinuteData(&idle, FREQ_MIN1));
}

class TADataSeriesFeedTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // A Monday afternoon, trades done.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240617, 14 * 3600000LL)));
        // The key is set up after the connection and its snapshot is loaded last. The asserts that
        // follow make sure there is a valid quote with trades, so the expected volumes below come
        // from real simulated data.
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_key.LoadSnapshot());
        ASSERT_TRUE(m_key.IsQuoteValid());
        ASSERT_GT(m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES), 0);
    }
    void TearDown() override
    {
        // The feed is closed before the desktop it runs on. The key is a member of the fixture, so
        // it is destroyed only after this method has returned.
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    CStockKey m_key;
};

TEST_F(TADataSeriesFeedTest, InstantValuesFillTheNewestRecordAndAFailedOneZeroesIt)
{
    // Two records, so that a write to the newest one can be told from a write to the one before
    // it.
    const TAData_2 init[2] = {{20240614, 0, {1.0, 2.0}}, {20240617, 0, {3.0, 4.0}}};
    // Kind 11: the traded volume by side, inner first. A stock has no open
    // interest (22) and no time value (28): their record's bytes are zeroed.
    // 17 has no instant value.
    struct {
        int nKind;
        TAData_2 expected;
    } const cases[] = {
        {11, {20240617, 0, {double(m_key.GetField(MU_FIELD_BIDSIDEVOL)), double(m_key.GetField(MU_FIELD_ASKSIDEVOL))}}},
        {22, {0, 0, {0.0, 4.0}}},
        {28, {0, 0, {0.0, 4.0}}},
        {17, init[1]},
    };
    // Whole records are compared byte by byte. For kinds 22 and 28 the first 16 of the 24 bytes
    // become zero, which clears the date and the first value and leaves the second value at 4.0.
    for (const auto& c : cases) {
        CTADataSeries series(c.nKind, "1", 3, 0, 0, 2, init);
        EXPECT_TRUE(series.UpdateInstant(&m_key)) << c.nKind;
        EXPECT_EQ(std::memcmp(series.GetElement(1), &c.expected, sizeof(TAData_2)), 0) << c.nKind;
        EXPECT_EQ(std::memcmp(series.GetElement(0), &init[0], sizeof(TAData_2)), 0) << c.nKind;
    }
    // The best bid and ask sizes as the day stands.
    CTADataSeries best(14, "", 3, 0, 0, 2, init);
    EXPECT_TRUE(best.UpdateInstant(&m_key));
    EXPECT_EQ(static_cast<TAData_2*>(best.GetElement(1))->lDate, 20240617);
    EXPECT_GT(static_cast<TAData_2*>(best.GetElement(1))->dValue[0], 0.0);
    // A record too small for the kind's value is left alone.
    CTADataSeries narrow(11, "", 2, 0, 0, 1, nullptr);
    // The call still reports success; the date left at zero shows that nothing was written.
    EXPECT_TRUE(narrow.UpdateInstant(&m_key));
    EXPECT_EQ(static_cast<TAData_1*>(narrow.GetElement(0))->lDate, 0);
}

TEST_F(TADataSeriesFeedTest, OnlyKindsWithMinuteDataAreBuilt)
{
    struct {
        int nKind;
        BOOL bBuilt;
    } const cases[] = {{11, TRUE}, {14, TRUE}, {15, TRUE}, {16, TRUE}, {17, TRUE}, {18, TRUE}, {19, TRUE},
        {23, TRUE}, {12, FALSE}, {22, FALSE}, {30, FALSE}};
    // Each kind gets a fresh series with the same key and frequency, so the kind alone decides the
    // result.
    for (const auto& c : cases) {
        CTADataSeries series(c.nKind, "", 3, 0, 0, 1, nullptr);
        EXPECT_EQ(series.RequestMinuteData(&m_key, FREQ_MIN1), c.bBuilt) << c.nKind;
    }
}
