#include "html/NewsBarHost.h"

#include <algorithm>

namespace {

const UINT kNewsBarID = 9230;
const int kExtraHeight = 6;

} // namespace

BEGIN_MESSAGE_MAP(CNewsBarHost, CSizingDialogBar)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(0x604, OnColorSetChange)
    ON_MESSAGE(0x60B, OnColorSetChange)
END_MESSAGE_MAP()

CNewsBarHost::CNewsBarHost() {}

CNewsBarHost::~CNewsBarHost() {}

BOOL CNewsBarHost::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    if (!CreateBottomBar(pFrame, nTitleID, nBarID, pFont))
        return FALSE;
    return m_wndNews.Create(NULL, NULL, WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kNewsBarID);
}

void CNewsBarHost::ShowNewsBar()
{
    if (m_wndNews.GetSafeHwnd() == NULL)
        return;
    m_wndNews.Reload();
    m_bShown = TRUE;
    m_sizeDocked.cy = m_wndNews.GetHeightForRows(0) + kExtraHeight;
    LayoutControls(m_sizeDocked.cx, m_sizeDocked.cy);
}

void CNewsBarHost::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CSizingDialogBar::OnShowWindow(bShow, nStatus);
    if (bShow && !m_bShown)
        ShowNewsBar();
}

void CNewsBarHost::LayoutControls(int cx, int cy)
{
    if (m_wndNews.GetSafeHwnd() == NULL)
        return;
    m_wndNews.SetWindowPos(NULL, 2, 2, std::max(0, cx - 4), std::max(0, cy - 2),
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT CNewsBarHost::OnColorSetChange(WPARAM, LPARAM)
{
    if (m_wndNews.GetSafeHwnd() != NULL)
        m_wndNews.SendMessage(0x604, 0, 0);
    return 0;
}
