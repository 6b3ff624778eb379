#include "platform/mfc/FrameWnd.h"

#include "platform/core/CodePage.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/ControlBar.h"
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DockBar.h"
#include "platform/mfc/DockContext.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/MDIFrameWnd.h"
#include "platform/mfc/MiniDockFrameWnd.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/PrintPreviewState.h"
#include "platform/mfc/View.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/Menu.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_MENUSELECT()
    ON_WM_ENTERIDLE()
    AFX_MSG_ENTRY(WM_EXITMENULOOP, p->OnExitMenuLoop(static_cast<BOOL>(c.wParam)))
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

HMENU LoadModuleMenu(LPCTSTR lpszMenuName)
{
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), lpszMenuName);
    return hMenu != nullptr ? hMenu : ::LoadMenu(AfxGetInstanceHandle(), lpszMenuName);
}

// A command's string is "prompt\ntip": the tip runs to the next newline.
CString TipOfPrompt(const CString& strFull)
{
    int nStart = strFull.Find('\n');
    if (nStart < 0)
        return CString();
    int nEnd = strFull.Find('\n', nStart + 1);
    return nEnd < 0 ? strFull.Mid(nStart + 1) : strFull.Mid(nStart + 1, nEnd - nStart - 1);
}

} // namespace

CFrameWnd::CFrameWnd()
    : m_nIDTracking(0), m_nIDLastMessage(0), m_hMenuDefault(nullptr), m_hAccelTable(nullptr),
      m_rectBorder(0, 0, 0, 0), m_bNoPopMessage(FALSE), m_bAutoMenuEnable(TRUE), m_bInRecalcLayout(FALSE),
      m_nIdleFlags(0), m_pFloatingFrameClass(RUNTIME_CLASS(CMiniDockFrameWnd))
{
}

