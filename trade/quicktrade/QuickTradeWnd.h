// CQuickTradeWnd: the futures and options quick-trade window, held by the
// frame manager, which tells it of each trade service's login and logout.
// Its panes (the ladder 6632 and the quick bar 6633) reach it only through
// the agents it hands them; it keeps the orders it sent that the service
// took, and cancels them through the trade manager.
#pragma once

#include "app/AgentList.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "platform/mfc.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <memory>
#include <vector>

class CMuAgent;
class COrder;
class CQTLadderWnd;
class CQuickBarWnd;

// To the frame manager, wParam the window: its trade-bar settings changed
// (nothing to do there), and it is closing (the manager deletes it).
#define WM_ZUL_QUICKTRADESETTINGS 0x5D6
#define WM_ZUL_QUICKTRADECLOSED 0x5D7

class CQuickTradeWnd : public CWnd {
public:
    CQuickTradeWnd();
    // The agents handed out learn here that their host is gone.
    ~CQuickTradeWnd() override;

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);

    // The login (TRUE) or logout of a trade service.
    virtual void SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn);
    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Whether a trade service is logged in, for every quick-trade window.
    static void SetAnyLoggedIn(BOOL bLoggedIn) { s_bAnyLoggedIn = bLoggedIn; }
    static BOOL IsAnyLoggedIn() { return s_bAnyLoggedIn; }

    // The agents bound to this window, as its children got them.
    CAgentList& GetAgentList() { return m_agents; }
    BOOL RemoveAgent(CMuAgent* pAgent) { return m_agents.Remove(pAgent); }

    // What the agents call. SendOrders has the quick bar complete each
    // order (FALSE without one, for an empty list, or when it refuses one)
    // and hands the batch to the trade manager; the orders stay the caller's.
    BOOL SendOrders(CPtrArray* pOrders, int nAuth);
    BOOL SendOrder(COrder* pOrder, int nAuth);
    // Cancel the working orders of the side at the price, or all of them;
    // FALSE when there is none.
    BOOL CancelAt(double dPrice, int nBS);
    BOOL CancelSide(int nBS);
    // Code 1 schedules the two refresh steps.
    BOOL OnAgentNotify(int nCode);
    BOOL Requery();
    BOOL ResetQuery();
    CTradeBarSetting* GetParam() { return &m_setting; }
    BOOL ApplyParam(CTradeBarSetting* pSet, BOOL bNotify);
    // nDeal 1 futures, 2 options.
    BOOL SetSymbol(const CString& strSymbol, int nDeal);
    // The window has no order panel: FALSE.
    BOOL ToggleOrderPanel();

    const CString& GetSymbol() const { return m_strSymbol; }
    // The symbol's market kind: 1 futures, 2 options.
    int GetDeal() const { return m_nDeal; }
    CQTLadderWnd* GetLadder() const { return m_pLadder.get(); }
    CQuickBarWnd* GetQuickBar() const { return m_pQuickBar.get(); }
    // The orders sent from this window that the service took.
    const std::vector<std::unique_ptr<COrder>>& GetOrders() const { return m_orders; }
    // Where the next order query starts (an order time); 0 from the first.
    time_t GetQueryStart() const { return static_cast<time_t>(m_anQueryPos[0]); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The working orders (cancellable) chosen, cancelled in one batch.
    template <class TPredicate>
    BOOL CancelWhere(TPredicate match);
    // Takes a copy of every order of a new batch that the service took.
    void KeepAccepted(const CPtrArray& orders);
    // With a requery asked: past the orders finished at the end.
    void MoveQueryStart();
    void ScheduleRefresh();
    // The settings' presets to the quick bar.
    void ApplyVolumes();
    // The kept orders of the symbol, for the ladder.
    CPtrArray& WorkingOrders();

    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    CAgentList m_agents;
    std::unique_ptr<CQTLadderWnd> m_pLadder;
    std::unique_ptr<CQuickBarWnd> m_pQuickBar;
    CStockkeyPoolMgr m_keyPool;
    CTradeBarSetting m_setting;
    CString m_strSymbol;
    int m_nDeal = 1;
    std::vector<std::unique_ptr<COrder>> m_orders;
    CPtrArray m_working;
    BOOL m_bRequery = FALSE;
    // The order, fill and position queries' starts.
    long long m_anQueryPos[3] = {};
    static BOOL s_bAnyLoggedIn;
};
