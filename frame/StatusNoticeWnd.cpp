#include "frame/StatusNoticeWnd.h"

namespace {
const UINT_PTR kShowTimer = 1;
}

IMPLEMENT_DYNAMIC(CStatusNoticeWnd, CXTPStatusBarPaneWnd)

BEGIN_MESSAGE_MAP(CStatusNoticeWnd, CXTPStatusBarPaneWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CStatusNoticeWnd::CStatusNoticeWnd() : m_nLeft(0), m_nRight(0), m_bPaintRequested(FALSE), m_bActive(FALSE) {}

void CStatusNoticeWnd::Start(const CString& strText, int nLeft, int nRight)
{
    // Never moved or sized: only whether it shows matters.
    ShowWindow(SW_SHOWNA);
    m_strText = strText;
    m_nLeft = nLeft;
    m_nRight = nRight;
    if (strText.IsEmpty())
        return;
    SetTimer(kShowTimer, kShowMillis, nullptr);
    m_bActive = TRUE;
    if (CWnd* pBar = GetParent())
        pBar->PostMessage(WM_ZUL_STATUSNOTICE, 0, 0);
}

void CStatusNoticeWnd::Stop()
{
    m_bPaintRequested = FALSE;
    KillTimer(kShowTimer);
    m_bActive = FALSE;
    ShowWindow(SW_HIDE);
}

void CStatusNoticeWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kShowTimer) {
        CXTPStatusBarPaneWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kShowTimer);
    if (CWnd* pBar = GetParent())
        pBar->PostMessage(WM_ZUL_STATUSNOTICE, 1, 0);
}
