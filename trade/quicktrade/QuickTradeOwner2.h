// IQuickTradeOwner2: what the stock quick-trade window does for the panes it
// owns.
#pragma once

#include "platform/afx.h"

class IQuickTradeOwner2 {
public:
    virtual ~IQuickTradeOwner2() = default;

    // nKind 0 stock, 1 futures, 2 options.
    virtual BOOL ChangeSymbol(const CString& strSymbol, int nKind) = 0;
    // 0 the orders shown again, 1 queried again.
    virtual BOOL RequestRefresh(int nWhat) = 0;
};
