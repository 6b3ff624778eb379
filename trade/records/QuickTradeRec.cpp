/*
 * Builds the row's seven cells once, then sets the grid's paint colours whenever a cell of it is
 * measured. The public constructor passes this file's look table to the protected one, which a
 * derived row can call with a table of its own. GetItemMetrics takes the cell's own metrics first
 * and derives the selection's text colour from them.
 */
#include "trade/records/QuickTradeRec.h"

#include "outside/muTrade/TradeColor.h"
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/viewbase/MutRecItemButtonBar.h"
#include "trade/viewbase/QTReportItemText.h"

IMPLEMENT_DYNAMIC(CQuickTradeRec, CStockTradeRec)

namespace {

const QTTEXTLOOK kLooks[5] = {{60, TRUE, TRUE}, {62, FALSE, FALSE}, {62, FALSE, FALSE}, {62, FALSE, FALSE}, {61, TRUE, TRUE}};
// The backgrounds of items 1 to 5, and the mark frame of all.
const int kFirstBackColor = 55;
const int kMarkColor = 62;
const int kDefaultBackColor = 14;
const COLORREF kSelectedBack = RGB(196, 223, 155);
const COLORREF kGridLine = RGB(128, 128, 128);

} // namespace

CQuickTradeRec::CQuickTradeRec(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons)
    : CQuickTradeRec(pBuyButtons, pSellButtons, kLooks)
{
}

CQuickTradeRec::CQuickTradeRec(
    CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons, const QTTEXTLOOK* pLooks)
    : m_clrDefaultBack(GetColor(kDefaultBackColor))
{
    AddItem(new CMutRecItemButtonBar(pBuyButtons));
    for (int i = 0; i < 5; ++i) {
        const QTTEXTLOOK& look = pLooks[i];
        // The background index follows the loop: the price, item 3, is built at i = 2 and takes
        // colour 57.
        AddItem(new CQTReportItemText(GetColor(kFirstBackColor + i), GetColor(look.nHoverColor), look.bHover,
            GetColor(kMarkColor), FALSE, " ", look.bFlash));
    }
    AddItem(new CMutRecItemButtonBar(pSellButtons));
}

void CQuickTradeRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CXTPReportPaintManager* pPaintManager = pDrawArgs != NULL && pDrawArgs->pControl != NULL
        ? pDrawArgs->pControl->GetPaintManager()
        : NULL;
    if (pPaintManager != NULL) {
        // The cell must go first, because the highlight text below is read from the foreground it
        // leaves.
        if (pDrawArgs->pItem != NULL)
            pDrawArgs->pItem->GetItemMetrics(pDrawArgs, pItemMetrics);
        pPaintManager->m_clrHighlightText.SetCustomValue(pItemMetrics->clrForeground != XTP_REPORT_COLOR_DEFAULT
                ? pItemMetrics->clrForeground
                : static_cast<COLORREF>(pPaintManager->m_clrWindowText));
        pPaintManager->m_clrHighlight.SetCustomValue(kSelectedBack);
        pPaintManager->m_clrGridLine.SetCustomValue(kGridLine);
    }
    // Written last, so it replaces a background the cell has set.
    pItemMetrics->clrBackground = m_clrDefaultBack;
}
