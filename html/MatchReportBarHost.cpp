#include "html/MatchReportBarHost.h"

#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarWnd.h"

#include <algorithm>

namespace {

const UINT kReportBarID = 9232;

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportBarHost, CSizingDialogBar)
    ON_WM_DESTROY()
    ON_MESSAGE(0x604, OnColorSetChange)
    ON_MESSAGE(0x60B, OnColorSetChange)
END_MESSAGE_MAP()

CMatchReportBarHost::CMatchReportBarHost() {}

CMatchReportBarHost::~CMatchReportBarHost() {}

BOOL CMatchReportBarHost::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    if (!CreateBottomBar(pFrame, nTitleID, nBarID, pFont))
        return FALSE;
    m_pReportBar = std::make_unique<CMatchReportBarWnd>();
    if (!m_pReportBar->Create(NULL, NULL, WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kReportBarID)) {
        m_pReportBar.reset();
        return FALSE;
    }
    return TRUE;
}

void CMatchReportBarHost::ApplyBarSettings(CMatchReportBarData* pData, BOOL bForce)
{
    if (m_pReportBar == NULL || m_pReportBar->GetSafeHwnd() == NULL || pData == NULL)
        return;
    if (!m_pReportBar->IsInitialized())
        m_pReportBar->InitLayout();
    if (!m_pReportBar->ApplySettings(pData) && !bForce)
        return;
    m_sizeDocked.cy = m_pReportBar->GetHeaderHeight() + m_pReportBar->GetRowHeight() * pData->GetRows() + 6;
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->RecalcLayout();
}

void CMatchReportBarHost::LayoutControls(int cx, int cy)
{
    if (m_pReportBar == NULL || m_pReportBar->GetSafeHwnd() == NULL)
        return;
    m_pReportBar->SetWindowPos(NULL, 2, 0, std::max(0, cx - 2), cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CMatchReportBarHost::OnDestroy()
{
    if (m_pReportBar != NULL && m_pReportBar->GetSafeHwnd() != NULL)
        m_pReportBar->DestroyWindow();
    m_pReportBar.reset();
    CSizingDialogBar::OnDestroy();
}

LRESULT CMatchReportBarHost::OnColorSetChange(WPARAM, LPARAM)
{
    if (m_pReportBar != NULL && m_pReportBar->GetSafeHwnd() != NULL)
        m_pReportBar->SendMessage(0x604, 0, 0);
    return 0;
}
