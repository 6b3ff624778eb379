#include "html/NewsBarHost.h"

#include "base/MainWindow.h"
#include "pages/views/muView.h"
#include "panes/news/NewsBarModeData.h"

#include <algorithm>

namespace {

const UINT kNewsBarID = 9230;
const int kExtraHeight = 6;
const UINT kColorSetChanged = 0x604;
const UINT kRelayout = 0x60B;

} // namespace

BEGIN_MESSAGE_MAP(CNewsBarHost, CSizingDialogBar)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(kColorSetChanged, OnPassOn)
    ON_MESSAGE(kRelayout, OnPassOn)
    ON_UPDATE_COMMAND_UI(kNewsBarID, OnUpdateNewsBar)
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
    CNewsBarModeData settings;
    settings.CopyFrom(m_wndNews.GetSettings());
    ApplyModeData(&settings, TRUE);
    m_wndNews.SendMessage(kColorSetChanged, 0, 0);
}

BOOL CNewsBarHost::MergeModeData(const CNewsBarModeData* pOld, const CNewsBarModeData* pNew)
{
    if (pOld == NULL || pNew == NULL || !m_bShown)
        return FALSE;
    const BOOL bRows = pOld->GetRows() != pNew->GetRows();
    const BOOL bFilter = pOld->IsFilterChanged(pNew);
    const BOOL bFont = pOld->GetFontSize() != pNew->GetFontSize() || pOld->GetTextFontFace() != pNew->GetTextFontFace();
    m_wndNews.SetSettings(pNew);
    if (bFilter)
        m_wndNews.ReloadList();
    if (bFont)
        m_wndNews.ApplyFont();
    return bRows || bFont;
}

void CNewsBarHost::ApplyModeData(const CNewsBarModeData* pData, BOOL bForce)
{
    if (pData == NULL || m_wndNews.GetSafeHwnd() == NULL)
        return;
    if (!MergeModeData(m_wndNews.GetSettings(), pData)) {
        if (!bForce)
            return;
        // Forced before the first showing: the bar still takes them.
        if (!m_bShown) {
            m_wndNews.SetSettings(pData);
            m_wndNews.ApplyFont();
        }
    }
    m_sizeDocked.cy = m_wndNews.GetHeightForRows(pData->GetRows()) + kExtraHeight;
    if (IMainWindow* pMain = dynamic_cast<IMainWindow*>(m_pDockSite))
        pMain->ShowBar(this, pMain->IsBottomNewsBarOn());
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->RecalcLayout();
    LayoutControls(m_sizeDocked.cx, m_sizeDocked.cy);
}

void CNewsBarHost::FitToView()
{
    if (!m_bShown)
        return;
    IMainWindow* pMain = dynamic_cast<IMainWindow*>(m_pDockSite);
    FitDockedWidthTo(pMain != NULL ? pMain->GetActivePageView() : NULL);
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

LRESULT CNewsBarHost::OnPassOn(WPARAM, LPARAM)
{
    if (m_wndNews.GetSafeHwnd() != NULL)
        m_wndNews.SendMessage(static_cast<UINT>(GetCurrentMessage()->message), 0, 0);
    return 0;
}

void CNewsBarHost::OnUpdateNewsBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
