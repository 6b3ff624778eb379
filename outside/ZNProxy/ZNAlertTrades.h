// CZNAlertTrades: the server's alert trades of the symbols whose alerts are
// wanted (ZNAddAlertTS), made into the stream's records as the feed's ticks
// reach the quote book and held until the server lets go of its lock.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNQuoteBook.h"
#include "outside/simmarket/SimMarket.h"

#include <map>
#include <vector>

class CZNAlertTrades {
public:
    // A tick the book has taken.
    void Note(const CSimEvent& tick, const CSimMarket& market, CZNQuoteBook& book);
    void TakePending(std::vector<ZNAlertTSRecord>& records);
    static ZNAlertTSRecord MakeRecord(const CSimInstrument& instrument, const CSimEvent& tick, const int* pQuote);

private:
    std::map<int, LONGLONG> m_lastPrice;
    std::vector<ZNAlertTSRecord> m_pending;
};
