/*
 * Finds the chart point under the mouse and builds the text of its tool tip. The hit methods walk
 * the points of a series, turn each value into pixels with PointX and ValueToY, and return a point
 * number with its rectangle, or -1. The text methods take such a point number and read the value
 * again, so both halves must number series and points alike. IDs 11 and 12 take their values from
 * m_arMinute, the other IDs from GetIndex and GetStat. Missing, zero and negative values get no
 * text.
 */
#include "panes/index/AdvPaneWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/AdvModeData.h"

#include <algorithm>

namespace {

// A chart ID's name resource is this base plus the ID, so ID 1 loads 44005.
const UINT kIDNameBase = 44004;

BOOL IsMainland(int nID)
{
    return nID == 11 || nID == 12;
}

// Whether a segment crosses a box: the box's corners not all on one side
// and the boxes of both overlapping.
BOOL SegmentCrossesBox(CPoint a, CPoint b, const CRect& box)
{
    // A vertical segment hits when its x lies within the box and it passes the box's middle
    // height: a box from 10 to 14 needs y 12.
    if (a.x == b.x) {
        const int yMid = (box.top + box.bottom) / 2;
        return a.x >= box.left && a.x <= box.right && yMid >= std::min(a.y, b.y) && yMid <= std::max(a.y, b.y);
    }
    const CRect bounds(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    if (bounds.right < box.left || bounds.left > box.right || bounds.bottom < box.top || bounds.top > box.bottom)
        return FALSE;
    int nPositive = 0;
    int nNegative = 0;
    const CPoint corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    for (const CPoint& c : corners) {
        // The sign tells on which side of the line a corner lies. For (0,0) to (10,10) and a box
        // from 4 to 6 the corners give 0, -20, 20 and 0, so the line crosses. Zero counts for
        // neither side, so touching a corner is a hit as well. Widening comes before the
        // multiplication so that the product can't overflow 32 bits.
        const long long cross = static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
        if (cross > 0)
            ++nPositive;
        else if (cross < 0)
            ++nNegative;
    }
    return nPositive != 4 && nNegative != 4;
}

CString TimeText(int t, const char* pszFormat)
{
    CString str;
    // Splits a count of seconds: 33300 gives 9, 15 and 0. The format must take exactly these three
    // integers.
    str.Format(pszFormat, t / 3600, t / 60 % 60, t % 60);
    return str;
}

// A Taiwan ID's tip: name, time, label and value, or name, time, value
// and unit for the IDs without labels.
CString TaiwanTip(int nID, int nSeries, double v, BOOL bStat, const CString& strTime)
{
    CString strName = LoadResString(kIDNameBase + static_cast<UINT>(nID));
    CString strValue;
    CString strLabel;
    CString strUnit;
    if (nID == 1) {
        if (nSeries == 1)
            strName = LoadResString(47261);
        if (nSeries == 1 && bStat)
            strValue.Format(" %.4f", v / 10000 + 0.00000001);
        else
            strValue.Format(" %.2f", v);
    } else if (nID >= 2 && nID <= 6) {
        strLabel = LoadResString(nID == 2 || nID == 6 ? (nSeries == 0 ? 40550 : 40551) : (nSeries == 0 ? 40552 : 40553));
        strValue.Format(" %.2f%%", v);
    } else if (nID == 7 || nID == 8) {
        // The small addition lifts a half stored slightly too low, so it rounds up: 12350 becomes
        // 1.23500001 and prints as 1.24.
        strValue.Format(" %.2f", v / 10000 + 0.00000001);
        strUnit = LoadResString(39111);
    } else {
        strValue.Format(" %.0f", v);
        strUnit = LoadResString(47355);
    }
    CString strText = strLabel.IsEmpty() ? strName + " " + strTime + " " + strValue + " " + strUnit
                                         : strName + " " + strTime + " " + strLabel + " " + strValue;
    // ID 1 has neither label nor unit, so its text would otherwise end in blanks.
    strText.TrimRight();
    return strText;
}

} // namespace

double CAdvPaneWnd::SeriesValue(BOOL bIndex, int nSeries, int p) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    // For IDs 11 and 12 bIndex has no effect: series 0 is the price, 1 the amount and any other
    // number the second line.
    if (IsMainland(pThis->GetAdvID())) {
        if (p < 0 || p >= static_cast<int>(m_arMinute.size()))
            return MISSING;
        const AdvMinute& minute = m_arMinute[static_cast<size_t>(p)];
        return nSeries == 0 ? minute.dPrice : (nSeries == 1 ? minute.dAmount : minute.dSecond);
    }
    return bIndex ? GetIndex(nSeries, p) : GetStat(nSeries, p);
}

