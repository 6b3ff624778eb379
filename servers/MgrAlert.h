// The alert module: the outside alert manager first, the module base second.
#pragma once

#include "outside/MuAlert/MuAlertMgr.h"
#include "servers/MgrBase.h"

#define WM_ZUL_ORDERTICKET 0x537
#define ORDERTICKET_FROM_ALERT (-11)
// The price an alert gives for "at the market".
#define ALERT_MARKET_PRICE 999999999.0

class COrder;

class CMgrAlert : public CMuAlertMgr, public CMgrBase {
public:
    CMgrAlert();

    // No window of its own: the alert manager makes its own under pParent.
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    CMUSymbolListMgr* GetSymbolListMgr() override;
    CSymbolTableMgr* GetSymbolTableMgr() override;
    // An order ticket for the first main window (0x537, wParam -11); the
    // window owns the order. A price of 999999999.0 is a market order.
    void OrderFromAlert(CString strSymbol, char cPriceFlag, double dPrice, int nSide) override;
    BOOL SetKWAlertConditionInfo(LPCTSTR lpszInfo) override;

    // The order's product kind for a symbol type and sub-type.
    static int ProductKindOf(int nSymbolType, int nSubType);
    // Kind, side and price of an alert's order for a symbol of the type.
    static void FillAlertOrder(COrder& order, int nSymbolType, int nSubType, char cPriceFlag, double dPrice, int nSide);

private:
    CWnd* m_pParentWnd;
};
