// The order-entry view of a trade group: the order bar of its trade type,
// whose page hands over the orders it makes; each is sent and, when the
// trade manager asks for it, the main window shows the follow-up view.
#pragma once

#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeBar.h"
#include "trade/viewbase/ViewBase.h"

class CXTPPropExchangeXMLNode;
class CXTPReportControl;

// The follow-up of a sent order, posted to the main window: wParam
// MAKELONG(group document - 500, view index), lParam a new COrder the
// receiver deletes.
#define VIEWTRADE_WM_FOLLOWUP 0x55F

class CViewTrade : public CViewBase {
    DECLARE_DYNCREATE(CViewTrade)
public:
    CViewTrade();
    explicit CViewTrade(UINT nIDTemplate);

    // A negative trade type changes nothing; the stock page takes the trade
    // type and offers the order types of the trade manager's credit.
    void SetTradeType(int nTradeType) override;
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void OnInitialUpdate() override;
    LRESULT PaintBuffered() override;

    // The bar switches to the order's trade type and its page takes the
    // order; FALSE for NULL.
    virtual BOOL ShowOrder(COrder* pOrder);
    virtual BOOL OnOrderNotice(void* pNotice);
    // NULL before an order is shown.
    const COrder* GetLoadedOrder() { return m_wndTradeBar.GetActiveTradeDlg()->GetLoadedOrder(); }

    BOOL ChangeTradeType(int nTradeType);
    // A limit price off the symbol's tick grid or outside the day's limits
    // asks first (Yes/No); FALSE when the user keeps it back.
    BOOL ConfirmOrderPrice(const COrder* pOrder);
    // Sends one order; with a grid the result goes back into the order's
    // row, else into the order itself.
    BOOL SendSingleOrder(COrder* pOrder, CXTPReportControl* pGrid);
    // 0x55F to the main window with a copy of the order, for the query
    // view of the trade view's group (its pre-order view for status bit 1);
    // nothing when the group names none.
    void PostFollowUp(const COrder& order);
    // The order takes the service's first account of the kind unless it
    // names one.
    BOOL AssignOrderAccount(int nAccountKind, COrder* pOrder);
    // The checks before a securities or a futures order is taken; a failed
    // check asks the user, whose no drops the order.
    virtual BOOL AcceptIncomingOrder(COrder* pOrder);
    BOOL AcceptIncomingFutOptOrder(COrder* pOrder);

    CTradeBar* GetTradeBar() { return &m_wndTradeBar; }
    BOOL HasBar() const { return m_wndTradeBar.GetSafeHwnd() != nullptr; }

protected:
    // The node the bar is built from: the active trade pane's layout.
    virtual CXTPPropExchangeXMLNode* GetBarLayoutNode();
    // 1 valid; the check code otherwise, -2 for a symbol nobody knows.
    int CheckSymbol(const COrder& order, const CString& strSymbol, const CString& strSymbol2);
    BOOL AskAfterFailedCheck(int nResult, const CString& strSymbol);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnTradeCommand(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CTradeBar m_wndTradeBar;
};

class CViewTradeFutOpt : public CViewTrade {
    DECLARE_DYNCREATE(CViewTradeFutOpt)
public:
    CViewTradeFutOpt();
};

class CViewHKTrade : public CViewTrade {
    DECLARE_DYNCREATE(CViewHKTrade)
public:
    CViewHKTrade();

    void SetTradeType(int nTradeType) override;
};