int CAdvPaneWnd::PointX(BOOL bIndex, int p, const CRect& rcArea) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    // The index axis spans the trading session, the statistics axis the slots. The lower limit of
    // 1 keeps the index range from being empty.
    if (bIndex)
        return IndexToX(p, 0, std::max(pThis->GetTradePoints() - 1, 1), rcArea);
    return IndexToX(p, 0, m_nSlots, rcArea);
}

int CAdvPaneWnd::HitLines(CPoint pt, const CRect& rcArea, int nSeries, BOOL bIndex, int nHalfBox, CRect* pHit) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    const BOOL bMainland = IsMainland(pThis->GetAdvID());
    // Series 1 of a minute record is the amount, drawn as bars, so the second line is read as
    // series 2.
    const int nSeriesOf = bMainland && nSeries == 1 ? 2 : nSeries;
    const int nCount = bIndex ? (bMainland ? static_cast<int>(m_arMinute.size()) : m_nIndexCount) : std::min(m_nStatCount, m_nSlots);
    const double dMin = bIndex ? m_dIndexMin : m_dStatMin;
    const double dMax = bIndex ? m_dIndexMax : m_dStatMax;
    CRect rcClient;
    GetClientRect(&rcClient);
    const CRect box(pt.x - nHalfBox, pt.y - nHalfBox, pt.x + nHalfBox, pt.y + nHalfBox);
    auto pointAt = [&](int p, CPoint* pPoint) {
        const double v = SeriesValue(bIndex, nSeriesOf, p);
        if (v == MISSING || v <= 0)
            return FALSE;
        *pPoint = CPoint(PointX(bIndex, p, rcArea), ValueToY(v, dMin, dMax, rcArea));
        return TRUE;
    };
    // The search runs from the newest point back, so where boxes overlap the later point wins.
    for (int p = nCount - 1; p >= 0; --p) {
        CPoint here;
        if (!pointAt(p, &here))
            continue;
        CRect own(here.x - nHalfBox, here.y - nHalfBox, here.x + nHalfBox, here.y + nHalfBox);
        own.IntersectRect(&own, &rcClient);
        CRect rcMeet;
        CPoint prev;
        // Besides the point's own box, the segment from the previous point counts. A hit there
        // still reports this point and its box.
        const BOOL bHit = rcMeet.IntersectRect(&own, &box) || (p > 0 && pointAt(p - 1, &prev) && SegmentCrossesBox(prev, here, box));
        if (bHit) {
            *pHit = own;
            return p;
        }
    }
    return -1;
}

