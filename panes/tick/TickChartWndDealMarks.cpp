/*
 * Turns trade orders into screen geometry for the tick chart and paints nothing itself.
 * LayoutDealMarks drives the work for one group of deals: it resolves each price and its text,
 * measures the text, places a mark and a label at the first deal's point, and chains the other
 * labels onto it. Prices travel as integers scaled by the decimal count, so they compare directly
 * with the chart's price limits. For some price types a quote field replaces the order's own
 * price, and that happens before the point is worked out.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

#include <algorithm>
#include <ctime>

// Scales by a power of ten before the conversion: 12.34 with 2 decimals hands 1234 to Double2Long.
// A zero or negative count leaves the scale at 1.
int CTickChartWnd::GetDealPrice(double dPrice, int nDecimals)
{
    double dScale = 1;
    for (int i = 0; i < nDecimals; ++i)
        dScale *= 10;
    return COrderUtil::Double2Long(dPrice * dScale);
}

// A decimal count of 0 on the order counts as set; a negative one falls back to the key, and to 0
// when there is no key.
int CTickChartWnd::GetDealPrice(CStockKey* pKey, const COrder& deal)
{
    // An order typed in the order dialog leaves its decimals to the symbol.
    const int nDecimals = deal.GetPriceDecimals() >= 0 ? deal.GetPriceDecimals()
        : pKey != NULL                                 ? pKey->GetDecimalPt()
                                                       : 0;
    return GetDealPrice(deal.GetPrice(), nDecimals);
}

// Maps a price and a second of the day to a point, or returns FALSE when the spot is not on view.
// On FALSE pPoint may already hold an x, so use it after TRUE alone.
BOOL CTickChartWnd::GetDealPoint(CRect rcArea, CRect rcPrice, int nPrice, int nSeconds, POINT* pPoint)
{
    // rcArea is a copy, so this shift stays inside the method.
    rcArea.left += 10;
    if (m_nMaxPrice == MU_NOVALUE || m_nMinPrice > m_nMaxPrice || nPrice < m_nMinPrice || nPrice > m_nMaxPrice)
        return FALSE;
    CStockKey* pKey = GetStockKey();
    // In tick-step mode the time must lie between the first shown tick and the latest one. The x
    // found for it is then turned back into a tick index, which must also be a shown tick.
    if (m_bTickStep) {
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        if (nCount <= 0 || m_nFirstShown < 0)
            return FALSE;
        const int nFirstTime = GetTickField(pKey, m_nPointSeries, m_nFirstShown, MU_FIELD_TIME);
        const int nLastTime = GetTickField(pKey, m_nPointSeries, nCount - 1, MU_FIELD_TIME);
        if (nSeconds < nFirstTime || nSeconds > nLastTime)
            return FALSE;
        pPoint->x = TimeToSlotX(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, nSeconds);
        const int nIndex = XToTickIndex(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, pPoint->x, nCount);
        if (nIndex < m_nFirstShown || nIndex >= nCount)
            return FALSE;
    } else {
        // Outside tick-step mode a time that belongs to no session has no place on the axis.
        if (GetSessionIndex(nSeconds) < 0)
            return FALSE;
        pPoint->x = TimeToX(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, nSeconds, FALSE);
    }
    pPoint->y = PriceToY(nPrice, rcPrice, rcPrice, 0, m_nMaxPrice, m_nMinPrice, TRUE);
    return TRUE;
}

// Picks a quote field to stand in for the order's price. Kind 2 wins over the flag; for other
// kinds flags 1 to 3 choose the field. On FALSE pPrice is untouched, and GetDealSpot relies on
// that to keep the order's own price.
BOOL CTickChartWnd::GetDealQuotePrice(CStockKey* pKey, int nPriceKind, int nPriceFlag, int* pPrice)
{
    int nField = 0;
    if (nPriceKind == 2)
        nField = MU_FIELD_LAST;
    else if (nPriceFlag == 1)
        nField = MU_FIELD_LIMITUP;
    else if (nPriceFlag == 2)
        nField = MU_FIELD_LIMITDOWN;
    else if (nPriceFlag == 3)
        nField = MU_FIELD_REF;
    if (nField == 0 || pKey == NULL)
        return FALSE;
    *pPrice = GetQuoteField(pKey, nField);
    return TRUE;
}

// pPrice is both input and output: a quote price overwrites it, so the caller places the mark at
// the same price the text shows.
BOOL CTickChartWnd::GetDealPriceText(CStockKey* pKey, int* pPrice, int nPriceKind, int nPriceFlag, CString* pText)
{
    if (pKey == NULL || pPrice == NULL || pText == NULL)
        return FALSE;
    if (GetDealQuotePrice(pKey, nPriceKind, nPriceFlag, pPrice)) {
        pKey->GetPriceString(*pPrice, *pText, 0);
        // A quote that formats as "--" has no price to show, so the caller gets FALSE.
        return *pText != "--";
    }
    pKey->GetPriceString(*pPrice, *pText, 0);
    return TRUE;
}

CString CTickChartWnd::GetDealSideText(char cSide, int nType)
{
    // Sides B and S with types 1 and 4 have a text; other combinations give 0 and an empty string.
    const UINT nText = cSide == 'B' ? (nType == 1 ? 39011 : nType == 4 ? 40153 : 0)
        : cSide == 'S'              ? (nType == 1 ? 39012 : nType == 4 ? 40154 : 0)
                                    : 0;
    return nText != 0 ? CStrUtil::LoadResourceString(nText) : CString();
}

BOOL CTickChartWnd::GetDealSideColor(char cSide, int nType, COLORREF* pColor)
{
    CColorSet* pColors = GetColorSet();
    // Covers the same side and type pairs as GetDealSideText, so a pair without a text has no
    // colour either.
    const int nColor = cSide == 'B' ? (nType == 1 ? 423 : nType == 4 ? 425 : 0)
        : cSide == 'S'              ? (nType == 1 ? 424 : nType == 4 ? 426 : 0)
                                    : 0;
    if (nColor == 0 || pColors == NULL || pColor == NULL)
        return FALSE;
    *pColor = pColors->GetColor(nColor);
    return TRUE;
}

// Places the mark against the point and the label beyond it. With half 4, side 20, price 30,
// height 12 and a point at (100, 50), left and above gives a mark of x 96 to 104, y 38 to 50, and
// a label of x 54 to 104, y 26 to 38. The outputs are written on success alone.
BOOL CTickChartWnd::PlaceFirstDealMark(CDC* pDC, CRect rcArea, POINT pt, const DealLabelSize& size, BOOL bLeft,
    BOOL bAbove, CRect* pMark, CRect* pSide, CRect* pPrice)
{
    // Dividing by 4 and doubling keeps the width even, so half is exact: an extent of 14 gives 6
    // and 3. It is measured in the font now selected in pDC.
    const int m = (pDC->GetTextExtent("國").cx / 4) * 2;
    const int half = m / 2;
    const int e = size.nSide + size.nPrice;
    const int h = size.nHeight;
    CRect rcLabel;
    if (bLeft) {
        if (!(rcArea.left < pt.x + half - e))
            return FALSE;
        rcLabel.left = pt.x + half - e;
        rcLabel.right = pt.x + half;
    } else {
        if (!(pt.x + e - half < rcArea.right))
            return FALSE;
        rcLabel.left = pt.x - half;
        rcLabel.right = pt.x + e - half;
    }
    CRect rcMark(pt.x - half, 0, pt.x - half + m, 0);
    if (bAbove) {
        if (!(rcArea.top < pt.y - 2 * h))
            return FALSE;
        rcLabel.top = pt.y - 2 * h;
        rcLabel.bottom = pt.y - h;
        rcMark.top = pt.y - h;
        rcMark.bottom = pt.y;
    } else {
        if (!(pt.y + 2 * h < rcArea.bottom))
            return FALSE;
        rcLabel.top = pt.y + h;
        rcLabel.bottom = pt.y + 2 * h;
        rcMark.top = pt.y;
        rcMark.bottom = pt.y + h;
    }
    *pMark = rcMark;
    *pSide = rcLabel;
    *pPrice = rcLabel;
    // The side text takes the left part of the label and the price the rest.
    pPrice->left += size.nSide;
    return TRUE;
}

BOOL CTickChartWnd::PlaceNextDealLabel(CRect rcArea, POINT anchor, const DealLabelSize& size, BOOL bAbove,
    CRect* pSide, CRect* pPrice)
{
    const int e = size.nSide + size.nPrice;
    const CRect rc = bAbove ? CRect(anchor.x, anchor.y - size.nHeight, anchor.x + e, anchor.y)
                            : CRect(anchor.x, anchor.y, anchor.x + e, anchor.y + size.nHeight);
    // PtInRect leaves out the right and bottom edges, so the last pixel inside is tested; a label
    // may end flush with the area.
    if (!rcArea.PtInRect(rc.TopLeft()) || !rcArea.PtInRect(CPoint(rc.right - 1, rc.bottom - 1)))
        return FALSE;
    *pSide = rc;
    *pPrice = rc;
    pPrice->left += size.nSide;
    return TRUE;
}

// Fills pRects in a fixed order: mark, side and price of the first deal, then side and price of
// each later one, so n deals give 1 + 2n entries. FALSE leaves it empty.
BOOL CTickChartWnd::LayoutDealMarks(CDC* pDC, CRect rcArea, CRect rcPrice, const std::vector<COrder*>& deals,
    std::vector<CRect>* pRects, BOOL bLeft, BOOL bAbove, CFont* pTextFont, CFont* pDigitFont)
{
    pRects->clear();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || deals.empty())
        return FALSE;
    CRect rcSideFirst;
    for (size_t i = 0; i < deals.size(); ++i) {
        const COrder& deal = *deals[i];
        int nPrice = GetDealPrice(pKey, deal);
        CString strPrice;
        const BOOL bText = GetDealPriceText(pKey, &nPrice, deal.GetPriceType(), deal.m_nPriceFormat, &strPrice);
        const CString strSide = GetDealSideText(deal.GetSide(), deal.m_nDeal);
        CFont* pOld = pDC->SelectObject(pTextFont);
        const CSize szSide = pDC->GetTextExtent(strSide);
        pDC->SelectObject(pDigitFont);
        const CSize szPrice = pDC->GetTextExtent(strPrice);
        // PlaceFirstDealMark measures its mark in the selected font, so the text font must be back
        // before it runs.
        pDC->SelectObject(pTextFont);
        const DealLabelSize size {szSide.cx, szPrice.cx, std::max(szSide.cy, szPrice.cy)};
        if (i == 0) {
            POINT pt {};
            CRect rcMark;
            CRect rcSide;
            CRect rcPriceBox;
            const tm local = LocalDealTime(deal);
            // The seconds are dropped, as in GetDealSpot, so a deal lands on the minute it was
            // grouped under.
            const BOOL bPlaced = bText && GetDealPoint(rcArea, rcPrice, nPrice, local.tm_hour * 3600 + local.tm_min * 60, &pt)
                && PlaceFirstDealMark(pDC, rcArea, pt, size, bLeft, bAbove, &rcMark, &rcSide, &rcPriceBox);
            pDC->SelectObject(pOld);
            if (!bPlaced)
                return FALSE;
            pRects->insert(pRects->end(), {rcMark, rcSide, rcPriceBox});
            rcSideFirst = rcSide;
            continue;
        }
        pDC->SelectObject(pOld);
        // The entry before the last is the previous deal's side box. This reference dies with the
        // insert below, so it must not be used after it.
        const CRect& rcLast = (*pRects)[pRects->size() - 2];
        // Later labels share the first label's left edge and grow away from the point, up or down.
        const POINT anchor = bAbove ? POINT {rcSideFirst.left, rcLast.IsRectEmpty() ? rcSideFirst.top : rcLast.top}
                                    : POINT {rcSideFirst.left, rcLast.IsRectEmpty() ? rcSideFirst.bottom : rcLast.bottom};
        CRect rcSide;
        CRect rcPriceBox;
        // A label that does not fit becomes a pair of empty boxes. As the next deal sees an empty
        // predecessor, the rest of the stack is empty too, while the indexes still match the
        // deals.
        if (rcLast.IsRectEmpty() || !PlaceNextDealLabel(rcArea, anchor, size, bAbove, &rcSide, &rcPriceBox))
            rcSide = rcPriceBox = CRect();
        pRects->insert(pRects->end(), {rcSide, rcPriceBox});
    }
    return TRUE;
}

tm CTickChartWnd::LocalDealTime(const COrder& deal)
{
    // localtime_r fills the caller's own buffer, so no shared static result is involved.
    const time_t t = deal.m_tOrderTime;
    tm local {};
    localtime_r(&t, &local);
    return local;
}
