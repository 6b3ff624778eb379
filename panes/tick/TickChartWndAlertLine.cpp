/*
 * Draws a horizontal line at a price, with an optional label at the right edge, and measures how
 * wide the volume labels are. The line takes its position from the price axis and scale, and the
 * caller gets its y, or MU_NOVALUE when nothing was drawn. The volume pass also rewrites entries
 * of m_nVolumeLabel, so it changes more than the width.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>

int CTickChartWnd::DrawAlertPriceLine(CDC* pDC, CRect rcPrice, int nPrice, COLORREF cr, BOOL bNoLabel,
    CString strLabel)
{
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL || (m_nMaxPrice == 0 && m_nMinPrice == 0))
        return MU_NOVALUE;
    int nKind = 1;
    int nRange = 0;
    int nPercent = 0;
    CRect rcUpper;
    CRect rcLower;
    int nMax = 0;
    int nMin = 0;
    BOOL bLinear = TRUE;
    // The line sits where the price axis puts its labels.
    if (!GetPriceAxisKind(pKey, &nKind, &nRange) || !IsPercentAxis(&nPercent)
        || !GetPriceScale(pKey, rcPrice, nRange, &rcUpper, &rcLower, &nMax, &nMin, &bLinear))
        return MU_NOVALUE;
    // A price off the scale is left out, not moved to the edge.
    if (nPrice < nMin || nPrice > nMax)
        return MU_NOVALUE;
    const int y = PriceToY(nPrice, rcUpper, rcLower, nRange, nMax, nMin, bLinear);
    pDC->FillSolidRect(rcPrice.left + 1, y, rcPrice.Width() - 2, 1, cr);
    if (!bNoLabel)
        DrawAxisLineLabel(pDC, rcPrice, y, cr, strLabel);
    return y;
}

void CTickChartWnd::DrawAxisLineLabel(CDC* pDC, CRect rcPrice, int y, COLORREF cr, CString strLabel)
{
    const CSize size = pDC->GetTextExtent(strLabel);
    // Splitting the height this way keeps an odd one whole: 13 gives 6 above y and 7 below.
    CRect rcBox(rcPrice.right - size.cx - 4, y - size.cy / 2, rcPrice.right - 1, y + size.cy - size.cy / 2);
    pDC->FillSolidRect(&rcBox, cr);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->DrawText(strLabel, &rcBox, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void CTickChartWnd::CalcVolumeLabelWidth(CDC* pDC)
{
    // Cleared first, so the early return below leaves 0 and not the last width.
    m_nVolumeLabelWidth = 0;
    CStockKey* pKey = GetStockKey();
    CFont* pFont = NULL;
    int nLog = 0;
    CRect rc;
    if (pKey == NULL || GetSafeHwnd() == NULL || !IsVolumeScaleReady(&nLog) || !GetVolumeChartRect(pDC, &rc)
        || !GetChartFont(&pFont, FALSE))
        return;
    m_nVolumeLabelWidth = WithMeasureDC(pDC, [&](CDC* pDst) {
        CFontRef* pFontRef = CFontRef::FromFont(pFont);
        int nWidth = 0;
        double dFirst = 0;
        double dPrev = 0;
        for (int i = 0; i < 4; ++i) {
            // The first label that falls above the pane ends the pass; it and the later ones keep
            // their values.
            if (VolumeToY(m_nVolumeLabel[i], rc, nLog == 0, m_nMaxVolume) < rc.top)
                break;
            CString text;
            // The value as the text shows it, in the volumes' own units: a text in
            // hundreds of millions or thousands stands for the volume it rounds.
            double dShown = 0;
            FormatKeyFieldValue(pKey, &text, m_nVolumeLabel[i], MU_FIELD_TICKVOL, &dShown, FALSE);
            const int cx = MeasureChartText(pDst, pFontRef, text).cx;
            if (i == 0) {
                dFirst = dShown;
                nWidth = std::max(nWidth, cx);
            } else {
                // A label showing the same value as the one before it takes the first label's
                // value; others take the volume their text stands for. The 0.0001 keeps a double
                // just under a whole number from losing one: 11999.99999 becomes 12000.
                m_nVolumeLabel[i] = dPrev == dShown ? m_nVolumeLabel[0] : static_cast<int>(dShown + 0.0001);
                if (dShown != dFirst)
                    nWidth = std::max(nWidth, cx);
            }
            dPrev = dShown;
        }
        return nWidth;
    });
}
