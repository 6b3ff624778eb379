#include "platform/mfc/MDIChildWnd.h"

#include "platform/mfc/CreateContext.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/MDIFrameWnd.h"
#include "platform/mfc/MultiDocTemplate.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/WinThread.h"
#include "platform/user/CreateHook.h"
#include "platform/user/MdiClient.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {

// The child being created through WM_MDICREATE, attached before its first message.
thread_local CMDIChildWnd* t_pChildInit = nullptr;

void HookCreatingChild(HWND hWnd)
{
    CMDIChildWnd* pWnd = t_pChildInit;
    if (pWnd == nullptr)
        return;
    t_pChildInit = nullptr;
    pWnd->SubclassWindow(hWnd);
}

} // namespace

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(nullptr) {}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    cs.style &= ~static_cast<LONG>(WS_POPUP);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr) {
        CWinThread* pThread = AfxGetThread();
        pParentWnd = DYNAMIC_DOWNCAST(CMDIFrameWnd, pThread != nullptr ? pThread->m_pMainWnd : nullptr);
    }
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWndMDIClient)) {
        std::fprintf(stderr, "CMDIChildWnd::Create: no MDI frame with a client to create in\n");
        return FALSE;
    }
    HWND hWndClient = pParentWnd->m_hWndMDIClient;
    pParentWnd->RecalcLayout();

    bool bDefault = rect.left == CW_USEDEFAULT;
    CREATESTRUCT cs = {pContext, AfxGetInstanceHandle(), nullptr, pParentWnd->m_hWnd,
        bDefault ? CW_USEDEFAULT : rect.bottom - rect.top, bDefault ? CW_USEDEFAULT : rect.right - rect.left,
        bDefault ? CW_USEDEFAULT : rect.top, rect.left, static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, 0};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = cs.lpszName;
    auto style = static_cast<DWORD>(cs.style);
    // Always created hidden: showing it below is what activates it.
    MDICREATESTRUCT mcs = {cs.lpszClass, cs.lpszName, cs.hInstance, cs.x, cs.y, cs.cx, cs.cy,
        style & ~static_cast<DWORD>(WS_MAXIMIZE | WS_VISIBLE), reinterpret_cast<LPARAM>(cs.lpCreateParams)};

    CMDIChildWnd* pOldInit = t_pChildInit;
    t_pChildInit = this;
    ZULCREATEHOOK oldHook = ZulSetCreateHook(&HookCreatingChild);
    auto hWnd = reinterpret_cast<HWND>(::SendMessage(hWndClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    ZulSetCreateHook(oldHook);
    t_pChildInit = pOldInit;
    // A window that was made and failed its WM_CREATE has taken this object with it.
    if (hWnd == nullptr)
        return FALSE;

    if ((style & WS_VISIBLE) != 0) {
        ::BringWindowToTop(hWnd);
        if ((style & WS_MINIMIZE) != 0)
            ShowWindow(SW_SHOWMINIMIZED);
        else if ((style & WS_MAXIMIZE) != 0)
            ShowWindow(SW_SHOWMAXIMIZED);
        else
            ShowWindow(SW_SHOWNORMAL);
        pParentWnd->MDIActivate(this);
        ::SendMessage(hWndClient, WM_MDIREFRESHMENU, 0, 0);
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    auto* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd);
    if (pParentWnd != nullptr && pFrame == nullptr) {
        std::fprintf(stderr, "CMDIChildWnd::LoadFrame: the parent is no MDI frame\n");
        return FALSE;
    }
    CString strFull;
    CString strTitle;
    if (strFull.LoadString(nIDResource)) {
        int nNewline = strFull.Find('\n');
        strTitle = nNewline < 0 ? strFull : strFull.Left(nNewline);
    }
    // A template's frame shows the template's menu while it is active.
    if (pContext != nullptr) {
        if (auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pContext->m_pNewDocTemplate))
            m_hMenuShared = pTemplate->m_hMenuShared;
    }
    DWORD dwStyle = (dwDefaultStyle | WS_CHILD) & ~static_cast<DWORD>(WS_POPUP);
    return Create(nullptr, strTitle, dwStyle, rectDefault, pFrame, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Made by the client, the create parameter is the MDICREATESTRUCT that holds the context.
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if ((lpCreateStruct->dwExStyle & WS_EX_MDICHILD) != 0 && lpCreateStruct->lpCreateParams != nullptr)
        pContext = reinterpret_cast<CCreateContext*>(
            static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams)->lParam);
    return OnCreateHelper(lpCreateStruct, pContext);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return CFrameWnd::DestroyWindow();
    // The frame's title is brought up to date once, after the child has gone.
    HWND hWndFrame = pFrame->m_hWnd;
    LONG lStyle = ::GetWindowLong(hWndFrame, GWL_STYLE);
    ::SetWindowLong(hWndFrame, GWL_STYLE, lStyle & ~static_cast<LONG>(FWS_ADDTOTITLE));
    MDIDestroy();
    if (::IsWindow(hWndFrame)) {
        ::SetWindowLong(hWndFrame, GWL_STYLE, lStyle);
        if (auto* pStill = DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(hWndFrame)))
            pStill->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hWndClient = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    HWND hWndFrame = hWndClient != nullptr ? ::GetParent(hWndClient) : nullptr;
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(hWndFrame));
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1 && pFrame != nullptr) {
        // A child comes up maximized when the one before it was.
        BOOL bMaximized = FALSE;
        pFrame->MDIGetActive(&bMaximized);
        DWORD dwStyle = GetStyle();
        if (bMaximized || (dwStyle & WS_MAXIMIZE) != 0)
            nCmdShow = SW_SHOWMAXIMIZED;
        else if ((dwStyle & WS_MINIMIZE) != 0)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    if (pFrame != nullptr)
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
    m_nIdleFlags &= ~static_cast<UINT>(idleTitle);
    if (!bAddToTitle || (GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    // A child shows its document's title, or its own without one.
    CDocument* pDoc = GetActiveDocument();
    CString strText = pDoc != nullptr ? pDoc->GetTitle() : m_strTitle;
    CString strCurrent;
    GetWindowText(strCurrent);
    if (strCurrent != strText)
        SetWindowText(strText);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return;
    // A child without a menu of its own shows the frame's; so does the frame
    // when its last child goes.
    HMENU hMenu = nullptr;
    if (bActivate)
        hMenu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuShared != nullptr ? m_hMenuShared : pFrame->m_hMenuDefault;
    else if (pActivateWnd == nullptr)
        hMenu = pFrame->m_hMenuDefault;
    if (hMenu != nullptr)
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
            reinterpret_cast<LPARAM>(pFrame->GetWindowMenuPopup(hMenu)));
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    OnUpdateFrameTitle(bActivate || pActivateWnd != nullptr);
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->DrawMenuBar();
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // A child has no menu bar: its accelerators act on the frame.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != nullptr) {
        CMDIFrameWnd* pFrame = GetMDIFrame();
        return pFrame != nullptr && ::TranslateAccelerator(pFrame->m_hWnd, m_hAccelTable, pMsg);
    }
    return FALSE;
}
