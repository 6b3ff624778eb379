#include "servers/MgrBase.h"

#include "app/muApp.h"
#include "frame/FrameMgr.h"

CMgrBase::CMgrBase(LPCTSTR lpszModuleName) : m_strModuleName(lpszModuleName), m_bEnded(FALSE), m_nConnState(0) {}

CMgrBase::~CMgrBase()
{
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        DestroyWindow();
}

BOOL CMgrBase::InitPre(BOOL* pbOK)
{
    if (pbOK != NULL)
        *pbOK = TRUE;
    return TRUE;
}

BOOL CMgrBase::InitPos(CWnd* pFrame)
{
    CWnd* pParent = pFrame != NULL ? pFrame : GetFrameMgr();
    if (pParent == NULL || !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        return TRUE;
    m_bEnded = FALSE;
    return CreateEx(0, AfxRegisterWndClass(0), m_strModuleName, WS_CHILD, 0, 0, 0, 0, pParent->GetSafeHwnd(),
        NULL);
}

BOOL CMgrBase::TermPre()
{
    return TRUE;
}

BOOL CMgrBase::TermPos()
{
    m_bEnded = TRUE;
    return TRUE;
}

BOOL CMgrBase::Connect(BOOL bConnect, int nReason)
{
    return TRUE;
}

int CMgrBase::GetConnState()
{
    return m_nConnState;
}

void CMgrBase::SetConnState(int nState)
{
    m_nConnState = nState;
}
