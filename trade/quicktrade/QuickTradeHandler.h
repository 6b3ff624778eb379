// CQuickTradeHandler: how the stock quick-trade window takes the orders,
// cancels and settings of its parts (its ladder among them).
#pragma once

#include "platform/afx.h"
#include "platform/mfc.h"

class CTradeBarSetting2;

class CQuickTradeHandler {
public:
    virtual ~CQuickTradeHandler() = default;

    virtual BOOL CancelSide(int nBS) = 0;
    virtual BOOL CancelAt(double dPrice, int nBS) = 0;
    virtual BOOL SendOrders(int nBS, int nPriceType, const CArray<double, double>& prices) = 0;
    virtual BOOL SendOrder(int nBS, int nPriceType, double dPrice) = 0;
    // The window's own settings record; NULL when it has none.
    virtual CTradeBarSetting2* GetParam() = 0;
    virtual BOOL ApplyParam(CTradeBarSetting2* pSet, BOOL bNotify) = 0;
    virtual BOOL SetSymbol(const CString& strSymbol, int nDeal) = 0;
};
