#include "outside/simmarket/SimBook.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"

#include <algorithm>
#include <cmath>

CSimBook::CSimBook(const CSimMarket& market, int symbol, LONG date)
    : m_random(SimSeed(market.GetSeed(), market.GetInstrument(symbol).m_strCode.GetString(), date, SIM_PURPOSE_BOOK))
{
}

void CSimBook::Trade(const CSimInstrument& instrument, const CSimDay& day, size_t tick, CSimEvent& event)
{
    if (tick == 0)
        m_nLast = day.m_daily.m_nRef;
    const LONGLONG up = day.m_nLimitUp;
    const LONGLONG down = std::max(day.m_nLimitDown, instrument.TickAt(0));
    const LONGLONG price = day.m_ticks[tick].m_nPrice;
    // A trade above the last one took the offer; below, the bid. An option's
    // book is the market's quote around its fair value.
    const bool atAsk = price > m_nLast || (price == m_nLast && m_random.Below(2) == 0);
    m_nLast = price;
    const bool quoted = tick < day.m_quotes.size();
    LONGLONG bid = quoted ? day.m_quotes[tick].first : atAsk ? instrument.StepTicks(price, -1) : price;
    LONGLONG ask = quoted ? day.m_quotes[tick].second : atAsk ? price : instrument.StepTicks(price, 1);
    // Buyers queue deeper while the price stands above the reference and
    // sellers while it stands below: a twentieth of a percent of move leans
    // the sides by a percent, up to 60 in a hundred.
    const LONGLONG ref = day.m_daily.m_nRef;
    const double dMove = ref > 0 ? static_cast<double>(price - ref) / static_cast<double>(ref) : 0;
    const double dLean = std::clamp(dMove * 20, -0.6, 0.6);
    const double dDepth = static_cast<double>(instrument.BookDepth());
    const ULONGLONG bidDepth = std::max<ULONGLONG>(1, static_cast<ULONGLONG>(std::llround(dDepth * (1 + dLean))));
    const ULONGLONG askDepth = std::max<ULONGLONG>(1, static_cast<ULONGLONG>(std::llround(dDepth * (1 - dLean))));
    for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
        event.m_bid[level] = {};
        event.m_ask[level] = {};
        if (bid >= down && bid <= up)
            event.m_bid[level] = {bid, 1 + static_cast<LONGLONG>(m_random.Below(bidDepth))};
        if (ask >= down && ask <= up)
            event.m_ask[level] = {ask, 1 + static_cast<LONGLONG>(m_random.Below(askDepth))};
        bid = instrument.StepTicks(bid, -1);
        ask = instrument.StepTicks(ask, 1);
    }
}

BOOL CSimBook::At(CSimMarket& market, int symbol, LONGLONG utcMillis, CSimEvent& event)
{
    const LONG date = SimLocalDate(utcMillis);
    std::shared_ptr<const CSimDay> day = market.GetDay(symbol, date);
    if (!day || day->m_ticks.empty() || day->m_ticks.front().m_nTime > utcMillis)
        return FALSE;
    const CSimInstrument& instrument = market.GetInstrument(symbol);
    CSimBook book(market, symbol, date);
    for (size_t tick = 0; tick < day->m_ticks.size() && day->m_ticks[tick].m_nTime <= utcMillis; ++tick)
        book.Trade(instrument, *day, tick, event);
    event.m_nKind = SIM_EVENT_BOOK;
    event.m_nSymbol = symbol;
    return TRUE;
}
