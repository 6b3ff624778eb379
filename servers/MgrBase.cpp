/*
 * Gives each manager a window for its proxy's messages and default life-cycle steps. InitPos
 * clears the terminated flag and creates the window if there is none yet; TermPos sets the flag
 * but leaves the window to the destructor. OnProxyNotify calls the virtual OnDataNotify, so a
 * derived class overrides that one method to receive its notifications.
 */
#include "servers/MgrBase.h"

#include "base/MainWindow.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Manager windows are numbered 1, 2, ... in creation order under their
// parent: a new main window numbers its managers afresh.
UINT NextWindowId(HWND hParent)
{
    // Takes the highest number among the manager windows under the parent and adds one: with
    // managers 1, 2 and 3 the next gets 4, and with none it gets 1. Other child windows fail the
    // cast and do not count.
    UINT nLast = 0;
    for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (dynamic_cast<CMgrBase*>(CWnd::FromHandlePermanent(hChild)) != NULL)
            nLast = std::max(nLast, static_cast<UINT>(::GetDlgCtrlID(hChild)));
    return nLast + 1;
}
}

CMgrBase::CMgrBase(LPCTSTR lpszName)
    : m_strName(lpszName), m_pParent(NULL), m_pData(NULL), m_bTerminated(FALSE), m_nCmdLineFlag(0)
{
}

CMgrBase::~CMgrBase()
{
    std::free(m_pData);
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        DestroyWindow();
}

BOOL CMgrBase::InitPre(int* pbContinue)
{
    if (pbContinue != NULL)
        *pbContinue = TRUE;
    return TRUE;
}

BOOL CMgrBase::InitPos(CWnd* pParent)
{
    // The managers live as long as the process: a start after an end takes
    // notifications again.
    m_bTerminated = FALSE;
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        return TRUE;
    // A parent object without a live window is refused; only a NULL parent falls back to the main
    // frame.
    if (pParent != NULL && !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    m_pParent = pParent != NULL ? pParent : static_cast<CWnd*>(GetMainFrameWndOf(NULL));
    if (m_pParent == NULL)
        return FALSE;
    UINT nId = NextWindowId(m_pParent->GetSafeHwnd());
    return CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 0, 0, m_pParent->GetSafeHwnd(),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nId)));
}

BOOL CMgrBase::TermPre()
{
    return TRUE;
}

BOOL CMgrBase::TermPos()
{
    m_bTerminated = TRUE;
    return TRUE;
}

BOOL CMgrBase::Connect(BOOL, int)
{
    return TRUE;
}

int CMgrBase::GetConnState()
{
    return 0;
}

void CMgrBase::SetConnState(int) {}

LRESULT CMgrBase::OnDataNotify(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CMgrBase::OnProxyNotify(WPARAM wParam, LPARAM lParam)
{
    return OnDataNotify(wParam, lParam);
}
