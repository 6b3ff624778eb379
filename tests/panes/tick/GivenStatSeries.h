// An indicator series whose entries are given, as a kind's loader would fill
// them; loading from the key leaves them as they are.
#pragma once

#include "panes/tick/TickStatSeries.h"

#include <vector>

class CGivenStatSeries : public CTickStatSeries {
public:
    using CTickStatSeries::CTickStatSeries;
    BOOL Load(CStockKey*, int) override { return TRUE; }
    void Give(const std::vector<TickStatData>& entries)
    {
        m_ticks = entries;
        for (size_t i = 0; i < entries.size(); ++i)
            m_minutes[i] = entries[i];
        m_nLastMinute = static_cast<int>(entries.size()) - 1;
    }
};
