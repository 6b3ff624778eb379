#include "panes/tick/TickChartChequeAccRateModuleWnd.h"

#include "panes/tick/btnWnd.h"

IMPLEMENT_DYNCREATE(CTickChartChequeAccRateModuleWnd, CTickChartModuleWnd)

void CTickChartChequeAccRateModuleWnd::UpdateDateLabel()
{
    CWnd* pPane = GetOwnerPane();
    CWnd* pView = pPane != NULL ? pPane->GetParent() : NULL;
    auto* pStrip = pView != NULL ? dynamic_cast<CbtnWnd*>(pView->GetDlgItem(BTNWND_STRIP_ID)) : NULL;
    if (pStrip != NULL)
        pStrip->SetDateText(TradingDateText(GetStockKey()));
}
