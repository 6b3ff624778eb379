/*
 * Draws the legend line of the comparison chart from left to right: the main symbol first, then
 * the compared slots, with each item moving a shared x forward. DrawLegend sets the order,
 * LegendName and LegendText build the words, and DrawLegendItem lays out colour square, badge,
 * name, alert mark and values. Drawing also leaves state behind: the badge rectangles serve the
 * tooltip hit tests, and the compared symbols' alert marks collect in m_vecOtherMarksNew until
 * SyncOtherAlertMarks handles them together. An item that runs out of room ends the line for those
 * after it.
 */
#include "charts/compare/EffectCompareWnd.h"

#include "base/ColorSet.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/ModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <climits>

CString CEffectCompareWnd::LegendName(CStockKey* pKey) const
{
    const CString strID = KeyID(pKey);
    CString strName;
    // The symbol ID stands in when there is no stock manager, the lookup fails or the name found
    // is empty.
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, strID, CString(), strName) || strName.IsEmpty())
        strName = strID;
    CEffectModeData* pData = GetSettings();
    // Comparing with strID keeps the ID from being shown twice when the name already fell back to
    // it.
    if (pData != NULL && pData->GetShowSymbolID() && strName != strID)
        strName = strID + " " + strName;
    return strName;
}

int CEffectCompareWnd::GetLastPrice(CStockKey* pKey)
{
    if (pKey == NULL)
        return 0;
    const int nKind = pKey->GetField(5);
    const int nLast = pKey->GetField(48);
    // Zero and the two integer limits count as no quote, and kinds 52 and 53 skip the quoted price
    // even when there is one; these cases go on to the daily bars.
    if (nLast != 0 && nLast != INT_MAX && nLast != INT_MIN && nKind != 52 && nKind != 53)
        return nLast;
    MUHistData* pBars = NULL;
    const int nCount = pKey->GetNewHistData(FREQ_DAY, -1, 0, 2, 0, &pBars, TRUE, TRUE);
    // No bars give 0 and one or two bars give the close of the last one. Any other count, or a
    // missing array, keeps the quoted value, which may still be one of the limits. The array
    // belongs to this method, which frees it on every path from here.
    int nPrice = nLast;
    if (nCount == 0)
        nPrice = 0;
    else if ((nCount == 1 || nCount == 2) && pBars != NULL)
        nPrice = pBars[nCount - 1].lClose;
    ::operator delete(pBars);
    return nPrice;
}

// Shortens str in place, using the width of its first character as the estimate for the others.
// Text that fits is untouched, and a rectangle narrower than that one character empties the
// string, so callers must check for empty.
void CEffectCompareWnd::FitTextToWidth(CDC* pDC, CRect* pRect, CString& str)
{
    const int nWidth = pRect->Width();
    if (str.IsEmpty() || pDC->GetTextExtent(str).cx < nWidth)
        return;
    const int nFirst = pDC->GetTextExtent(str.Left(1)).cx;
    const int nDot = std::max(1, static_cast<int>(pDC->GetTextExtent(".").cx));
    if (nWidth < nFirst) {
        str.Empty();
        return;
    }
    // The dots take only what the first character leaves over, so one character still fits. With a
    // width of 50, a first character of 8 and a dot of 4, three dots take 12 and leave 38 for the
    // name.
    const int nDots = std::min(3, (nWidth - nFirst) / nDot);
    const int nRoom = nWidth - nDots * nDot;
    const int nPoint = str.Find('.');
    int nKeep = 1;
    for (int n = 2; n <= str.GetLength(); ++n) {
        const int nNeed = n - 1 == nPoint ? (n - 1) * nFirst + nDot : n * nFirst;
        if (nNeed > nRoom)
            break;
        nKeep = n;
    }
    str = str.Left(nKeep) + CString('.', nDots);
}

// The result begins with exactly what LegendName returns. DrawLegendItem relies on this when it
// cuts the name off by its length to draw the values separately.
CString CEffectCompareWnd::LegendText(CStockKey* pKey, const std::deque<double>& values, BOOL bHidePrice) const
{
    const CString strID = KeyID(pKey);
    const CString strName = LegendName(pKey);
    CString strText = strName;
    const CSeries* pSeries = FindSeries(strID);
    if (!bHidePrice && pSeries != NULL && !pSeries->bars.empty()) {
        const int nDecimals = pKey->GetDecimalPt();
        // Prices are integers with implied decimals: with two decimals the scale is 100, so 12345
        // prints as 123.45.
        double dScale = 1.0;
        for (int i = 0; i < nDecimals; ++i)
            dScale *= 10.0;
        CString strPrice;
        strPrice.Format(" %.*f", nDecimals, GetLastPrice(pKey) / dScale);
        strText += strPrice;
    }
    double dLast = MISSING;
    // Searches from the back because the newest entries may be MISSING; the last real value is
    // shown. With none at all, or an empty deque, the text ends in dashes.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it != MISSING) {
            dLast = *it;
            break;
        }
    CString strPercent;
    if (dLast == MISSING)
        strPercent = " --";
    else
        strPercent.Format(dLast > 0 ? " +%.2f%%" : " %.2f%%", dLast);
    return strText + strPercent;
}

void CEffectCompareWnd::DrawLegend(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    if (pData == NULL)
        return;
    // Emptied before the items are drawn because DrawLegendItem appends to it, and
    // SyncOtherAlertMarks must see only the marks of this pass.
    m_vecOtherMarksNew.clear();
    int x = m_rcLegend.left + 4;
    DrawMainLegend(pDC, pColors, &x);
    DrawOtherLegends(pDC, pColors, &x);
    SyncOtherAlertMarks(pDC);
}

