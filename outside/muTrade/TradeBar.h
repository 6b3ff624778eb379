// CTradeBar: the trade view's bar of trade kinds: which kind's order page
// is shown, and for which trade service.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/TradeBarLayout.h"
#include "outside/muTrade/TradeBarStock.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>

class CDealMgr;
class CWnd;

// Trade kinds of the bar (TRADE_TYPE).
#define MUT_TRADE_TYPE_MAX 7

class CTradeBar {
public:
    // FALSE, changing nothing, for a kind outside 0 to MUT_TRADE_TYPE_MAX;
    // NULL keeps the service.
    BOOL ChangeTrade(int nTradeType, LPCTSTR lpszTSID = NULL);
    int GetTradeType() const { return m_nTradeType; }
    const CString& GetTSID() const { return m_strTSID; }
    // The order page of the bar's trade type, for the bar's service.
    CTradeBarCtxBase* GetActiveTradeDlg() { return &m_dlg; }

    // The set-up of a bar for a trade service, in the order it is done.
    BOOL SetupMarketInfo(CDealMgr* pDealMgr, LPCTSTR lpszTSID);
    // The bar owns the handler from then on.
    void SetLayoutHandler(CTradeBarLayout* pLayout, LPCTSTR lpszTSID);
    void SetSupportTrade(int nFlags) { m_nSupportTrade = nFlags; }
    void SetBarMode(int nMode) { m_nBarMode = nMode; }
    void EnableQuote(BOOL bEnable) { m_bQuote = bEnable; }
    void EnableIndicator(BOOL bEnable) { m_bIndicator = bEnable; }
    void SetTrade(int nTrade) { m_nTrade = nTrade; }
    // FALSE without a parent.
    BOOL TradeBarCreate(CWnd* pParent);

    CDealMgr* GetDealMgr() const { return m_pDealMgr; }
    CTradeBarLayout* GetLayoutHandler() const { return m_pLayout.get(); }
    int GetSupportTrade() const { return m_nSupportTrade; }
    int GetBarMode() const { return m_nBarMode; }
    BOOL IsQuoteEnabled() const { return m_bQuote; }
    BOOL IsIndicatorEnabled() const { return m_bIndicator; }
    int GetTrade() const { return m_nTrade; }
    CWnd* GetParent() const { return m_pParent; }

private:
    int m_nTradeType = 0;
    CString m_strTSID;
    CTradeBarStock m_dlg;
    CDealMgr* m_pDealMgr = NULL;
    std::unique_ptr<CTradeBarLayout> m_pLayout;
    int m_nSupportTrade = 0;
    int m_nBarMode = 0;
    BOOL m_bQuote = FALSE;
    BOOL m_bIndicator = FALSE;
    int m_nTrade = 0;
    CWnd* m_pParent = NULL;
};
