// The content window of a page document that holds panes: one split window
// per page, of which only the current one shows, and a vertical page tab bar
// on its left. Pages other than the current one get their panes when they
// are first shown.
#pragma once

#include "pages/views/ChildViewWnd.h"
#include "pages/windows/PageSplitWndHost.h"
#include "pages/windows/PageSymbolRecord.h"

#include <memory>
#include <vector>

class CListID;
class CmuDoc;
class CPageLayout;
class CPaneLayout;
class CPageSet;
class CPageSplitWnd;
class CPaneFrame;
class CShortcutCodeMap;
class CSyncGroupDlg;
class CTabBarWnd;
class PageRuleMgr;

#define PAGEVIEW_TABBAR_ID 9301
#define PAGEVIEW_TABBAR_WIDTH 25
#define PAGEVIEW_SEPARATOR 3
#define PAGEVIEW_ROTATE_TIMER 6149
#define PANEFRAME_ROTATE_TIMER 6136
// A symbol list for the active pane (wParam: CListID*, lParam: LPCTSTR text).
#define WM_PANE_LIST 0x602
// The colour set changed: the panes and the tab bar take it anew.
#define WM_PAGE_COLORSET 0x604
// A symbol for the panes whose settings follow the trade bar (wParam:
// LPCTSTR; lParam 1 hands it on as this message, 0 as a plain symbol).
#define WM_PAGE_LINKED_SYMBOL 0x60D

class CPageViewWnd : public CChildViewWnd, public CPageSplitWndHost {
    DECLARE_DYNCREATE(CPageViewWnd)
public:
    CPageViewWnd();
    ~CPageViewWnd() override;

    // The page set the view shows: the document's unless one is set before
    // the window is created. The view does not own it.
    void SetPageSet(CPageSet* pPageSet) { m_pPageSet = pPageSet; }
    CPageSet* GetPageSet() const { return m_pPageSet; }
    CPageLayout* GetActivePageLayout() const;
    CPageSplitWnd* GetCurrentSplit() const { return GetSplit(m_nPage); }
    CPageSplitWnd* GetSplit(int nPage) const;
    int GetSplitCount() const { return static_cast<int>(m_SplitWnds.size()); }
    int GetSplitIndex(CWnd* pSplit) const;
    int GetCurrentPage() const { return m_nPage; }
    BOOL ArePanesCreated(int nPage) const;

    int GetPaneFrameCount() const;
    CPaneFrame* GetPaneFrame(int i) const;
    int GetPaneFrameIndex(CWnd* pFrame) const;
    CPaneFrame* GetActivePaneFrame() const { return m_pActiveFrame; }
    CWnd* GetActivePaneWnd() const;
    // The mode of the active pane's active tab; -1 without one.
    int GetActivePaneMode() const;
    std::shared_ptr<PageRuleMgr> GetRules() const { return m_pRules; }
    // Whether the page's rules mark the active pane frame's active tab as
    // one of the panes that take part in page-wide broadcasting ("Com" of
    // type 34); a symbol chosen there also goes to its sync group.
    BYTE QuerySyncFlag() const;
    CTabBarWnd* GetTabBar() const { return m_pTabBar.get(); }
    BOOL IsTracking() const;
    BOOL IsLocked() const;
    BOOL IsZoomed() const;

    BOOL ActivatePaneFrame(CWnd* pFrame);
    // A pane's context menu or short action has ended.
    void OnPaneMenuDone();
    void OnPaneFrameDestroyed(CWnd* pFrame);
    BOOL SetActivePane(int i, BOOL bQuiet);