CFrameWnd::~CFrameWnd()
{
    for (CControlBar* pBar : m_listControlBars)
        pBar->m_pDockSite = nullptr;
    if (m_hAccelTable != nullptr)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr) {
        hMenu = LoadModuleMenu(lpszMenuName);
        if (hMenu == nullptr)
            return FALSE;
    }
    m_strTitle = lpszWindowName;
    // A default position asks the window system for its default size too.
    bool bDefault = rect.left == CW_USEDEFAULT;
    int cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
    int cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, cx, cy,
            pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr, hMenu, pContext)) {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CString strFull;
    if (strFull.LoadString(nIDResource)) {
        int nNewline = strFull.Find('\n');
        m_strTitle = nNewline < 0 ? strFull : strFull.Left(nNewline);
    }
    CString strTitle = m_strTitle;
    LPCTSTR lpszMenu = MAKEINTRESOURCE(nIDResource);
    if (!Create(nullptr, strTitle, dwDefaultStyle, rectDefault, pParentWnd, lpszMenu, 0, pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), lpszMenu);
    if (m_hAccelTable == nullptr)
        m_hAccelTable = ::LoadAccelerators(AfxGetInstanceHandle(), lpszMenu);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    RecalcLayout();
    // The status bar is made after this: the idle prompt waits for it.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CRuntimeClass* pClass = pContext != nullptr ? pContext->m_pNewViewClass : nullptr;
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) {
        std::fprintf(stderr, "CFrameWnd::CreateView: no window class to create\n");
        return nullptr;
    }
    CObject* pObject = pClass->CreateObject();
    if (pObject == nullptr) {
        std::fprintf(stderr, "CFrameWnd::CreateView: %s cannot be created by class\n", pClass->m_lpszClassName);
        return nullptr;
    }
    auto* pView = static_cast<CWnd*>(pObject);
    // A window that was made and failed its creation has deleted itself through PostNcDestroy.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
        std::fprintf(stderr, "CFrameWnd::CreateView: the %s window was not created\n", pClass->m_lpszClassName);
        return nullptr;
    }
    if ((pView->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    return pView;
}

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr;
    if (pViewOld != nullptr && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    if (pView == nullptr)
        pView = DYNAMIC_DOWNCAST(CView, GetPaneWindow());
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = GetActiveView();
    if (pView == nullptr) {
        pView = DYNAMIC_DOWNCAST(CView, GetPaneWindow());
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        ActivateFrame(-1);
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~static_cast<UINT>(idleLayout);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

CWnd* CFrameWnd::GetPaneWindow() const
{
    HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    return hPane != nullptr ? CWnd::FromHandlePermanent(hPane) : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    BringToTop(nCmdShow);
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringToTop(nCmdShow);
    }
}

void CFrameWnd::BringToTop(int nCmdShow)
{
    if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_SHOWNA
        && nCmdShow != SW_SHOWNOACTIVATE)
        ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU hMenu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    if (hMenu != nullptr && ::GetMenu(m_hWnd) != hMenu)
        ::SetMenu(m_hWnd, hMenu);
}

BOOL CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    if (!rMessage.LoadString(nID))
        return FALSE;
    int nNewline = rMessage.Find('\n');
    if (nNewline >= 0)
        rMessage = rMessage.Left(nNewline);
    return TRUE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    m_nIdleFlags |= idleLayout;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // A floating bar's mini frame shows while one of its bars does, whichever
    // frame is asked: the bar's kit asks the mini frame itself.
    if (pBar->IsFloating()) {
        auto* pMiniFrame = DYNAMIC_DOWNCAST(CMiniDockFrameWnd, pBar->GetDockingFrame());
        if (pMiniFrame != nullptr) {
            if (bShow) {
                pMiniFrame->RecalcLayout();
                pMiniFrame->ShowWindow(SW_SHOWNA);
            } else if (pBar->m_pDockBar->GetDockedVisibleCount() == 0) {
                pMiniFrame->ShowWindow(SW_HIDE);
            }
        }
        return;
    }
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    // Floating bars are not the frame's descendants.
    for (CControlBar* pBar : m_listControlBars)
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    CWnd* pWnd = GetDescendantWindow(static_cast<int>(nID), TRUE);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(pWnd) : nullptr;
}

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    // The first 32 control bars show as the state says, and the state keeps which were shown.
    DWORD dwOldStates = 0;
    // By id, so that floating bars, which are not the frame's children, go too.
    for (UINT nIndex = 0; nIndex < 32; ++nIndex) {
        CControlBar* pBar = GetControlBar(AFX_IDW_CONTROLBAR_FIRST + nIndex);
        if (pBar == nullptr)
            continue;
        DWORD dwMask = 1UL << nIndex;
        if (pBar->IsVisible())
            dwOldStates |= dwMask;
        ShowControlBar(pBar, (pState->dwStates & dwMask) != 0, TRUE);
    }
    pState->dwStates = dwOldStates;

    if (bPreview) {
        m_lpfnCloseProc = pState->lpfnCloseProc;
        // The pane steps aside for the preview view, which takes its id.
        HWND hPane = ::GetDlgItem(m_hWnd, static_cast<int>(pState->nIDMainPane));
        if (hPane != nullptr) {
            pState->hWndFocus = ::GetFocus();
            ::SetWindowLongPtr(hPane, GWLP_ID, AFX_IDW_PANE_SAVE);
            ::ShowWindow(hPane, SW_HIDE);
        }
        pState->hMenu = ::GetMenu(m_hWnd);
        if (pState->hMenu != nullptr) {
            Invalidate();
            ::SetMenu(m_hWnd, nullptr);
            m_nIdleFlags &= ~static_cast<UINT>(idleMenu);
        }
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = nullptr;
        return;
    }

    m_lpfnCloseProc = nullptr;
    HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE);
    if (hPane != nullptr) {
        if (HWND hPreview = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
            ::SetWindowLongPtr(hPreview, GWLP_ID, AFX_IDW_PANE_SAVE + 1);
        ::SetWindowLongPtr(hPane, GWLP_ID, static_cast<LONG_PTR>(pState->nIDMainPane));
    }
    if (pState->hMenu != nullptr) {
        Invalidate();
        ::SetMenu(m_hWnd, pState->hMenu);
    }
    RecalcLayout();
    if (hPane != nullptr)
        ::ShowWindow(hPane, SW_SHOW);
    if (pState->hWndFocus != nullptr && ::IsWindow(pState->hWndFocus))
        ::SetFocus(pState->hWndFocus);
    m_hAccelTable = pState->hAccelTable;
}

void CFrameWnd::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
}

