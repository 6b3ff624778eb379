#include "frame/MainFrame.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "pages/PageUrl.h"

namespace {
const UINT_PTR kLastPagesTimer = 4;
const UINT kLastPagesRetryMs = 1000;
const UINT kUntitledPage = 61443;
}

// The saved page of child 0 comes back into it once the window can take it;
// while a modal dialog holds the window the command tries again each second.
void CMainFrame::OnRestoreLastPages()
{
    CmuApp* pApp = GetMuApp();
    if ((pApp != NULL && !pApp->IsAppInitDone()) || m_bLastPagesRestored)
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
    CString strSection = GetSettingSection();
    CString strAddress = m_config.LoadString(strSection, "LastUrl0", "");
    CString strTitle = m_config.LoadString(strSection, "LastUrlTitle0", LoadResString(kUntitledPage));
    if (strAddress.IsEmpty() || strTitle.IsEmpty())
        return;
    m_mapPendingPages[0] = strTitle + ";" + strAddress;
    SetRedraw(FALSE);
    ActivateChild(0, FALSE, FALSE);
    if (OpenPage(strAddress, 0) == NULL)
        OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0);
    ActivateChild(0, FALSE, FALSE);
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RecalcLayout();
}
