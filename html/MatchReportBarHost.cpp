#include "html/MatchReportBarHost.h"

#include "base/MainWindow.h"
#include "pages/views/muView.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarWnd.h"

#include <algorithm>

namespace {

const UINT kReportBarID = 9232;
const int kExtraHeight = 6;

} // namespace

BEGIN_MESSAGE_MAP(CMatchReportBarHost, CSizingDialogBar)
    ON_WM_DESTROY()
    ON_MESSAGE(0x604, OnPassOn)
    ON_MESSAGE(0x60B, OnPassOn)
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

BOOL CMatchReportBarHost::IsReportBarActive() const
{
    return m_pReportBar != NULL && m_pReportBar->GetSafeHwnd() != NULL && m_pReportBar->IsInitialized();
}

void CMatchReportBarHost::ShowReportBar()
{
    IMainWindow* pMain = dynamic_cast<IMainWindow*>(m_pDockSite);
    if (m_pReportBar == NULL || m_pReportBar->GetSafeHwnd() == NULL || pMain == NULL)
        return;
    if (!m_pReportBar->IsInitialized())
        m_pReportBar->InitLayout();
    ApplyModeData(pMain->GetMatchReportBarData(), TRUE);
    m_pReportBar->Subscribe();
}

void CMatchReportBarHost::ApplyModeData(CModeData* pData, BOOL bForce)
{
    auto* pSettings = DYNAMIC_DOWNCAST(CMatchReportBarData, pData);
    if (m_pReportBar == NULL || m_pReportBar->GetSafeHwnd() == NULL || pSettings == NULL)
        return;
    if (!m_pReportBar->IsInitialized())
        m_pReportBar->InitLayout();
    if (!m_pReportBar->ApplySettings(pSettings) && !bForce)
        return;
    m_sizeDocked.cy = m_pReportBar->GetHeaderHeight() + m_pReportBar->GetRowHeight() * pSettings->GetRows() + kExtraHeight;
    if (IMainWindow* pMain = dynamic_cast<IMainWindow*>(m_pDockSite))
        pMain->ShowBar(this, pMain->IsMatchReportBarOn());
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->RecalcLayout();
    LayoutControls(m_sizeDocked.cx, m_sizeDocked.cy);
}

void CMatchReportBarHost::FitToView()
{
    if (!IsReportBarActive())
        return;
    IMainWindow* pMain = dynamic_cast<IMainWindow*>(m_pDockSite);
    FitDockedWidthTo(pMain != NULL ? pMain->GetActivePageView() : NULL);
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

LRESULT CMatchReportBarHost::OnPassOn(WPARAM, LPARAM)
{
    if (m_pReportBar != NULL && m_pReportBar->GetSafeHwnd() != NULL)
        m_pReportBar->SendMessage(static_cast<UINT>(GetCurrentMessage()->message), 0, 0);
    return 0;
}
