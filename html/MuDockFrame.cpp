#include "html/MuDockFrame.h"

#include "app/MucMgr.h"

IMPLEMENT_DYNAMIC(CMuDockFrame, CControlBar)

CMuDockFrame::CMuDockFrame() : m_sizeDocked(0, 0), m_bBusy(FALSE) {}

CMuDockFrame::~CMuDockFrame() {}

BOOL CMuDockFrame::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    m_strTitle = LoadResString(nTitleID);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = ::MonitorFromWindow(pFrame->GetSafeHwnd(), MONITOR_DEFAULTTOPRIMARY);
    if (hMonitor == NULL || !::GetMonitorInfo(hMonitor, &mi))
        return FALSE;
    const CRect rcWork(mi.rcWork);
    m_sizeDocked = CSize(rcWork.Width(), rcWork.Height() / 5);
    m_dwStyle = CBRS_ALIGN_BOTTOM;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CWnd::Create(lpszClass, m_strTitle, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pFrame,
            nBarID))
        return FALSE;
    if (pFont != NULL)
        SetFont(pFont, FALSE);
    EnableDocking(CBRS_ALIGN_BOTTOM);
    pFrame->DockControlBar(this, AFX_IDW_DOCKBAR_BOTTOM);
    pFrame->ShowControlBar(this, FALSE, FALSE);
    return TRUE;
}

void CMuDockFrame::SetNotice(LPCTSTR lpszAddress, LPCTSTR lpszCookie)
{
    m_strNoticeAddress = lpszAddress != NULL ? lpszAddress : "";
    m_strNoticeCookie = lpszCookie != NULL ? lpszCookie : "";
}

void CMuDockFrame::ShowNewsText(LPCTSTR lpszText)
{
    m_strNewsText = lpszText != NULL ? lpszText : "";
}

CSize CMuDockFrame::CalcFixedLayout(BOOL, BOOL bHorz)
{
    return bHorz ? m_sizeDocked : CSize(m_sizeDocked.cy, m_sizeDocked.cx);
}

void CMuDockFrame::OnUpdateCmdUI(CFrameWnd*, BOOL) {}
