/*
 * Draws the hour labels with their vertical grid lines, and the price labels with the horizontal
 * ones. The time axis walks both sessions in seconds and places hours through m_timeMap. The price
 * axis walks m_nPriceLabels, which must be computed beforehand together with m_nPriceMax and
 * m_nPriceMin, and places them on two parts split at the reference price. DrawPriceLabel puts back
 * the font and colours it changes, so the caller can go on to the grid line.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kColorBackground = 20;
const int kColorLabelText = 22;
const int kColorLevel = 27;
const int kColorRise = 28;
const int kColorFall = 29;
const int kColorLimitUpBack = 31;
const int kColorLimitDownBack = 33;
const int kColorGrid = 73;
const int kColorHour = 74;
const int kColorReference = 90;
const int kColorLimitUp = 347;
const int kColorLimitDown = 348;
const BYTE kDotted = 0xAA;
const BYTE kDashed = 0xCC;
const int kDay = 86400;
const int kHour = 3600;
// Grid lines keep off the reference row and the panel's top by this much.
const int kGridClearance = 3;

} // namespace

void CTickChartHKModuleWnd::DrawTimeAxis(CDC* pDC, CStockKey*, CRect rcTimeAxis, CRect rcPlot)
{
    CFontRef* pFont = NULL;
    if (!m_fontPart.GetFont(&pFont, FALSE))
        return;
    const CSize zero = pFont->DoCalcTextSize(pDC, "0");
    const int nGap = std::max(static_cast<int>(zero.cx), 3);
    // A plot narrower than two digits or lower than one has no room for labels, so the axis stays
    // empty.
    if (rcPlot.Width() < 2 * zero.cx || rcPlot.Height() < zero.cy)
        return;
    const COLORREF crHour = GetSetColor(kColorHour);
    const COLORREF crGrid = GetSetColor(kColorGrid);
    const COLORREF crBack = GetSetColor(kColorBackground);
    int nLastRight = -1;
    for (int s = 0; s < 2; ++s) {
        const int nOpen = m_nSessionOpen[s];
        const int nClose = m_nSessionClose[s];
        // Equal open and close times mark a session that isn't there, as the initial -1 and -1 do.
        if (nOpen == nClose)
            continue;
        // Rounds up to the first full hour of the session: an open of 34200 (9:30) gives 9 + 1 =
        // 10, while 46800 (13:00) stays 13.
        int nFirst = nOpen / kHour + (nOpen % kHour != 0 ? 1 : 0);
        // The hour at the seam was labelled by the session before.
        if (s == 1 && m_nSessionClose[0] % kDay == nOpen % kDay)
            ++nFirst;
        for (int h = nFirst; h <= nClose / kHour; ++h) {
            CString strText;
            strText.Format("%d:00", h);
            const CSize size = pFont->DoCalcTextSize(pDC, strText);
            const int x = m_timeMap.TimeToX(rcPlot, h * kHour);
            // A label goes in only if it clears the one before and ends inside the axis; -1 means
            // none is drawn yet. A 30-pixel label at x 100 with a gap of 6 sets nLastRight to 121,
            // so the next of that width needs x above 136.
            if ((nLastRight < 0 || x - size.cx / 2 > nLastRight) && x + size.cx / 2 < rcTimeAxis.right) {
                DrawColoredText(pDC, strText, x - size.cx / 2, rcTimeAxis.top, &rcTimeAxis, pFont->GetFont(),
                    crHour, crBack, 0);
                pDC->FillSolidRect(x, rcPlot.bottom, 1, size.cy / 2, crHour);
                nLastRight = x + size.cx / 2 + nGap;
            }
            // The grid line is drawn even where the label was dropped; only the columns next to
            // the plot's edges go without.
            if (x != rcPlot.left + 1 && x != rcPlot.right - 1)
                DrawPatternLine(pDC, x, rcPlot.top + 1, x, rcPlot.bottom, kDotted, crGrid, crBack);
        }
    }
}

void CTickChartHKModuleWnd::DrawPriceAxis(CDC* pDC, CStockKey* pKey, CRect rcPriceLabels, CRect rcPrice, int)
{
    const int nRef = CTickPriceScale::GetRefPrice(pKey);
    CFontRef* pFont = NULL;
    BOOL bChangeRatio = FALSE;
    if (nRef == MU_NOVALUE || nRef <= 0 || !m_priceScale.GetFont(&pFont, FALSE)
        || !m_priceScale.IsPercentLabel(&bChangeRatio))
        return;
    const int nTop = m_nPriceMax;
    const int nBottom = m_nPriceMin;
    CRect rcUpper;
    CRect rcLower;
    int yRef = 0;
    // Prices can't be placed without both parts, so a failed split leaves out the reference line
    // too.
    if (!m_priceScale.SplitAtRef(nRef, rcPrice, &rcUpper, &rcLower, &yRef))
        return;
    DrawReferenceLine(pDC, rcPrice, yRef);
    const BOOL bScaled = m_priceScale.GetPriceKind() == 1;
    const COLORREF crGrid = GetSetColor(kColorGrid);
    const COLORREF crBack = GetSetColor(kColorBackground);
    for (int p : m_nPriceLabels) {
        if (p < nBottom || p > nTop)
            continue;
        const int y = CTickTimeMap::PriceToY(p, rcUpper, rcLower, nRef, nTop, nBottom, FALSE);
        DrawPriceLabel(pDC, pKey, pFont, p, rcPriceLabels, y, bChangeRatio);
        // Unscaled prices lose their grid line within 2 pixels of the reference row, price kind 1
        // only on the row itself. The label is already drawn by now, so just the grid line is
        // dropped.
        const BOOL bNearRef = bScaled ? y == yRef : std::abs(y - yRef) < kGridClearance;
        if (p == nRef || bNearRef || y - rcPrice.top <= kGridClearance)
            continue;
        DrawPatternLine(pDC, rcPrice.left + 1, y, rcPrice.right, y, kDotted, crGrid, crBack);
    }
}

void CTickChartHKModuleWnd::DrawPriceLabel(
    CDC* pDC, CStockKey* pKey, CFontRef* pFont, int nPrice, CRect rcLabels, int y, BOOL bChangeRatio)
{
    const COLORREF crOldText = pDC->SetTextColor(GetSetColor(kColorLabelText));
    const COLORREF crOldBack = pDC->SetBkColor(GetSetColor(kColorBackground));
    const BOOL bScaled = m_priceScale.GetPriceKind() == 1;
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont->GetFont()) : NULL;
    const int nUp = pKey->GetField(MU_FIELD_LIMITUP);
    const int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
    CString strUp;
    CString strDown;
    pKey->GetFieldString(MU_FIELD_LIMITUP, strUp);
    pKey->GetFieldString(MU_FIELD_LIMITDOWN, strDown);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    CString strText;
    // In the scaled kind the limits are formatted again just as the label is, or the text
    // comparison below could not match.
    if (bScaled) {
        m_priceScale.FormatScaledPrice(nPrice, &strText, FALSE);
        m_priceScale.FormatScaledPrice(nUp, &strUp, FALSE);
        m_priceScale.FormatScaledPrice(nDown, &strDown, FALSE);
    } else
        pKey->GetPriceString(nPrice, strText, 0);
    int nText = kColorLevel;
    int nBack = kColorBackground;
    // The limits match by their text: a label shown like the limit is the limit.
    if (nUp != 0 && strText == strUp) {
        nText = kColorLimitUp;
        nBack = kColorLimitUpBack;
    } else if (nDown != 0 && strText == strDown) {
        nText = kColorLimitDown;
        nBack = kColorLimitDownBack;
    } else if (nPrice == MU_NOVALUE)
        strText = "--";
    else if (nPrice != 0 && nRef > 0)
        nText = nPrice > nRef ? kColorRise : nPrice < nRef ? kColorFall : kColorLevel;
    BOOL bDraw = TRUE;
    // The ratio replaces the text only after the colours are chosen, so a label at a limit keeps
    // the limit's colours while showing a percentage. Without a usable reference or price nothing
    // is drawn, but the context is still restored below.
    if (bChangeRatio) {
        const int r = CTickPriceScale::GetRefPrice(pKey);
        bDraw = r != MU_NOVALUE && r > 0 && nPrice != MU_NOVALUE;
        if (bDraw)
            pKey->GetPriceChangeRatioString(nPrice, r, strText);
    }
    if (bDraw && pFont != NULL) {
        pDC->SetTextColor(GetSetColor(nText));
        pDC->SetBkColor(GetSetColor(nBack));
        // The text ends at the right edge of the label area and is centred on y; whatever sticks
        // out of the area is clipped.
        const CSize size = pFont->DoCalcTextSize(pDC, strText);
        ::ExtTextOut(pDC->GetSafeHdc(), rcLabels.right - size.cx, y - size.cy / 2, ETO_CLIPPED, &rcLabels, strText,
            static_cast<UINT>(strText.GetLength()), NULL);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

void CTickChartHKModuleWnd::DrawReferenceLine(CDC* pDC, CRect rcPrice, int y)
{
    DrawPatternLine(pDC, rcPrice.left + 1, y, rcPrice.right, y, kDashed, GetSetColor(kColorReference),
        GetSetColor(kColorBackground));
}
