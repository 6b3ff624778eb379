/*
 * Adapts the quick report's implementation to the trade report pane. Its layout number is read
 * from the pane's settings on every call, and the style objects are stored under the same numbers.
 * One provider serves each list; sort notices and header clicks are handed to the provider of the
 * list they came from. A layout change goes through the settings first and then through Relayout
 * and Query.
 */
#include "panes/reports/TradeReportPaneImpl.h"

#include "panes/reports/QuickReportProviders.h"
#include "panes/reports/TradeReportLayoutStyles.h"
#include "panes/reports/TradeReportModeData.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/viewbase/CustomReportHeader.h"

CTradeReportPaneImpl::CTradeReportPaneImpl(CXTResizeDialog* pDialog, CTradeReportModeData* pSettings)
    : CQuickReportPaneImpl(pDialog), m_pSettings(pSettings)
{
    // Named with its class because a call made in a constructor runs this class's version, not an
    // override further down.
    CTradeReportPaneImpl::CreateProviders(KIND_STOCK);
}

void CTradeReportPaneImpl::CreateProviders(int nKind)
{
    // Both providers are replaced together, so the two lists cannot end up with providers of
    // different kinds.
    m_pOrderProvider = CreateTradeReportProvider(nKind, FALSE, &GetOrderList(), this);
    m_pMatchProvider = CreateTradeReportProvider(nKind, TRUE, &GetMatchList(), this);
}

int CTradeReportPaneImpl::FindOrderRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2,
    int nType, const CString& strSeq, const CString& strOrderNo) const
{
    return SearchOrderRows(pList, strSymbol, strSymbol2, nType, strSeq, strOrderNo, TRUE);
}

LRESULT CTradeReportPaneImpl::OnOrderSortChanged(NMHDR* pNotify, LRESULT* pResult)
{
    if (m_pOrderProvider)
        m_pOrderProvider->SortRows(pNotify, pResult);
    return 0;
}

LRESULT CTradeReportPaneImpl::OnMatchSortChanged(NMHDR* pNotify, LRESULT* pResult)
{
    if (m_pMatchProvider)
        m_pMatchProvider->SortRows(pNotify, pResult);
    return 0;
}

void CTradeReportPaneImpl::OnMatchListClick(NMHDR* pNotify)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    CMutReportCtrl& list = GetMatchList();
    // A click on a row is not a sort request; the code goes on only when the notice carries no
    // row.
    if (pItem == nullptr || pItem->pRow != nullptr || !m_pMatchProvider || list.GetReportHeader() == nullptr)
        return;
    // When the notice names no column, the header is asked which one lies under the click point.
    CXTPReportColumn* pColumn = pItem->pColumn != nullptr ? pItem->pColumn : list.GetReportHeader()->HitTest(pItem->pt);
    if (pColumn == nullptr)
        return;
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(list.GetReportHeader());
    m_pMatchProvider->OnColumnSort(pColumn->GetItemIndex(), pHeader != nullptr ? pHeader->GetSortDirection() : 0);
}

void CTradeReportPaneImpl::CreateLayoutStyles()
{
    // The index must equal the style's GetLayout number.
    m_styles[0] = std::make_shared<CTradeReportSingleListStyle>(this);
    m_styles[1] = std::make_shared<CTradeReportStackedStyle>(this);
    m_styles[2] = std::make_shared<CTradeReportSideBySideStyle>(this);
}

int CTradeReportPaneImpl::GetLayout() const
{
    // Without settings the pane counts as the single list.
    return m_pSettings != nullptr ? m_pSettings->GetLayout() : 0;
}

BOOL CTradeReportPaneImpl::CanQuery() const
{
    CWnd* pDialog = GetDialog();
    // A window is enough; its visibility is not asked, so a hidden pane can query too.
    return pDialog != nullptr && pDialog->GetSafeHwnd() != NULL;
}

void CTradeReportPaneImpl::EnableQueryButton(BOOL bEnable)
{
    // The toggle follows the query button, as ToggleLayout starts a query of its own.
    CQuickReportPaneImpl::EnableQueryButton(bEnable);
    if (m_wndToggle.GetSafeHwnd() != NULL)
        m_wndToggle.EnableWindow(bEnable);
}

BOOL CTradeReportPaneImpl::UpdateKindButtonStates()
{
    bool bHas[3] = {};
    int nKinds = 0;
    // Counts the kinds before any button is set, since the first flag depends on the total. With
    // stock and HK accounts both get TRUE and TRUE; with stock alone it gets FALSE and TRUE.
    for (int nKind = KIND_STOCK; nKind <= KIND_HK; ++nKind)
        nKinds += (bHas[nKind] = HasAccountOfKind(nKind) != FALSE) ? 1 : 0;
    for (int nKind = KIND_STOCK; nKind <= KIND_HK; ++nKind)
        if (!ApplyKindButtonEntry(nKind, bHas[nKind] && nKinds >= 2, bHas[nKind]))
            return FALSE;
    return TRUE;
}

BOOL CTradeReportPaneImpl::CreateCloseButton()
{
    CWnd* pDialog = GetDialog();
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return FALSE;
    // The toggle is attached once and only if the dialog has it. The result speaks for the close
    // button alone.
    if (m_wndToggle.GetSafeHwnd() == NULL && pDialog->GetDlgItem(TRADEREPORT_ID_TOGGLE) != nullptr)
        m_wndToggle.SubclassDlgItem(TRADEREPORT_ID_TOGGLE, pDialog);
    return m_wndClose.Create("X", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 14, 14), pDialog, TRADEREPORT_ID_CLOSE);
}

void CTradeReportPaneImpl::ToggleLayout()
{
    if (m_pSettings == nullptr)
        return;
    // Set before Relayout, which goes by the new number. Layouts 1 and 2 both go to 0, and 0 goes
    // to 2. The query then fetches data for the lists now served.
    m_pSettings->SetLayout(m_pSettings->GetLayout() == 0 ? 2 : 0);
    CancelRequests();
    Relayout();
    Query(TRUE);
}
