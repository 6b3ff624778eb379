// CQuickTradeWnd: the futures and options quick-trade window: the quick bar
// (6633) on top, the price ladder (6632) on the left and the custom trade
// panel (1) in the right-hand 170 pixels. Its panes reach it only through
// the agents it hands them. It asks the trade service for the account's
// orders and positions of its symbol, follows the trade server's notices
// with single-order look-ups, and places and cancels through the trade
// manager.
#pragma once

#include "base/AgentList.h"
#include "trade/quicktrade/QuickTradeFutOptWnd.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <memory>
#include <vector>

class CCustomTradeWnd;
class CMuAgent;
class CQTLadderWnd;
class CQuickBarWnd;
struct AccInfo;


#define QT_IDC_LADDER 6632
#define QT_SIDEPANEL_WIDTH 170

class CQuickTradeWnd : public CQuickTradeFutOptWnd {
public:
    CQuickTradeWnd();
    // The agents handed out learn here that their host is gone.
    ~CQuickTradeWnd() override;

    // The dialog host's set-up: the settings, then the quick bar's symbol,
    // else the side panel's first contract.
    void InitSettings(CTradeBarSetting* pSetting);
    // The agents bound to this window, as its children got them.
    CAgentList& GetAgentList() { return m_agents; }
    BOOL RemoveAgent(CMuAgent* pAgent) { return m_agents.Remove(pAgent); }

    CTradeBarSetting* GetSettings() { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting* pSetting, BOOL bNotify);
    // nKind 1 futures, 2 options.
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) override;
    // Narrows the hosting dialog by the panel's width, or restores it.
    BOOL ToggleSidePanel();

    int GetSymbolKind() const { return m_nSymbolKind; }
    CQTLadderWnd* GetLadder() const { return m_pLadder.get(); }
    CQuickBarWnd* GetQuickBar() const { return m_pQuickBar.get(); }
    CCustomTradeWnd* GetSidePanel() const { return m_pSidePanel.get(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL FillOrder(COrder* pOrder) override;
    BOOL GetAccount(AccInfo* pAccount) override;
    CQTLadderHost* GetLadderHost() const override;
    int GetSendFlag() const override { return m_setting.GetSendFlag(); }
    void ShowPanelOrders(CPtrArray& orders) override;
    void ShowPanelPositions(CPtrArray& positions) override;
    void ShowPanelMatchAlert() override;
    void ReloadPanel() override;
    CWnd* GetSidePanelWnd() const override;
    BOOL HasQuickBar() const override;
    void QuickBarAccountState(void* pData, int nState) override;

private:
    CAgentList m_agents;
    std::unique_ptr<CQTLadderWnd> m_pLadder;
    std::unique_ptr<CCustomTradeWnd> m_pSidePanel;
    std::unique_ptr<CQuickBarWnd> m_pQuickBar;
    CTradeBarSetting m_setting;
    int m_nSymbolKind = 1;
    CRect m_rcParent;
};
