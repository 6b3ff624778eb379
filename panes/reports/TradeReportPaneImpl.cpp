#include "panes/reports/TradeReportPaneImpl.h"

#include "panes/reports/TradeReportLayoutStyles.h"
#include "panes/reports/TradeReportModeData.h"

CTradeReportPaneImpl::CTradeReportPaneImpl(CXTResizeDialog* pDialog, CTradeReportModeData* pSettings)
    : CQuickReportPaneImpl(pDialog), m_pSettings(pSettings)
{
}

void CTradeReportPaneImpl::CreateLayoutStyles()
{
    m_styles[0] = std::make_shared<CTradeReportSingleListStyle>(this);
    m_styles[1] = std::make_shared<CTradeReportStackedStyle>(this);
    m_styles[2] = std::make_shared<CTradeReportSideBySideStyle>(this);
}

int CTradeReportPaneImpl::GetLayout() const
{
    return m_pSettings != nullptr ? m_pSettings->GetLayout() : 0;
}

BOOL CTradeReportPaneImpl::CanQuery() const
{
    CWnd* pDialog = GetDialog();
    return pDialog != nullptr && pDialog->GetSafeHwnd() != NULL;
}

void CTradeReportPaneImpl::EnableQueryButton(BOOL bEnable)
{
    CQuickReportPaneImpl::EnableQueryButton(bEnable);
    if (m_wndToggle.GetSafeHwnd() != NULL)
        m_wndToggle.EnableWindow(bEnable);
}

BOOL CTradeReportPaneImpl::CreateCloseButton()
{
    CWnd* pDialog = GetDialog();
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return FALSE;
    if (m_wndToggle.GetSafeHwnd() == NULL && pDialog->GetDlgItem(TRADEREPORT_ID_TOGGLE) != nullptr)
        m_wndToggle.SubclassDlgItem(TRADEREPORT_ID_TOGGLE, pDialog);
    return m_wndClose.Create("X", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 14, 14), pDialog, TRADEREPORT_ID_CLOSE);
}

void CTradeReportPaneImpl::ToggleLayout()
{
    if (m_pSettings == nullptr)
        return;
    m_pSettings->SetLayout(m_pSettings->GetLayout() == 0 ? 2 : 0);
    CancelRequests();
    Relayout();
    Query(TRUE);
}
