#include "trade/viewbase/ViewOrderUtil.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderSession.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kNoTradeDay = 37021;
const UINT kOutsideSession = 60527;

COrder OrderOf(const char* pszSymbol, int nDeal, int nProductKind)
{
    COrder order;
    order.SetSymbol(pszSymbol);
    order.m_nDeal = nDeal;
    order.SetProductKind(nProductKind);
    return order;
}

// A week at the market's clock, each window's one rule: stocks take orders
// from 09:00 to 13:30, futures and options from 08:45 to 13:45, Hong Kong
// shares until their day's last session ends at 16:00 (before a session and
// over lunch as pre-orders), on trading days only, and never while the
// market replays a past session.
TEST(OrderSession, AWeekOfMomentsForStocksFuturesAndHongKong)
{
    const struct {
        LONG nDate;
        int nMinute;
        BOOL bReplay;
        UINT nStock;
        UINT nFutures;
        UINT nHongKong;
        BOOL bHongKongPreOrder;
    } cases[] = {
        {20270104, 8 * 60 + 44, FALSE, kOutsideSession, kOutsideSession, 0, TRUE},
        {20270104, 8 * 60 + 50, FALSE, kOutsideSession, 0, 0, TRUE},
        {20270104, 9 * 60, FALSE, 0, 0, 0, TRUE},
        {20270105, 9 * 60 + 45, FALSE, 0, 0, 0, FALSE},
        {20270105, 9 * 60 + 45, TRUE, kOutsideSession, kOutsideSession, kOutsideSession, TRUE},
        {20270105, 12 * 60 + 30, FALSE, 0, 0, 0, TRUE},
        {20270105, 13 * 60 + 29, FALSE, 0, 0, 0, FALSE},
        {20270105, 13 * 60 + 31, FALSE, kOutsideSession, 0, 0, FALSE},
        {20270105, 14 * 60, FALSE, kOutsideSession, kOutsideSession, 0, FALSE},
        {20270105, 15 * 60 + 59, FALSE, kOutsideSession, kOutsideSession, 0, FALSE},
        {20270105, 16 * 60, FALSE, kOutsideSession, kOutsideSession, kOutsideSession, TRUE},
        {20270106, 20 * 60, FALSE, kOutsideSession, kOutsideSession, kOutsideSession, TRUE},
        {20270108, 12 * 60, FALSE, 0, 0, 0, TRUE},
        {20270109, 11 * 60, FALSE, kNoTradeDay, kNoTradeDay, kNoTradeDay, TRUE},
        {20270109, 11 * 60, TRUE, kNoTradeDay, kNoTradeDay, kNoTradeDay, TRUE},
        {20270101, 10 * 60, FALSE, kNoTradeDay, kNoTradeDay, kNoTradeDay, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nDate) + " minute " + std::to_string(c.nMinute) + (c.bReplay ? " replaying" : ""));
        CProcessClock::SetWall(SimUtcMillis(c.nDate, c.nMinute * 60000LL) * 1000);
        SimPublishMarketClock(CSimClock(SimUtcMillis(c.nDate, c.nMinute * 60000LL), 0, 0));
        SimPublishMarketReplay(c.bReplay);
        COrder stock = OrderOf("2330", 0, 0);
        EXPECT_EQ(OrderSessionRefusal(stock), c.nStock);
        // A futures order named by its deal alone, and one by its product kind.
        for (COrder futures : {OrderOf("FITX*1", 1, 0), OrderOf("FITX202701.TF", 0, 5)})
            EXPECT_EQ(OrderSessionRefusal(futures), c.nFutures);
        EXPECT_EQ((stock.m_dwFlags & MUT_ORDER_NOTDATE) != 0, c.nStock == kNoTradeDay);
        // A Hong Kong order named by its deal alone, and one by its product kind.
        for (COrder hongKong : {OrderOf("0700", 4, 0), OrderOf("0700.HK", 0, 100)}) {
            EXPECT_EQ(OrderSessionRefusal(hongKong), c.nHongKong);
            EXPECT_EQ(!COrderSession::InSession(hongKong), c.bHongKongPreOrder);
        }
    }
    SimPublishMarketReplay(FALSE);
    SimWithdrawMarketClock();
    CProcessClock::Reset();
}

// While the market replays a trading day gone by, the day an order is for is
// today's: on a weekend or holiday the windows name a day without trading,
// on a trading day's evening the session.
TEST(OrderSession, WhileTheMarketReplaysTheDayIsTodaysNotTheReplayedOnes)
{
    const struct {
        LONG nToday;
        int nTodayMinute;
        LONG nReplayed;
        UINT nRefusal;
    } cases[] = {
        {20270109, 11 * 60, 20270108, kNoTradeDay},
        {20270110, 20 * 60, 20270108, kNoTradeDay},
        {20270101, 10 * 60, 20261231, kNoTradeDay},
        {20270105, 20 * 60, 20270105, kOutsideSession},
        {20270105, 13 * 60 + 50, 20270105, kOutsideSession},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nToday) + " replaying " + std::to_string(c.nReplayed));
        CProcessClock::SetWall(SimUtcMillis(c.nToday, c.nTodayMinute * 60000LL) * 1000);
        SimPublishMarketClock(CSimClock(SimUtcMillis(c.nReplayed, 10 * 3600000LL), 0, 0));
        SimPublishMarketReplay(TRUE);
        for (COrder order : {OrderOf("2330", 0, 0), OrderOf("FITX*1", 1, 0), OrderOf("0700", 4, 0)})
            EXPECT_EQ(OrderSessionRefusal(order), c.nRefusal);
    }
    SimPublishMarketReplay(FALSE);
    SimWithdrawMarketClock();
    CProcessClock::Reset();
}

} // namespace
