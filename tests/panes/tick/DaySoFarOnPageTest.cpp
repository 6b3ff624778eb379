// A pane opened on a symbol after the open shows the day so far: the time
// and sales of each shipped page's tick panes hold every trade of the day the
// quote server has, from the first, not only those since the page opened.
#include "tests/app/StartedProgram.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/tick/TickTSWnd.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

struct CMoment {
    int nHour;
    int nMinute;
};

class DaySoFarOnPageTest : public CStartedProgram, public ::testing::WithParamInterface<CMoment> {
protected:
    // The day's trades of the symbol as the quote server holds them; their
    // count, and the first one's time (hhmmss) into *pnFirst.
    static int ServerTrades(const CString& strSymbol, int* pnFirst)
    {
        ZNTick* pTicks = nullptr;
        int nCount = 0;
        *pnFirst = -1;
        if (!ZNGetTicks(strSymbol, 0, &pTicks, &nCount))
            return -1;
        if (nCount > 0)
            *pnFirst = pTicks[0].m_nTime;
        ZNFreeBuffer(pTicks);
        return nCount;
    }
};

} // namespace

TEST_P(DaySoFarOnPageTest, EachTradeListOpenedLaterHoldsTheDaySoFar)
{
    const CMoment moment = GetParam();
    CProcessClock::SetWall(
        static_cast<LONGLONG>(CTime(2027, 1, 5, moment.nHour, moment.nMinute, 0).GetTime()) * 1000000);
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    int nLists = 0;
    for (const char* pszPage : {"", "page://[ZUL.RCFILE]\\SymbolQuote?2330.TW",
             "page://[ZUL.RCFILE]\\OptionQuote?2330.TW", "page://[ZUL.RCFILE]\\StockQuote?2317.TW",
             "page://[ZUL.RCFILE]\\IndexQuote?TSE.TW", "page://[ZUL.RCFILE]\\FutureQuote?TXF00.TF"}) {
        if (*pszPage != '\0')
            MainFrame()->OpenPage(pszPage, 0);
        PumpUntilIdle();
        for (const CPaneShown& pane : PanesShown()) {
            auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd);
            for (int i = 0; pTick != nullptr && i <= TICK_CHILD_HOSTED; ++i) {
                auto* pList = dynamic_cast<CTickTSWnd*>(pTick->GetChild(i));
                if (pList == nullptr || !pList->IsWindowVisible() || pList->GetStockKey() == nullptr)
                    continue;
                CString strID;
                pList->GetStockKey()->GetID(strID, 0);
                int nFirst = -1;
                const int nDay = ServerTrades(strID, &nFirst);
                ASSERT_GT(nDay, 0) << pszPage << " " << strID << ": the market traded before now";
                EXPECT_EQ(pList->GetTickCount(), nDay) << pszPage << " " << strID;
                const int nFirstSeconds = nFirst / 10000 * 3600 + nFirst / 100 % 100 * 60 + nFirst % 100;
                EXPECT_EQ(pList->GetTickField(0, MU_FIELD_TIME), nFirstSeconds)
                    << pszPage << " " << strID << ": the day's first trade comes first";
                ++nLists;
            }
        }
    }
    EXPECT_GE(nLists, 5) << "a trade list on each page with a tick pane";
}

INSTANTIATE_TEST_SUITE_P(AfterTheOpen, DaySoFarOnPageTest,
    ::testing::Values(CMoment{9, 5}, CMoment{10, 2}, CMoment{13, 15}),
    [](const ::testing::TestParamInfo<CMoment>& info) {
        return "At" + std::to_string(info.param.nHour * 100 + info.param.nMinute);
    });
