// The simulated data server's screening alerts, raised from the market's own
// ticks: new day highs and lows, limit up and down, and ticks far above a
// symbol's usual tick volume. Deterministic by seed and date.
#pragma once

#include "outside/simmarket/SimMarket.h"

#include <string>
#include <vector>

struct CSimAlertRule {
    CString m_strID;
    CString m_strName;
    // 1 Taiwan, 7 Hong Kong, 8 mainland.
    int m_nMarket = 1;
    // 24 price alerts, 25 volume alerts.
    int m_nKind = 24;
    // "dayHigh", "dayLow", "limit" or "volume".
    CString m_strRule;
    // 1 up, -1 down.
    int m_nDirection = 1;
    // A strategy sensor's hits go out as the server's strategy messages,
    // the others as sensor-alert records.
    BOOL m_bStrategy = FALSE;
};

struct CSimAlertHit {
    LONGLONG m_nTime = 0;
    int m_nSymbol = -1;
    LONGLONG m_nPrice = 0;
    LONGLONG m_nVolume = 0;
    LONGLONG m_nTotalVolume = 0;
    LONGLONG m_nRef = 0;
    LONGLONG m_nBaseVolume = 0;
    // '2' an up move, '1' a down move.
    char m_cFlag = '0';
};

// The "alerts" of the universe file; FALSE when it has none.
BOOL SimLoadAlertRules(const std::string& path, std::vector<CSimAlertRule>& rules, std::string* error = nullptr);
BOOL SimLoadDefaultAlertRules(std::vector<CSimAlertRule>& rules);
// The installed universe's rules, read once for the process (empty when unreadable).
const std::vector<CSimAlertRule>& SimDefaultAlertRules();
// The rule's hits of the day up to nUpTo (UTC milliseconds), oldest first.
void SimBuildAlerts(CSimMarket& market, const CSimAlertRule& rule, LONG nDate, LONGLONG nUpTo,
    std::vector<CSimAlertHit>& hits);
// A symbol's usual volume of one tick: its daily volume spread over its trades.
LONGLONG SimAverageTickVolume(const CSimInstrument& instrument);
// The data server's alert trades: a trade of at least ten times the usual
// tick volume, or one two ticks or more (at the earlier price's tick) away
// from the trade before it (nPrevPrice 0: the day's first, never a move).
// Deterministic like the ticks they are read from.
BOOL SimIsAlertTrade(const CSimInstrument& instrument, LONGLONG nPrevPrice, LONGLONG nPrice, LONGLONG nVolume);
