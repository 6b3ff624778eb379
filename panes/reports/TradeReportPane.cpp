#include "panes/reports/TradeReportPane.h"

#include "trade/workspace/TradePaneManager.h"

CTradeReportPane::CTradeReportPane(CTradePaneManager* pManager)
    : m_pManager(pManager), m_bAcross(TRUE), m_bConnected(FALSE)
{
}

BOOL CTradeReportPane::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_TRADEREPORTPANE, pParent);
}

void CTradeReportPane::ApplyDockLayout()
{
    const int nDirection = m_pManager != nullptr ? m_pManager->GetReportBarDirection() : xtpPaneDockBottom;
    const BOOL bAcross = nDirection == xtpPaneDockTop || nDirection == xtpPaneDockBottom;
    if (bAcross == m_bAcross)
        return;
    m_bAcross = bAcross;
    Relayout();
}

void CTradeReportPane::SetServiceState(const CString& strTSID, BOOL bConnected)
{
    m_strTSID = strTSID;
    m_bConnected = bConnected;
}

void CTradeReportPane::Relayout()
{
    if (m_hWnd != nullptr)
        Invalidate();
}

BOOL CTradeReportPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != ID_TRADEREPORT_RELAYOUT)
        return CDialog::OnCommand(wParam, lParam);
    Relayout();
    return TRUE;
}

// Enter and Escape in a pane close nothing.
void CTradeReportPane::OnOK() {}

void CTradeReportPane::OnCancel() {}
