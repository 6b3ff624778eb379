// The trade view of a trade workspace child: one group document (securities,
// futures and options, ...) at a time, its trade bar over its tabs. It
// registers with its main window, which switches its groups; each tab's
// view is the class its view section of the trade layout names, made when
// the tab is first shown and kept until the group closes.
#pragma once

#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"
#include "platform/mfc.h"
#include "trade/ViewStateStore.h"
#include "trade/workspace/TabEntry.h"

#include <pugixml.hpp>

#include <utility>

// The group index of a view that shows no group.
#define MUTVIEW_NO_GROUP 13
// The control id of the group's tab strip.
#define MUTVIEW_TAB_ID 6945
// Posted to the view: its selected tab's view is made or set up again.
#define MUTVIEW_WM_ACTIVATE_TAB 0x55E
// The bar's trade kind for a group that shows no bar.
#define MUTVIEW_NO_TRADE_KIND 99
// The main window's print and print-preview commands.
#define MUTVIEW_CMD_PRINT 6008
#define MUTVIEW_CMD_PREVIEW 6007

class CViewBase;

class CMutView : public CView {
    DECLARE_DYNCREATE(CMutView)
public:
    CMutView() = default;

    int GetGroupDocIndex() const { return m_nGroup; }
    // The group's tabs from its layout, after the shown group's views wrote
    // their state back there; the trade bar takes the group's trade kind or
    // hides. A group whose "HtmlMode" is 1 shows its first view alone, one
    // whose "PreCreate" is 1 makes all its views at once. The tab the
    // layout's "InitView" names shows. Before the view has a window only
    // the group and tab are kept, and shown when it is made. FALSE,
    // changing nothing, for an index outside 0 to 12.
    BOOL SwitchGroup(int nGroup);
    // The main window's road to SwitchGroup.
    BOOL SetGroupDoc(int nGroup) { return SwitchGroup(nGroup); }
    // The shown group's views write their state into the layout, its
    // "InitView" becomes the selected tab, and its tabs and views go.
    void CloseGroup();
    // The group the workspace opens with next time.
    void RememberGroupDoc(int nGroup) { m_nInitGroup = nGroup; }
    int GetInitGroupDoc() const { return m_nInitGroup; }
    // The shown group document's description; empty without a group.
    CString GetTitle() const;
    // The selected tab's window (the single view of a single-view group);
    // NULL while the tab names no view class it can make.
    HWND GetActiveWnd() const;
    int GetActiveTab() const { return m_nTab; }
    // The tab's view; NULL outside the tabs or before it is made.
    CViewBase* GetTabView(int nTab) const;
    // Empty outside the tabs.
    CString GetTabCaption(int nTab) const;
    // A tab container's own current caption when the selected tab is one.
    CString GetCurrentCaption() const;
    BOOL IsSingleView() const { return m_bSingleView; }
    // The shown group's tabs, one a "View-n" section, captioned with its
    // description; clicking one shows its view, made the first time.
    CXTPTabControl* GetTabControl() { return &m_wndTab; }
    // The tab is selected and its view made, or set up again when it was
    // made before; nothing for the shown tab once its view is made.
    void SelectTab(int nTab);
    // Tab nSubTab of the active tab's view when that is a tab container;
    // nothing for another view or a negative nSubTab.
    void SelectSubTab(int nSubTab);
    // The views of the shown group (only the selected one unless bAll)
    // read their state from their sections of the layout (bLoad) or write
    // it there.
    void ExchangeGroupViews(BOOL bLoad, BOOL bAll = TRUE);
    // A service's login or logout reaches every made view and the trade
    // bar's order page; a logout empties the tab entries.
    void OnServiceState(LPCTSTR lpszTSID, BOOL bLoggedIn, int nArg);
    // The bar over the tabs: made when the active service's layout has a
    // "TradeBar" section, gone when it has none.
    CTradeBar* GetTradeBar() { return &m_tradeBar; }
    // The trade kind the bar had when a group of kind 1 to 4 was left;
    // MUTVIEW_NO_TRADE_KIND before.
    int GetLastTradeKind() const { return m_nTradeKind; }
    // The bar's trade kind for group nGroup: MUTVIEW_NO_TRADE_KIND hides it.
    static int GroupTradeKind(int nGroup, int nLastKind);
    // pBar set up for the service with the bar layout handler its pane's
    // layout names and created on pParent, which owns it; FALSE without a
    // bar or trade manager, or when the bar shows no order page.
    static BOOL CreateTradeBar(LPCTSTR lpszTSID, CTradeBar* pBar, CWnd* pParent, int nBarMode, BOOL bQuote);
    CTabEntryList* GetTabEntries() { return &m_tabEntries; }
    BOOL IsBusy() const { return m_bBusy; }
    // While non-zero the account views start no query of their own when
    // the connection comes up.
    int GetAutoQueryBlock() const { return m_nAutoQueryBlock; }
    void SetAutoQueryBlock(int nBlock) { m_nAutoQueryBlock = nBlock; }
    // The result snapshots of its account views; emptied on a disconnect.
    CViewStateStore* GetViewStates() { return &m_viewStates; }
    void SetBusy(BOOL bBusy) { m_bBusy = bBusy; }
    // Handed to OnTabActivated of the view activated next, then forgotten.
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
    // The bar follows the active service's layout; a bar of another
    // service is made anew.
    void OnInitialUpdate() override;
    // The bar is destroyed and, when the active service's layout has a
    // "TradeBar" section, made again for that service at the shown group's
    // trade kind.
    void RecreateTradeBar();
    static BOOL IsPrintCommand(UINT nID);
    // The print commands go through the print dialog and job; the
    // workspace puts nothing of its own on paper.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    // The main window's own trade view: it registers as the main window's
    // trade view, makes its tabs' views its frame's active view, gives the
    // main window its bar and keeps the bucket orders. A view hosted
    // elsewhere answers FALSE and keeps to itself.
    virtual BOOL IsWorkspaceView() const { return TRUE; }
    // The active service's group document nGroup; empty without one.
    pugi::xml_node GroupDoc(int nGroup) const;
    // The bar stands over the tabs: the active service's layout has a
    // "TradeBar" section.
    virtual BOOL WantsTradeBar() const;
    // The bar made when it is wanted and has no window, destroyed when it
    // is not wanted.
    void UpdateTradeBar();
    // The bar on top at its own height, the tabs or the single view below.
    void Relayout();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The background in the colour set's colour 5, drawn off screen.
    void OnDraw(CDC* pDC) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // A group the main window opened: lParam's low word the tab, its high
    // word (signed) the sub-tab; 0 keeps the group's opening tab.
    afx_msg LRESULT OnGroupSelected(WPARAM wParam, LPARAM lParam);
    // The main window switched the group: the active tab's view is told,
    // after the group's views were made.
    afx_msg LRESULT OnGroupChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivateTab(WPARAM wParam, LPARAM lParam);
    // The bar's order: one to send goes to the main window, which sends it
    // through the trade panes; one to add goes to the shown tab's view.
    afx_msg LRESULT OnBarCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The selected tab's view is made, or set up again when it was; the
    // value left for it is handed to it either way.
    void ActivateCurrentTab();
    // View nTab of the shown group from its section; NULL, leaving the tab
    // empty, when its class is unknown, no account view or fails.
    CViewBase* CreateTabView(int nTab);
    pugi::xml_node ViewSection(int nGroup, int nTab) const;
    // One past the shown group's highest "View-n" section.
    int CountViews() const;
    int CountTabs() const;
    // The view writes its state into its section (bLoad FALSE) or reads it.
    void ExchangeTabView(int nTab, BOOL bLoad);
    void BuildTabs();
    // The strip's selection follows m_nTab.
    void SyncTabs();
    // The bar takes the group's trade kind and mode, or hides.
    void ApplyGroupTradeKind(int nGroup, BOOL bChanged);
    // The bar's mode for the group and the view in front.
    void ApplyBarMode(const CViewBase* pView);

    int m_nGroup = MUTVIEW_NO_GROUP;
    int m_nGroupID = 0;
    int m_nInitGroup = MUTVIEW_NO_GROUP;
    int m_nTab = 0;
    int m_nTradeKind = MUTVIEW_NO_TRADE_KIND;
    BOOL m_bSingleView = FALSE;
    CViewBase* m_pSingleView = nullptr;
    CTradeBar m_tradeBar;
    CXTPTabControl m_wndTab;
    CTabEntryList m_tabEntries;
    // The strip's own changes while it is rebuilt or synced are no clicks.
    BOOL m_bSyncingTabs = FALSE;
    BOOL m_bBusy = FALSE;
    int m_nAutoQueryBlock = 0;
    int m_nTabSwitchValue = 0;
    CViewStateStore m_viewStates;
    int m_nRememberedDocID = -1;
    int m_nRememberedTab = -1;
};
