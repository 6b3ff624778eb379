#include "frame/MainFrame.h"

#include "app/LoginEntitlements.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarDlg.h"

CMatchReportBarData* CMainFrame::GetMatchReportBarData()
{
    if (m_pMatchReportBarData == NULL) {
        m_pMatchReportBarData = std::make_unique<CMatchReportBarData>();
        m_pMatchReportBarData->Validate();
        m_pMatchReportBarData->LoadFromRegistry(&m_config);
    }
    return m_pMatchReportBarData.get();
}

void CMainFrame::SetupMatchReportBar()
{
    if (m_wndMatchReportBar.GetSafeHwnd() != NULL)
        m_wndMatchReportBar.ApplyBarSettings(GetMatchReportBarData(), TRUE);
}

void CMainFrame::OnMatchReportBarSettings()
{
    CMatchReportBarData* pData = GetMatchReportBarData();
    CMatchReportBarDlg dlg(this);
    dlg.GetSettings().CopyFrom(pData);
    if (dlg.DoModal() != IDOK)
        return;
    pData->CopyFrom(&dlg.GetSettings());
    pData->SaveToRegistry(&m_config);
    m_wndMatchReportBar.ApplyBarSettings(pData, FALSE);
}

void CMainFrame::OnUpdateMatchReportBarSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsFunctionAllowed(14));
}
