#include "outside/ZNProxy/ZNAlertTrades.h"

#include "outside/ZNProxy/ZNAlertTS.h"
#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimAlerts.h"
#include "outside/simmarket/SimCalendar.h"

#include <cstring>

void CZNAlertTrades::Note(const CSimEvent& tick, const CSimMarket& market, CZNQuoteBook& book)
{
    LONGLONG& nLast = m_lastPrice[tick.m_nSymbol];
    const LONGLONG nPrev = nLast;
    nLast = tick.m_nPrice;
    if (!ZNHasAlertTSEvent())
        return;
    const CSimInstrument& instrument = market.GetInstrument(tick.m_nSymbol);
    if (!SimIsAlertTrade(instrument, nPrev, tick.m_nPrice, tick.m_nVolume) || !ZNIsAlertTSSymbol(instrument.m_strCode))
        return;
    int quote[ZNF_COUNT];
    int nDate = 0;
    if (book.GetQuoteValues(tick.m_nSymbol, quote, &nDate))
        m_pending.push_back(MakeRecord(instrument, tick, quote));
}

void CZNAlertTrades::TakePending(std::vector<ZNAlertTSRecord>& records)
{
    records.swap(m_pending);
    m_pending.clear();
}

ZNAlertTSRecord CZNAlertTrades::MakeRecord(const CSimInstrument& instrument, const CSimEvent& tick, const int* pQuote)
{
    ZNAlertTSRecord record;
    memset(&record, 0, sizeof(record));
    const BOOL bFutures = instrument.m_nKind == SIM_KIND_FUTURE || instrument.m_nKind == SIM_KIND_OPTION;
    record.m_nExchID = static_cast<short>(bFutures ? ZN_EXCH_TAIFEX : ZNExchangeNumber(instrument.m_strExchange));
    CString strCode = instrument.m_strCode;
    const int nDot = strCode.ReverseFind('.');
    if (nDot > 0)
        strCode = strCode.Left(nDot);
    ZNCopyText(record.m_szSymbol, sizeof(record.m_szSymbol), strCode);
    AlertTickData& data = record.m_tick;
    data.m_nRef = pQuote[ZNF_REF];
    data.m_nDeal = ZNClamp(tick.m_nPrice);
    data.m_nBid = pQuote[ZNF_BID1];
    data.m_nAsk = pQuote[ZNF_ASK1];
    // The market counts in whole lots already: no odd shares.
    data.m_nVolume = ZNClamp(tick.m_nVolume);
    data.m_nVolume2 = ZNClamp(tick.m_nTotalVolume);
    data.m_nCompareVolume = ZN_NOVALUE;
    data.m_cSide = data.m_nAsk != ZN_NOVALUE && data.m_nDeal >= data.m_nAsk ? '2' : '1';
    data.m_nLimitUp = pQuote[ZNF_LIMITUP];
    data.m_nLimitDown = pQuote[ZNF_LIMITDOWN];
    data.m_nTime = static_cast<int>(SimLocalMillisOfDay(tick.m_nTime) / 1000);
    return record;
}
