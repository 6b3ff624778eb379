// CQuickTradeWndBase: what the quick-trade windows (futures and options,
// stocks) share: the symbol with its quote key, the user's orders of it by
// level, the trade side's notices, placing and cancelling through the trade
// manager, and their settings notice to the frame manager. Each window
// brings its own quick bar, ladder and queries.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QTOrderBook.h"

#include <functional>
#include <memory>
#include <vector>

class COrder;
class CQTLadderHost;
class CQTOrderLookup;
class ITSObject;
struct AccInfo;
struct ZKP_ACCOUNT_INFO;

// To the frame manager, wParam the window: its trade-bar settings changed
// (nothing to do there), and it is closing (the manager deletes it).
#define WM_ZUL_QUICKTRADESETTINGS 0x5D6
#define WM_ZUL_QUICKTRADECLOSED 0x5D7
#define WM_ZUL_QT_TRADENOTIFY 0x496

class CQuickTradeWndBase : public CWnd {
public:
    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);

    // The quick bar completes each order (FALSE without one, for an empty
    // list, or when it refuses one, or for a day without trading) and the
    // trade manager's result comes back; the orders stay the caller's.
    BOOL PlaceOrders(CPtrArray* pOrders, AUTH_OPTION nOption);
    BOOL PlaceOrder(COrder* pOrder, AUTH_OPTION nOption);
    // New blank orders of the side, price kind and prices (at most ten),
    // which the quick bar completes.
    BOOL SendPriceOrder(int nSide, int nPriceType, double dPrice);
    BOOL SendPriceOrders(int nSide, int nPriceType, const CArray<double, double>& prices);
    // The working orders of one level, or of every level of the side.
    BOOL CancelOrdersAt(double dPrice, int nSide);
    BOOL CancelOrders(int nSide);
    // The orders queried again from the message loop, however often asked.
    virtual BOOL Refresh() = 0;

    const CString& GetSymbol() const { return m_strSymbol; }
    CQTOrderBook& GetOrderBook() { return m_book; }

protected:
    virtual BOOL FillOrder(COrder* pOrder) = 0;
    virtual BOOL GetAccount(AccInfo* pAccount) = 0;
    virtual CQTLadderHost* GetLadderHost() const = 0;
    virtual int GetSendFlag() const = 0;
    // Stamped on every order placed; 0 for none.
    virtual char GetOrderSource() const { return '\0'; }

    // The symbol's key in the pool in place of the current one's, and the
    // ladder on it: 1, 0 for the current symbol (nothing changes), -1 for an
    // empty symbol or one the pool refuses (the current symbol and its key
    // stay).
    int SwitchSymbol(const CString& strSymbol);
    // The logout: no symbol, no key, no orders.
    void DropSymbol();
    // The quote and trade notices of the trade side's stock manager.
    void JoinTradeSide();
    void LeaveTradeSide();
    // 0x5D6 to the frame manager, wParam the hosting dialog.
    void PostSettingsNotice();
    // The request's account: the quick bar's, as the trade manager builds it.
    BOOL FillRequestAccount(ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo);
    // The look-ups of a notice with the active service and the account: -1
    // without them, else whether every look-up went through.
    int LookUp(const std::function<BOOL(const CQTOrderLookup&)>& run);
    // An order result in the book and on the ladder; the list the orders
    // shown, which the book owns.
    void ShowResult(std::vector<std::unique_ptr<COrder>>& orders, CPtrArray& shown);
    // An order of the symbol from a look-up, stamped with the account, into
    // its level and onto the ladder; another symbol's order changes nothing.
    // The order's level back, NULL for another symbol.
    CMapStringToPtr* UpdateLookedUp(std::unique_ptr<COrder> pOrder);

    afx_msg void OnPaint();
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CStockkeyPoolMgr m_keyPool;
    CString m_strSymbol;
    CQTOrderBook m_book;

private:
    BOOL SendCancels(const CPtrArray& orders);
};