    BOOL BuildPanes();
    // The panes of page nPage made and shown, the focus on its active pane;
    // after a page was added.
    BOOL BuildPageAt(int nPage);
    void SwitchPage(int nOld, int nNew);
    void ShowPagePanes(BOOL bShow);
    // Timer 6136 on the frames of the current page whose pane rotates its
    // tabs; every frame's stops with FALSE.
    void EnablePaneRotation(BOOL bEnable);
    // The active pane window's context menu at its upper-left corner.
    void OpenPaneMenu();
    void RecalcLayout(int cx, int cy);
    // TRUE when the name is refused: empty (message 59326), or in use by
    // another page (59325) or by a tab of the active pane.
    BOOL CheckTabName(const CString& strName, BOOL bPane);
    // The pages of a page or link file inserted after the current page, the
    // first of them shown; FALSE with the error set when the file does not
    // read, or when the user declines at the page limit.
    BOOL InsertPageFile(const CString& strPath);
    // Ends the open sync-group dialog with Cancel; the main window calls it.
    BOOL CloseSyncDialog();
    // The main window shown or hidden: a rotating page set steps only while
    // it is shown.
    void SetWindowsActive(BOOL bActive);
    // While the sync-group dialog runs.
    BOOL IsSyncAssigning() const { return m_bSyncAssign; }
    BOOL CanZoom() const;
    BOOL Zoom(BOOL bZoom);
    // The next page, the first after the last; also the rotation step.
    void ShowNextPage();
    CRect GetSplitRect() const;
    CRect GetTabBarRect() const { return m_rcTabBar; }
    // Pane rectangles, order and the active pane back into the page layout.
    void SaveLayout();

    // 0 unchanged, 1 saved without asking, 2 asked before saving; only ever
    // raised until the document is saved or opened. A page document's own
    // level rules, so that its saving and its rules for system pages decide
    // the title too.
    int GetModifiedLevel();
    void SetModifiedLevel(int nLevel);
    void RaiseModifiedLevel(int nLevel);
    // The page document of the view that holds the page; NULL outside one.
    CmuDoc* GetPageDocument();

    // While the sync-group assignment of command 6103 runs, the panes show
    // its cursor (pages/windows/PageViewSyncCursor.cpp): FALSE otherwise, or
    // when the colour style's cursor does not load.
    void SetSyncAssign(BOOL bAssign) { m_bSyncAssign = bAssign; }
    BOOL GetSyncAssignCursor(HCURSOR* pCursor);

    // The symbol for every page when the page set shares one; with a list,
    // the list goes before it.
    void ApplyPageSymbol(BOOL bWithList, CListID* pID, const CString& strSymbol);
    // The panes of sync group nSyncID on page nPage, but pSender.
    void SendSymbolToSyncGroup(CPageSplitWnd* pSplit, int nPage, CWnd* pSender, int nSyncID, LPCTSTR pszSymbol);
    // The list to the active panes of sync group nSyncID on the shown page,
    // but pSender.
    void BroadcastListID(CWnd* pSender, int nSyncID, CListID* pID);
    // A symbol a pane picked (pages/windows/PageViewBroadcast.cpp): a quote table's
    // goes to the page rules first; the main window records it, then it goes
    // to the main window's view alone, or to the active pane and the panes of
    // its sync group on the shown page: every tab of a MultiSync frame, the
    // active tab of the others.
    void BroadcastSymbol(const CPageSymbolRecord& record);
    // A pane's list for the main window's linked list windows.
    void PassListToMainWindow(int nKind, CListID* pID);
    // The other tabs of a MultiSync active frame take its active tab's symbol.
    void SyncActiveFrame();
    // A pane's new list goes on to the main window as a link request.
    void PostListLink(CListID* pID);
    // Restoring the system page (6121) is offered only on a system page.
    void FilterPaneMenu(CMenu* pMenu);
    // A pane's sort request, "SortColumn...-IDs:list": the sort goes with
    // the list as a symbol list for the page.
    void ApplySortColumn(const CString& strText);
    // TRUE when the main window opened another page for the symbol.
    BOOL OpenMappedPage(const CString& strSymbol, const CString& strExtra);
    // A pane's step to another symbol of its list ("type,name"): TRUE when
    // the page's map opened another page for it, and the pane goes no further.
    BOOL HandleListStep(const CString& strSymbol, const CString& strList);
    // A symbol from the main window's entry: the page takes it when its map
    // opens another page for it.
    BOOL OpenSymbolLink(const CString& strID);
    // Typed text for the active pane before it is read as a symbol: *pn set
    // when the pane took it, as typed when TRUE comes back; TRUE without an
    // active pane.
    BOOL QueryPaneText(CString* pText, int* pn);
    // Whether the active pane takes a typed symbol: asked of the pane with
    // bAsk, else any active pane does.
    BOOL PaneAcceptsSymbol(CString* pText, BOOL bAsk);

