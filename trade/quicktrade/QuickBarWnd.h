// CQuickBarWnd: the quick-bar host on top of the futures and options
// quick-trade window, its child 6633: the futures bar (command 1000) or the
// options bar (1001) shown, the third slot (1002) empty. It answers the
// window's questions through the shown bar and reaches the window through
// the agents it holds (kinds 1 and 3).
#pragma once

#include "base/AgentMap.h"
#include "outside/muTrade/AccInfo.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QuickBarSlots.h"

class CMuAgent;
class COrder;

#define QT_IDC_QUICKBAR 6633
#define QT_BAR_FUTURES 1000
#define QT_BAR_OPTIONS 1001
#define QT_BAR_EMPTY 1002

class CQuickBarWnd : public CWnd {
public:
    CQuickBarWnd();

    BOOL Create(CWnd* pParent, const RECT& rect);
    // FALSE for NULL or an agent of a kind already held.
    BOOL AddAgent(CMuAgent* pAgent);
    CAgentMap& GetAgents() { return m_agents; }

    BOOL GetAccount(AccInfo* pInfo);
    // The shown bar's account, symbol and quantity; FALSE without a bar,
    // an account or a symbol.
    BOOL FillOrder(COrder* pOrder);
    // nKind 1 futures, 2 options; another kind changes nothing.
    void SetSymbol(int nKind, CString strSymbol);
    void ResetBar();
    // Kept for the bars made later too; answers 0.
    int SetVolArray(const CUIntArray& arr);
    const CUIntArray& GetVolArray() const { return m_volumes; }
    // Every made bar's account state; the number of slots.
    int SetAccountState(void* pData, int nState);
    // Selects the bar of a command (1000 to 1002).
    void SelectBar(UINT nCommand);
    UINT GetActiveCommand() const { return m_slots.GetActiveCommand(); }
    CQuickBarBase* GetActiveBar() const { return m_slots.GetActive(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnBarCommand(UINT nID);
    afx_msg void OnUpdateBarCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSidePanel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CAgentMap m_agents;
    CQuickBarSlots m_slots;
    CUIntArray m_volumes;
};
