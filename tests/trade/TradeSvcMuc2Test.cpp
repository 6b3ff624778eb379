// The trade-date service: what the login server is told of each trade type's
// date, when a date rolls over, and how the worker ends.

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "platform/core/Clock.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>

namespace {

// Splits the date by division, so 20260105 gives 2026, 1 and 5, and returns that day's local
// midnight in seconds. The tm fields count years from 1900 and months from 0.
long long Midnight(int nDate)
{
    std::tm day {};
    day.tm_year = nDate / 10000 - 1900;
    day.tm_mon = nDate / 100 % 100 - 1;
    day.tm_mday = nDate % 100;
    // With -1 mktime works out whether daylight saving applies on that day; the cleared value 0
    // would claim standard time and could move midnight by an hour.
    day.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&day));
}

// The current date is 5 January with value 7, the next is 6 January with value 8, and the last was
// 2 January. Fields not set here stay 0, among them the sub type and the override type, and the
// lookups by sub type 0 rely on that.
ZKP_TDATE_RECORD Record(int nTradeType, int nAccountType, int nTimeNext)
{
    ZKP_TDATE_RECORD record {};
    record.nDate = 20260105;
    record.nDateValue = 7;
    record.nTimeNext = nTimeNext;
    record.nDateNext = 20260106;
    record.nNextValue = 8;
    record.nDateLast = 20260102;
    record.nTradeType = nTradeType;
    record.nAccountType = nAccountType;
    // The empty piece between the commas is deliberate: A and B must both be found in spite of it.
    std::strcpy(record.szIDList, "A,,B");
    return record;
}

class TradeSvcMuc2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nine in the morning, local time, on the record's own date. The clock is set by hand, so
        // sums with Now() can be compared exactly.
        CProcessClock::SetWall(Midnight(20260105) * 1000000 + 9LL * 3600 * 1000000);
        MUS_TSINFO ts {};
        std::strcpy(ts.szID, "T1");
        ASSERT_TRUE(MUSAddTS(&ts));
        m_service.SetRandomSeed(82);
    }
    void TearDown() override
    {
        // The worker ends first, so that it cannot still be running while the data is cleared and
        // the clock is put back.
        m_service.StopThread();
        MUSFiniData();
        CProcessClock::Reset();
    }
    long long Now() const { return CProcessClock::WallMicros() / 1000000; }

    CTradeSvcMuc2 m_service { "T1", "Test" };
};

} // namespace

TEST_F(TradeSvcMuc2Test, ATradeDateTellsTheLoginServerAndRollsOverAtTheServersTime)
{
    const long long nOffset = 100;
    // The server's clock runs 100 seconds behind the local one here. The record carries server
    // time, so adding the offset must give exactly one hour from Now().
    const int nTimeNext = static_cast<int>(Now() + 3600 - nOffset);
    ASSERT_TRUE(m_service.SetTDate(3, Record(3, 2, nTimeNext), nOffset));
    MUS_TDATE told {};
    ASSERT_TRUE(MUSGetTDate("T1", 3, &told, NULL));
    EXPECT_EQ(told.nTDate, Midnight(20260105));
    EXPECT_EQ(told.nValue, 7);
    EXPECT_EQ(told.nPrevTDate, Midnight(20260102));
    ZK_TDATE layer {};
    ASSERT_TRUE(ZKSimGetTDate("T1", 3, &layer));
    EXPECT_EQ(layer.nTDate, told.nTDate);
    EXPECT_EQ(layer.nValue, 7);
    for (LPCSTR pszID : { "A", "B" }) {
        int nTradeType = 0;
        // Starts at -1 so that the expected 0 can only come from the call.
        int nSubTT = -1;
        ASSERT_TRUE(MUSGetID2SubTT("T1", pszID, &nTradeType, &nSubTT)) << pszID;
        EXPECT_EQ(nTradeType, 3);
        EXPECT_EQ(nSubTT, 0);
        ASSERT_TRUE(ZKSimGetID2SubTT("T1", pszID, &nTradeType, &nSubTT)) << pszID;
    }
    TDateNode node {};
    ASSERT_TRUE(m_service.FindTDate(3, 0, node));
    EXPECT_EQ(node.nNextAdjust, Now() + 3600) << "the server's time moved to the local clock";

    int nAccountType = 0;
    // The node is due at once, although its roll-over lies an hour ahead.
    ASSERT_TRUE(m_service.CheckNextTDate(Now(), nAccountType)) << "a new node is due for a refresh";
    CZKTSResultLogin login;
    // The login carries the server's time, again 100 seconds behind, in line with nOffset above.
    login.SetIdentity("A1", "", Now() - nOffset);
    login.AddTDate(Record(3, 2, nTimeNext));
    m_service.ApplyLoginTDate(&login);
    // The applied login has met the refresh, so nothing is due before the roll-over at this point.
    EXPECT_FALSE(m_service.CheckNextTDate(Now() + 1799, nAccountType));

    // At the hour the next date and its value, 6 January and 8, become the current ones, and the
    // account type handed back is the record's own 2.
    ASSERT_TRUE(m_service.CheckNextTDate(Now() + 3600, nAccountType));
    EXPECT_EQ(nAccountType, 2);
    ASSERT_TRUE(MUSGetTDate("T1", 3, &told, NULL));
    EXPECT_EQ(told.nTDate, Midnight(20260106));
    EXPECT_EQ(told.nValue, 8);
    EXPECT_EQ(told.nPrevTDate, Midnight(20260102));
    EXPECT_EQ(told.nSubTT, 0);
    ASSERT_TRUE(ZKSimGetTDate("T1", 3, &layer));
    EXPECT_EQ(layer.nTDate, Midnight(20260105)) << "the trading layer is not told of a roll-over";
    ASSERT_TRUE(m_service.FindTDate(3, 0, node));
    // The following adjustment lands somewhere within the minute after the roll-over, so a range
    // is checked and not one value.
    EXPECT_GE(node.nNextAdjust, Now() + 3600);
    EXPECT_LT(node.nNextAdjust, Now() + 3600 + 60);
}

