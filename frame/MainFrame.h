// A main window of the terminal: the MDI frame whose children are the page
// workspaces, with its own command bars, status bar, colour set and registry
// settings, identified by its frame index.
#pragma once

#include "app/AppRegConfig.h"
#include "frame/MainStatusBar.h"
#include "frame/WarningIndicator.h"
#include "pages/windows/MenuCmdPool.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <map>
#include <memory>
#include <vector>

class CColorSet;
class CmuDoc;
class CmuView;
class CMUToolBar;
class COrder;
class CPageDocTemplate;
class CTradePaneManager;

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

class CMainFrame : public CXTPMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The frame manager's steps for a new window: the index and its registry
    // key, the window, then its start-up (children, bars, settings, place).
    BOOL CreateMain(int nIndex, LPCTSTR lpszTitle);
    void SetWindowIndex(int nIndex);
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
        CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    // nMode 0 the first start, 1 a further window (2 and 3 too); pPlaceLike
    // lends its rectangle.
    void ShowAtStartUp(int nMode, CWnd* pPlaceLike);

    // The idle step of the application's OnIdle; nothing while disabled.
    void OnIdleStep(LONG lCount);
    LONG GetIdleCount() const { return m_lIdleSteps; }
    BOOL OpenAddress(LPCTSTR lpszAddress);
    CString GetLastAddress() const { return m_strLastAddress; }

    CColorSet* GetColorSet() const { return m_pColorSet; }
    void SetColorSet(CColorSet* pColorSet) { m_pColorSet = pColorSet; }
    // The user folder changed: the colours the user's parameters give.
    void ReloadUserSettings();
    // The page this window maps the symbol to (the configuration's symbol
    // page map), expanded for the symbol; FALSE when it maps none.
    BOOL GetSymbolMapPage(const CString& strSymbolText, CString& strUrl);
    BOOL IsBorderlessFullScreen() const { return m_nDispMode == 2; }
    int GetDispMode() const { return m_nDispMode; }
    void SetDispMode(int nMode) { m_nDispMode = nMode; }
    int GetIndex() const { return m_nFrameIndex; }

    // The registry store of the window and the section its settings go to:
    // "<user ID>-Setting" when a user is known and settings are kept per
    // account, else "Setting".
    CAppRegConfig* GetConfig() { return &m_config; }
    CString GetSettingSection() const;

    // NULL until the window has made its status bar.
    CMainStatusBar* GetStatusBar();
    // The child id of the active page frame, -1 while no child frame is active.
    int GetActiveChildID() const;
    // Set by a child frame as it becomes the active one.
    void SetActiveChildID(int nID) { m_nActiveChildID = nID; }
    int GetPrevChildID() const { return m_nPrevChildID; }
    // The address and title of the active page; FALSE with the reason in
    // strError when it has none that can be recorded.
    BOOL GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError);
    // The home page of slot nSlot of the menu's home list; both empty without one.
    void GetDefaultHomePage(int nSlot, CString& strAddress, CString& strTitle);
    CmuDoc* GetActivePageDocument();
    CmuView* GetActivePageView();
    CPageDocTemplate* GetPageTemplate() const { return m_pPageTemplate.get(); }

    // The child workspaces.
    CMDIChildWnd* FindChildFrame(int nChildID) const;
    BOOL HasChildFrame(int nChildID) const { return FindChildFrame(nChildID) != NULL; }
    void AddChildFrame(CMDIChildWnd* pChild);
    BOOL RemoveChildFrame(CMDIChildWnd* pChild);
    int GetChildFrameCount() const { return static_cast<int>(m_arrChildFrames.size()); }
    // 1 an ordinary page tab, 2 the trade module (child 1), 3 a trade
    // workspace (children 3 to 5); 0 for a negative ID.
    int GetTabKindByID(int nChildID) const;
    BOOL ActivateChild(int nID, BOOL bRedrawAll, BOOL bNoFlicker);
    void SwitchChildWorkspace(int nID, BOOL bRedrawAll, BOOL bNoFlicker);
    BOOL OpenChildHome(int nID, BOOL bUsePending);
    BOOL OpenMenuHome(int nID);
    CString GetChildHomeUrl(int nID);
    void EnsureActiveChildPage(BOOL bUsePending);
    BOOL IsInActiveChildFrame(CWnd* pWnd);

    // Page opening and the fixed children (1 and 3 to 5 beside the pages).
    CDocument* OpenPage(LPCTSTR lpszUrl, int nFlags);
    BOOL OpenPageInChild(int nChildID, LPCTSTR lpszUrl, int nFlags);
    BOOL IsFixedChildAvailable(int nChildID);
    BOOL CreateFixedChild(int nChildID);
    BOOL RebuildFixedChild(int nChildID);
    BOOL OpenFixedChildPage(int nChildID);
    BOOL GetTradeModuleUrl(int nTradeType, CString& strUrl);

    // Window settings and bar state.
    void LoadBarState();
    void SaveBarState();
    void SetDefaultBarLayout();
    void ApplyBarLayout();
    // The menu bar shows exactly while bar slot 11 is hidden.
    void UpdateMenuBarVisibility();
    void LoadSettings();
    void SaveSettings();
    void SaveLastUrls();
    void SaveDispMode();
    void RestoreDispMode();
    BOOL IsStatusBarShown() const { return m_bStatusBarShown; }
    int GetUserColorSet() const { return m_nColorSet; }
    int GetMatchColorSet() const { return m_nMatchColorSet; }
    void SetMatchColorSet(int nSet) { m_nMatchColorSet = nSet; }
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
    CMenuCmdPool* GetFavoritesPool() { return &m_cmdRangeFiles; }

    // A dialog run while mini mode is active, so that it can be cancelled
    // from outside; 0 for no dialog.
    INT_PTR RunModalInMiniMode(CDialog* pDlg);
    void CancelModalDialog();

    // NULL while the window has no warning mark.
    CWarningIndicator* GetWarningIndicator();
    // The trade panes' manager, NULL until the trade workspace gives the
    // window one; the window owns it from then on.
    CTradePaneManager* GetTradePaneManager() const { return m_pTradePaneManager.get(); }
    // Takes the order and deletes it on every path; TRUE when a trade bar or the
    // order pane took it.
    BOOL LoadOrderIntoTradeBar(COrder* pOrder);
    void SetTradePaneManager(CTradePaneManager* pManager);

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

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // The creation steps that can fail, in their order.
    virtual BOOL LoadColorSets();
    virtual BOOL CreateDocTemplates();
    virtual BOOL CreateBarChain();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The status bar with one page tab, showing the connection states.
    BOOL CreateStatusBar();
    afx_msg void OnUpdateTradePaneToggle(CCmdUI* pCmdUI);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    afx_msg void OnRestoreLastPages();
    afx_msg void OnChildWorkspace(UINT nID);
    afx_msg void OnUpdateChildWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnChildKey(UINT nID);
    afx_msg void OnChildSwitch(UINT nID);
    // Trade messages to the frame (0x537): wParam a negative code, lParam owned by
    // the frame for the codes that carry a record.
    afx_msg LRESULT OnTradeCommand(WPARAM wParam, LPARAM lParam);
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
    DECLARE_MESSAGE_MAP()

