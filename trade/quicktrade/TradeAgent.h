// CTradeAgent: kind 1, the agent through which a child window reaches the
// orders and cancellations of its quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeAgent.h"

// The most orders one batch holds.
#define QT_MAX_BATCH 10

class CTradeAgent : public CQuickTradeAgent {
    DECLARE_DYNCREATE(CTradeAgent)

public:
    explicit CTradeAgent(CQuickTradeWnd* pOwner = NULL) : CQuickTradeAgent(pOwner) {}

    int GetKind() override { return 1; }

    // Cancel every working order of the side ('B' or 'S'), or those at the
    // price.
    BOOL CancelSide(int nBS);
    BOOL CancelAt(double dPrice, int nBS);
    BOOL CancelOrders(int nBS) { return CancelSide(nBS); }
    // One order per price, in list order, as one batch the window completes
    // and sends. FALSE for an empty list or one longer than a batch.
    BOOL SendOrders(int nBS, int nPriceType, const CArray<double, double>& prices);
    BOOL SendOrder(int nBS, int nPriceType, double dPrice);
    // Code 1 makes the window refresh; TRUE whenever attached.
    BOOL Notify(int nCode);
    // 0 the window's orders shown again, 1 queried again.
    BOOL RequestRefresh(int nWhat);
};
