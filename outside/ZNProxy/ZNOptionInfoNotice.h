// The quote library's option information tables (14, the series' figures,
// and 15, their volatilities) follow the underlyings: while one of them
// trades the server tells of both, once a minute at most.
#pragma once

#include "outside/simmarket/SimTypes.h"

#include <vector>

class CSimMarket;
class CZNNotifier;

const short ZN_INFO_OPTION_FIGURES = 14;
const short ZN_INFO_OPTION_VOLATILITY = 15;

class CZNOptionInfoNotice {
public:
    // Marks a trade of an option product's underlying among the events.
    void Note(const std::vector<CSimEvent>& events, const CSimMarket& market);
    // The notices, when an underlying traded since the last minute posted.
    void Post(int nMinute, CZNNotifier& notifier);

private:
    bool m_bMoved = false;
    int m_nMinute = -1;
};
