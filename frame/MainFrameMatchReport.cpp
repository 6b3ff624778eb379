/*
 * Keeps one set of match report bar settings, created and read from the registry on first use,
 * edited through a dialog and handed to the bar whenever it exists.
 */
#include "frame/MainFrame.h"

#include "base/LoginEntitlements.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarDlg.h"
#include "html/MatchReportBarHost.h"

CMatchReportBarData* CMainFrame::GetMatchReportBarData()
{
    // Validate runs before the registry is read, so it works on the fresh object and not on the
    // stored values.
    if (m_pMatchReportBarData == NULL) {
        m_pMatchReportBarData = std::make_unique<CMatchReportBarData>();
        m_pMatchReportBarData->Validate();
        m_pMatchReportBarData->LoadFromRegistry(&m_config);
    }
    return m_pMatchReportBarData.get();
}

void CMainFrame::SetupMatchReportBar()
{
    // Read again at each login: the accounts read back only under the
    // query server's ID, which a login brings.
    m_pMatchReportBarData.reset();
    if (m_pMatchReportBar != NULL)
        m_pMatchReportBar->ApplyModeData(GetMatchReportBarData(), TRUE);
}

void CMainFrame::OnMatchReportBarSettings()
{
    CMatchReportBarData* pData = GetMatchReportBarData();
    CMatchReportBarDlg dlg(this);
    // The dialog edits its own copy, so cancelling leaves the shared settings, the registry and
    // the bar as they were.
    dlg.GetSettings().CopyFrom(pData);
    if (dlg.DoModal() != IDOK)
        return;
    pData->CopyFrom(&dlg.GetSettings());
    pData->SaveToRegistry(&m_config);
    if (m_pMatchReportBar != NULL)
        m_pMatchReportBar->ApplyModeData(pData, FALSE);
}

void CMainFrame::OnUpdateMatchReportBarSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsFunctionAllowed(14));
}
