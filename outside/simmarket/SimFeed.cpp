#include "outside/simmarket/SimFeed.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimMarketStats.h"

#include <algorithm>

CSimFeed::CSimFeed(CSimMarket& market, LONGLONG fromUtcMillis) : m_market(market), m_nCursor(fromUtcMillis)
{
}

void CSimFeed::LoadDay(LONG date)
{
    const int count = m_market.GetCount();
    m_nLoaded = date;
    m_items.clear();
    m_nNext = 0;
    m_days.assign(static_cast<size_t>(count), nullptr);
    m_books.clear();
    m_totalVolume.assign(static_cast<size_t>(count), 0);
    for (int symbol = 0; symbol < count; ++symbol) {
        m_books.emplace_back(m_market, symbol, date);
        std::shared_ptr<const CSimDay> day = m_market.GetDay(symbol, date);
        if (!day)
            continue;
        for (size_t i = 0; i < day->m_ticks.size(); ++i)
            m_items.push_back({day->m_ticks[i].m_nTime, SIM_EVENT_TICK, symbol, i});
        for (size_t i = 0; i < day->m_breadth.size(); ++i)
            m_items.push_back({day->m_breadth[i].first, SIM_EVENT_BREADTH, symbol, i});
        const CSimInstrument& instrument = m_market.GetInstrument(symbol);
        if (CSimMarketStats::IsStatSymbol(instrument)) {
            for (const CSimSession& session : instrument.m_sessions) {
                for (int second = session.m_nStart * 60 + 5; second <= session.m_nEnd * 60; second += 5)
                    m_items.push_back({SimUtcMillis(date, second * 1000LL), SIM_EVENT_STATS, symbol, 0});
            }
        }
        m_days[symbol] = std::move(day);
    }
    m_market.GetNews(date, m_news);
    for (size_t i = 0; i < m_news.size(); ++i)
        m_items.push_back({m_news[i].m_nTime, SIM_EVENT_NEWS, m_news[i].m_nSymbol, i});
    // Equal times keep symbol order, so the stream does not depend on the sort.
    std::stable_sort(m_items.begin(), m_items.end(), [](const CItem& a, const CItem& b) { return a.m_nTime < b.m_nTime; });
    m_nNext = static_cast<size_t>(
        std::lower_bound(m_items.begin(), m_items.end(), m_nCursor, [](const CItem& item, LONGLONG at) { return item.m_nTime < at; }) -
        m_items.begin());
    // Books and running volumes of the skipped part still advance.
    std::vector<CSimEvent> skipped;
    for (size_t i = 0; i < m_nNext; ++i) {
        skipped.clear();
        Emit(m_items[i], skipped);
    }
}

BOOL CSimFeed::Pull(LONGLONG upTo, std::vector<CSimEvent>& events)
{
    while (m_nCursor <= upTo) {
        const LONG date = SimLocalDate(m_nCursor);
        const LONGLONG dayEnd = SimUtcMillis(SimAddDays(date, 1), 0) - 1;
        if (date != m_nLoaded)
            LoadDay(date);
        const LONGLONG until = std::min(upTo, dayEnd);
        while (m_nNext < m_items.size() && m_items[m_nNext].m_nTime <= until)
            Emit(m_items[m_nNext++], events);
        m_nCursor = until + 1;
    }
    return TRUE;
}

void CSimFeed::Emit(const CItem& item, std::vector<CSimEvent>& events)
{
    CSimEvent event;
    event.m_nTime = item.m_nTime;
    event.m_nKind = item.m_nKind;
    event.m_nSymbol = item.m_nSymbol;
    if (item.m_nKind == SIM_EVENT_STATS) {
        events.push_back(std::move(event));
        return;
    }
    if (item.m_nKind == SIM_EVENT_NEWS) {
        event.m_strText = m_news[item.m_nIndex].m_strHeadline;
        events.push_back(std::move(event));
        return;
    }
    const CSimDay& day = *m_days[item.m_nSymbol];
    if (item.m_nKind == SIM_EVENT_BREADTH) {
        event.m_breadth = day.m_breadth[item.m_nIndex].second;
        events.push_back(std::move(event));
        return;
    }
    const CSimTick& tick = day.m_ticks[item.m_nIndex];
    m_totalVolume[item.m_nSymbol] += tick.m_nVolume;
    event.m_nPrice = tick.m_nPrice;
    event.m_nVolume = tick.m_nVolume;
    event.m_nTotalVolume = m_totalVolume[item.m_nSymbol];
    const int kind = m_market.GetInstrument(item.m_nSymbol).m_nKind;
    if (kind == SIM_KIND_INDEX) {
        events.push_back(std::move(event));
        return;
    }
    CSimEvent book;
    book.m_nTime = tick.m_nTime;
    book.m_nKind = SIM_EVENT_BOOK;
    book.m_nSymbol = item.m_nSymbol;
    m_books[item.m_nSymbol].Trade(m_market.GetInstrument(item.m_nSymbol), day, item.m_nIndex, book);
    events.push_back(std::move(event));
    events.push_back(std::move(book));
}
