// A main window of the terminal: the MDI frame whose children are the pages,
// titled with the display name of the version record and owning the colour
// set of its windows.
#pragma once

#include "frame/WarningIndicator.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <memory>

class CColorSet;
class CMUToolBar;
class COrder;
class CTradePaneManager;

class CMainFrame : public CXTPMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL CreateMain(int nIndex, LPCTSTR lpszTitle);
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
    int GetIndex() const { return m_nFrameIndex; }

    // NULL until the window has made its status bar.
    CXTPStatusBar* GetStatusBar();
    // The child id of the active page frame, -1 while no child frame is active.
    int GetActiveChildID() const;
    // Set by a child frame as it becomes the active one.
    void SetActiveChildID(int nID) { m_nActiveChildID = nID; }
    // The address and title of the active page; FALSE with the reason in
    // strError when it has none that can be recorded.
    BOOL GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError);
    // The home page of slot nSlot of the menu's home list; both empty without one.
    void GetDefaultHomePage(int nSlot, CString& strAddress, CString& strTitle);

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

    // The display monitors, enumerated at start-up.
    static BOOL EnumMonitors();
    static int GetMonitorCount();

protected:
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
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
    std::unique_ptr<CColorSet> m_ownColorSet;
    CColorSet* m_pColorSet;
    CXTPStatusBar m_wndStatusBar;
    CWarningIndicator m_wndWarning;
    std::unique_ptr<CTradePaneManager> m_pTradePaneManager;
    int m_nDispMode;
    int m_nFrameIndex;
    int m_nActiveChildID;
    LONG m_lIdleSteps;
    CString m_strLastAddress;

    CMUToolBar* CreateBar(int nSlot, UINT nBarID, CRuntimeClass* pClass, BOOL bStretched);
    CMUToolBar* m_pBars[14] = {};
    CUserBar m_userBar[2];
    // A static control: the class library has no CStatic for the system to use.
    CWnd m_wndBarStatic;
    CMenu m_menuMain[9];
    BOOL m_bLayoutMenuBuilt = FALSE;
};
