// A main window of the terminal: the MDI frame whose children are the page
// workspaces, with its own command bars, status bar, colour set and registry
// settings, identified by its frame index.
#pragma once

#include "base/AppRegConfig.h"
#include "base/MainWindow.h"
#include "frame/MainStatusBar.h"
#include "html/WarningIndicator.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "tools/TextPane.h"
#include "pages/windows/MenuCmdPool.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class CAlertTextPane;
class CMatchReportBarHost;
class CNewsBarHost;
class CNewsMessageBar;
class CNoticeBar;
class CMatchReportBarData;
class CAutoPlayItem;
class CStockAttr;
class CColorSet;
class CFrameService;
class CListID;
class CKWPane;
class CKWPaneManager;
class CRestorePagesDlg;
class CMenuItemDef;
class CmuDoc;
class CmuView;
class CMUToolBar;
class CMutView;
class CStockKey;
struct QuoteToTrade;
class COrder;
class CPageDocTemplate;
class CRecentPageList;
class CShortcutCodeMap;
class CToolMgr;
class CTradePane;
class CTradePaneManager;
class CTradeReportPane;
class CTradeReportModeData;
class CXTPDockingPane;
class ISSFile;

// The window class of main windows; its 4 extra bytes hold the frame index.
#define ZUL_MAINWND_CLASS "ZULMainWnd"

// What the title of a main window is made of.
struct FRAMETITLESTATE {
    CString strTitle;
    CString strVersion;
    BOOL bInitDone = TRUE;
    int nLoginState = 0;
    BOOL bSimulatedTrade = FALSE;
    int nChildCount = 0;
    int nActiveTabKind = 1;
    CString strTradeViewTitle;
    BOOL bHasTradeMgr = FALSE;
    int nTradeState = 0;
    int nMsgState = 0;
};

class CMainFrame : public CXTPMDIFrameWnd, public IMainWindow {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;
    CFrameWnd* GetFrameWnd() override { return this; }

    // The frame manager's steps for a new window: the index and its registry
    // key, the window, then its start-up (children, bars, settings, place).
    BOOL CreateMain(int nIndex, LPCTSTR lpszTitle, CWnd* pPlaceLike = NULL);
    void SetWindowIndex(int nIndex);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
        CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    // nMode 0 the first start, 1 a further window (2 and 3 too); pPlaceLike
    // lends its rectangle.
    void ShowAtStartUp(int nMode, CWnd* pPlaceLike);
    // What the first frame does not show, made once it is on screen unless
    // asked for before: the two bottom bars, hidden, the symbol table and the
    // notification icon.
    void MakeAfterFirstFrame();
    void TakeFirstFrameStep();
    // The saved bars (the group bar hidden), the status bar's state and the
    // window's settings, as a page workspace shows them.
    void LoadPageBarLayout();
    // Step 2 of the deferred steps, after the version type changed.
    void RestorePageLayout();
    // Step 0: the trade login's notice on the notice bar.
    void ShowLoginNotice();

    // Nothing while disabled. TRUE: the bars' update pass over the window and
    // its descendants (the idle loop is held by a modal dialog); FALSE: the
    // drawing tools' and the status bar's idle work.
    void IdleStep(BOOL bUpdateUI);
    BOOL OpenAddress(LPCTSTR lpszAddress);
    CString GetLastAddress() const { return m_strLastAddress; }

    CColorSet* GetColorSet() const override { return m_pColorSet; }
    void SetColorSet(CColorSet* pColorSet) { m_pColorSet = pColorSet; }
    // The user folder changed: the colours the user's parameters give.
    void ReloadUserSettings();
    // The page this window maps the symbol to (the configuration's symbol
    // page map), expanded for the symbol; FALSE when it maps none.
    BOOL GetSymbolMapPage(const CString& strSymbolText, CString& strUrl) override;
    // The symbol page map's key of a symbol (its exchange, type and sub-type);
    // empty for a symbol the hub does not know; FALSE when the login server
    // cannot name the exchange.
    static BOOL GetSymbolMapKey(const CString& strSymbol, CString& strKey);
    BOOL IsBorderlessFullScreen() const override { return m_nDispMode == 2; }
    // Pane frames of a sync group draw its colour around them.
    BOOL IsShowSync() const override { return m_bShowSync; }
    // Pane frames show their sync-group marks while it is set.
    void SetSyncMarks(BOOL bShow) override { m_bShowSync = bShow; }
    BOOL IsLoggedOut() const { return m_bLoggedOut; }
    // A trade service logged out since the last conversion was handed over:
    // the next one tells the user, once.
    BOOL TakePendingNotice()
    {
        const BOOL bPending = m_nPendingNotice != 0;
        m_nPendingNotice = 0;
        return bPending;
    }
    BOOL IsFullScreen() const { return m_nDispMode == 1; }
    int GetDispMode() const { return m_nDispMode; }
    // 0 normal; 1 full screen with its own tool bar; 2 full screen without
    // page borders. The placement of mode 0 comes back on leaving.
    void SetDispMode(int nMode);
    int GetIndex() const override { return m_nFrameIndex; }

    // The registry store of the window and the section its settings go to:
    // "<user ID>-Setting" when a user is known and settings are kept per
    // account, else "Setting".
    CAppRegConfig* GetConfig() { return &m_config; }
    CString GetSettingSection() const;

