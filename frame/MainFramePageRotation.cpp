// The main window's page rotation: pages of a list one after another.
#include "frame/MainFrame.h"

#include "base/ModalGuard.h"
#include "pages/AutoPlayMgr.h"
#include "pages/dialogs/AutoPlayListDlg.h"
#include "quotedata/StockMgr.h"

namespace {
const UINT_PTR kAutoPlayTimer = 3;
const UINT kAutoPlayStepMs = 500;
const double kStepSeconds = 0.5;

AutoPlayMgr* RotationLists()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetAutoPlayMgr() : NULL;
}
} // namespace

void CMainFrame::StartPageRotation()
{
    AutoPlayMgr* pMgr = RotationLists();
    if (pMgr == NULL)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CAutoPlayListDlg dlg(pMgr, m_nFrameIndex, this);
    if (dlg.DoModal() == IDOK)
        RunPageRotation();
}

// A countdown of 0 shows the first page at the first step.
void CMainFrame::RunPageRotation()
{
    m_nAutoPlayIndex = 0;
    m_dCountdown = 0;
    m_nAutoPlayTimer = SetTimer(kAutoPlayTimer, kAutoPlayStepMs, NULL);
}

BOOL CMainFrame::GetCurrentRotationItem(CAutoPlayItem& item) const
{
    AutoPlayMgr* pMgr = RotationLists();
    CAutoPlayList* pList = NULL;
    return pMgr != NULL && pMgr->GetList(pMgr->GetChosenList(m_nFrameIndex), &pList)
        && pList->GetItem(m_nAutoPlayIndex, item);
}

void CMainFrame::ShowNextRotationPage()
{
    CAutoPlayItem item;
    if (!GetCurrentRotationItem(item))
        return;
    CAutoPlayList* pList = NULL;
    RotationLists()->GetList(RotationLists()->GetChosenList(m_nFrameIndex), &pList);
    m_nAutoPlayIndex = m_nAutoPlayIndex < pList->GetItemCount() - 1 ? m_nAutoPlayIndex + 1 : 0;
    OpenUrl(item.GetUrl(), 0);
}

// A time of 0 or below, as a hand-edited file may hold, shows the next page
// at every step rather than never.
LRESULT CMainFrame::OnAutoPlayStep(WPARAM, LPARAM)
{
    if (IsIconic() || !IsWindowEnabled() || CModalGuard::GetModalCount() > 0) {
        StopPageRotation();
        return 0;
    }
    if (m_nAutoPlayIndex == -1)
        return 0;
    CAutoPlayItem item;
    if (!GetCurrentRotationItem(item))
        return 1;
    if (m_dCountdown > 0) {
        m_dCountdown -= kStepSeconds;
        return 1;
    }
    m_dCountdown = item.GetTime();
    ShowNextRotationPage();
    return 1;
}

void CMainFrame::StopPageRotation()
{
    if (m_nAutoPlayIndex == -1)
        return;
    if (m_nAutoPlayTimer != 0) {
        KillTimer(m_nAutoPlayTimer);
        m_nAutoPlayTimer = 0;
    }
    m_nAutoPlayIndex = -1;
    m_dCountdown = -1.0;
}
