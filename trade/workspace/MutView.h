// The trade view of a trade workspace child: one group document (securities,
// futures and options, ...) at a time, each with its tabs. It registers with
// its main window, which switches its groups; the active tab's view is the
// class its view section of the trade layout names.
#pragma once

#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"
#include "platform/mfc.h"
#include "trade/ViewStateStore.h"

#include <pugixml.hpp>

#include <utility>

// The group index of a view that shows no group.
#define MUTVIEW_NO_GROUP 13
// The control id of the group's tab strip.
#define MUTVIEW_TAB_ID 6945

class CMutView : public CView {
    DECLARE_DYNCREATE(CMutView)
public:
    CMutView() = default;

    int GetGroupDocIndex() const { return m_nGroup; }
    // FALSE, changing nothing, for an index outside 0 to 12. A new group
    // opens at the tab its layout's "InitView" names.
    BOOL SetGroupDoc(int nGroup);
    // The group the workspace opens with next time.
    void RememberGroupDoc(int nGroup) { m_nInitGroup = nGroup; }
    int GetInitGroupDoc() const { return m_nInitGroup; }
    // The shown group document's description; empty without a group.
    CString GetTitle() const;
    // The active tab's window; NULL while the tab names no view class.
    HWND GetActiveWnd() const { return m_hActiveWnd; }
    int GetActiveTab() const { return m_nTab; }
    // The shown group's tabs, one a "View-n" section, captioned with its
    // description; clicking one shows its view.
    CXTPTabControl* GetTabControl() { return &m_wndTab; }
    void SelectTab(int nTab);
    // Tab nSubTab of the active tab's view when that is a tab container;
    // nothing for another view or a negative nSubTab.
    void SelectSubTab(int nSubTab);
    // The shown view keeps its state in its section of the layout (bLoad
    // FALSE), or is made anew from it.
    void ExchangeGroupViews(BOOL bLoad);
    CTradeBar* GetTradeBar() { return &m_tradeBar; }
    // pBar set up for the service with the bar layout handler its pane's
    // layout names and created on pParent, which owns it; FALSE without a
    // bar or trade manager, or when the bar shows no order page.
    static BOOL CreateTradeBar(LPCTSTR lpszTSID, CTradeBar* pBar, CWnd* pParent, int nBarMode, BOOL bQuote);
    BOOL IsBusy() const { return m_bBusy; }
    // While non-zero the account views start no query of their own when
    // the connection comes up.
    int GetAutoQueryBlock() const { return m_nAutoQueryBlock; }
    void SetAutoQueryBlock(int nBlock) { m_nAutoQueryBlock = nBlock; }
    // The result snapshots of its account views; emptied on a disconnect.
    CViewStateStore* GetViewStates() { return &m_viewStates; }
    void SetBusy(BOOL bBusy) { m_bBusy = bBusy; }
    // Handed to OnTabActivated of the view shown next, then forgotten.
    void SetTabSwitchValue(int nValue) { m_nTabSwitchValue = nValue; }
    int GetTabSwitchValue() const { return m_nTabSwitchValue; }
    // A follow-up target of the shown group ("OrderView", "QueryView",
    // "PreOrderView", "MatchView", "OrderBucket"): the layout's pair
    // "document,view"; (-1, -1) when it names none.
    std::pair<int, int> GetViewTarget(LPCTSTR lpszName) const;
    // A group document ID and tab the trade panes asked to come back to;
    // -1 for none.
    int GetRememberedDocID() const { return m_nRememberedDocID; }
    int GetRememberedTab() const { return m_nRememberedTab; }
    void SetRemembered(int nDocID, int nTab)
    {
        m_nRememberedDocID = nDocID;
        m_nRememberedTab = nTab;
    }

    // Ctrl+Tab and Ctrl+PageDown show the group's next tab, Ctrl+Shift+Tab
    // and Ctrl+PageUp its previous one, wrapping at both ends.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // A group the main window opened: lParam's low word the tab, its high
    // word (signed) the sub-tab; 0 keeps the group's opening tab.
    afx_msg LRESULT OnGroupSelected(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The active tab's view, made anew when the group or the tab changes.
    void ShowTabView();
    // The active service's group document nGroup; empty without one.
    pugi::xml_node GroupDoc(int nGroup) const;
    // The shown group's tabs: its "View-n" sections from View-0 on.
    int CountTabs() const;
    pugi::xml_node TabViewSection() const;
    pugi::xml_node ViewSection(int nGroup, int nTab) const;
    // The shown view's state goes to its section.
    void StoreShownView();
    // The tab strip gets the shown group's tabs.
    void BuildTabs();
    // The strip's selection follows the shown tab, whose window is its page.
    void SyncTabs();
    CString TabViewClass() const;

    int m_nGroup = MUTVIEW_NO_GROUP;
    int m_nInitGroup = MUTVIEW_NO_GROUP;
    int m_nTab = 0;
    HWND m_hActiveWnd = NULL;
    int m_nShownGroup = MUTVIEW_NO_GROUP;
    int m_nShownTab = -1;
    CTradeBar m_tradeBar;
    CXTPTabControl m_wndTab;
    // The strip's own changes while it is rebuilt or synced are no clicks.
    BOOL m_bSyncingTabs = FALSE;
    BOOL m_bBusy = FALSE;
    int m_nAutoQueryBlock = 0;
    int m_nTabSwitchValue = 0;
    CViewStateStore m_viewStates;
    int m_nRememberedDocID = -1;
    int m_nRememberedTab = -1;
};