    // NULL until the window has made its status bar.
    CMainStatusBar* GetStatusBar() override;
    // The child id of the active page frame, -1 while no child frame is active.
    int GetActiveChildID() const override;
    // Set by a child frame as it becomes the active one.
    void SetActiveChildID(int nID) override { m_nActiveChildID = nID; }
    int GetPrevChildID() const override { return m_nPrevChildID; }
    // The address and title of the active page; FALSE with the reason in
    // strError when it has none that can be recorded.
    BOOL GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError);
    // The home page of slot nSlot of the menu's home list; both empty without one.
    void GetDefaultHomePage(int nSlot, CString& strAddress, CString& strTitle);
    // Item nIndex of map 1700 of the configuration, item 0 past its end.
    void GetModuleEntry1700(int nIndex, CString& strUrl, CString& strName);
    // The query server's account, for this run only: never stored.
    void SetQueryAccount(const CString& strUser, const CString& strPassword) override;
    void GetQueryAccount(CString& strUser, CString& strPassword) const override;
    // Whether the query server took this window's query account; every
    // report page of the window shares it.
    BOOL IsQueryLoggedIn() const override;
    void SetQueryLoggedIn(BOOL bLoggedIn) override;
    // Forgets the query login and tells the windows (WM_ZUL_QUERYLOGINENDED)
    // to let go of what they hold of it.
    void EndQueryLogin();
    // The query login belongs to the trade user who made it: after a trade
    // login or log-out it ends unless a logged-in trade service still
    // announces its account.
    void OnQueryOwnerState();
    // Whether the open-interest reports show the futures account's finance
    // figures: TRUE unless the user's "ShowFutureFin" value is another than 1.
    BOOL IsShowFutureFin() const override { return m_bShowFutureFin; }
    // The sales-menu kind the report windows choose their kinds and
    // captions by: 2 before the first login; after one, 0 without the
    // user's "SalesMenu" value, 1 for "ZORE", 2 for any other value.
    int GetSalesMenuType() const override { return m_nSalesMenuType; }
    // Takes the kind from the logged-in user's "SalesMenu" value, and the
    // futures-finance flag from "ShowFutureFin".
    void LoadSalesMenuType();
    // The trade report pane's settings, its dialog made for them when its
    // pane has not shown yet; NULL before the trade panes are made.
    CTradeReportModeData* GetTradeReportData();
    // The service's order pane (the active one for an empty id) shows its
    // trade bar, made now.
    void ActivateServicePane(LPCSTR pszTSID);
    // The active service's order pane takes the bar mode the trade settings
    // ask for and the trade view makes its bar again.
    void ChangeTradeBarOfService();
    CmuDoc* GetActivePageDocument() override;
    // The active page document is a layout page locked against editing.
    BOOL IsActivePageLocked();
    CmuView* GetActivePageView() override;
    CPageDocTemplate* GetPageTemplate() const { return m_pPageTemplate.get(); }

    // The child workspaces.
    CMDIChildWnd* FindChildFrame(int nChildID) const override;
    BOOL HasChildFrame(int nChildID) const { return FindChildFrame(nChildID) != NULL; }
    void AddChildFrame(CMDIChildWnd* pChild) override;
    BOOL RemoveChildFrame(CMDIChildWnd* pChild) override;
    int GetChildFrameCount() const { return static_cast<int>(m_arrChildFrames.size()); }
    // 1 an ordinary page tab, 2 the trade module (child 1), 3 a trade
    // workspace (children 3 to 5); 0 for a negative ID.
    int GetTabKindByID(int nChildID) const;
    BOOL ActivateChild(int nID, BOOL bRedrawAll, BOOL bNoFlicker) override;
    // The colour set a workspace of the tab kind draws with: the trade module's
    // scheme over the user's set, the user's set elsewhere.
    void SelectColorsForKind(int nTabKind);
    void SwitchChildWorkspace(int nID, BOOL bRedrawAll, BOOL bNoFlicker);
    BOOL OpenChildHome(int nID, BOOL bUsePending);
    BOOL OpenMenuHome(int nID);
    CString GetChildHomeUrl(int nID) override;
    void EnsureActiveChildPage(BOOL bUsePending);
    BOOL IsInActiveChildFrame(CWnd* pWnd) override;
    // Entering or leaving the trade workspace around a switch to nChildID;
    // TRUE when it switched there itself.
    BOOL SwitchToChild(int nChildID, int nArg1, int nArg2);
    // The bars the workspace kind of nNewChildID shows.
    void SwitchWorkspaceLayout(int nNewChildID, BOOL bRecalc);
    // The kind the bars follow: 4 to 6 for a compact workspace's tab, else
    // the window's own kind of the child.
    int GetLayoutKind(int nChildID) const;
    void RefreshBarSymbolLists();
    // Every list control of the page bars reads its groups and lists anew.
    void ReloadBarSymbolLists();
    // Each bar's list chooser offers the lists of pane mode nMode and shows
    // pList among them (nothing chosen for NULL or a list it does not offer).
    void ShowListInBars(int nMode, const CListID* pList) override;

    // Page opening and the fixed children (1 and 3 to 5 beside the pages).
    // OpenUrl: TRUE when a command was recognised or a page opened; an
    // address for the outside browser gives FALSE.
    BOOL OpenUrl(const CString& strUrl, int nFlags) override;
    // "command://" anywhere in the text; *pnCommand the command to post, or 0.
    BOOL ParseCommandUrl(const CString& strUrl, int* pnCommand);
    // The command a "command://" address names, with no side effect; FALSE
    // for another address or a name the configuration lacks.
    BOOL GetUrlCommand(const CString& strUrl, int* pnCommand) const;
    BOOL OpenInOutsideBrowser(const CString& strUrl);
    // nFlags & 2: no message on failure.
    CDocument* OpenPage(LPCTSTR lpszUrl, int nFlags) override;
    CDocument* OpenPageDocument(LPCTSTR lpszUrl, int nFlags);
    // A new page on the layout named (a file, or the system store's); "Blank"
    // is the default layout.
    CDocument* OpenPageWithLayout(LPCTSTR lpszName, BOOL bFromStore);
    // The active page goes into its address history when the history does
    // not show it yet.
    void RecordActivePage();
    // Both buffers MAX_PATH bytes; the path is cut at a whole character.
    static BOOL ResolvePagePath(LPSTR pszOut, LPCSTR pszIn);
    void ShowPageError(UINT nIDMessage, LPCTSTR lpszUrl) override;
    BOOL RunStrategyStore();
    // The query of a "command://" address ("?" and the plug-in id) starts
    // its plug-in; FALSE for an empty query, TRUE otherwise.
    BOOL LaunchPlugin(const CString& strQuery, BOOL bShow);
    // The library strFile of the program's own Plugin folder, loaded once
    // and started; a second start shows it again when it is ready. Failures
    // end quietly: always TRUE.
    BOOL LoadPlugin(const CString& strFile, BOOL bShow);
    // The window's service to plug-ins, made as the window is created and
    // gone with it.
    void CreateFrameService();
    void DeleteFrameService();
    // ";PG," and the active page's symbol after the address's "?".
    BOOL AppendPageParam(CString& strUrl);
    // -1: every child.
    void SetChildClientEdge(int nChildID, BOOL bEdge);
    BOOL ShowFixedChildTab(BOOL bShow, int nChildID);
    BOOL OpenPageInChild(int nChildID, LPCTSTR lpszUrl, int nFlags);
    BOOL IsFixedChildAvailable(int nChildID);
    BOOL CreateFixedChild(int nChildID);
    BOOL RebuildFixedChild(int nChildID);
    BOOL OpenFixedChildPage(int nChildID);
    BOOL GetTradeModuleUrl(int nTradeType, CString& strUrl) override;
    // The trade module of the configuration: 1500, or 1505 while the user
    // must still change the password.
    static int GetTradeMenuID();

    // Window settings and bar state.
    void LoadBarState();
    void SaveBarState();
    void SetDefaultBarLayout();
    void ApplyBarLayout();
    // The menu bar shows exactly while bar slot 11 is hidden.
    void UpdateMenuBarVisibility();
    void ShowSimpleVersionBars();
    void LoadSettings();
    // The system parameters changed: faces, accelerators, the mini-mode hot
    // keys and the window's settings are read again and the windows told.
    void ApplySystemParams();
    void SaveSettings();
    void SaveLastUrls();
    void SaveDispMode();
    void RestoreDispMode();
    BOOL IsStatusBarShown() const { return m_bStatusBarShown; }
    // The login server's or the quote feed's state on the status bar; a
    // state of a trade service other than the active one is not shown.
    void UpdateConnectionStatus(int nState, LPCTSTR pszService);
    // Title then address of each saved page with an address.
    BOOL ReadLastPages(CStringArray& arrPairs);
    // Asks for the saved pages (6013), which come back once the login is
    // done; with "UseLastPage" off nothing comes back.
    void RequestLastPages();
    // Login-server notification 20.
    void OnAppInitDone();
    CRestorePagesDlg* GetLastPagesDlg() const { return m_pLastPagesDlg.get(); }
    int GetUserColorSet() const { return m_nColorSet; }
    int GetMatchColorSet() const override { return m_nMatchColorSet; }
    void SetMatchColorSet(int nSet) { m_nMatchColorSet = nSet; }
    // Whether the report pages show their tick windows ("ShowTickPane").
    BOOL IsTickPaneShown() const override { return m_bShowTickPane; }
    void SetTickPaneShown(BOOL bShow) override { m_bShowTickPane = bShow; }
    // The match report's data kind ("MatchPage").
    int GetMatchPage() const override { return m_nMatchPage; }
    void SetMatchPage(int nPage) override { m_nMatchPage = nPage; }
    int GetFXOIPage() const override { return m_nFXOIPage; }
    void SetFXOIPage(int nPage) override { m_nFXOIPage = nPage; }
    // Child index to "title;address" of a page still to open there.
    std::map<int, CString>& GetPendingPages() { return m_mapPendingPages; }

    // The title text of the window from its parts.
    static CString BuildFrameTitle(const FRAMETITLESTATE& state);
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // While the login side is offline only these run, and only these are
    // offered enabled.
    static BOOL IsOfflineCommand(UINT nID);
    static BOOL IsEnabledOffline(UINT nID);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The tooltip kept for a module or favourites menu item; else the string's.
    BOOL GetMessageString(UINT nID, CString& rMessage) const override;
    CMenuCmdPool* GetModuleMenuPool() { return &m_cmdRangeMenu; }
    // The message pane of the status bar shows the text.
    void SetStatusText(const CString& str);
    // The login server reports a login; FALSE without a quote data hub.
    BOOL IsLoggedIn() const;
    CMenuCmdPool* GetFavoritesPool() { return &m_cmdRangeFiles; }

    // A dialog run while mini mode is active, so that it can be cancelled
    // from outside; 0 for no dialog.
    INT_PTR RunModalInMiniMode(CDialog* pDlg);
    void CancelModalDialog();
    // The frame manager shows (TRUE) or hides the window: the news popup,
    // a dialog of mini mode and the page's timed steps follow.
    void SetWindowsActive(BOOL bActive);
    // Before the window hides: the page view's open dialog is cancelled.
    void EndPageViewDialog();

    // NULL while the window has no warning mark.
    CWarningIndicator* GetWarningIndicator() override;
    // The trade panes' manager, NULL until the trade workspace gives the
    // window one; the window owns it from then on.
    CTradePaneManager* GetTradePaneManager() const override { return m_pTradePaneManager.get(); }
    // Takes the order and deletes it on every path; TRUE when a trade bar or the
    // order pane took it.
    BOOL LoadOrderIntoTradeBar(COrder* pOrder);
    // The login server's record of a trade service's login or logout: its
    // service id, then at byte 32 its logged-in flag.
    void OnTradeServiceLogin(const BYTE* pRecord);
    // The frame manager's order window takes a copy of the order; TRUE.
    BOOL ForwardOrderToFrameMgr(COrder* pOrder) override;
    void SetTradePaneManager(CTradePaneManager* pManager);

    // The trade side: the trade panes' bar properties (nBar 0 the order
    // panes, 1 the report pane, 2 its trade mode), the trade view and its
    // group bar (1013), and the trade command texts ("Q:TSID:type:sub:text:flags").
    BOOL SaveTradeBarProp(int nBar, BOOL bVisible, int nDirection) override;
    void LoadTradeBarProp(int nBar, int* pbVisible, int* pnDirection) override;
    BOOL SaveTradeAppProperty(const CString& strProperty) override;
    void LoadTradeAppProperty(CString& strProperty) override;
    // A new trade pane manager installed on the window in place of the old.
    BOOL CreateTradePaneManager();
    void DestroyTradePanes();
    CMutView* GetTradeView() const override { return m_pTradeView; }
    void SetTradeView(CMutView* pView) override { m_pTradeView = pView; }
    BOOL BuildGroupViewBar() override;
    BOOL UpdateGroupViewButtons();
    BOOL ShowGroupButtons(DWORD dwServiceType);
    // -1 when no group button shows.
    int GetFirstVisibleGroup();
    void RedrawGroupViewBar();
    // The Office 2007 colour variant (0 to 5) of a ribbon or Office 2007
    // paint manager; FALSE for another variant or paint manager.
    BOOL ApplyColorBase(UINT nColorBase);
    // The group bar's icons in their three states, from the language pack.
    BOOL LoadGroupBarIcons();
    BOOL SelectGroupDoc(int nGroup, int nTab, LPCSTR pszSubTab);
    BOOL SelectGroupDocView(int nGroup, int nViewKind);
    void ExecuteTradeCommand(LPCSTR pszCommand);
    // A clicked quote field goes into the active order pane while the feed is up.
    BOOL SendFieldToTradePane(CStockKey* pKey, int nField, BOOL bSetSymbol, int nArg);
    // The orders of q become the window's once posted to the multi-order view.
    BOOL SendQuoteToTradeView(QuoteToTrade q);
    // A symbol typed into the symbol box goes to the order pane when the
    // trade setting's price-to-order switch is on.
    BOOL PriceToOrder(CString strSymbol, BOOL bSecond);
    // The helpers the window makes as it is created; NULL before.
    CRecentPageList* GetRecentPages() const override { return m_pRecentPages.get(); }
    CToolMgr* GetToolMgr() const override { return m_pToolMgr.get(); }
    CShortcutCodeMap* GetStarCodes() const { return m_pStarCodes.get(); }
    CFrameService* GetFrameService() const { return m_pFrameService.get(); }

    // The dock bars below the page area (frame/MainFrameDockBars.cpp). The
    // two docked at the bottom are made, hidden, with the window; the others
    // are not on the first screen and are made, hidden, the first time they
    // are asked for. NULL when a bar cannot be made or the window is going.
    CTextPane* GetInspectPane();
    CAlertTextPane* GetAlertInspector();
    CNewsMessageBar* GetNewsPopup();
    CNoticeBar* GetNoticeBar();
    CNewsBarHost* GetNewsBar();
    CMatchReportBarHost* GetMatchReportBar();
    void ShowBar(CControlBar* pBar, BOOL bShow) override;
    void HideNewsPopup();
    void HideInspectBar();
    // The inspector's pane leaves tool 13 before the bar goes; nArg tells
    // who asks (0 a pane change, 1 the tool or pane going) and hides alike.
    void HideInspectFrame(int nArg) override;
    void HideAlertInspector();
    BOOL IsBottomNewsBarOn() const override { return m_bShowBottomNewsBar; }
    BOOL IsMatchReportBarOn() const override { return m_bShowMatchReportBar; }
    // The match report bar's settings, read from the window's registry
    // section when first asked for after a login.
    CMatchReportBarData* GetMatchReportBarData() override;
    // The bar laid out and given the settings again, its host sized to its rows.
    void SetupMatchReportBar();

    // The hidden HTML control and the pool lent to the pages' HTML views.
    CMUHtmlCtrl* GetHtmlCtrl();
    virtual BOOL CreateHtmlCtrls();
    void DestroyHtmlCtrls();
    int GetHtmlCtrlCount() const { return static_cast<int>(m_arrHtmlCtrls.size()); }
    // The control at the index of the active child ID; NULL without one.
    CMUHtmlCtrl* GetActiveHtmlCtrl() override;
    // The window is closing: a lent control no longer comes back to it.
    BOOL IsClosing() const override { return m_bClosing; }

    // The navigator/help pane (6704) and its manager.
    CKWPaneManager* GetPaneManager() const { return m_pPaneManager.get(); }
    CXTPDockingPane* FindPane(int nID) const;
    // Neither closed nor hidden; in an auto-hide panel only while slid out.
    BOOL IsPaneShown(int nID) const;
    // The pane loads or saves its state in the window's store (its panel's
    // once the panel is made).
    BOOL ExchangePaneState(int nID, BOOL bLoad);
    void TogglePane(int nID, BOOL bDock);

    // The command bars: the menu bar, the tool bars by slot and the user's two.
    BOOL CreateFrameBars();
    BOOL CreateCommandBars();
    BOOL CreateMenuBar();
    BOOL CreateToolBars();
    BOOL RefreshUserToolBar(int nBar, BOOL bApplyButtons);
    void ReloadAccelerators();
    // The tool bar of slot nSlot (0 to 13); NULL while it does not exist.
    CMUToolBar* GetToolBarAt(int nSlot) const;
    // A user tool bar's buttons (0 a separator) and its text style.
    struct CUserBar {
        CUIntArray arrButtons;
        int nTextStyle = 0;
    };
    CUserBar& GetUserBar(int nBar) { return m_userBar[nBar]; }
    void LoadUserBars();
    void SaveUserBars();
    CString GetUserBarSection(int nBar) const;

    // The menus built at run time (frame/MainFrameMenus.cpp): the nine main
    // menus from the configuration's top menus, group, news and favourites
    // menus, each item numbered from a pool that keeps its address, caption
    // and tooltip.
    BOOL InitMenuPools();
    BOOL BuildMainMenus();
    // The compact layouts' menus, set n for layout kind 4 + n; FALSE when
    // the configuration has no such sets.
    BOOL BuildModeMenus();
    // The menu array of a compact layout's set; NULL out of range.
    CMenu* GetModeMenus(int nSet) { return nSet >= 0 && nSet < 3 ? m_menuMode[nSet] : NULL; }
    BOOL BuildMenu(CMenuCmdPool* pPool, const CMenuItemDef* pNode, CMenu* pMenu);
    BOOL BuildGroupMenu(CMenuCmdPool* pPool, CMenu* pMenu, int nType, const CString& strGroupID, const CString& strPattern);
    BOOL BuildNewsMenu(CMenuCmdPool* pPool, CMenu* pMenu, const CString& strPattern);
    // dwItemData (DWORD)-1 leaves the item's data alone.
    void AppendMenuCommand(CMenuCmdPool* pPool, CMenu* pMenu, const CString& strAddress, const CString& strCaption,
        const CString& strTooltip, DWORD dwItemData);
    void RebuildMenus();
    void BindMenuPopups(CXTPCommandBar* pBar, int nFirst, int nLast);
    void AddMenuGroupKey(int nType, const CString& strGroupID);
    BOOL IsMenuGroup(int nType, const CString& strGroupID) const;
    // Once until the menu bar is made again or the favourites folder changes.
    void BuildFavoritesMenu(CMenu* pMenu);
    // The identities of the active trade service, each with its login state.
    void BuildIdentityMenu(CMenu* pMenu);
    BOOL IsNewsMenuItem(UINT nID);
    // Any thread: the favourites menu is built again when next opened.
    void OnFolderChanged() { m_bLayoutMenuBuilt = FALSE; }
    CMenu* GetMainMenu(int nIndex) { return nIndex >= 0 && nIndex < 9 ? &m_menuMain[nIndex] : NULL; }
    CMenuCmdPool* GetSymbolPopupPool() { return &m_cmdRangeMenu2; }
    // The symbol menu (frame/MainFrameSymbolMenu.cpp), owned by the caller:
    // NULL when the hub does not know the stock or the configuration has no
    // menu for its type.
    CMenu* CreateSymbolPopupMenu(CStockAttr* pAttr) override;
    CMenu* BuildSymbolPopupMenu(int nSymbolType, int nSubType, LPCTSTR pszSymbol) override;
    // The data kinds the login grants a symbol type and sub type
    // (frame/MainFrameSymbolAuthority.cpp); the type's first entry when no
    // sub type matches. 0 and empty when the login names none.
    int GetSymbolAuthority(int nType, int nSubType, CString& str) override;
    // The same look-up in a table "type,subtype:kinds;...".
    static BOOL FindSymbolAuthority(const CString& strTable, int nType, int nSubType, CString& str);
    // The symbol the last symbol menu was built for.
    const CString& GetPopupSymbolText() const { return m_strPopupSymbolText; }
    // The text the symbol commands act on.
    void SetCommandText(LPCTSTR psz) override { m_strSymbolCmd = psz; }
    // The symbol the next symbol-menu command acts on: the same text.
    void SetMenuSymbol(LPCTSTR pszSymbol) override { SetCommandText(pszSymbol); }

    // What the pages hand the window (frame/MainFramePageCalls.cpp). A symbol
    // a pane picked becomes the current symbol, the text the symbol commands
    // act on; nArg and bFlag are the pane's word on the pick.
    void RecordSymbol(const CString& strText, int nArg, BYTE bFlag) override;
    // A symbol for the active view: FALSE when no view took it, after the
    // system setting for such symbols had its beep or its symbol search.
    BOOL HandSymbolToView(const CString& strSymbol, BOOL) override;
    // Up to 10 windows that show the lists the panes pass on; FALSE for NULL,
    // a window already there, or a full set.
    BOOL AddLinkedListWindow(CWnd* pWnd);
    void RemoveLinkedListWindow(CWnd* pWnd);
    // Each linked list window takes the list (0x602) and repaints at once.
    void PassListToLinkedWindows(int nKind, CListID* pID) override;
    // Values the pages of the active child frame share, by kind and name.
    void SetChildValue(char cKind, const CString& strName, const CString& strValue) override;
    void GetChildValue(char cKind, const CString& strName, CString& strValue) const override;
    // A page's symbol for the symbol box; box 1 brings up the floating box
    // when no bar shows one. bPriceHook offers it to the quick-trade price first.
    BOOL SetSymbolInput(LPCTSTR pszText, BOOL bFocus, int nBox, BOOL bPriceHook, int nValue) override;
    CMenuCmdPool* GetIdentityPool() { return &m_cmdRangeIdentities; }

    // Links and module-menu items (frame/MainFrameLinks.cpp). A module-menu
    // address with "[ZUL.MENUSYMBOL]" takes the symbol of strBoxText when
    // the user may open its exchange, else the default symbol for "http".
    // With an empty box, an address not "http" takes strPageSymbol: a
    // module page opened with no symbol would wait for one for good.
    CString ExpandModuleAddress(
        const CString& strAddress, const CString& strBoxText, const CString& strPageSymbol = CString());
    // Other windows' requests to open something: the kind picks the command
    // posted to this window and which text it keeps.
    void PostLinkCommand(int nKind, const CString& strParam) override;
    // Kinds 11 to 49 name a symbol group; it is handed on as list-ID text.
    static CString ConvertLinkParam(int nKind, LPCTSTR pszParam);
    // The link opened over the module page of workspace nWorkspace, which
    // becomes the active one.
    void OpenLinkInWorkspace(int nWorkspace, int nKind, const CString& strParam);
    // A report pane's trade link "kind:service:..." opens the trade view
    // it names, as a trade command does.
    void OpenTradeLink(LPCTSTR lpszLink);
    int GetLinkKind() const { return m_nLinkKind; }
    CString GetLinkParam() const { return m_strLinkParam; }
    BOOL IsLinkFromMiniMode() const { return m_bLinkFromMiniMode; }
    void SetLinkFromMiniMode(BOOL bSet) { m_bLinkFromMiniMode = bSet; }
    void OpenExpandedAddress(LPCTSTR pszText);
    // The panes' name for it: an address with the application's placeholders.
    void OpenExpandedUrl(LPCTSTR pszUrl) { OpenExpandedAddress(pszUrl); }
    // The configured sub-mode ids of a symbol menu by type and sub-type, and
    // the list used when none is configured.
    BOOL GetSubmodeIDs(int nSymbolType, int nSubType, CString& strIDs);
    BOOL GetDefaultSubmodeIDs(CString& strIDs);

    // Menu-bar captions and visibility; tool-bar popup prompts.
    void ApplyTopMenuCaptions(CXTPCommandBar* pBar);
    void UpdateMenuBarItems(CXTPCommandBar* pBar);
    BOOL SetMenuShortcut(UINT nID, int nHotKey, CXTPCommandBar* pBar);
    BOOL SetMenuBarShortcut(UINT nID, int nHotKey);
    BOOL ShowPopupContaining(CXTPCommandBar* pBar, UINT nID, BOOL bShow);
    // pPath: caption prefixes of nested popups, consumed as the walk descends.
    BOOL SetControlVisibleByPath(CStringArray* pPath, CXTPCommandBar* pBar, UINT nID, BOOL bShow);
    // nWhat 0 the caption, 1 the shortcut text, 2 the tooltip.
    BOOL SetControlTextByPath(CStringArray* pPath, CXTPCommandBar* pBar, UINT nID, const CString& strText, int nWhat);
    int GetToolBarIconId(UINT nID);
    BOOL UpdatePopupPrompt(UINT nChosenID, UINT nPopupID);
    CString GetSymbolInputText() override;

    // The trade entries of the menu bar.
    void CreateTradeLoginControl(XTP_COMMANDBARS_CREATECONTROL* pCreate);
    // 6911 to 6913: the first three submenus of the active service's split
    // trade menu; a missing or empty one leaves a hidden popup.
    void CreateTradeMenuPopup(XTP_COMMANDBARS_CREATECONTROL* pCreate);
    void FillTradeLoginPopup(CXTPCommandBar* pPopup);
    // Control 7006: while logged in with a trading edition, a popup of the
    // configuration's trade module (nModule, or GetTradeMenuID() for -1)
    // whose entries open the trade workspace's module pages; removed otherwise.
    void BuildTradeMenu(int nModule);
    // The entries of that popup: each item of the map the module's first
    // address names, as command 6267 plus its module number.
    static BOOL FillTradeModuleMenu(CMenu* pMenu, int nModule);
    // The module numbers and captions of those items, in map order: the
    // module pages 8 to 14, which have commands.
    static BOOL GetTradeModulePages(int nModule, CUIntArray& arrPages, CStringArray& arrCaptions);
    void ArrangeTradeMenus();
    // The trade menus are arranged again once the trade connection comes up,
    // when the active service's menu is known.
    void FollowTradeConnection();
    static int GetMenuText(CMenu* pMenu, UINT nItem, CString& strText, UINT nFlags);

    // Popup 6257: menu 12, then the favourites, read afresh.
    void FillLayoutPopup(CXTPCommandBar* pPopup);
    // The popup holding item 57616 lists the recent files in its place.
    void FillRecentFiles(CXTPCommandBar* pPopup);
    // The stock pages of map 1104 in place of item 7051; the item hides
    // without the map.
    void FillStockPagesPopup(CXTPCommandBar* pPopup);
    // The active page's symbol; empty without one.
    CString GetActivePageSymbol();
    // FALSE for kind 0 or no text; kind 1 runs the text in the active page's
    // HTML view (FALSE without one); other kinds do nothing.
    BOOL SendTextToHtmlView(int nKind, const CString& str);
    // The address's macros expanded; a web address gets the symbol's area
    // (field 136, "A-CN" by default) and the symbol in its placeholders.
    CString BuildStockPageAddress(const CString& strAddress, CString strSymbol);
    // Pane mode 7, 10 or 16 gives popup 7101 that mode's menu.
    void FillPaneModePopup(CXTPCommandBar* pPopup, int nMode);
    // The mode of the pane now active, as its pane frame tells it; 0 for none.
    int GetActivePaneMode() const { return m_nActivePaneMode; }
    void SetActivePaneMode(int nMode) { m_nActivePaneMode = nMode; }
    // Waits while a layout hold lasts.
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // While the window makes and places its bars, they are laid out once, at the end.
    struct CLayoutHold {
        explicit CLayoutHold(CMainFrame* pFrame);
        ~CLayoutHold();
        CLayoutHold(const CLayoutHold&) = delete;
        CLayoutHold& operator=(const CLayoutHold&) = delete;
        CMainFrame* m_pFrame;
        BOOL m_bWasHeld;
    };
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // The creation steps that can fail, in their order.
    virtual BOOL LoadColorSets();
    virtual BOOL CreateDocTemplates();
    virtual BOOL CreateBarChain();
    virtual BOOL CreateHelpers();
    virtual BOOL CreatePaneManager();
    void DestroyPaneManager();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The status bar with one page tab, showing the connection states.
    BOOL CreateStatusBar();
    afx_msg void OnUpdateTradePaneToggle(CCmdUI* pCmdUI);
    // The order pane's and the report pane's entries act as their status-bar buttons.
    afx_msg void OnTradePaneToggle(UINT nID);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    afx_msg void OnRestoreLastPages();
    afx_msg void OnOpenChosenLastPages();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnFirstTradeWorkspace();
    afx_msg void OnTradeModuleWorkspace();
    afx_msg void OnTogglePane(UINT nID);
    afx_msg void OnUpdateTogglePane(CCmdUI* pCmdUI);
    afx_msg void OnToggleBottomNewsBar();
    afx_msg void OnUpdateBottomNewsBar(CCmdUI* pCmdUI);
    afx_msg void OnToggleMatchReportBar();
    afx_msg void OnUpdateMatchReportBar(CCmdUI* pCmdUI);
    afx_msg void OnMatchReportBarSettings();
    afx_msg void OnUpdateMatchReportBarSettings(CCmdUI* pCmdUI);
    afx_msg void OnToggleStatusBar();
    afx_msg void OnUpdateStatusBarShown(CCmdUI* pCmdUI);
    afx_msg LRESULT OnDockBarsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNavigatorSymbol(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNavigatorList(WPARAM wParam, LPARAM lParam);
    // The login server's notifications the quote hub hands on (0x46E).
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    void RunPendingShellCommand(int nState);
    // The message servers' notifications the quote hub hands on (0x478).
    afx_msg LRESULT OnMessageServerNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnChildWorkspace(UINT nID);
    afx_msg void OnUpdateChildWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnChildKey(UINT nID);
    afx_msg void OnChildSwitch(UINT nID);
    // Trade messages to the frame (0x537): wParam a negative code, lParam owned by
    // the frame for the codes that carry a record.
    afx_msg LRESULT OnTradeCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStrategyLegs(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMultiOrders(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectGroup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeLoggedOut(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeLoggedIn(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnGroupDoc(UINT nID);
    afx_msg void OnUpdateGroupDoc(CCmdUI* pCmdUI);
    afx_msg void OnQuoteOrder(UINT nID);
    afx_msg void OnUpdateQuoteOrder(CCmdUI* pCmdUI);
    afx_msg void OnPaneDirection(UINT nID);
    afx_msg void OnUpdatePaneDirection(CCmdUI* pCmdUI);
    // 6266 mini mode, 6267 hidden: the frame manager's display modes 1 and 2.
    afx_msg void OnMiniMode(UINT nID);
    // The records of trade posts still queued for the window are freed.
    void FreeQueuedTradePosts();
    afx_msg LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitCommandsPopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolBarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleToolBar(UINT nID);
    afx_msg void OnUpdateToggleToolBar(CCmdUI* pCmdUI);
    afx_msg void OnShowMenuBar();
    afx_msg void OnUpdateShowMenuBar(CCmdUI* pCmdUI);
    afx_msg void OnShowEazyBar();
    afx_msg void OnCustomizeUserBars();
    afx_msg void OnUpdateShowEazyBar(CCmdUI* pCmdUI);
    afx_msg void OnRecentPage(UINT nID);
    afx_msg void OnTradeMenuExecute(UINT nID, NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDropButtonExecute(UINT nID, NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnUpdateTradeMenu(CCmdUI* pCmdUI);
    afx_msg void OnFrameMgrPageListCommand();
    afx_msg void OnNothingCommand();
    afx_msg void OnUpdateWhileConnected(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTradeServiceCommand(CCmdUI* pCmdUI);
    afx_msg void OnModuleMenuCommand(UINT nID);
    BOOL IsSalesMenuItem(UINT nID);
    afx_msg void OnStockPageCommand(UINT nID);
    // 1 reopens the help pane, 3 the saved display mode.
    afx_msg LRESULT OnDeferredStep(WPARAM wParam, LPARAM lParam);
    // A connection state named for another trade service than this window's.
    BOOL IsForeignTradeService(const CString& strService) const;
    void OnLoggedIn();
    void OnLoggedOut();
    afx_msg LRESULT OnOpenAddressMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNothingMessage(WPARAM wParam, LPARAM lParam);
    // 0x40C, what the mini-mode window asks of its main window.
    afx_msg LRESULT OnMiniModeRequest(WPARAM wParam, LPARAM lParam);
    // 6264: the frame manager answers it, doing nothing.
    afx_msg void OnFrameMgrDockCommand();
    // The frame manager's order dialog beside this window.
    afx_msg void OnOrderDialogCommand();
    // 交易功能 → 快速下單 → 期權快速下單.
    afx_msg void OnQuickTradeCommand();
    afx_msg void OnQuickTradeStockCommand();
    afx_msg void OnQuickTrade3Command();
    // The quick-trade entries work while a trade service is logged in.
    afx_msg void OnUpdateQuickTradeCommand(CCmdUI* pCmdUI);
    afx_msg void OnSpreadsheetLink(UINT nID);
    void ReopenHelpPane();
    afx_msg void OnWebBrowserCommand();
    afx_msg void OnUpdateModuleMenuCommand(CCmdUI* pCmdUI);
    afx_msg void OnFavoriteCommand(UINT nID);
    afx_msg void OnUpdateFavoriteCommand(CCmdUI* pCmdUI);
    afx_msg void OnTradeIdentityCommand(UINT nID);
    afx_msg void OnUpdateTradeIdentityCommand(CCmdUI* pCmdUI);
    // 6699: the account manager of the active trade pane's service.
    afx_msg void OnTradeAccountMgr();
    afx_msg void OnUpdateTradeAccountMgr(CCmdUI* pCmdUI);
    // 6422: the active service logged in under another account.
    afx_msg void OnLoginOtherAccount();
    // 6423 and 6424: the trade settings and the trade safety limits.
    afx_msg void OnTradeSetting();
    afx_msg void OnTradeSafeSetting();
    // 1937: the trade manager's account maintenance.
    afx_msg void OnMaintAcct();
    afx_msg void OnSymbolPopupCommand(UINT nID);
    afx_msg void OnSymbolPopupCommand2(UINT nID);
    afx_msg void OnCustomPageCommand(UINT nID);
    afx_msg void OnLinkCommand(UINT nID);
    afx_msg void OnSymbolInfoLink();
    afx_msg void OnModule2000();
    // Enabled in menus only.
    afx_msg void OnUpdateMenuOnlyCommand(CCmdUI* pCmdUI);
    // 26078: the news embed page, opened in the browser with a token.
    afx_msg void OnNewsEmbedCommand();
    afx_msg void OnSymbolListGroup(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnSymbolList(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnApplySymbolList(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnColorSetCommand(UINT nID);
    afx_msg void OnUpdateColorSet(CCmdUI* pCmdUI);
    afx_msg void OnMatchColorSetCommand(UINT nID);
    afx_msg void OnUpdateMatchColorSet(CCmdUI* pCmdUI);
    // The report bar's next page, layout and tick commands, which only a
    // report page takes: off while none is active.
    afx_msg void OnUpdateReportPageCommand(CCmdUI* pCmdUI);
    afx_msg void OnEditSymbolLists();
    afx_msg void OnEditTitleLists();
    afx_msg void OnLoginServerCall(UINT nID);
    afx_msg void OnUpdateLoginServerCall(CCmdUI* pCmdUI);
    afx_msg void OnFutPasswordCommand();
    afx_msg void OnPopupSymbolAlert();
    afx_msg void OnLoginServerInfo();
    afx_msg void OnUpdateLoginServerInfo(CCmdUI* pCmdUI);
    afx_msg void OnModulePageCommand(UINT nID);
    afx_msg void OnUpdateModulePage(CCmdUI* pCmdUI);
    afx_msg void OnFrameMgrCommand(UINT nID);
    afx_msg void OnUpdateFrameMgrCommand(CCmdUI* pCmdUI);
    afx_msg void OnFeedDialogCommand();
    afx_msg void OnEscapeCommand();
    afx_msg void OnDisplayModeCommand(UINT nID);
    afx_msg void OnActivePaneCommand(UINT nID);
    afx_msg void OnNewMainWindowCommand(UINT nID);
    afx_msg void OnFullScreenWindowCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CString GetBarStateKey() const;
    // Set 6417 and 6425 need the server and a login mode that allows them.
    BOOL IsLoginServerCallAllowed() const;
    CMDIChildWnd* GetActiveChild() const;
    void PlaceAtStartUp(CWnd* pPlaceLike);
    // The work area of the monitor the window starts on; FALSE leaves it where it is.
    BOOL GetStartUpWorkArea(CRect* pRect);
    void EnterOwnSchemeLayout();
    void EnterCompactLayout(int nKind);
    void SetMenuBarVisible(BOOL bShow);
    void HideNavigatorForLayout();
    // The bars of the first ten slots, and bar 7009 with bWithEazyBar.
    void HidePageBars(BOOL bWithEazyBar);
    // A dock bar not made yet may be made: the window is there and not going.
    BOOL MayMakeDockBars() const;
    void SetViewEdges(BOOL bEdge);
    // The report dialog, made when first needed, given to the pane.
    void AttachTradeReport(CTradePane* pPane);
    // The report dialog lays itself out for the report pane's side and
    // refreshes its grids.
    void RefreshTradeReport();
    LRESULT OnNavigatorPaneAction(CKWPane* pPane, int nAction);
    // Asks whether to close; FALSE keeps the window.
    BOOL ConfirmClose(BOOL bClosingAll);

    CDialog* m_pModalDlg;
    std::unique_ptr<CColorSet> m_ownColorSet;
    CColorSet* m_pColorSet;
    CMainStatusBar m_wndStatusBar;
    CWarningIndicator m_wndWarning;
    std::unique_ptr<CTradePaneManager> m_pTradePaneManager;
    // The content of report pane 6703.
    std::unique_ptr<CTradeReportPane> m_pTradeReport;
    // The panes show for a moment as their manager makes them: the report
    // dialog waits for the report pane to show after that.
    BOOL m_bInstallingTradePanes = FALSE;
    std::unique_ptr<CMatchReportBarData> m_pMatchReportBarData;
    CMutView* m_pTradeView = NULL;
    std::unique_ptr<CPageDocTemplate> m_pPageTemplate;
    std::unique_ptr<CPageDocTemplate> m_pTradePageTemplate;
    CMenuCmdPool m_cmdRangeMenu;
    CMenuCmdPool m_cmdRangeFiles;
    CMenuCmdPool m_cmdRangeMenu2;
    CString m_strPopupSymbolText;
    CMenuCmdPool m_cmdRangeIdentities;
    CAppRegConfig m_config;
    std::vector<CMDIChildWnd*> m_arrChildFrames;
    std::map<int, CString> m_mapPendingPages;
    std::map<CString, CString> m_mapChildValues;
    int m_nDispMode;
    WINDOWPLACEMENT m_wpNormal = {};
    int m_nFrameIndex;
    int m_nActiveChildID;
    int m_nPrevChildID;
    int m_nColorSet;
    int m_nMatchPage;
    int m_nFXOIPage;
    int m_nMatchColorSet;
    BOOL m_bShowSync;
    BOOL m_bShowTickPane;
    BOOL m_bHelpDockShown;
    // The trade connection state the menu bar's trade menus were arranged for.
    int m_nMenuTradeState;
    BOOL m_bStatusBarShown;
    BOOL m_bLayoutHeld = FALSE;
    BOOL m_bLayoutAsked = FALSE;
    BOOL m_bLastPagesRestored;
    BOOL m_bClosing;
    BOOL m_bPane6704WasShown;
    BOOL m_bShowBottomNewsBar;
    BOOL m_bShowMatchReportBar;
    // The login server said the user logged out; a login clears it.
    BOOL m_bLoggedOut = FALSE;
    int m_nPendingNotice = 0;
    UINT_PTR m_nTimer250;
    UINT_PTR m_nLastPagesTimer;
    CString m_strLastAddress;
    std::unique_ptr<CRecentPageList> m_pRecentPages;
    std::unique_ptr<CToolMgr> m_pToolMgr;
    std::unique_ptr<CShortcutCodeMap> m_pStarCodes;
    std::unique_ptr<CKWPaneManager> m_pPaneManager;
    std::unique_ptr<CFrameService> m_pFrameService;
    std::unique_ptr<CRestorePagesDlg> m_pLastPagesDlg;
    std::unique_ptr<CTextPane> m_pInspectPane;
    std::unique_ptr<CAlertTextPane> m_pAlertInspectPane;
    std::unique_ptr<CNewsMessageBar> m_pNewsPopup;
    std::unique_ptr<CNoticeBar> m_pNoticeBar;
    std::unique_ptr<CNewsBarHost> m_pNewsBar;
    std::unique_ptr<CMatchReportBarHost> m_pMatchReportBar;
    // Set as the window is destroyed: no bar is made any more.
    BOOL m_bDockBarsClosed = FALSE;
    CMUHtmlCtrl m_htmlCtrl;
    std::vector<std::unique_ptr<CMUHtmlCtrl>> m_arrHtmlCtrls;

    CMUToolBar* CreateBar(int nSlot, UINT nBarID, CRuntimeClass* pClass, BOOL bStretched);
    CMUToolBar* m_pBars[14] = {};
    CUserBar m_userBar[2];
    // A static control: the class library has no CStatic for the system to use.
    CMenu m_menuMain[9];
    CMenu m_menuMode[3][10];
    std::atomic<BOOL> m_bLayoutMenuBuilt = FALSE;
    CStringList m_groupKeys;
    int m_nActivePaneMode = 0;

public:
    // Page lists (".muo"), page links (".mul") and symbol-list files (".dsl").
    BOOL PackPageList(CString strListPath, const CStringArray* pFiles);
    BOOL UnpackPageList(CString strListPath, CString strDestFolder);
    BOOL WritePageLink(CString strTarget, CString strLinkName, int nKind);
    // The first free name of X.mup, X(1).mup up to X(100).mup; empty when
    // every one is taken.
    static CString MakeUniqueFileName(CString strPath);
    BOOL PackSymbolLists(CString strFolder, CString strName, const CStringArray* pNames);
    BOOL UnpackSymbolLists(CString strPath);
    // Entries of a section file, named by a group word and a key run together.
    static void WriteListInt(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, int nValue);
    static int ReadListInt(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, int nDefault);
    static void WriteListString(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, LPCTSTR lpszText);
    static CString ReadListString(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, LPCTSTR lpszDefault);
    static void WriteListBytes(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, const void* pData, DWORD nSize);
    // A new buffer of the entry's bytes and one zero byte, the caller's to
    // delete[]; NULL without data.
    static BYTE* ReadListBytes(ISSFile* pFile, LPCTSTR lpszGroup, LPCTSTR lpszKey, DWORD* pnSize);

    // The transfer commands: TRUE when the user confirmed the dialog.
    BOOL ExportPageList();
    BOOL ImportPageList();
    BOOL ExportSymbolLists();
    BOOL ImportSymbolLists();
    void ExpandPageFolders(CStringArray& arrPaths);
    BOOL CollectPageFiles(CString strFolder, CStringArray* pOut, int nFlags);

protected:
    afx_msg void OnExportPageList();
    afx_msg void OnImportPageList();
    afx_msg void OnExportSymbolLists();
    afx_msg void OnImportSymbolLists();
    afx_msg void OnExportSettings();
    afx_msg void OnImportSettings();

private:
    // What the command says: the text of nID when it has one.
    void ShowTransferResult(UINT nID);
    CString m_strPageListExportFolder;
    CString m_strLayoutImportFolder;
    CString m_strSymbolListExportFolder;
    CString m_strSymbolListImportFolder;

public:
    // Symbol and page entry: the symbol box's text opens a symbol, a page
    // number, a page code or the symbol search dialog.
    BOOL HandleEntry(CString strText, UINT nCmd);
    BOOL HandleNumberEntry(const CString& strText);
    BOOL TranslateStarCode(const CString& strIn, CString& strOut);
    // Kind 0 ".code", 1 a page code after the prefix, 2 the prefix and one character.
    BOOL ClassifyPageCode(const CString& strIn, int* pnKind);
    BOOL OpenPageCode(const CString& strIn, int nKind, UINT nCmd);
    BOOL ResolveSymbolText(LPCTSTR pszText, CString& strSymbolID);
    BOOL OpenSymbol(const CString& strSymbolID, BOOL bNewWindow) override;
    // The active view's symbol map may open a page for it, else a view that
    // takes it gets it; TRUE when one of them did.
    BOOL OfferSymbolToView(const CString& strSymbolID);
    // The user's page of kind nKind (1 or 0) for the symbol.
    BOOL OpenNamedPage(LPCTSTR pszSymbol, int nKind, int nUnused = 0) override;
    // The configuration's function list of a symbol kind; FALSE when empty.
    BOOL GetSymbolKindFunctions(int nSymbolType, int nSubType, CString& strText) override;
    BOOL AppendListID(CString& strSymbolID);
    BOOL IsActivePaneNotQuoteTable();
    // The edit of this window's symbol box on its monitor; with bShowFloating
    // the floating symbol bar is shown when there is none.
    CWnd* FindSymbolEdit(BOOL bShowFloating);
    BOOL SetSymbolEditText(LPCTSTR pszText, BOOL bFocus, BOOL bShowFloating, BOOL bRemember, int nValue) override;
    void RunSymbolSearch(const CString& strText);
    BOOL RunSymbolCommand(LPCTSTR pszSymbol, BOOL bFirst);
    CString GetSymbolCommandText() const { return m_strSymbolCmd; }
    // The next entry goes through the search dialog even when its text resolves.
    BOOL GetForceSymbolSearch() const { return m_bForceSymbolSearch; }
    void SetForceSymbolSearch(BOOL bForce) { m_bForceSymbolSearch = bForce; }

protected:
    afx_msg void OnSymbolBoxNotify(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSymbolEntryKey();

private:
    void AddRecentSymbol(const CString& strID);
    void PlaceFloatingSymbolBar(CMUToolBar* pBar);
    BOOL m_bForceSymbolSearch = FALSE;
    CString m_strSymbolCmd;
    std::vector<CWnd*> m_linkedListWnds;
    int m_nLinkKind = -1;
    CString m_strLinkParam;
    // Values pages keep here for this run, by child, kind letter and key.
    CMapStringToString m_mapWndText;

public:
    // 0x464 from the quote data hub: reloads, recolours or rebuilds what the
    // kind touches, then hands the message to every command bar.
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    // A page's own values ('s' the indexed ones), kept per active child; a
    // missing key gives an empty text.
    void SetPageValue(int nIndex, const CString& str);
    void GetPageValue(int nIndex, CString& str);
    void SetPageValueByKey(char chKind, LPCTSTR pszKey, const CString& str);
    void GetPageValueByKey(char chKind, LPCTSTR pszKey, CString& str);

public:
    // The page dialogs, each TRUE only on OK and, but for the last two,
    // refused while another modal dialog is open: a layout name (and
    // whether it is a built-in one), a page to open, a page file name to
    // save (and whether it is a system page), a layout file name, a
    // favourite's file for a page title, and the favourites to tidy.
    BOOL ChooseNewPageLayout(CString& strName, BOOL* pbFromStore);
    BOOL ChooseOpenPage(CString& strUrl);
    BOOL ChooseSavePage(CString& strName, int* pnKind);
    BOOL ChoosePageName(CString& strName);
    BOOL EditPageText(CString& strOut, const CString& strIn);
    BOOL ShowPageManager();

protected:
    afx_msg void OnNewPageCommand();
    afx_msg void OnUpdatePageCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnNewPageFromMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenPageCommand();
    afx_msg void OnReopenAsCopy();
    afx_msg void OnUpdateReopenAsCopy(CCmdUI* pCmdUI);
    afx_msg void OnResetSystemPages();
    afx_msg void OnUpdateResetSystemPages(CCmdUI* pCmdUI);
    afx_msg void OnAboutCommand();
    afx_msg void OnFieldColors();
    // The rising and falling colours of every quote table, in the current style.
    afx_msg void OnRiseFallColor();
    // 6254: the bottom news bar's settings; OK gives them to the bar.
    afx_msg void OnNewsBarSettings();
    afx_msg void OnSymbolColors();
    afx_msg void OnAdapterAddresses();
    afx_msg void OnSystemParams();
    afx_msg void OnLogViewer();
    afx_msg void OnAddFavoriteCommand();
    afx_msg void OnPageManagerCommand();

public:
    // Print preview takes the whole window: FALSE hides the menu bar, the
    // status bar, the page bars and the open trade panes; TRUE brings back
    // what was shown.
    void ShowBarsForPreview(BOOL bRestore) override;
    // The page rotation from its first page on (timer 3, a step every
    // 500 ms): what the rotation command does once its list is confirmed.
    void RunPageRotation();
    BOOL IsPageRotationRunning() const { return m_nAutoPlayIndex != -1; }
    // Ends a running rotation; a second call does nothing. The user working
    // with a page ends it, and so does hiding the window.
    void StopPageRotation() override;
    // The item of the window's chosen list that the next page shows.
    BOOL GetCurrentRotationItem(CAutoPlayItem& item) const;
    // Opens the current item and moves on, back to the first after the last.
    void ShowNextRotationPage();
    // 6017: the rotation lists; a list confirmed starts its rotation.
    afx_msg void StartPageRotation();
    // 0x60A, a step of timer 3: counts the page's time down and shows the
    // next page once it has run out.
    afx_msg LRESULT OnAutoPlayStep(WPARAM wParam, LPARAM lParam);
    // 6006 the user's page numbers; 6437 the whole table as HTML.
    afx_msg void OnPageNumbers();
    afx_msg void OnPageNumberTable();
    void ClearTradePageState() override;
    // 0x60D, a symbol for the panes that follow the trade bar: to the active
    // page view.
    afx_msg LRESULT OnLinkedSymbol(WPARAM wParam, LPARAM lParam);

private:
    BOOL m_bLinkFromMiniMode = FALSE;
    CString m_strQueryUser;
    CString m_strQueryPassword;
    BOOL m_bQueryLoggedIn = FALSE;
    BOOL m_bShowFutureFin = TRUE;
    int m_nSalesMenuType = 2;
    // 1 when the pane was open before the preview, 0 when not, -1 outside it.
    int m_nPreviewOrderPane = -1;
    int m_nPreviewReportPane = -1;
    // The next page of the rotation, -1 while none runs.
    int m_nAutoPlayIndex = -1;
    UINT_PTR m_nAutoPlayTimer = 0;
    // Set as the window first shows; it comes after the paints then queued.
    UINT_PTR m_nFirstFrameTimer = 0;
    DWORD m_dwFirstFrameShown = 0;
    // Seconds left on the page shown; -1 once the rotation stopped.
    double m_dCountdown = -1.0;
    int m_nTradePageState = 0;
    CString m_strTradePageText[2];
};

// The frame index of a top-level window: the value a "ZULMainWnd" window
// keeps in its extra bytes, 0 for any other window.
int GetMainFrameIndexOfWnd(HWND hWnd);
// The top-level frame of the window as a main window; for NULL the first
// main window, NULL when there is none.
CMainFrame* GetMainFrameOf(CWnd* pWnd);
