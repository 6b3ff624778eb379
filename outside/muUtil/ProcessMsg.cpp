#include "outside/muUtil/ProcessMsg.h"

#include "platform/win32.h"

CProcessMsg::CProcessMsg(UINT nMsg) : m_nMsg(nMsg)
{
    if (m_nMsg != 0)
        ::EnumWindows(FindProc, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK CProcessMsg::FindProc(HWND hWnd, LPARAM lParam)
{
    auto* pThis = reinterpret_cast<CProcessMsg*>(lParam);
    if (static_cast<UINT>(::SendMessage(hWnd, pThis->m_nMsg, 0, 0)) != pThis->m_nMsg)
        return TRUE;
    pThis->m_hTarget = hWnd;
    return FALSE;
}

LRESULT CProcessMsg::Send(WPARAM wParam, LPARAM lParam) const
{
    return m_hTarget != NULL && ::IsWindow(m_hTarget) ? ::SendMessage(m_hTarget, m_nMsg, wParam, lParam) : 0;
}