void CEffectCompareWnd::DrawMainLegend(CDC* pDC, CColorSet* pColors, int* pX)
{
    CStockKey* pKey = GetMainKey();
    const CSeries* pSeries = FindSeries(KeyID(pKey));
    if (pSeries == NULL || pSeries->bars.empty())
        DrawMainLegendNoData(pDC, pColors, pX);
    else
        DrawLegendItem(pDC, pColors, pKey, m_dqMain, MAIN_COLOR, -1, pX);
}

void CEffectCompareWnd::DrawMainLegendNoData(CDC* pDC, CColorSet* pColors, int* pX)
{
    // The empty deque turns the percentage into dashes, and LegendText leaves out the price
    // because the series has no bars.
    DrawLegendItem(pDC, pColors, GetMainKey(), std::deque<double>(), MAIN_COLOR, -1, pX);
}

void CEffectCompareWnd::DrawOtherLegends(CDC* pDC, CColorSet* pColors, int* pX)
{
    // Slots are drawn in index order, and the slot number picks the colour, the value list and the
    // badge rectangle, so these stay in step.
    for (int i = 0; i < OTHER_COUNT; ++i) {
        CStockKey* pKey = GetOtherKey(i);
        const CSeries* pSeries = FindSeries(KeyID(pKey));
        if (pSeries == NULL || pSeries->bars.empty())
            DrawOtherLegendNoData(pDC, pColors, i, pX);
        else
            DrawLegendItem(pDC, pColors, pKey, m_dqOthers[static_cast<size_t>(i)], FIRST_OTHER_COLOR + i, i, pX);
    }
}

void CEffectCompareWnd::DrawOtherLegendNoData(CDC* pDC, CColorSet* pColors, int nSlot, int* pX)
{
    DrawLegendItem(pDC, pColors, GetOtherKey(nSlot), std::deque<double>(), FIRST_OTHER_COLOR + nSlot, nSlot, pX);
}

// Draws one item at *pX and moves *pX past it. A negative nSlot means the main symbol; otherwise
// it indexes the compared slots and must be below OTHER_COUNT.
void CEffectCompareWnd::DrawLegendItem(CDC* pDC, CColorSet* pColors, CStockKey* pKey, const std::deque<double>& values,
    int nColor, int nSlot, int* pX)
{
    CEffectModeData* pData = GetSettings();
    int& x = *pX;
    CRect& rcBadge = nSlot < 0 ? m_rcMainBadge : m_rcOtherBadge[static_cast<size_t>(nSlot)];
    // Cleared before any early return, so an item that is not drawn, or has no badge, leaves no
    // old rectangle for the tooltip to hit.
    rcBadge.SetRectEmpty();
    if (pData == NULL || pKey == NULL || x >= m_rcLegend.right)
        return;
    const BOOL bFullScreen = IsBorderlessFullScreenOf(this);
    const int nDigit = pDC->GetTextExtent("0").cx;
    const int nMark = pDC->GetTextExtent("國").cy - 1;
    CString strName = LegendName(pKey);
    const CString strText = LegendText(pKey, values, pData->GetHidePrice());
    // The values are split from the name because the badge and alert mark shift the name and the
    // mark sits between the two.
    const CString strValues = strText.Mid(strName.GetLength());
    const COLORREF cr = pColors->GetColor(nColor);
    const int nBox = 8;
    const int yMid = m_rcLegend.top + m_rcLegend.Height() / 2;
    // An item that does not fit whole shows what fits of its name and ends the line.
    if (x + nBox + 3 + pDC->GetTextExtent(strText).cx > m_rcLegend.right) {
        CRect rcName(x + nBox + 3, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
        FitTextToWidth(pDC, &rcName, strName);
        if (!strName.IsEmpty()) {
            pDC->FillSolidRect(x, yMid - nBox / 2, nBox, nBox, cr);
            pDC->SetTextColor(cr);
            pDC->DrawText(strName, &rcName, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        // Moving x to the right edge makes later items return at the first check, even when not
        // one character of this name fitted.
        x = m_rcLegend.right;
        return;
    }
    pDC->FillSolidRect(x, yMid - nBox / 2, nBox, nBox, cr);
    x += nBox + 3;
    if (HasSymbolBadge(pKey))
        x = DrawSymbolBadge(pDC, pKey, x, pColors, &rcBadge);
    pDC->SetTextColor(cr);
    CRect rcText(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
    pDC->DrawText(strName, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    x += pDC->GetTextExtent(strName).cx + 2;
    CString strID;
    pKey->GetID(strID, 0);
    if (nSlot < 0) {
        // In borderless full screen no alert mark is drawn and no room is kept for it, so the
        // values follow the name directly.
        if (!bFullScreen) {
            CRect rcLine(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
            DrawMainAlertMark(pDC, &rcLine, strID, nDigit);
            x = rcLine.left;
        }
    } else if (!bFullScreen && x + nMark <= m_rcLegend.right) {
        // Compared symbols only queue their mark here. The room is still taken now: a mark 15 wide
        // and a digit 6 wide move x by 18.
        const int nGap = (m_rcLegend.Height() - nMark) / 2;
        CSymbolAlertMark mark;
        mark.m_strID = strID;
        mark.m_rect = CRect(x, m_rcLegend.top + nGap, x + nMark, m_rcLegend.bottom - nGap);
        m_vecOtherMarksNew.push_back(mark);
        x += nDigit / 2 + nMark;
    }
    pDC->SetTextColor(cr);
    rcText = CRect(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
    pDC->DrawText(strValues, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    x += pDC->GetTextExtent(strValues).cx + 12;
}
