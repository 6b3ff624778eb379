#include "outside/ZKProxy2/ZKTSResultTDate.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"

namespace {

// Seconds since 1970 of a date's local midnight.
int32_t LocalMidnight(LONG date)
{
    return static_cast<int32_t>(SimUtcMillis(date, 0) / 1000);
}

template <class Record>
BOOL Take(const std::vector<Record>& records, int nIndex, Record* pRecord)
{
    if (pRecord == NULL || nIndex < 0 || nIndex >= static_cast<int>(records.size()))
        return FALSE;
    *pRecord = records[static_cast<size_t>(nIndex)];
    return TRUE;
}

}

LONGLONG ZKPMarketNowMillis()
{
    LONGLONG nNow = 0;
    return SimGetMarketNow(&nNow) ? nNow : CProcessClock::WallMicros() / 1000;
}

CZKTSResultTDate::CZKTSResultTDate(const std::set<int>& accountKinds)
{
    const LONGLONG nNow = ZKPMarketNowMillis();
    m_nServerTime = nNow / 1000;
    LONG today = SimLocalDate(nNow);
    LONG date = SimIsTradingDay(today) ? today : SimPrevTradingDay(today);
    LONG next = SimNextTradingDay(date);
    for (int nKind : accountKinds) {
        ZKP_TDATE_RECORD record {};
        record.nDate = date;
        record.nTimeNext = LocalMidnight(next);
        record.nDateNext = next;
        record.nDateLast = SimPrevTradingDay(date);
        record.nTradeType = nKind;
        record.nAccountType = nKind;
        m_tdates.push_back(record);
        ZKP_ACCTDATE_RECORD accRecord {};
        accRecord.nDate = date;
        accRecord.nTimeNext = LocalMidnight(next);
        accRecord.nAccountType = nKind;
        m_accTDates.push_back(accRecord);
    }
}

BOOL CZKTSResultTDate::GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord)
{
    return Take(m_tdates, nIndex, pRecord);
}

BOOL CZKTSResultTDate::GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord)
{
    return Take(m_accTDates, nIndex, pRecord);
}