private:
    CString GetBarStateKey() const;
    CMDIChildWnd* GetActiveChild() const;
    void PlaceAtStartUp(CWnd* pPlaceLike);
    // A new trade pane manager installed on the window in place of the old.
    BOOL CreateTradePaneManager();
    // Asks whether to close; FALSE keeps the window.
    BOOL ConfirmClose(BOOL bClosingAll);

    CDialog* m_pModalDlg;
    std::unique_ptr<CColorSet> m_ownColorSet;
    CColorSet* m_pColorSet;
    CMainStatusBar m_wndStatusBar;
    CWarningIndicator m_wndWarning;
    std::unique_ptr<CTradePaneManager> m_pTradePaneManager;
    std::unique_ptr<CPageDocTemplate> m_pPageTemplate;
    std::unique_ptr<CPageDocTemplate> m_pTradePageTemplate;
    CMenuCmdPool m_cmdRangeMenu;
    CMenuCmdPool m_cmdRangeFiles;
    CMenuCmdPool m_cmdRangeMenu2;
    CMenuCmdPool m_cmdRangeIdentities;
    CAppRegConfig m_config;
    std::vector<CMDIChildWnd*> m_arrChildFrames;
    std::map<int, CString> m_mapPendingPages;
    int m_nDispMode;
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
    BOOL m_bStatusBarShown;
    BOOL m_bLastPagesRestored;
    BOOL m_bClosing;
    UINT_PTR m_nTimer250;
    UINT_PTR m_nLastPagesTimer;
    LONG m_lIdleSteps;
    CString m_strLastAddress;

    CMUToolBar* CreateBar(int nSlot, UINT nBarID, CRuntimeClass* pClass, BOOL bStretched);
    CMUToolBar* m_pBars[14] = {};
    CUserBar m_userBar[2];
    // A static control: the class library has no CStatic for the system to use.
    CWnd m_wndBarStatic;
    CMenu m_menuMain[9];
    BOOL m_bLayoutMenuBuilt = FALSE;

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
    BOOL OpenSymbol(const CString& strSymbolID, BOOL bNewWindow);
    // The user's page of kind nKind (1 or 0) for the symbol.
    BOOL OpenNamedPage(LPCTSTR pszSymbol, int nKind, int nUnused = 0);
    BOOL AppendListID(CString& strSymbolID);
    // The mode of the active page's active pane; -1 without one.
    int GetActivePaneMode();
    BOOL IsActivePaneNotQuoteTable();
    // The edit of this window's symbol box on its monitor; with bShowFloating
    // the floating symbol bar is shown when there is none.
    CWnd* FindSymbolEdit(BOOL bShowFloating);
    BOOL SetSymbolEditText(LPCTSTR pszText, BOOL bFocus, BOOL bShowFloating, BOOL bRemember, int nValue);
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
};

// The frame index of a top-level window: the value a "ZULMainWnd" window
// keeps in its extra bytes, 0 for any other window.
int GetMainFrameIndexOfWnd(HWND hWnd);
