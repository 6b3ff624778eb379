// CZNSensorAlerts: the quote server's sensor-alert records for the simulated
// market's alert rules: each rule's hits of the day, sent once each as a
// message event of type ZN_MSGEVENT_ALERTREC ("02", the rule's id in 36
// bytes, the alert as JSON); a strategy rule's hits go as strategy messages
// instead, and each day's first look tells that the market's alert list
// changed. Deterministic by seed and date.
#pragma once

#include "outside/ZNProxy/ZNEvents.h"
#include "outside/simmarket/SimAlerts.h"

#include <map>
#include <vector>

class CZNSensorAlerts {
public:
    static constexpr int ID_LENGTH = 36;
    // Simulated milliseconds between two looks at the rules: a look scans the
    // whole day so far (some 36 ms under the sanitizers for 217 symbols).
    static constexpr LONGLONG CHECK_EVERY = 5000;

    // Queues the rules' hits up to nNow not sent yet today.
    void Check(LONGLONG nNow, CSimMarket& market, const std::vector<CSimAlertRule>& rules, CZNEvents& events);
    static std::vector<BYTE> MakeRecord(const CSimAlertRule& rule, CSimMarket& market, const CSimAlertHit& hit, LONG nDate);

private:
    LONG m_nDate = 0;
    LONGLONG m_nLastCheck = 0;
    // Per rule, the hits sent today.
    std::map<CString, size_t> m_sent;
};