    // The parameters an address carries to the page: "PageTab,n", "PaneTab,n"
    // and, last, ";PG," with a symbol; what is left of the query goes to the
    // pane items. Numbers past the end are ignored.
    void ApplyAddressParams(CString& strQuery);

    virtual BOOL PostMainCommand(UINT nID);
    // The current split window changed its panes (MUUI_LAYOUT_...).
    void OnSplitLayoutChanged(int nKind) override;
    CPageSet* GetSplitPageSet() const override { return m_pPageSet; }
    // The split windows' other notifications mean nothing to the view.
    void OnSplitNotify(int, int, int) override {}
    virtual void DrawSeparator(CDC* pDC);

    // Printing (pages/windows/PageViewPrint.cpp): kind 3 the active pane,
    // any other the whole page, the active pane alone while zoomed. nMode 1
    // or 2 (the paper's orientation) centres the print below a top margin.
    void Print(CDC* pDC, int nKind, int nMode, CPrintInfo* pInfo) override;
    // A print of the active pane takes as many pages as its pane lays its
    // table out over, in the frame's own units.
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void PrintPage(CDC* pDC, int nMode, int nPage, int nPages);
    void PrintActivePane(CDC* pDC, int nMode, int nPage, int nPages, BOOL bPreview);
    // The main window's title and "page n of m"; the date and time.
    void PrintHeader(CDC* pDC, CRect rc, int nPage, int nPages);
    void PrintFooter(CDC* pDC, CRect rc);
    // The footer's time: hours counted 0 to 11, no AM or PM.
    static CString FooterText(const SYSTEMTIME& time);
    // Before a split: where the active pane is, so that a new pane inside it
    // becomes active afterwards.
    void RememberActiveFrameRect();

