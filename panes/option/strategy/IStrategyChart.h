// What the strategy trading view asks of its K-line chart, which it makes
// by class name: the chart lives with the charts, which the view's library
// does not link.
#pragma once

#include "platform/core/Types.h"

class IStrategyChart {
public:
    virtual ~IStrategyChart() = default;
    // The trade-side stock manager's data notification, with the symbol it
    // carries (empty for kinds that carry none); 0.
    virtual LRESULT OnQuoteNotify(UINT nKind, const void* pRecord, LPCTSTR lpszSymbol) = 0;
    // A leg row was clicked.
    virtual void SetLegSymbol(LPCTSTR lpszSymbol) = 0;
};
