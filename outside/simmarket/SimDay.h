// One instrument's trading day: its daily bar, its minute bars and its ticks,
// which fold into each other exactly.
#pragma once

#include "outside/simmarket/SimTypes.h"

#include <utility>
#include <vector>

struct CSimDay {
    CSimBar m_daily;
    // The day's price limits (0 and LLONG_MAX for none).
    LONGLONG m_nLimitUp = 0;
    LONGLONG m_nLimitDown = 0;
    // Only the minutes that traded.
    std::vector<CSimBar> m_minutes;
    std::vector<CSimTick> m_ticks;
    // Options: the best bid (0: none) and offer as each tick traded.
    std::vector<std::pair<LONGLONG, LONGLONG>> m_quotes;
    // Breadth instruments: the counts at the end of each session minute.
    std::vector<std::pair<LONGLONG, CSimBreadth>> m_breadth;
};
