// CQuickTradeWnd: the futures and options quick-trade window: the quick bar
// (6633) on top, the price ladder (6632) on the left and the custom trade
// panel (1) in the right-hand 170 pixels. Its panes reach it only through
// the agents it hands them. It asks the trade service for the account's
// orders and positions of its symbol, follows the trade server's notices
// with single-order look-ups, and places and cancels through the trade
// manager.
#pragma once

#include "app/AgentList.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "trade/quicktrade/QTPendingRequest.h"
#include "trade/quicktrade/QuickTradeWndBase.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <memory>
#include <vector>

class CCustomTradeWnd;
class CMuAgent;
class COrder;
class CQTLadderWnd;
class CQuickBarWnd;
class ITSObject;
class ITSResult;
struct AccInfo;
struct ZKP_ACCOUNT_INFO;
struct ZKP_TFX_QUERYORDER_RECORD;


#define QT_IDC_LADDER 6632
#define QT_IDC_SIDEPANEL 1
#define QT_SIDEPANEL_WIDTH 170

class CQuickTradeWnd : public CQuickTradeWndBase {
public:
    CQuickTradeWnd();
    // The agents handed out learn here that their host is gone.
    ~CQuickTradeWnd() override;

    // The dialog host's set-up: the settings, then the quick bar's symbol.
    void InitSettings(CTradeBarSetting* pSetting);
    // A trade login (nState non-zero, pData the service id) or logout.
    void SetAccountState(void* pData, int nState);
    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Whether a trade service is logged in, for every quick-trade window.
    static void SetAnyLoggedIn(BOOL bLoggedIn) { s_bAnyLoggedIn = bLoggedIn; }
    static BOOL IsAnyLoggedIn() { return s_bAnyLoggedIn; }

    // The agents bound to this window, as its children got them.
    CAgentList& GetAgentList() { return m_agents; }
    BOOL RemoveAgent(CMuAgent* pAgent) { return m_agents.Remove(pAgent); }

    // What the agents call, beside placing and cancelling. 1 queries again.
    BOOL RequestRefresh(int nWhat);
    // The next order result hides the oldest run of finished orders.
    BOOL TrimFinished();
    BOOL ResetQuery();
    CTradeBarSetting* GetSettings() { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting* pSetting, BOOL bNotify);
    // nKind 1 futures, 2 options.
    BOOL ChangeSymbol(const CString& strSymbol, int nKind);
    // Narrows the hosting dialog by the panel's width, or restores it.
    BOOL ToggleSidePanel();
    // Both queries.
    BOOL Refresh() override;

    int GetSymbolKind() const { return m_nSymbolKind; }
    CQTLadderWnd* GetLadder() const { return m_pLadder.get(); }
    CQuickBarWnd* GetQuickBar() const { return m_pQuickBar.get(); }
    CCustomTradeWnd* GetSidePanel() const { return m_pSidePanel.get(); }
    const std::vector<std::unique_ptr<COrder>>& GetPositions() const { return m_positions; }
    const CQTPendingRequest& GetRequest(int nKind) const { return nKind == 0 ? m_orderRequest : m_positionRequest; }
    int GetQueryWord(int nKind) const { return nKind == 0 ? m_nOrderWord : m_nPositionWord; }

    // An order result's records, as the service's answer gives them.
    void ShowOrders(std::vector<std::unique_ptr<COrder>>& orders);
    BOOL UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord);
    BOOL QueryMultiFutopt(const BYTE* pRecord);
    BOOL QueryOneFutopt(const BYTE* pRecord);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRequestNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL FillOrder(COrder* pOrder) override;
    BOOL GetAccount(AccInfo* pAccount) override;
    CQTLadderHost* GetLadderHost() const override;
    int GetSendFlag() const override { return m_setting.GetSendFlag(); }

private:
    void SendOrderQuery();
    void SendPositionQuery();
    // The request's account, notice and storing; FALSE leaves all as it was.
    BOOL StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind);
    void OnOrderResult(ITSResult* pResult);
    void OnPositionResult(ITSResult* pResult);
    // The book's orders to the panel's summary.
    void ShowSummary();
    void ClearPositions();

    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    CAgentList m_agents;
    std::unique_ptr<CQTLadderWnd> m_pLadder;
    std::unique_ptr<CCustomTradeWnd> m_pSidePanel;
    std::unique_ptr<CQuickBarWnd> m_pQuickBar;
    CTradeBarSetting m_setting;
    int m_nSymbolKind = 1;
    CQTPendingRequest m_orderRequest;
    CQTPendingRequest m_positionRequest;
    std::vector<std::unique_ptr<COrder>> m_positions;
    int m_nOrderWord = 1;
    int m_nPositionWord = 1;
    CRect m_rcParent;
    static BOOL s_bAnyLoggedIn;
};
