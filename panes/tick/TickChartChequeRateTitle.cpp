/*
 * Puts a two-line band above the rate chart: the title in the larger font, and below it the
 * trading date at the right in the smaller one. CalcTitleBand measures the band for both layout
 * and drawing: CalcLayout starts the chart below it, and DrawTitleOver paints it once the base
 * class has drawn. Both sides must get the same answer from it, or the band would cover the plot
 * or leave a gap.
 */
#include "panes/tick/TickChartChequeRateModuleWnd.h"

#include "base/TextUtil.h"
#include "panes/tick/TickModeData.h"

namespace {

const UINT kIdsTitle = 60300;
const UINT kIdsDate = 60307;
const int kBandBack = 20;
const int kBandText = 21;

// A line's height in FONT: the height of "國" and half as much again.
int LineHeight(CDC* pDC, CFont* pFont)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const int h = pDC->GetTextExtent("國").cy;
    pDC->SelectObject(pOld);
    return h + h / 2;
}

} // namespace

// Returns TRUE only if both lines fit into the client area. The band can hold a partial result
// after FALSE, so callers must look at the return value first.
BOOL CTickChartChequeRateModuleWnd::CalcTitleBand(CDC* pDC, CRect rcClient, CRect* pBand)
{
    CTickModeData* pData = GetModeData();
    CFont* pLarge = pData != NULL ? pData->GetLargerFont(0) : NULL;
    CFont* pSmall = pData != NULL ? pData->GetSmallerFont(0) : NULL;
    if (pBand == NULL || pLarge == NULL || pSmall == NULL)
        return FALSE;
    CClientDC dcScreen(this);
    // Layout may be asked for without a device context; the window's own then serves to measure
    // the text.
    CDC* pMeasure = pDC != NULL ? pDC : &dcScreen;
    CRect rc = rcClient;
    // One pixel more on each side lets the band reach over the edge. With a client top of 0 and
    // lines of 30 and 24 pixels the band runs from -1 to 53.
    rc.InflateRect(1, 1);
    *pBand = CRect(rc.left, rc.top, rc.right, rc.top);
    const int h1 = LineHeight(pMeasure, pLarge);
    if (h1 > rc.Height())
        return FALSE;
    const int h2 = LineHeight(pMeasure, pSmall);
    pBand->bottom = rc.top + h1 + h2;
    return pBand->bottom <= rc.bottom;
}

BOOL CTickChartChequeRateModuleWnd::CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot,
    CRect* pPrice, CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd,
    CRect* pIndAxis, CRect* pTimeAxis)
{
    // When the band does not fit, top stays unchanged and the chart gets the whole area;
    // DrawTitleOver then draws no band either.
    CRect rcBand;
    if (CalcTitleBand(pDC, CRect(left, top, right, bottom), &rcBand))
        top = rcBand.bottom;
    return CTickChartModuleWnd::CalcLayout(pDC, left, top, right, bottom, pPlot, pPrice, pPriceAxis, pVolume,
        pVolumeAxis, pVolumeRightAxis, pInd, pIndAxis, pTimeAxis);
}

void CTickChartChequeRateModuleWnd::DrawTitleBand(CDC* pDC, CRect rcBand)
{
    CTickModeData* pData = GetModeData();
    CFont* pLarge = pData != NULL ? pData->GetLargerFont(0) : NULL;
    CFont* pSmall = pData != NULL ? pData->GetSmallerFont(0) : NULL;
    if (pDC == NULL || pLarge == NULL || pSmall == NULL || rcBand.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rcBand, GetSetColor(kBandBack));
    const COLORREF crOldText = pDC->SetTextColor(GetSetColor(kBandText));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(pLarge);
    const CString strTitle = LoadResString(kIdsTitle);
    CRect rcLine1 = rcBand;
    // Measured with the same font and helper as in CalcTitleBand, so what is left below suits the
    // second line.
    rcLine1.bottom = rcBand.top + LineHeight(pDC, pLarge);
    // Must be measured while the larger font is selected. A title too wide for the band is set to
    // the left, so that its beginning stays visible and only the end is cut.
    const BOOL bFits = pDC->GetTextExtent(strTitle).cx <= rcLine1.Width();
    pDC->DrawText(strTitle, &rcLine1, (bFits ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pSmall);
    CRect rcLine2 = rcBand;
    rcLine2.top = rcLine1.bottom;
    pDC->DrawText(LoadResString(kIdsDate) + TradingDateText(GetStockKey()), &rcLine2,
        DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // pOld is the font the context had on entry, not the larger one, so this undoes both
    // selections.
    pDC->SelectObject(pOld);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
}

void CTickChartChequeRateModuleWnd::DrawTitleOver(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcBand;
    // The cut with the client area takes off the extra pixel CalcTitleBand added outside it.
    if (pDC != NULL && CalcTitleBand(pDC, rcClient, &rcBand))
        DrawTitleBand(pDC, rcBand & rcClient);
}

void CTickChartChequeRateModuleWnd::DrawContent(CDC* pDC)
{
    // The base must draw first, or its content would paint over the band.
    CTickChartModuleWnd::DrawContent(pDC);
    DrawTitleOver(pDC);
}

void CTickChartChequeRateModuleWnd::Print(CDC* pDC, int nScale)
{
    CTickChartModuleWnd::Print(pDC, nScale);
    DrawTitleOver(pDC);
}
