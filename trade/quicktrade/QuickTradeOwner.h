// IQuickTradeOwner: what the variant-3 quick-trade window does for the panes
// it owns: the ladder's orders and cancels, the settings, the side-bar
// status, the symbol and the focus.
#pragma once

#include "platform/afx.h"

class CSideBarStatus;
class CTradeBarSetting3;

class IQuickTradeOwner {
public:
    virtual ~IQuickTradeOwner() = default;

    // nSide 'B', 'S', or 'N' for both.
    virtual BOOL CancelOrders(int nSide) = 0;
    virtual BOOL CancelOrdersAt(double dPrice, int nSide) = 0;
    // Price type 0 at the price, 4 at the market.
    virtual BOOL SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices) = 0;
    virtual BOOL SendOrder(int nSide, int nPriceType, double dPrice) = 0;
    virtual BOOL Refresh(int nWhat) = 0;
    virtual CTradeBarSetting3* GetSetting() = 0;
    virtual BOOL ApplySettings(CTradeBarSetting3* pSetting, BOOL bNotify) = 0;
    // NULL without one.
    virtual CSideBarStatus* GetSideBarStatus() = 0;
    virtual BOOL ApplySideBarStatus(CSideBarStatus* pStatus) = 0;
    // nKind 1 futures, 2 options.
    virtual BOOL ChangeSymbol(const CString& strSymbol, int nKind) = 0;
    virtual BOOL TrimFinished() = 0;
    virtual BOOL ResetQuery() = 0;
    virtual BOOL ToggleSidePanel(int nShow) = 0;
    // A number-pad key 0 to 9 in keyboard mode.
    virtual BOOL OnNumberKey(int n) = 0;
    // The focus where the settings' keyboard mode wants it.
    virtual BOOL FocusByMode() = 0;
    virtual BOOL FocusLadder(int nFocus) = 0;
};
