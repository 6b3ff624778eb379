/*
 * Looks up the strip among the children of the owner pane's parent and hands it the trading date,
 * repeating this before the base class draws a price label.
 */
#include "panes/tick/TickChartChequeAccRateModuleWnd.h"

#include "panes/tick/btnWnd.h"

IMPLEMENT_DYNCREATE(CTickChartChequeAccRateModuleWnd, CTickChartTermRateWnd)

void CTickChartChequeAccRateModuleWnd::UpdateDateLabel()
{
    CWnd* pPane = GetOwnerPane();
    CWnd* pView = pPane != NULL ? pPane->GetParent() : NULL;
    // A missing pane, parent or strip leaves the date unwritten.
    auto* pStrip = pView != NULL ? dynamic_cast<CbtnWnd*>(pView->GetDlgItem(BTNWND_STRIP_ID)) : NULL;
    if (pStrip != NULL)
        pStrip->SetDateText(TradingDateText(GetStockKey()));
}

void CTickChartChequeAccRateModuleWnd::DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice,
    CRect rcLabels, int y, BOOL bPercent)
{
    if (pDC != NULL && pFont != NULL && pKey != NULL)
        UpdateDateLabel();
    CTickChartTermRateWnd::DrawPriceLabel(pDC, pKey, pFont, nPrice, rcLabels, y, bPercent);
}
