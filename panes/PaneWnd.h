// The base window of every mode pane: registered with the quote hub while it
// lives, painted in three steps, with safe answers to the protocol that the
// mode panes override, and the ways up to its pane frame, item, page view and
// page set. A mode whose own window is not in the program shows this one,
// which names its mode.
#pragma once

#include "platform/mfc.h"

class CModeData;
class CPageSet;
class CPageViewWnd;
class CPaneFrame;
class CPaneItem;
class CStockAttr;
class CToolMgr;

#define PANE_NO_MODE_TEXT 58450
#define PANE_MODE_TEXT_BASE 36001
#define PANE_MENU 8475
#define PANE_OPTIONS_COMMAND 6131
// Asks a pane to fetch its data anew.
#define WM_MU_REFRESH 0x605

class CPaneWnd : public CWnd {
    DECLARE_DYNCREATE(CPaneWnd)
public:
    CPaneWnd() = default;

    // The pane window class of the mode; NULL outside 0 to 16.
    static CRuntimeClass* GetPaneWndClass(int nMode);
    // A host that brings its own window for a mode puts its class here; NULL
    // gives the mode its own window again.
    static void SetPaneWndClass(int nMode, CRuntimeClass* pClass);
    // Whether the pane menu offers the mode: never 16, 14 only to traders.
    static BOOL IsModeOffered(int nMode);