TEST_F(TradeSvcMuc2Test, TheOverrideTypeIsTheOneThatRollsOver)
{
    ZKP_TDATE_RECORD record = Record(3, 2, static_cast<int>(Now()));
    // The record is set under type 3, but the new date must be found under 5. Its roll-over time
    // is Now() with no offset, so it is due right away.
    record.nOverrideType = 5;
    ASSERT_TRUE(m_service.SetTDate(3, record, 0));
    int nAccountType = 0;
    ASSERT_TRUE(m_service.CheckNextTDate(Now(), nAccountType));
    MUS_TDATE told {};
    ASSERT_TRUE(MUSGetTDate("T1", 5, &told, NULL));
    EXPECT_EQ(told.nTDate, Midnight(20260106));
}

TEST_F(TradeSvcMuc2Test, BadRecordsAreRefusedAndAMissingRollOverTimeComesWithinAMinute)
{
    ZKP_TDATE_RECORD record = Record(0, 1, 0);
    record.nDate = 0;
    EXPECT_FALSE(m_service.SetTDate(0, record, 0));
    record = Record(0, 1, 0);
    // Month 13 and day 99 do not exist. One bad date refuses the whole record, even with a good
    // current date, and the lookup below shows that no node was left behind.
    record.nDateLast = 20261399;
    EXPECT_FALSE(m_service.SetTDate(0, record, 0));
    TDateNode node {};
    EXPECT_FALSE(m_service.FindTDate(0, 0, node));

    // A roll-over time of 0 is not taken as a moment in 1970; a time within the next minute stands
    // in for it.
    ASSERT_TRUE(m_service.SetTDate(0, Record(0, 1, 0), 0));
    ASSERT_TRUE(m_service.FindTDate(0, 0, node));
    EXPECT_GE(node.nNextAdjust, Now());
    EXPECT_LT(node.nNextAdjust, Now() + 60);

    ZKP_ACCTDATE_RECORD acc {};
    acc.nDate = 20260105;
    acc.nAccountType = 4;
    std::strcpy(acc.szSubTradeTypes, "2,,5");
    acc.nSession = 3;
    ASSERT_TRUE(m_service.SetAccTDate(4, acc, 0));
    MUS_ACCTDATE accTold {};
    ASSERT_TRUE(MUSGetAccTDate("T1", 4, &accTold));
    EXPECT_EQ(accTold.nTDate, Midnight(20260105));
    for (int nSubTT : { 2, 5 }) {
        int nSession = 0;
        ASSERT_TRUE(MUSGetSubTT2Session("T1", nSubTT, &nSession)) << nSubTT;
        EXPECT_EQ(nSession, 3);
        ASSERT_TRUE(ZKSimGetSubTT2Session("T1", nSubTT, &nSession)) << nSubTT;
        EXPECT_EQ(nSession, 3);
    }
    // Month 13 again. The refusal leaves the earlier entry in place, as the checks below still
    // find account type 4.
    acc.nDate = 20261340;
    EXPECT_FALSE(m_service.SetAccTDate(4, acc, 0));
    int nAccountType = 0;
    EXPECT_FALSE(m_service.CheckNextAccTDate(Now() - 1, nAccountType));
    ASSERT_TRUE(m_service.CheckNextAccTDate(Now() + 60, nAccountType));
    EXPECT_EQ(nAccountType, 4);
}

TEST_F(TradeSvcMuc2Test, TheLoginsAccountTypesAreKeptOnceEach)
{
    CZKTSResultLogin login;
    login.SetIdentity("A1", "", Now());
    login.AddTDate(Record(0, 1, static_cast<int>(Now() + 60)));
    // Differs from the first record only in its sub type, so account type 1 arrives twice and must
    // be listed once.
    ZKP_TDATE_RECORD second = Record(0, 1, static_cast<int>(Now() + 60));
    second.nSubTradeType = 1;
    login.AddTDate(second);
    login.AddTDate(Record(3, 2, static_cast<int>(Now() + 60)));
    // Planted before the login is applied, to show that its maps are replaced and not added to.
    ASSERT_TRUE(MUSSetID2SubTT("T1", "OLD", 9, 9));
    m_service.ApplyLoginTDate(&login);
    EXPECT_EQ(m_service.GetAccountTypes(), (std::vector<int> { 1, 2 }));
    int nTradeType = 0;
    int nSubTT = 0;
    EXPECT_FALSE(MUSGetID2SubTT("T1", "OLD", &nTradeType, &nSubTT)) << "a new answer's maps replace the old";
    ASSERT_TRUE(MUSGetID2SubTT("T1", "A", &nTradeType, &nSubTT));
    // All three records name A; the last one added has trade type 3.
    EXPECT_EQ(nTradeType, 3) << "the last record naming an ID holds it";
}

TEST_F(TradeSvcMuc2Test, StoppingTheWorkerEndsItWithinOneWait)
{
    // SetUp fixed the process clock; the worker runs on the real one here. The limit below is
    // measured with steady_clock, which the process clock does not touch.
    CProcessClock::Reset();
    ASSERT_TRUE(m_service.StartThread());
    EXPECT_TRUE(m_service.IsWorkerRunning());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_service.StopThread());
    EXPECT_FALSE(m_service.IsWorkerRunning());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // TearDown relies on this, since it stops the service after each test, whether or not a worker
    // was started.
    EXPECT_TRUE(m_service.StopThread()) << "no worker: nothing to stop";
}
