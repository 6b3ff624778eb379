#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "base/RestorePagesDlg.h"
#include "pages/PageUrl.h"

namespace {
const UINT_PTR kLastPagesTimer = 4;
const UINT kLastPagesRetryMs = 1000;
const UINT kUntitledPage = 61443;
const UINT kDeferredSteps = 0x5B1;
const UINT kRestoreLastPages = 6013;
}

BOOL CMainFrame::ReadLastPages(CStringArray& arrPairs)
{
    arrPairs.RemoveAll();
    CString strSection = GetSettingSection();
    CString strAddress = m_config.LoadString(strSection, "LastUrl0", "");
    if (!strAddress.IsEmpty()) {
        arrPairs.Add(m_config.LoadString(strSection, "LastUrlTitle0", LoadResString(kUntitledPage)));
        arrPairs.Add(strAddress);
    }
    return arrPairs.GetSize() > 0;
}

void CMainFrame::RequestLastPages()
{
    CSysParam* pParam = GetSysParam();
    if (pParam == NULL || !pParam->GetUseLastPage())
        m_bLastPagesRestored = TRUE;
    PostMessage(WM_COMMAND, kRestoreLastPages);
}

// The saved pages come back once the window can take them; while a modal
// dialog holds the window the command tries again each second. The window
// stays disabled until the chosen pages are open.
void CMainFrame::OnRestoreLastPages()
{
    IAppContext* pApp = GetAppContext();
    if ((pApp != NULL && !pApp->IsAppInitDone()) || m_bLastPagesRestored || m_pLastPagesDlg != NULL)
        return;
    if (!IsWindowEnabled()) {
        if (m_nLastPagesTimer == 0)
            m_nLastPagesTimer = SetTimer(kLastPagesTimer, kLastPagesRetryMs, NULL);
        return;
    }
    if (m_nLastPagesTimer != 0)
        KillTimer(m_nLastPagesTimer);
    m_nLastPagesTimer = 0;
    m_bLastPagesRestored = TRUE;
    CStringArray arrPairs;
    if (!ReadLastPages(arrPairs))
        return;
    m_pLastPagesDlg = std::make_unique<CRestorePagesDlg>(this);
    m_pLastPagesDlg->SetPairs(arrPairs);
    EnableWindow(FALSE);
    CSysParam* pParam = GetSysParam();
    if (pParam == NULL || !pParam->GetLastPage()) {
        m_pLastPagesDlg->ChooseAll();
        PostMessage(WM_COMMAND, ID_OPEN_CHOSEN_LAST_PAGES);
    } else if (!m_pLastPagesDlg->Show(this)) {
        EnableWindow(TRUE);
        m_pLastPagesDlg.reset();
        return;
    }
    CModalGuard::IncModalCount();
}

void CMainFrame::OnOpenChosenLastPages()
{
    if (m_pLastPagesDlg == NULL)
        return;
    EnableWindow(TRUE);
    CModalGuard::DecModalCount();
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow();
    BringWindowToTop();
    const CStringArray& arrChosen = m_pLastPagesDlg->GetChosen();
    if (arrChosen.GetSize() > 0) {
        SetRedraw(FALSE);
        for (INT_PTR i = 0; i < arrChosen.GetSize(); ++i)
            m_mapPendingPages[static_cast<int>(i)] = arrChosen[i];
        // Only workspace 0 takes its page now; the others stay pending.
        ActivateChild(0, FALSE, FALSE);
        const CString& strPending = m_mapPendingPages[0];
        int nSemi = strPending.Find(';');
        CString strAddress = nSemi >= 0 ? strPending.Mid(nSemi + 1) : CString();
        if (strAddress.IsEmpty() || OpenPage(strAddress, 0) == NULL)
            OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0);
        ActivateChild(0, FALSE, FALSE);
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RecalcLayout();
        RefreshBarSymbolLists();
    }
    m_pLastPagesDlg.reset();
    PostMessage(kDeferredSteps, 1);
}
