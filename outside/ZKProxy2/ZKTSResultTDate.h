// CZKTSResultTDate: the trade dates of the simulated market's calendar that
// a service tells, at a login and when asked again.
#pragma once

#include "outside/ZKProxy2/TSResultTDate.h"

#include "platform/core/Types.h"

#include <set>
#include <vector>

// The simulated market's time where it runs, so that the trading side tells
// the day and time the quotes tell; the wall clock otherwise. UTC milliseconds.
LONGLONG ZKPMarketNowMillis();

class CZKTSResultTDate : public CTSRefCounted<ITSResultTDate> {
public:
    // One trade type and one account type per account kind: today on a
    // trading day, else the last trading day, rolling over at the next
    // trading day's midnight.
    explicit CZKTSResultTDate(const std::set<int>& accountKinds);

    long long GetServerTime() override { return m_nServerTime; }
    int GetTDateCount() override { return static_cast<int>(m_tdates.size()); }
    BOOL GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord) override;
    int GetAccTDateCount() override { return static_cast<int>(m_accTDates.size()); }
    BOOL GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord) override;

    const std::vector<ZKP_TDATE_RECORD>& GetTDates() const { return m_tdates; }
    const std::vector<ZKP_ACCTDATE_RECORD>& GetAccTDates() const { return m_accTDates; }

private:
    long long m_nServerTime = 0;
    std::vector<ZKP_TDATE_RECORD> m_tdates;
    std::vector<ZKP_ACCTDATE_RECORD> m_accTDates;
};
