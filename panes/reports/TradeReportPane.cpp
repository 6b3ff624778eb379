#include "panes/reports/TradeReportPane.h"

#include "trade/workspace/TradePaneManager.h"

namespace {
const UINT kOrdersGridID = 3371;
const UINT kFillsGridID = 3372;
}

BEGIN_MESSAGE_MAP(CTradeReportPane, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CTradeReportPane::CTradeReportPane(CTradePaneManager* pManager)
    : m_pManager(pManager), m_bAcross(TRUE), m_bConnected(FALSE)
{
}

BOOL CTradeReportPane::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_TRADEREPORTPANE, pParent);
}

BOOL CTradeReportPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (!m_gridOrders.Create(dwStyle, CRect(0, 0, 0, 0), this, kOrdersGridID)
        || !m_gridFills.Create(dwStyle, CRect(0, 0, 0, 0), this, kFillsGridID))
        return FALSE;
    Relayout();
    return TRUE;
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
    if (m_hWnd == nullptr || m_gridOrders.GetSafeHwnd() == nullptr || m_gridFills.GetSafeHwnd() == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcOrders = rcClient;
    CRect rcFills = rcClient;
    if (m_bAcross) {
        rcOrders.right = rcClient.left + rcClient.Width() / 2;
        rcFills.left = rcOrders.right;
    } else {
        rcOrders.bottom = rcClient.top + rcClient.Height() / 2;
        rcFills.top = rcOrders.bottom;
    }
    m_gridOrders.MoveWindow(&rcOrders);
    m_gridFills.MoveWindow(&rcFills);
    Invalidate();
}

void CTradeReportPane::ResetGrids()
{
    for (CXTPReportControl* pGrid : {&m_gridOrders, &m_gridFills}) {
        if (pGrid->GetSafeHwnd() == nullptr)
            continue;
        pGrid->Populate();
        pGrid->RedrawControl();
    }
}

void CTradeReportPane::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    Relayout();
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
