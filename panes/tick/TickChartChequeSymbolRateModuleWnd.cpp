/*
 * Passes the trading date of the chart's symbol up to the view that holds its pane.
 */
#include "panes/tick/TickChartChequeSymbolRateModuleWnd.h"

IMPLEMENT_DYNCREATE(CTickChartChequeSymbolRateModuleWnd, CTickChartTermRateWnd)

void CTickChartChequeSymbolRateModuleWnd::UpdateDateLabel()
{
    CWnd* pPane = GetOwnerPane();
    CWnd* pView = pPane != NULL ? pPane->GetParent() : NULL;
    if (pView == NULL || !::IsWindow(pView->GetSafeHwnd()))
        return;
    const CString strDate = TradingDateText(GetStockKey());
    // Sent, not posted: the text is a local string, valid only until this call returns.
    pView->SendMessage(WM_MM_DATE_TEXT, 0, reinterpret_cast<LPARAM>(strDate.GetString()));
}