    void InitialUpdate() override;
    BOOL GetActiveSymbolID(CString* pID) override;
    BOOL BroadcastToPanes(int) override { return TRUE; }
    // The active pane window's; FALSE without one.
    BOOL HandleKey(UINT nVirtKey) override;
    BOOL GetActiveSymbolText(CString* pText) override;
    // Every pane frame's active pane window is told.
    void OnShowView(BOOL bShow) override;
    // The active pane's drawing tool leaves its mode.
    void CancelToolMode();
    // Typed shortcut codes "*21" to "*34" switch the active pane's mode.
    BOOL ExecuteCommandText(CString* pText) override;
    BOOL OnDocumentClose() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands go to the active pane frame first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The member list of an index symbol (its extended attribute 10); empty
    // for any other symbol.
    virtual CString GetComponentList(const CString& strSymbol) const;
    // The kinds of symbol the document's page is for, as the symbol page map
    // keys them; none for a page that is no symbol's.
    virtual void GetPageKinds(CStringArray& kinds) const;
    // A symbol's kind in those keys; empty when it cannot be told.
    virtual CString GetSymbolKind(const CString& strSymbol) const;
    // Every symbol the quote side lists, in its order.
    virtual void GetListedSymbols(CStringArray& symbols) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnPageSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkedSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPageTabSelected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUndoDrag();
    afx_msg void OnUpdateUndoDrag(CCmdUI* pCmdUI);
    afx_msg void OnAssignSyncGroups();
    afx_msg void OnUpdateAssignSyncGroups(CCmdUI* pCmdUI);
    afx_msg void OnLeaveSyncGroup();
    afx_msg void OnUpdateLeaveSyncGroup(CCmdUI* pCmdUI);
    afx_msg void OnMergePane();
    afx_msg void OnUpdateMergePane(CCmdUI* pCmdUI);
    afx_msg void OnSplitPane(UINT nID);
    afx_msg void OnUpdateSplitPane(CCmdUI* pCmdUI);
    afx_msg void OnLockPage();
    afx_msg void OnUpdateLockPage(CCmdUI* pCmdUI);
    afx_msg void OnRestoreSystemPage();
    afx_msg void OnNewPage();
    afx_msg void OnUpdateNewPage(CCmdUI* pCmdUI);
    afx_msg void OnInsertPageFile();
    afx_msg void OnDeletePage();
    afx_msg void OnRenamePage();
    afx_msg void OnUpdateRenamePage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeletePage(CCmdUI* pCmdUI);
    afx_msg void OnShowPageTabs();
    afx_msg void OnUpdateShowPageTabs(CCmdUI* pCmdUI);
    afx_msg void OnPageSymbolSwitch();
    afx_msg void OnUpdatePageSymbolSwitch(CCmdUI* pCmdUI);
    afx_msg void OnNextPage();
    afx_msg void OnZoomPane();
    afx_msg void OnUpdateZoomPane(CCmdUI* pCmdUI);
    afx_msg void OnUpdateInSyncGroup(CCmdUI* pCmdUI);
    afx_msg void OnUpdateWhileZoomed(CCmdUI* pCmdUI);
    // Locked or system pages.
    afx_msg void OnUpdateFixedPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlwaysOn(CCmdUI* pCmdUI);
    afx_msg void OnCopyPane();
    afx_msg void OnUpdateCopyPane(CCmdUI* pCmdUI);
    afx_msg void OnPastePane(UINT nID);
    afx_msg void OnUpdatePastePane(CCmdUI* pCmdUI);
    afx_msg void OnToggleSyncMarks();
    afx_msg void OnUpdateToggleSyncMarks(CCmdUI* pCmdUI);
    afx_msg void OnOrderPages();
    afx_msg void OnUpdateOrderPages(CCmdUI* pCmdUI);
    afx_msg void OnRotationSettings();
    afx_msg void OnUpdateRotationSettings(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The panes of page nPage made from its layout; FALSE when they cannot be.
    BOOL CreatePagePanes(int nPage);
    // Every frame of the current page shows its entry's active tab and the
    // symbol the entry kept while the page had no panes.
    void PreparePaneFrames();
    void CyclePane(BOOL bBackward);
    // A character the active pane keeps from the symbol box: one it wants.
    BOOL ActivePaneTakesChar(MSG* pMsg);
    // Entries whose pane went in a merge leave the layout.
    void RemoveStalePanes();
    // A sync group with a single pane left is no group.
    void ResetOrphanedSyncGroups();
    void UpdateFrameTitle();
    // The split window of a page about to be added, at index nPage.
    CPageSplitWnd* CreateSplitAt(int nPage);
    void ApplyLayoutZoom();
    // The document view's size posted to it, so that it lays the view out.
    void PostViewSize();
    BOOL IsSystemPage() const;
    BOOL IsRotating() const;
    // The query handed to the panes of page nPage; the panes that are not
    // built yet keep its symbol for their first show.
    void ApplyQueryToPage(int nPage, const CString& strQuery);
    // A symbol of no kind told fits every page.
    BOOL IsOfPageKind(const CStringArray& kinds, const CString& strSymbol) const;
    // The first listed symbol of the kinds; empty for none.
    CString GetFirstSymbolOfKind(const CStringArray& kinds) const;
    // The symbol the active pane of the active page keeps in its settings.
    CString GetOwnPageSymbol() const;
    BOOL IsPageDocument() const;
    // The pasted pane in the active pane's place as the choice (0 to 3)
    // says; FALSE when nothing was pasted.
    BOOL PlacePastedPane(CPaneLayout* pTarget, CPaneLayout* pPasted, int nChoice);
    // The current page's panes made anew from its layout.
    void RebuildCurrentPage();
    // The active frame follows the pasted items in place; FALSE when the
    // page has to be built again.
    BOOL ShowPastedTabs(CPaneLayout* pTarget, int nChoice);
    // Every tab of a MultiSync pane takes the pasted list, then the symbol;
    // the first tab without settings, or no list, ends it.
    void SyncPastedTabs(CListID* pID, const CString* pSymbol);

    CPageSet* m_pPageSet = NULL;
    std::vector<CPageSplitWnd*> m_SplitWnds;
    // Only for a print job or a preview (nPages not 0).
    void PrintHeaderFooter(CDC* pDC, int cx, int cy, int nPage, int nPages);
    CPaneFrame* m_pActiveFrame = NULL;
    CRect m_rcActiveFrame;
    CRect m_rcTabBar;
    std::shared_ptr<CTabBarWnd> m_pTabBar;
    int m_nPage = 0;
    std::shared_ptr<PageRuleMgr> m_pRules;
    std::unique_ptr<CShortcutCodeMap> m_pShortcutMap;
    int m_nModifiedLevel = 0;
    BOOL m_bSyncAssign = FALSE;
    CSyncGroupDlg* m_pSyncDlg = NULL;
};