    virtual CPaneItem* GetPaneItem();
    virtual void InitialUpdate();
    virtual BOOL OnPageBroadcast(int nCode);
    virtual BOOL HandleKey(UINT nVirtKey);
    virtual void DrawBackground(CDC* pDC);
    virtual void DrawForeground(CDC* pDC);
    virtual void DrawPane(CDC* pDC);
    virtual void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy);
    virtual int Print(CDC* pDC, int nScale);
    virtual void PrintHtml();
    virtual int CalcPrintPages(int nScale, int x, int y, int cx, int cy, int nPage, LPCSTR pszFace);
    virtual BOOL GetPrintScale(int* pScale);
    virtual void OnPaneEvent();
    virtual BOOL QueryAcceptSymbol(CString* pSymbol, int* pResult);
    virtual BOOL PreHandlePageCommand();
    virtual BOOL CanOpenSettings(BOOL bHasModeData);
    virtual void ApplyModeData(CModeData* pData);
    virtual void EnableDrawTool(BOOL bEnable);
    virtual void OnShowView(BOOL bShow);
    virtual BOOL GetActiveSymbolID(CString* pID);
    virtual CObject* GetActiveSymbolList();
    virtual BOOL GetActiveSymbolText(CString* pText);
    virtual BOOL WantKeyMessage(MSG* pMsg);
    virtual BOOL AcceptSymbol(CString* pSymbol);
    virtual CWnd* GetDrawToolWnd();
    virtual void RedrawIfDirty(BOOL bForce);
    virtual BOOL ExecuteCommandText(CString* pText);
    virtual BOOL OnHotKey(UINT nChar, int* pHandled);
    virtual BOOL OnToolCommand(UINT nID);
    virtual CString GetPaneTitle(BOOL bFull);
    virtual BOOL OnDocumentClose();
    virtual void SetPaneActive(BOOL bActive);
    virtual void CustomizeContextMenu(CMenu* pMenu);
    virtual BOOL HasModeToolBar();
    virtual void OnModeActivated();

    static CPaneFrame* GetPaneFrameOf(CWnd* pWnd);
    static CPageViewWnd* GetPageViewOf(CWnd* pWnd);
    static CToolMgr* GetToolMgrOf(CWnd* pWnd);
    // "symbol|list"; the symbol alone without a list, nothing without a symbol.
    static CString JoinSymbolAndList(const CString& strID, const CString& strList);
    // The stock's ID joined with pList's list; with bCheckList a group list
    // or a list of type 5 adds nothing. Empty without a stock.
    static CString GetSymbolLinkText(CStockAttr* pAttr, CObject* pList, BOOL bCheckList);

    CModeData* GetModeData(int nMode);
    int GetMode();
    CModeData* GetActiveModeData();
    BOOL IsReady() const { return m_bInitialised && !m_bClosing; }
    BOOL IsDirty() const { return m_bDirty; }
    void SetDirty(BOOL bDirty) { m_bDirty = bDirty; }
    BOOL IsPaneActive() const { return m_bActive; }
    // The page view pauses the timers of panes it does not show.
    BOOL IsTimerPaused() const { return m_bTimerPaused; }
    void SetTimerPaused(BOOL bPaused) { m_bTimerPaused = bPaused ? TRUE : FALSE; }
    BOOL IsPageLocked();
    // The item's "PaneName", else the mode's title: the tab's text.
    CString GetDisplayTitle(BOOL bFull);
    BOOL GetActiveSymbolLink(CString* pLink);
    // The symbol picked here to the page view, this pane as the sender: the
    // main window records it (strText in its place when given) and, with
    // bToSyncGroup, the panes of the pane's sync group get it. nArg1 (1 a
    // double click) and bFlag (the page's sync flag) go with it; the page
    // reads nothing of bArg2, which the pickers pass TRUE.
    void BroadcastSymbol(const CString* pSymbol, int nArg1, BOOL bArg2, CString strText, BOOL bToSyncGroup,
        BYTE bFlag);
    // The page view's sync flag for the pane; FALSE without a page view.
    BYTE QuerySyncFlag();
    // The active pane's symbol (its settings' when empty) becomes the page's
    // symbol, then goes to the pane's sync group on the page.
    void PublishSymbolToPage(CString strSymbol);
    // List 1 of the active mode's settings to the pane's synchronisation
    // group; nothing for settings without one.
    void BroadcastModeListID();
    // A stock the user picked: its ID to the page, and its link text (strText
    // in the stock's place when given) to the main window's symbol commands.
    void SelectStock(CStockAttr* pAttr, CObject* pList, int nUnused, CString strText);
    void SetPageModified(int nLevel);
    void RefreshFrameTabs();
    void ActivateFrame();
    void AppendOptionsMenuItem(CMenu* pMenu);
    void AppendAlertMenuItem(CMenu* pMenu);
    BOOL HandleMenuCommand(UINT nID, const CString& strSymbol);
    BOOL CheckCommandText(CString* pText, int* pResult);
    BOOL CanUpdateCmd(CCmdUI* pCmdUI);
    BOOL IsPageSplitterTracking();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The colour set's colour nIndex, crDefault outside a main window.
    COLORREF GetPaneColor(int nIndex, COLORREF crDefault);
    // The client area in the pane colour, text in the text colour over it.
    void FillPane(CDC* pDC);
    // A frame that does not rotate its tabs on a page set that does not
    // rotate its pages: menus and clicks are the user's.
    BOOL IsInteractive();
    CPageSet* GetPageSet();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnUpdateModeSettings(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePageEdit(CCmdUI* pCmdUI);
    afx_msg void OpenSymbolPage(UINT nID);
    afx_msg void OnModeCommand();
    // The keep-my-own switches of the active settings; the page is not marked.
    afx_msg void OnPaneOptions();
    // A symbol handed to the pane (WM_PANE_SYMBOL): its settings take it.
    afx_msg LRESULT OnPaneSymbol(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

    // Not registered with the quote hub: the unassigned pane.
    virtual BOOL WantsQuoteNotifications() { return TRUE; }

    BOOL m_bInitialised = FALSE;
    BOOL m_bDirty = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bActive = FALSE;
    // A reload that waits for the pane to be shown.
    BYTE m_bReloadPending = FALSE;
    // The page view pauses the timers of a page it hides.
    BYTE m_bTimerPaused = FALSE;
};
