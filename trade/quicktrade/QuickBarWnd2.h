// CQuickBarWnd2: the quick-bar host of the stock quick-trade window, its
// child 6633: a strip of symbol tabs (6945) over the bar frame (6634), which
// shows the stock, futures or options bar of the selected tab. A tab keeps
// its bar's state; the bars' messages reach the window through its owner
// interface, and a bar's request opens the account dialog.
#pragma once

#include "outside/muTrade/QuickBarBase2.h"
#include "platform/kit/XTPTabControl.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QuickBarSlots.h"

#include <memory>
#include <vector>

class COrder;
class CQuickBarAccountDlg;
class IQuickTradeOwner2;

#define QT_IDC_QUICKBAR_TABS 6945
#define QT_IDC_QUICKBAR_FRAME 6634
#define QT_BAR_STOCK2 1020
#define QT_BAR_FUTURES2 1021
#define QT_BAR_OPTIONS2 1022
#define QT_BAR_EMPTY2 1023
// An empty caption's text.
#define QT_IDS_TAB_NONAME 62715

// CQuickBarFrame2: the bar frame under the tabs; it forwards the bars'
// 0x5CC to the host unchanged.
class CQuickBarFrame2 : public CWnd {
public:
    CQuickBarFrame2();

    void SelectBar(UINT nCommand);
    UINT GetActiveCommand() const { return m_slots.GetActiveCommand(); }
    CQuickBarBase2* GetActiveBar() const;
    CQuickBarSlots& GetSlots() { return m_slots; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnBarCommand(UINT nID);
    afx_msg void OnUpdateBarCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CQuickBarSlots m_slots;
};

class CQuickBarWnd2 : public CWnd {
public:
    CQuickBarWnd2();
    ~CQuickBarWnd2() override;

    BOOL Create(CWnd* pParent, const RECT& rect);
    void SetOwner(IQuickTradeOwner2* pOwner) { m_pOwner = pOwner; }

    BOOL GetAccount(AccInfo* pInfo);
    BOOL FillOrder(COrder* pOrder);
    void ResetBar();
    // With nState 0 the open account dialog closes first.
    void SetAccountState(void* pData, int nState);
    // The selected tab's kind and symbol as the shown bar has them.
    void GetCurrentTab(int& nKind, CString& strSymbol);

    CXTPTabControl& GetTabs() { return m_tabs; }
    CQuickBarFrame2* GetFrame() const { return m_pFrame.get(); }
    const std::vector<std::unique_ptr<TabData>>& GetTabData() const { return m_tabData; }
    CQuickBarAccountDlg* GetAccountDlg() const { return m_pAccountDlg; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void RebuildTabs();
    TabData* SelectedTab() const;
    // The owner switches to the tab's symbol; the tab takes its caption.
    void ShowTab(TabData& tab);
    // The selected tab's bar loads it and the owner takes its symbol.
    void OnTabChanged();
    LRESULT OpenAccountDlg(int nKind);
    void CloseAccountDlg();

    std::vector<std::unique_ptr<TabData>> m_tabData;
    CXTPTabControl m_tabs;
    std::unique_ptr<CQuickBarFrame2> m_pFrame;
    IQuickTradeOwner2* m_pOwner = NULL;
    CQuickBarAccountDlg* m_pAccountDlg = NULL;
    // The tab whose symbol the owner shows.
    TabData* m_pShownTab = NULL;
};
