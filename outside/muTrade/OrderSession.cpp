/*
 * Decides whether an order can go to the service at the present moment, by holding the minute of
 * the day against the trading sessions of its symbol. Without a trading minute, on a closed day or
 * during a replay, both checks refuse. The sessions come from a universe that is loaded once and
 * shared by later calls, with default hours for symbols it does not list.
 */
#include "outside/muTrade/OrderSession.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"

#include <vector>

namespace {

// The market's minute of the day in Taipei; FALSE on a day without trading
// or while the market replays a past one.
BOOL MinuteOfTradingDay(int* pMinute)
{
    if (SimIsMarketReplaying())
        return FALSE;
    LONGLONG nNowMillis = 0;
    // Without a market time the wall clock stands in, brought from microseconds to milliseconds.
    if (!SimGetMarketNow(&nNowMillis))
        nNowMillis = CProcessClock::WallMicros() / 1000;
    if (!SimIsTradingDay(SimLocalDate(nNowMillis)))
        return FALSE;
    *pMinute = static_cast<int>(SimLocalMillisOfDay(nNowMillis) / 60000);
    return TRUE;
}

// The order's market: its product kind, else its deal.
int MarketOf(const COrder& order)
{
    const int kFuturesDeals[] = {1, 2, 3, 6};
    const int kHongKongDeal = 4;
    const int nMarket = COrderUtil::Transform(order.GetProductKind());
    // A futures deal settles the market before the product kind counts, so deal 1 with a stock
    // kind still gives MUT_MARKET_FUTOPT.
    for (int nDeal : kFuturesDeals)
        if (order.m_nDeal == nDeal)
            return MUT_MARKET_FUTOPT;
    if (nMarket == MUT_MARKET_FUTOPT || nMarket == MUT_MARKET_FOREIGN)
        return nMarket;
    return order.m_nDeal == kHongKongDeal ? MUT_MARKET_FOREIGN : MUT_MARKET_STOCK;
}

std::vector<CSimSession> SessionsOf(const COrder& order, int nMarket)
{
    CString strSymbol;
    CString strShown;
    COrderUtil::ConvertSymbol(order.GetSymbol(), order.m_nDeal, strSymbol, strShown);
    static CSimUniverse s_universe;
    // Runs at the first call only: a failed load is not tried again, and later orders get the
    // default hours.
    static const BOOL s_bLoaded = s_universe.LoadDefault();
    if (s_bLoaded)
        for (const CSimInstrument& instrument : s_universe.m_instruments)
            if (instrument.m_strCode.CompareNoCase(strSymbol) == 0)
                return instrument.m_sessions;
    // Minutes of the day: 525 to 825 is 08:45 to 13:45, 540 to 810 is 09:00 to 13:30.
    const CSimSession futures {525, 825};
    const CSimSession stocks {540, 810};
    return {nMarket == MUT_MARKET_FUTOPT ? futures : stocks};
}

} // namespace

BOOL COrderSession::InSession(const COrder& order)
{
    int nMinute = 0;
    if (!MinuteOfTradingDay(&nMinute))
        return FALSE;
    // The end is exclusive: a session of 540 to 810 holds minute 809 but not 810.
    for (const CSimSession& session : SessionsOf(order, MarketOf(order)))
        if (nMinute >= session.m_nStart && nMinute < session.m_nEnd)
            return TRUE;
    return FALSE;
}

BOOL COrderSession::TakesOrder(const COrder& order)
{
    const int nMarket = MarketOf(order);
    if (nMarket != MUT_MARKET_FOREIGN)
        return InSession(order);
    int nMinute = 0;
    if (!MinuteOfTradingDay(&nMinute))
        return FALSE;
    // The start is not tested, so minutes before the first session and between two sessions pass
    // as well.
    for (const CSimSession& session : SessionsOf(order, nMarket))
        if (nMinute < session.m_nEnd)
            return TRUE;
    return FALSE;
}
