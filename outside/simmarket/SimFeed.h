// The live event stream of a market: each trading day's ticks, book changes,
// breadth counts and news, merged in time order. Pulling in any steps gives
// the same events as pulling at once.
#pragma once

#include "outside/simmarket/SimDay.h"
#include "outside/simmarket/SimEventSource.h"
#include "outside/simmarket/SimBook.h"

#include <memory>
#include <vector>

class CSimMarket;

class CSimFeed : public ISimEventSource {
public:
    // Starts with the events at FROM (UTC milliseconds).
    CSimFeed(CSimMarket& market, LONGLONG fromUtcMillis);

    BOOL Pull(LONGLONG upTo, std::vector<CSimEvent>& events) override;

private:
    struct CItem {
        LONGLONG m_nTime;
        int m_nKind;
        int m_nSymbol;
        size_t m_nIndex;
    };

    void LoadDay(LONG date);
    void Emit(const CItem& item, std::vector<CSimEvent>& events);

    CSimMarket& m_market;
    LONGLONG m_nCursor;
    LONG m_nLoaded = 0;
    std::vector<CItem> m_items;
    size_t m_nNext = 0;
    std::vector<std::shared_ptr<const CSimDay>> m_days;
    std::vector<CSimNews> m_news;
    // Per symbol: the book and the day's volume.
    std::vector<CSimBook> m_books;
    std::vector<LONGLONG> m_totalVolume;
};
