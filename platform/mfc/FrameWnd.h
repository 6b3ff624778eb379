// The top-level frame: a window with a menu bar, title and accelerators from
// one resource id, the control bars around a client pane, and the command
// routing of the class library (the pane, the frame, then the application).
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/ControlBar.h"
#include "platform/mfc/Wnd.h"
#include "platform/res/Accelerators.h"

#include <vector>

class CControlBar;
class CDockBar;
class CDocument;
class CMiniDockFrameWnd;
class CMenu;
class CView;
struct CPrintPreviewState;

#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF

// Prompts: the idle text, the system commands' prompts from AFX_IDS_SCFIRST
// (SC_SIZE's first, one per 16 ids of SC_*), and the MDI children's.
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDS_SCFIRST 0xEF00
#define AFX_IDS_MDICHILD 0xEF1F
#define ID_COMMAND_FROM_SC(sc) ((((sc) - 0xF000) >> 4) + AFX_IDS_SCFIRST)

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // The menu is a resource name, looked for in the resource module, then the
    // program's; the window takes it. A missing menu creates nothing and
    // leaves the object its caller's.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
        DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
        LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // The menu, accelerators and title (the string's text before its first
    // newline) of nIDResource, from the resource module then the program.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
        CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // Lays out the control bars, giving the pane what is left.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The window in the client pane (AFX_IDW_PANE_FIRST), which sees commands first.
    CWnd* GetPaneWindow() const;

    // The frame whose view takes commands: this one, or an MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame();
    // Shows the frame (-1: as it was, restored when minimized) and brings it to the top.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The menu bar for the frame's state; NULL means the default menu.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // The prompt of a command: its string's text before the first newline.
    virtual BOOL GetMessageString(UINT nID, CString& rMessage) const;
    // The bars: laid out again at idle, or shown and hidden with the layout now or then.
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);

    void SetTitle(LPCTSTR lpszTitle);
    CString GetTitle() const;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The title is brought up to date when the thread next idles.
    void DelayUpdateFrameTitle();

    // The view that takes commands first, and its document.
    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The context's view, created in the pane as child nID; NULL when it fails.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Makes a view active, tells the views their first update and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    // Print preview takes the frame (bPreview) or gives it back: the control
    // bars, the menu, the accelerators and the pane. pState keeps what is given back.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsInPreviewMode() const { return m_lpfnCloseProc != nullptr; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The message bar: the status bar (AFX_IDW_STATUS_BAR) of this frame, or
    // of the frame this one sits in (an MDI child's is its MDI frame's).
    virtual CWnd* GetMessageBar();
    // The message bar's text, or the prompt of a command (0: none).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The prompt a menu selection asks for, and the one the bar shows.
    UINT m_nIDTracking;
    UINT m_nIDLastMessage;

    HMENU m_hMenuDefault;
    HACCEL m_hAccelTable;
    CRect m_rectBorder;

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // WM_CREATE's work with the context given apart: an MDI child's comes inside its MDICREATESTRUCT.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    void BringToTop(int nCmdShow);
    BOOL IsLastFrameOf(CDocument* pDoc) const;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // Prompts in the message bar and tips of the bars' buttons. A menu
    // selection's prompt shows when the menu's loop or the thread idles, and
    // holds against the bars' fly-by pops until the menu closes.
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg void OnExitMenuLoop(BOOL bIsTrackPopupMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    // TTN_NEEDTEXT: the text after the first newline of the command's string.
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    BOOL m_bNoPopMessage;

    // The title with the document's: "app - doc", or "doc - app" with FWS_PREFIXTITLE.
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    BOOL m_bAutoMenuEnable;
    BOOL m_bInRecalcLayout;
    UINT m_nIdleFlags;
    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };

    // Set while a print preview holds the frame: closing the frame closes the preview.
    BOOL (*m_lpfnCloseProc)(CFrameWnd* pFrameWnd) = nullptr;

    // Docking: dock bars along the frame's edges, and mini frames for the
    // bars that float.
public:
    // Makes a dock bar for each CBRS_ALIGN_* edge asked for, in the order
    // top, bottom, left, right.
    void EnableDocking(DWORD dwDockStyle);
    // Docks the bar in dock bar nDockBarID (0: the first the bar allows);
    // lpRect (screen) picks the row and place.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // Floats the bar in a new mini frame of m_pFloatingFrameClass at point
    // (screen); a bar floating alone is only moved there.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // A mini frame of m_pFloatingFrameClass, NULL when it cannot be made.
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
    // The bars docked at or floating for this frame.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    CRuntimeClass* m_pFloatingFrameClass;
    std::vector<CControlBar*> m_listControlBars;

protected:
    // The floating bars' frames idle with this one.
    void SendIdleToFloatingFrames(BOOL bDisableIfNoHandler);

    DECLARE_MESSAGE_MAP()
};