CString CFrameWnd::GetTitle() const
{
    return m_strTitle;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    m_nIdleFlags &= ~static_cast<UINT>(idleTitle);
    if (!bAddToTitle || (GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
    UpdateFrameTitleForDocument(pDoc != nullptr ? static_cast<LPCTSTR>(pDoc->GetTitle()) : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strText = m_strTitle;
    if (lpszDocName != nullptr && *lpszDocName != '\0') {
        if ((GetStyle() & FWS_PREFIXTITLE) != 0)
            strText = CString(lpszDocName) + " - " + m_strTitle;
        else
            strText = m_strTitle + " - " + lpszDocName;
    }
    CString strCurrent;
    GetWindowText(strCurrent);
    if (strCurrent != strText)
        SetWindowText(strText);
}

void CFrameWnd::DelayUpdateFrameTitle()
{
    m_nIdleFlags |= idleTitle;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CWnd* pPane = m_pViewActive != nullptr ? m_pViewActive : GetPaneWindow();
    if (pPane != nullptr && pPane->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != nullptr
        && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::OnClose()
{
    if (m_lpfnCloseProc != nullptr && !m_lpfnCloseProc(this))
        return;
    // The main window asks about every document, then closes them all.
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this && pApp->GetFirstDocTemplatePosition() != nullptr) {
        if (!pApp->SaveAllModified())
            return;
        // A frame of a document goes, and this object with it, when its document closes.
        HWND hWnd = m_hWnd;
        pApp->CloseAllDocuments(FALSE);
        if (!::IsWindow(hWnd))
            return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    // The document's last frame closes the document, which takes its frames with it.
    if (pDoc != nullptr && pDoc->m_bAutoDelete && IsLastFrameOf(pDoc)) {
        pDoc->OnCloseDocument();
        return;
    }
    // The main frame going ends the application's loop (CWnd::OnNcDestroy posts the quit).
    DestroyWindow();
}

BOOL CFrameWnd::IsLastFrameOf(CDocument* pDoc) const
{
    POSITION pos = pDoc->GetFirstViewPosition();
    while (pos != nullptr) {
        CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame();
        if (pFrame != nullptr && pFrame != this)
            return FALSE;
    }
    return TRUE;
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    Default();
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (CWnd* pPane = m_pViewActive != nullptr ? m_pViewActive : GetPaneWindow())
        pPane->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu && pPopupMenu != nullptr)
        AfxUpdatePopupMenu(this, pPopupMenu->m_hMenu, m_bAutoMenuEnable);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((m_nIdleFlags & idleTitle) != 0)
        OnUpdateFrameTitle(TRUE);
    if ((m_nIdleFlags & idleLayout) != 0)
        RecalcLayout();
    if (m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
    // The floating bars are updated as their frame was asked to be.
    SendIdleToFloatingFrames(static_cast<BOOL>(wParam));
    return 0;
}

CWnd* CFrameWnd::GetMessageBar()
{
    if (CWnd* pBar = GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE))
        return pBar;
    if ((GetStyle() & WS_CHILD) == 0)
        return nullptr;
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd))
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hWnd)))
            return pFrame->GetMessageBar();
    return nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    auto nID = static_cast<UINT>(wParam);
    if (CWnd* pBar = GetMessageBar()) {
        CString strMessage;
        if (lParam != 0)
            strMessage = reinterpret_cast<LPCTSTR>(lParam);
        else if (nID != 0)
            GetMessageString(nID, strMessage);
        pBar->SetWindowText(strMessage);
        // The frame that holds the bar knows what it shows too.
        CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(pBar->m_hWnd));
        if (auto* pBarFrame = DYNAMIC_DOWNCAST(CFrameWnd, pParent); pBarFrame != nullptr && pBarFrame != this) {
            pBarFrame->m_nIDLastMessage = nID;
            pBarFrame->m_nIDTracking = nID;
        }
    }
    m_nIDLastMessage = nID;
    m_nIDTracking = nID;
    return static_cast<LRESULT>(nIDLast);
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    if (m_bNoPopMessage)
        return 0;
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    if (nFlags == 0xFFFF) {
        // The menu closed: back to the idle prompt at once.
        m_bNoPopMessage = FALSE;
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SetMessageText(m_nIDTracking);
        if (CWnd* pBar = GetMessageBar())
            pBar->UpdateWindow();
        return;
    }
    if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)) != 0)
        m_nIDTracking = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nIDTracking = ID_COMMAND_FROM_SC(nItemID);
    else if (nItemID >= AFX_IDM_FIRST_MDICHILD)
        m_nIDTracking = AFX_IDS_MDICHILD;
    else
        m_nIDTracking = nItemID;
    // Shown when the menu's loop idles, not on every step through the items.
    m_bNoPopMessage = TRUE;
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd*)
{
    Default();
    if (nWhy == MSGF_MENU && m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
}

void CFrameWnd::OnExitMenuLoop(BOOL)
{
    Default();
    m_bNoPopMessage = FALSE;
    if (m_nIDLastMessage != AFX_IDS_IDLEMESSAGE) {
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SetMessageText(m_nIDTracking);
    }
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pNMHDR == nullptr || pResult == nullptr)
        return FALSE;
    bool bNarrow = pNMHDR->code == TTN_NEEDTEXTA;
    UINT uFlags = bNarrow ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags
                          : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
    UINT_PTR nID = pNMHDR->idFrom;
    // A tool named by its window is known by the window's id.
    if ((uFlags & TTF_IDISHWND) != 0)
        nID = static_cast<UINT_PTR>(static_cast<WORD>(::GetDlgCtrlID(reinterpret_cast<HWND>(nID))));
    CString strTipText;
    if (nID != 0) {
        CString strFull;
        // Without a string the tip is left to others.
        if (!strFull.LoadString(static_cast<UINT>(nID)))
            return FALSE;
        strTipText = TipOfPrompt(strFull);
    }
    if (bNarrow) {
        auto* pTTT = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        int nLength = std::min(strTipText.GetLength(), static_cast<int>(sizeof(pTTT->szText)) - 1);
        // Whole characters only.
        while (nLength > 0 && nLength < strTipText.GetLength()
            && (static_cast<unsigned char>(strTipText[nLength]) & 0xC0) == 0x80)
            --nLength;
        std::memcpy(pTTT->szText, strTipText.GetString(), static_cast<size_t>(nLength));
        pTTT->szText[nLength] = '\0';
        pTTT->lpszText = pTTT->szText;
    } else {
        auto* pTTT = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        constexpr int kMax = static_cast<int>(sizeof(pTTT->szText) / sizeof(pTTT->szText[0]));
        std::u16string wide(static_cast<size_t>(strTipText.GetLength()) + 1, u'\0');
        int nWide = strTipText.IsEmpty() ? 0
            : ::MultiByteToWideChar(CP_UTF8, 0, strTipText, strTipText.GetLength(), wide.data(),
                static_cast<int>(wide.size()));
        int nLength = std::min(std::max(nWide, 0), kMax - 1);
        // Never half of a surrogate pair.
        if (nLength > 0 && nLength < nWide && wide[static_cast<size_t>(nLength) - 1] >= 0xD800
            && wide[static_cast<size_t>(nLength) - 1] < 0xDC00)
            --nLength;
        std::copy_n(wide.begin(), nLength, pTTT->szText);
        pTTT->szText[nLength] = 0;
        pTTT->lpszText = pTTT->szText;
    }
    *pResult = 0;
    // Above the other popups, without taking the activation.
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    // Frames live on the heap and go with their window.
    delete this;
}


