// A stock key whose quote fields and minute ticks the test sets by hand.
#pragma once

#include "outside/muStock/StockKey.h"
#include "panes/multichart/MChartItem.h"

#include <map>
#include <vector>

// Overrides the reading methods of a stock key, so chart code given this key sees only what a test
// put into the two containers, in the order it was put there.
class CMiniChartKey : public CStockKey {
public:
    struct CMinuteTick {
        int nTime;
        int nPrice;
        int nVolume;
    };

    int GetField(int nFieldID) const override
    {
        const auto it = fields.find(nFieldID);
        // A field the test did not set reads as NO_VALUE, not as 0, which would pass for a real
        // figure.
        return it != fields.end() ? it->second : CMChartItem::NO_VALUE;
    }
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        const int n = GetField(nFieldID);
        strText.Format("%d", n);
        return n;
    }
    int GetTickCurrentIndex(int nList) const override
    {
        return nList == CMChartItem::TICK_LIST ? static_cast<int>(ticks.size()) : 0;
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        // The index is checked while still signed; a negative one cast to size_t would become a
        // huge position.
        if (nList != CMChartItem::TICK_LIST || nIndex < 0 || nIndex >= static_cast<int>(ticks.size()))
            return CMChartItem::NO_VALUE;
        const CMinuteTick& t = ticks[static_cast<size_t>(nIndex)];
        return nFieldID == CMChartItem::TIME_FIELD ? t.nTime
            : nFieldID == CMChartItem::PRICE_FIELD ? t.nPrice
            : nFieldID == CMChartItem::VOLUME_FIELD ? t.nVolume
                                                    : CMChartItem::NO_VALUE;
    }

    std::map<int, int> fields;
    std::vector<CMinuteTick> ticks;
};

// Seconds since midnight, the unit of nTime: 9:01 is (540 + 1) * 60 = 32460.
inline int Hm(int h, int m)
{
    return (h * 60 + m) * 60;
}
