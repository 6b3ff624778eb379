// The holding handlers: the list the login server is told of, the date they
// ask for, and the pending run.

#include "outside/MUSProxy/MUSObj.h"
#include "platform/core/Clock.h"
#include "trade/HoldingHanlder.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <vector>

namespace {

class CProbeHanlder : public CHoldingHanlder {
public:
    CProbeHanlder() : CHoldingHanlder(MUS_ACC_STOCK) {}
    BOOL Update(HANDLE, BOOL*) override { return ++m_nRuns == 1; }
    using CHoldingHanlder::Append;
    using CHoldingHanlder::QueryDate;
    int m_nRuns = 0;
};

struct Row {
    const char* pszFirst;
    const char* pszSecond;
};

CString ListOf(const std::vector<Row>& rows, BOOL bBothOnce)
{
    CString list;
    std::set<CString> seen;
    for (const Row& row : rows) {
        BYTE data[80] {};
        std::strcpy(reinterpret_cast<char*>(data) + 4, row.pszFirst);
        std::strcpy(reinterpret_cast<char*>(data) + 40, row.pszSecond);
        CProbeHanlder::Append(list, data, 4, 36, bBothOnce ? &seen : NULL);
        if (bBothOnce)
            CProbeHanlder::Append(list, data, 40, 36, &seen);
    }
    return list;
}

} // namespace

TEST(HoldingHanlder, TheListKeepsOrderAndLeavesOutBlanks)
{
    const struct {
        std::vector<Row> rows;
        BOOL bFutures;
        const char* pszList;
    } cases[] = {
        { { { "2330.TW  ", "" }, { "2317.TW", "" }, { "2330.TW", "" } }, FALSE, "2330.TW,2317.TW,2330.TW" },
        { { { "   ", "" }, { "", "" } }, FALSE, "" },
        { { { "TXFA6.TF", "TXFA6.TF" }, { "TXFA6.TF", "MXFA6.TF" } }, TRUE, "TXFA6.TF,MXFA6.TF" },
        { { { "TXFA6.TF", "" }, { "TXFA6.TF1", "" } }, TRUE, "TXFA6.TF,TXFA6.TF1" },
        { {}, TRUE, "" },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ListOf(c.rows, c.bFutures), c.pszList);
}

TEST(HoldingHanlder, TheQueryDateIsTheLastTradeDateElseToday)
{
    std::tm day {};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 5;
    day.tm_hour = 10;
    day.tm_isdst = -1;
    CProcessClock::SetWall(static_cast<LONGLONG>(std::mktime(&day)) * 1000000);
    MUS_TSINFO ts {};
    std::strcpy(ts.szID, "H1");
    ASSERT_TRUE(MUSAddTS(&ts));
    CTradeSvcMuc2 service("H1", "Holdings");
    CProbeHanlder handler;
    EXPECT_EQ(handler.QueryDate(0), 20260105) << "no owner";
    handler.SetOwner(&service);
    EXPECT_EQ(handler.QueryDate(0), 20260105) << "no node of the trade type";
    ZKP_TDATE_RECORD record {};
    record.nDate = 20260105;
    record.nDateNext = 20260106;
    record.nDateLast = 20260102;
    record.nTimeNext = static_cast<int>(std::mktime(&day)) + 3600;
    ASSERT_TRUE(service.SetTDate(3, record, 0));
    EXPECT_EQ(handler.QueryDate(3), 20260102);
    EXPECT_EQ(handler.QueryDate(0), 20260105);
    MUSFiniData();
    CProcessClock::Reset();
}

TEST(HoldingHanlder, APendingHandlerRunsOnceAndAnIdleOneNotAtAll)
{
    CProbeHanlder handler;
    BOOL bContinue = TRUE;
    EXPECT_TRUE(handler.RunIfPending(NULL, &bContinue));
    EXPECT_EQ(handler.m_nRuns, 0);
    handler.MarkPending();
    EXPECT_TRUE(handler.RunIfPending(NULL, &bContinue));
    EXPECT_TRUE(handler.RunIfPending(NULL, &bContinue));
    EXPECT_EQ(handler.m_nRuns, 1);
}
