// IQuickTradeOwner2: what the stock quick-trade window does for the panes it
// owns (its ladder and its quick bar).
#pragma once

#include "platform/afx.h"
#include "platform/mfc.h"

class CTradeBarSetting2;

class IQuickTradeOwner2 {
public:
    virtual ~IQuickTradeOwner2() = default;

    // The working orders of every level of a side ('B', 'S'), or of one.
    virtual BOOL CancelOrders(int nSide) = 0;
    virtual BOOL CancelOrdersAt(double dPrice, int nSide) = 0;
    virtual BOOL SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices) = 0;
    virtual BOOL SendOrder(int nSide, int nPriceType, double dPrice) = 0;
    // The orders queried again, whatever nWhat asks.
    virtual BOOL RequestRefresh(int nWhat) = 0;
    // The window's own settings record; NULL when it has none.
    virtual CTradeBarSetting2* GetSettings() = 0;
    virtual BOOL ApplySettings(CTradeBarSetting2* pSetting, BOOL bNotify) = 0;
    // nKind 0 stock, 1 futures, 2 options.
    virtual BOOL ChangeSymbol(const CString& strSymbol, int nKind) = 0;
    virtual BOOL TrimFinished() = 0;
    // The next order query is one the user asked for.
    virtual BOOL ResetQuery() = 0;
};
