// CTradeBar: the order bar of a trade view or order pane: a strip naming
// the trade kind (its indicator) over the order page of the bar's trade
// type, for one trade service. In bar mode 0 the page sends an order at
// once, in mode 1 it adds it to the basket of the view holding the bar.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/TradeBarFutOpt.h"
#include "outside/muTrade/TradeBarLayout.h"
#include "outside/muTrade/TradeBarStock.h"
#include "outside/muTrade/TradeBarStockHK.h"
#include "platform/mfc.h"

#include <memory>

class CDealMgr;
class CXTPPropExchange;

// Trade kinds of the bar (TRADE_TYPE).
#define MUT_TRADE_TYPE_MAX 7
#define MUT_TRADE_TYPE_FUTOPT 1
#define MUT_TRADE_TYPE_HK 6
// Emerging stocks: the securities page, its orders of market kind 5.
#define MUT_TRADE_TYPE_EMERGE 5
#define MUT_TRADEBAR_ID 0x5E00
#define MUT_TRADEBAR_INDICATOR_HEIGHT 20
// ChangeTrade's kind that takes the bar back to the kind it starts at.
#define MUT_TRADE_RESET 520

class CTradeBar : public CWnd {
public:
    CTradeBar() = default;
    ~CTradeBar() override;

    // FALSE, changing nothing, for a kind outside 0 to MUT_TRADE_TYPE_MAX
    // other than MUT_TRADE_RESET; NULL keeps the service. The page of the
    // kind shows.
    BOOL ChangeTrade(int nTradeType, LPCTSTR lpszTSID = NULL);
    int GetTradeType() const { return m_nTradeType; }
    const CString& GetTSID() const { return m_strTSID; }
    // The order page of the bar's trade type, for the bar's service.
    CTradeBarCtxBase* GetActiveTradeDlg();
    // The deal type (ZK_DEAL) of the active page's orders.
    int GetDealType();

    // The set-up of a bar for a trade service, in the order it is done.
    BOOL SetupMarketInfo(CDealMgr* pDealMgr, LPCTSTR lpszTSID);
    // The bar owns the handler from then on.
    void SetLayoutHandler(CTradeBarLayout* pLayout, LPCTSTR lpszTSID);
    void SetSupportTrade(int nFlags) { m_nSupportTrade = nFlags; }
    void SetBarMode(int nMode);
    void EnableQuote(BOOL bEnable) { m_bQuote = bEnable; }
    void EnableIndicator(BOOL bEnable) { m_bIndicator = bEnable; }
    // The trade kind the bar starts at.
    void SetTrade(int nTrade) { m_nTrade = nTrade; }
    // The bar's window as a child of pParent, with its page; FALSE without a
    // parent window (the settings are kept).
    BOOL TradeBarCreate(CWnd* pParent);
    // The height the bar needs: its indicator and its page.
    int GetBarHeight();
    // The sizes a pane holding the bar keeps to: any width, the bar's height.
    void GetMinMaxSize(CSize& szMin, CSize& szMax);
    // The bar's own layout: its trade type and bar mode.
    void DoPropExchange(CXTPPropExchange* pPX);

    CDealMgr* GetDealMgr() const { return m_pDealMgr; }
    CTradeBarLayout* GetLayoutHandler() const { return m_pLayout.get(); }
    int GetSupportTrade() const { return m_nSupportTrade; }
    int GetBarMode() const { return m_nBarMode; }
    BOOL IsQuoteEnabled() const { return m_bQuote; }
    BOOL IsIndicatorEnabled() const { return m_bIndicator; }
    int GetTrade() const { return m_nTrade; }
    CWnd* GetParent() const { return m_pParent; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTradeBarCtxBase* PageOf(int nTradeType);
    void ShowActivePage();
    void LayoutPage();
    void Paint();

    int m_nTradeType = 0;
    CString m_strTSID;
    CTradeBarStock m_dlg;
    CTradeBarStockHK m_dlgHK;
    CTradeBarFutOpt m_dlgFutOpt;
    CDealMgr* m_pDealMgr = NULL;
    std::unique_ptr<CTradeBarLayout> m_pLayout;
    int m_nSupportTrade = 0;
    int m_nBarMode = 0;
    BOOL m_bQuote = FALSE;
    BOOL m_bIndicator = FALSE;
    int m_nTrade = 0;
    CWnd* m_pParent = NULL;
};