void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    static const struct {
        DWORD dwAlign;
        UINT nID;
        DWORD dwBarStyle;
    } kDockBars[] = {
        {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
        {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
        {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
        {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT},
    };
    for (const auto& dock : kDockBars) {
        if ((dwDockStyle & dock.dwAlign) == 0 || GetDlgItem(static_cast<int>(dock.nID)) != nullptr)
            continue;
        auto* pDockBar = new CDockBar;
        pDockBar->m_bAutoDelete = TRUE;
        pDockBar->m_pDockSite = this;
        // The dock bar's own edge lines are its bars' business.
        if (!pDockBar->Create(this, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE
                    | (dock.dwBarStyle & ~static_cast<DWORD>(CBRS_BORDER_ANY)),
                dock.nID)) {
            std::fprintf(stderr, "CFrameWnd::EnableDocking: dock bar 0x%X was not created\n", dock.nID);
            delete pDockBar;
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (pBar == nullptr)
        return;
    CDockBar* pDockBar = nullptr;
    if (nDockBarID != 0) {
        pDockBar = DYNAMIC_DOWNCAST(CDockBar, GetDlgItem(static_cast<int>(nDockBarID)));
    } else {
        for (UINT nID : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
            auto* pCandidate = DYNAMIC_DOWNCAST(CDockBar, GetDlgItem(static_cast<int>(nID)));
            if (pCandidate != nullptr && (pCandidate->GetBarStyle() & pBar->m_dwDockStyle & CBRS_ALIGN_ANY) != 0) {
                pDockBar = pCandidate;
                break;
            }
        }
    }
    if (pDockBar == nullptr) {
        std::fprintf(stderr, "CFrameWnd::DockControlBar: no dock bar 0x%X takes the bar\n", nDockBarID);
        return;
    }
    DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr || pDockBar == nullptr)
        return;
    AddControlBar(pBar);
    pDockBar->DockControlBar(pBar, lpRect);
    if (pBar->m_pDockContext != nullptr)
        pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(pDockBar->GetDlgCtrlID());
    RecalcLayout();
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    CRuntimeClass* pClass = m_pFloatingFrameClass;
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        std::fprintf(stderr, "CFrameWnd::CreateFloatingFrame: the floating frame class is no mini dock frame\n");
        return nullptr;
    }
    auto* pFrame = static_cast<CMiniDockFrameWnd*>(pClass->CreateObject());
    if (pFrame == nullptr) {
        std::fprintf(stderr, "CFrameWnd::CreateFloatingFrame: %s cannot be created by class\n", pClass->m_lpszClassName);
        return nullptr;
    }
    if (!pFrame->Create(this, dwStyle)) {
        std::fprintf(stderr, "CFrameWnd::CreateFloatingFrame: the %s window was not created\n", pClass->m_lpszClassName);
        // A frame whose window never came is still ours to delete.
        if (pFrame->m_hWnd == nullptr)
            delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    CDockBar* pOld = pBar->m_pDockBar;
    if (pOld != nullptr && pOld->m_bFloating && pOld->GetDockedCount() == 1
        && (dwStyle & pOld->GetBarStyle() & CBRS_ALIGN_ANY) != 0) {
        // Floating alone already: its frame moves.
        CFrameWnd* pFrame = pBar->GetDockingFrame();
        pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->RecalcLayout();
        pFrame->UpdateWindow();
        return;
    }
    if ((pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC) != 0) {
        dwStyle |= CBRS_SIZE_DYNAMIC;
        if ((dwStyle & CBRS_ORIENT_VERT) != 0)
            dwStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALIGN_ANY)) | CBRS_ALIGN_TOP;
    }
    CMiniDockFrameWnd* pFrame = CreateFloatingFrame(dwStyle);
    if (pFrame == nullptr)
        return;
    AddControlBar(pBar);
    pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->m_wndDockBar.DockControlBar(pBar);
    if (pBar->m_pDockContext != nullptr) {
        pBar->m_pDockContext->m_ptMRUFloatPos = point;
        pBar->m_pDockContext->m_dwMRUFloatStyle = dwStyle;
    }
    pFrame->RecalcLayout();
    if ((pBar->GetStyle() & WS_VISIBLE) != 0) {
        pFrame->ShowWindow(SW_SHOWNA);
        pFrame->UpdateWindow();
    }
    // The bar's room here is given back.
    if (pOld == nullptr || !pOld->m_bFloating)
        RecalcLayout();
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (pBar->m_pDockSite == nullptr)
        pBar->m_pDockSite = this;
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_listControlBars.erase(std::remove(m_listControlBars.begin(), m_listControlBars.end(), pBar),
        m_listControlBars.end());
}

void CFrameWnd::SendIdleToFloatingFrames(BOOL bDisableIfNoHandler)
{
    std::vector<HWND> frames;
    for (CControlBar* pBar : m_listControlBars)
        if (pBar->IsFloating())
            if (CWnd* pFrame = pBar->m_pDockBar->GetParent())
                if (std::find(frames.begin(), frames.end(), pFrame->m_hWnd) == frames.end())
                    frames.push_back(pFrame->m_hWnd);
    for (HWND hFrame : frames) {
        ::SendMessage(hFrame, WM_IDLEUPDATECMDUI, bDisableIfNoHandler, 0);
        if (CWnd* pFrame = CWnd::FromHandlePermanent(hFrame))
            pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, bDisableIfNoHandler, 0, TRUE, TRUE);
    }
}