int CAdvPaneWnd::HitBars(CPoint pt, const CRect& rcArea, BOOL bIndex, CRect* pHit) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    const BOOL bMainland = IsMainland(pThis->GetAdvID());
    const int nCount = bIndex ? (bMainland ? static_cast<int>(m_arMinute.size()) : m_nIndexCount) : std::min(m_nStatCount, m_nSlots);
    CRect rcBars = rcArea;
    rcBars.top = rcArea.bottom - rcArea.Height() / 3;
    const double dMax = bIndex ? m_dIndexBarMax : m_dStatBarMax;
    for (int p = 0; p < nCount; ++p) {
        const double v = SeriesValue(bIndex, 1, p);
        if (v == MISSING || v <= 0)
            continue;
        const int x = PointX(bIndex, p, rcArea);
        // A bar reaches halfway to each neighbour: with points at 100, 110 and 120 the middle one
        // covers 105 up to but not including 115. The first bar starts at the area's left edge.
        const int nLeft = p == 0 ? rcArea.left : (PointX(bIndex, p - 1, rcArea) + x) / 2;
        const int nRight = (PointX(bIndex, p + 1, rcArea) + x) / 2;
        const CRect column(nLeft, ValueToY(v, 0, dMax, rcBars), std::max(nRight, nLeft + 1), rcArea.bottom);
        if (column.PtInRect(pt)) {
            *pHit = column;
            return p;
        }
    }
    return -1;
}

int CAdvPaneWnd::HitStatColumns(CPoint pt, int nSeries, CRect* pHit) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    CAdvModeData* pData = pThis->GetAdvModeData();
    CRect rcLines = m_rcStat;
    if (pData != NULL && pData->GetAdvID() == 1 && pData->GetOverlap() == 0)
        rcLines.bottom -= m_rcStat.Height() / 3;
    const int nCount = std::min(m_nStatCount, m_nSlots);
    for (int p = 0; p < nCount; ++p) {
        const double v = GetStat(nSeries, p);
        if (v == MISSING)
            continue;
        const int x = PointX(FALSE, p, m_rcStat);
        // A column runs up to the next point; the last one has no successor and gets 5 pixels.
        const int nNext = p + 1 < nCount ? PointX(FALSE, p + 1, m_rcStat) : x + 5;
        const int y = ValueToY(v, m_dStatMin, m_dStatMax, rcLines);
        const CRect column(x, y - 10, nNext, y + 10);
        if (column.PtInRect(pt)) {
            *pHit = column;
            return p;
        }
    }
    return -1;
}

BOOL CAdvPaneWnd::GetStatTipText(int p, int nSeries, CString* pText)
{
    const int nID = GetAdvID();
    const double v = GetStat(nSeries, p);
    if (p < 0 || p >= m_nStatCount || v == MISSING || v <= 0 || IsMainland(nID))
        return FALSE;
    *pText = TaiwanTip(nID, nSeries, v, TRUE, TimeText(GetStatTime(p), "%.2d:%.2d:%.2d"));
    return TRUE;
}

BOOL CAdvPaneWnd::GetIndexTipText(int p, int nSeries, CString* pText)
{
    const int nID = GetAdvID();
    const double v = SeriesValue(TRUE, nSeries, p);
    if (v == MISSING || v <= 0)
        return FALSE;
    CString strValue;
    if (IsMainland(nID)) {
        if (p < 0 || p >= static_cast<int>(m_arMinute.size()))
            return FALSE;
        // Rows are IDs 11 and 12, columns the series 0 to 2. The last column equals kIDNameBase
        // plus the ID, such as 44015 for ID 11.
        static const UINT kNames[2][3] = {{44017, 44019, 44015}, {44018, 44020, 44016}};
        const CString strTime = TimeText(m_arMinute[static_cast<size_t>(p)].nTime, "%2d:%02d:%02d");
        strValue.Format(" %.2f", v);
        *pText = LoadResString(kNames[nID - 11][nSeries]) + " " + strTime + " " + strValue;
        if (nSeries == 1)
            *pText += LoadResString(39111);
        return TRUE;
    }
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (!GetTickKinds(&i0, &i1, &s0, &s1) || m_pStockKeyIndex == nullptr || p >= m_nIndexCount)
        return FALSE;
    CString strTime;
    m_pStockKeyIndex->GetTickFieldString(i0, p, 47, strTime, 0);
    *pText = TaiwanTip(nID, nSeries, v, FALSE, strTime);
    return TRUE;
}
