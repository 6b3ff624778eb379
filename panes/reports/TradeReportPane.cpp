/*
 * Hosts the trade report dialog and passes its events to the implementation object, which holds
 * the lists and layout styles. The pane owns the settings that object reads, so changing the
 * layout number and then calling Relayout is enough to rearrange the pane. The docking side, the
 * toggle button and service changes are the triggers. Most calls that touch the lists first test
 * for a window, since the pane can be told things before it is created.
 */
#include "panes/reports/TradeReportPane.h"

#include "panes/reports/TradeReportPaneImpl.h"
#include "trade/workspace/TradePaneManager.h"

CTradeReportPane::CTradeReportPane(CTradePaneManager* pManager) : CReportPaneDlg(IDD_TRADEREPORTPANE), m_pManager(pManager)
{
    // The implementation keeps a pointer to m_settings, so the settings must stay in place as long
    // as it uses them.
    m_pImpl = std::make_shared<CTradeReportPaneImpl>(this, &m_settings);
    m_pImpl->CreateLayoutStyles();
}

BOOL CTradeReportPane::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_TRADEREPORTPANE, pParent);
}

BOOL CTradeReportPane::OnInitDialog()
{
    // The base call comes first, so the dialog's controls are ready for the buttons and icon. The
    // layout is chosen before Initialize.
    CReportPaneDlg::OnInitDialog();
    m_pImpl->InitKindButtonImages();
    m_pImpl->InitNoticeIcon();
    static_cast<CTradeReportPaneImpl*>(m_pImpl.get())->CreateCloseButton();
    if (m_pManager != nullptr) {
        const int nDirection = m_pManager->GetReportBarDirection();
        m_settings.SetLayout(nDirection == xtpPaneDockLeft || nDirection == xtpPaneDockRight ? 1 : 2);
    }
    return m_pImpl->Initialize();
}

void CTradeReportPane::ApplyDockLayout()
{
    const int nDirection = m_pManager != nullptr ? m_pManager->GetReportBarDirection() : xtpPaneDockBottom;
    const int nLayout = nDirection == xtpPaneDockLeft || nDirection == xtpPaneDockRight ? 1 : 2;
    // The single list stays when the docking side asks for 2, but gives way to the stacked layout
    // when it asks for 1.
    if (m_settings.GetLayout() == nLayout || (m_settings.GetLayout() == 0 && nLayout == 2))
        return;
    m_settings.SetLayout(nLayout);
    Relayout();
}

void CTradeReportPane::SetServiceState(const CString& strTSID, BOOL bConnected)
{
    // The state is stored even without a window, so it can still be read; the implementation is
    // told only when the window exists.
    m_strTSID = strTSID;
    m_bConnected = bConnected;
    if (m_hWnd != NULL)
        m_pImpl->OnServiceChanged(strTSID, bConnected);
}

void CTradeReportPane::Relayout()
{
    if (m_hWnd == NULL)
        return;
    // Running requests are cancelled and the dialog's resize entries dropped before the controls
    // are placed again.
    m_pImpl->CancelRequests();
    RemoveAllControls();
    m_pImpl->Relayout();
    m_pImpl->UpdateKindButtons();
}

void CTradeReportPane::ResetGrids()
{
    for (CXTPReportControl* pGrid : {&GetGrid(0), &GetGrid(1)}) {
        if (pGrid->GetSafeHwnd() == nullptr)
            continue;
        pGrid->Populate();
        pGrid->RedrawControl();
    }
}

void CTradeReportPane::FitListColumns()
{
    for (CMutReportCtrl* pList : {&m_pImpl->GetMatchList(), &m_pImpl->GetOrderList()})
        if (pList->GetSafeHwnd() != NULL)
            pList->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

CXTPReportControl& CTradeReportPane::GetGrid(int nIndex)
{
    // An index other than 0 gives the match list.
    return nIndex == 0 ? static_cast<CXTPReportControl&>(m_pImpl->GetOrderList()) : m_pImpl->GetMatchList();
}

BOOL CTradeReportPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    auto* pImpl = static_cast<CTradeReportPaneImpl*>(m_pImpl.get());
    switch (LOWORD(wParam)) {
    case ID_TRADEREPORT_RELAYOUT:
        Relayout();
        return TRUE;
    case TRADEREPORT_ID_TOGGLE:
        // The high word is the notification code. Other button notices, and a close without a
        // manager, go on to the base class.
        if (HIWORD(wParam) != BN_CLICKED)
            break;
        pImpl->ToggleLayout();
        return TRUE;
    case TRADEREPORT_ID_CLOSE:
        if (HIWORD(wParam) != BN_CLICKED || m_pManager == nullptr)
            break;
        m_pManager->ClosePane(TRADEPANE_REPORT_ID);
        return TRUE;
    default:
        break;
    }
    return CReportPaneDlg::OnCommand(wParam, lParam);
}

LRESULT CTradeReportPane::OnSortNotify(NMHDR* pHeader, LRESULT* pResult)
{
    auto* pImpl = static_cast<CTradeReportPaneImpl*>(m_pImpl.get());
    // A notice from a control other than the match list is treated as one from the order list.
    if (pHeader->idFrom == QUICKREPORT_ID_MATCHES)
        return pImpl->OnMatchSortChanged(pHeader, pResult);
    return pImpl->OnOrderSortChanged(pHeader, pResult);
}
