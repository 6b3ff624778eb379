/*
 * Converts chart tool anchors between bar positions, dates, values and screen pixels, and moves
 * them by steps or by dragging. An anchor's nPos normally counts from the first bar after the
 * look-back, so GetLookBack() + nPos indexes the bar array. Chart 0 is scaled by this class's own
 * price range and can be logarithmic; chart n above 0 belongs to sub-chart indicator n - 1.
 * ChartPixel and ChartValueAt hold that split, and most conversions go through them. The value
 * ranges in m_arValueHigh and m_arValueLow are only read here, so they must be current before a
 * call.
 */
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Copies the four prices only; position, date, time and dValue stay as the caller set them.
void TakeBar(CToolPoint* pAnchor, const MUHistData& bar)
{
    pAnchor->nOpen = bar.lOpen;
    pAnchor->nHigh = bar.lHigh;
    pAnchor->nLow = bar.lLow;
    pAnchor->nClose = bar.lClose;
}

} // namespace

// nIndex is an index into the whole bar array, so callers add GetLookBack() to an anchor's nPos
// first. pPoint is written only on success, which lets callers preset it.
BOOL CTAObj::ChartPixel(int nChart, CRect rcPlot, int nIndex, double dValue, BOOL bLog, POINT* pPoint) const
{
    CTAIndicator* pIndicator = nChart > 0 ? GetSubChartIndicator(nChart - 1) : NULL;
    if (nChart < 0 || (nChart > 0 && pIndicator == NULL))
        return FALSE;
    int nFirst = 0;
    int nLast = 0;
    GetWindowRange(&nFirst, &nLast);
    pPoint->x = IndexToX(rcPlot, nIndex, nFirst, nLast);
    pPoint->y = nChart == 0 ? ValueToY(dValue, rcPlot, m_arValueHigh[0], m_arValueLow[0], bLog)
                            : pIndicator->ValueToY(rcPlot, dValue);
    return TRUE;
}

// The inverse of ChartPixel for y. Without an indicator it falls back to the price range of chart
// 0, and the log scale applies to chart 0 alone.
double CTAObj::ChartValueAt(int nChart, CRect rcPlot, int y, BOOL bLog) const
{
    CTAIndicator* pIndicator = nChart > 0 ? GetSubChartIndicator(nChart - 1) : NULL;
    if (pIndicator != NULL)
        return pIndicator->YToValue(rcPlot, y, m_arValueHigh[nChart], m_arValueLow[nChart]);
    return YToValue(rcPlot, y, m_arValueHigh[0], m_arValueLow[0], bLog && nChart == 0);
}

// Pulls the position onto a shown bar, so x is set for an anchor that lies outside the window too.
// TRUE therefore doesn't mean that the anchor is in view.
BOOL CTAObj::AnchorToPoint(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || GetBarCount() == 0 || pMain->GetExtra() <= 0)
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    const int nPos = std::clamp(pAnchor->nPos, 0, pMain->GetExtra() - 1);
    POINT pt = {};
    if (!ChartPixel(nChart, rcPlot, GetLookBack() + nPos, pAnchor->dValue, bLog, &pt))
        return FALSE;
    pPoint->x = pt.x;
    // A y outside the plot is not stored, and the caller's old y stays. CalcToolLabels relies on
    // this to spot an anchor that is off the plot.
    if (pt.y >= rcPlot.top && pt.y <= rcPlot.bottom)
        pPoint->y = pt.y;
    return TRUE;
}

// The result tells whether the anchor's position is in range, not whether pPoint was filled: a
// clamped anchor gets a point and still returns FALSE. A non-zero *pSuppress turns clamping off.
BOOL CTAObj::AnchorToPointClamped(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
    BOOL bClamp, const int* pSuppress, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || GetBarCount() == 0)
        return FALSE;
    const int nShown = pMain->GetExtra();
    // Look-back bars count as visible except the very first. With a look-back of 20, nPos -19
    // passes and -20 does not.
    const BOOL bVisible = pAnchor->nPos > -GetLookBack() && pAnchor->nPos < nShown;
    const BOOL bClamping = bClamp && (pSuppress == NULL || *pSuppress == 0);
    if (!bVisible && !bClamping) {
        pPoint->x = 0;
        pPoint->y = 0;
        return FALSE;
    }
    // With no shown bars the clamp below would get an upper bound of -1, under its lower bound of
    // 0.
    if (nShown <= 0)
        return bVisible;
    int nPos = pAnchor->nPos;
    double dValue = pAnchor->dValue;
    if (bClamping && nChart >= 0 && nChart < CHART_COUNT) {
        nPos = std::clamp(nPos, 0, nShown - 1);
        const double dHigh = m_arValueHigh[nChart];
        const double dLow = m_arValueLow[nChart];
        // min and max put the bounds in order, as std::clamp needs a low bound that isn't above
        // the high one.
        dValue = std::clamp(dValue, std::min(dLow, dHigh), std::max(dLow, dHigh));
    }
    POINT pt = {};
    if (!ChartPixel(nChart, CalcPlotRect(rcChart, nGap), GetLookBack() + nPos, dValue, bLog, &pt))
        return bVisible;
    *pPoint = pt;
    return bVisible;
}

// Here nPos is an index on the same scale as nFirst and nLast, with no look-back added, and -1
// means no position. *pDone is TRUE exactly when pPoint was written.
BOOL CTAObj::AnchorIndexToPoint(int nChart, CRect rcChart, UINT nGap, int nFirst, int nLast,
    const CToolPoint* pAnchor, POINT* pPoint, BOOL* pDone, BOOL bLog)
{
    *pDone = FALSE;
    if (pAnchor->nPos == -1)
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    POINT pt = {};
    // Only y is wanted from this call, so index 0 is a filler; x is replaced using the caller's
    // own window.
    if (!ChartPixel(nChart, rcPlot, 0, pAnchor->dValue, bLog, &pt))
        return FALSE;
    pt.x = IndexToX(rcPlot, pAnchor->nPos, nFirst, nLast);
    *pPoint = pt;
    *pDone = TRUE;
    return TRUE;
}

// Works on a local point, so pTool and pVisible are left untouched unless a bar was found.
BOOL CTAObj::FindAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue, CToolPoint* pTool,
    BOOL* pVisible)
{
    CToolPoint point;
    // LocateAnchor returns TRUE even when no bar matches and then leaves nPos alone, so a
    // surviving INT_MIN means not found.
    point.nPos = INT_MIN;
    BOOL bVisible = FALSE;
    if (!LocateAnchor(pKey, nChart, nDate, nTimeKey, dValue, &point, &bVisible) || point.nPos == INT_MIN)
        return FALSE;
    *pTool = point;
    *pVisible = bVisible;
    return TRUE;
}

// Finds the bar by date and time key, or takes the position already in pAnchor when nDate is -10.
// FALSE means there is no data; a search without a match returns TRUE with pAnchor unchanged.
BOOL CTAObj::LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue, CToolPoint* pAnchor,
    BOOL* pVisible)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    *pVisible = FALSE;
    if (pBars == NULL || GetBarCount() == 0)
        return FALSE;
    int nFound = -1;
    if (nDate == -10) {
        // The caller's own position: its prices only from a bar it really names.
        if (pAnchor->nPos >= 0 && pAnchor->nPos < pMain->GetExtra()) {
            nFound = GetLookBack() + pAnchor->nPos;
            pAnchor->nDate = pBars[nFound].lDate;
            pAnchor->nTime = GetBarTimeKey(pKey, pBars, nFound);
        }
    } else {
        // The search starts at bar 0 and the first match wins. A match among the look-back bars
        // gives a negative nPos: bar 15 with a look-back of 20 becomes -5, which is found but not
        // visible.
        const int nEnd = pMain->GetLength();
        for (int i = 0; i < nEnd && nFound < 0; ++i)
            if (pBars[i].lDate == nDate && GetBarTimeKey(pKey, pBars, i) == nTimeKey)
                nFound = i;
        if (nFound < 0)
            return TRUE;
        pAnchor->nPos = nFound - GetLookBack();
        pAnchor->nDate = nDate;
        pAnchor->nTime = nTimeKey;
    }
    pAnchor->dValue = dValue;
    if (nFound < 0)
        return TRUE;
    TakeBar(pAnchor, pBars[nFound]);
    // Only chart 0 is tested against its value range, and a range of 0 to 0 counts as having no
    // range. On other charts a shown position is enough.
    const double dHigh = m_arValueHigh[0];
    const double dLow = m_arValueLow[0];
    *pVisible = pAnchor->nPos >= 0
        && !(nChart == 0 && (dValue > dHigh || dValue < dLow || (dHigh == 0 && dLow == 0)));
    return TRUE;
}

// Fills date and time from nPos, which counts from nFirstIndex. With a look-back of 20 and
// nFirstIndex 100, nPos 105 reads bar 25. The range test keeps the bar index from 0 up to
// look-back plus shown bars.
BOOL CTAObj::AnchorFromIndex(CStockKey* pKey, int nFirstIndex, CToolPoint* pAnchor) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL)
        return FALSE;
    const int k = pAnchor->nPos;
    if (k < nFirstIndex - GetLookBack() || k >= nFirstIndex + pMain->GetExtra())
        return FALSE;
    const int nBar = GetLookBack() - nFirstIndex + k;
    pAnchor->nDate = pBars[nBar].lDate;
    pAnchor->nTime = GetBarTimeKey(pKey, pBars, nBar);
    return TRUE;
}

// Skips the look-back bars, unlike LocateAnchor, so a date found only there gives FALSE.
BOOL CTAObj::HasBarAt(CStockKey* pKey, const CToolPoint* pAnchor) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL)
        return FALSE;
    for (int i = GetLookBack(); i < pMain->GetLength(); ++i)
        if (pBars[i].lDate == pAnchor->nDate && GetBarTimeKey(pKey, pBars, i) == pAnchor->nTime)
            return TRUE;
    return FALSE;
}

BOOL CTAObj::PointToAnchor(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, POINT pt, CToolPoint* pAnchor,
    BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    CTAIndicator* pIndicator = nChart > 0 ? GetSubChartIndicator(nChart - 1) : NULL;
    if (pBars == NULL || pMain->GetStart() <= 0 || nChart < 0 || (nChart > 0 && pIndicator == NULL))
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    // A point left of the plot is taken as the first shown bar, while one past the last shown bar
    // is rejected below.
    const int nPos = std::max(0, XToBarOffset(rcPlot, pt.x, pMain->GetStart()));
    if (nPos >= pMain->GetExtra())
        return FALSE;
    const int nBar = GetLookBack() + nPos;
    pAnchor->nPos = nPos;
    pAnchor->nDate = pBars[nBar].lDate;
    pAnchor->nTime = GetBarTimeKey(pKey, pBars, nBar);
    pAnchor->dValue = ChartValueAt(nChart, rcPlot, pt.y, bLog);
    TakeBar(pAnchor, pBars[nBar]);
    return TRUE;
}

// Moves by whole bars and by pixels in one call. At an end of the data it returns TRUE with pOut
// equal to pIn, and pFlags tells which end; otherwise TRUE means that the point changed.
BOOL CTAObj::MoveAnchor(CStockKey* pKey, int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn,
    CToolPoint* pOut, int nBars, int nPixels, CAnchorMoveFlags* pFlags, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    *pFlags = CAnchorMoveFlags();
    pFlags->nNextChart = nChart;
    if (pBars == NULL || GetBarCount() == 0 || pMain->GetExtra() <= 0 || nChart < 0 || nChart >= CHART_COUNT)
        return FALSE;
    *pOut = *pIn;
    const int nShown = pMain->GetExtra();
    if (IsAnchorMoveAtEnd(pIn, nShown - 1, nBars, pFlags))
        return TRUE;
    const int nPos = std::clamp(pIn->nPos + nBars, 0, nShown - 1);
    const int nBar = GetLookBack() + nPos;
    pOut->nPos = nPos;
    pOut->nDate = pBars[nBar].lDate;
    pOut->nTime = GetBarTimeKey(pKey, pBars, nBar);
    TakeBar(pOut, pBars[nBar]);
    pFlags->bAtLast = nPos == nShown - 1;
    return FinishAnchorMove(nChart, nCharts, rcChart, pIn, pOut, nBars, nPixels, pBars[nBar].lClose, pFlags, bLog);
}

// Stops only a step that starts on the end bar and points outward. From position 8 with last
// position 9, a step of 5 isn't stopped here; MoveAnchor clamps it to 9.
BOOL CTAObj::IsAnchorMoveAtEnd(const CToolPoint* pIn, int nLastPos, int nBars, CAnchorMoveFlags* pFlags)
{
    if (pIn->nPos == nLastPos && nBars > 0) {
        pFlags->bAtLast = TRUE;
        pFlags->nState = 1;
        return TRUE;
    }
    if (pIn->nPos == 0 && nBars < 0) {
        pFlags->nState = 0;
        return TRUE;
    }
    return FALSE;
}

BOOL CTAObj::FinishAnchorMove(int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn, CToolPoint* pOut,
    int nBars, int nPixels, int nClose, CAnchorMoveFlags* pFlags, BOOL bLog) const
{
    const double dHigh = m_arValueHigh[nChart];
    const double dLow = m_arValueLow[nChart];
    if (nPixels != 0) {
        CRect rc = rcChart;
        rc.DeflateRect(1, 0, 1, 1);
        const int nTop = rc.top;
        // For a chart from y 0 to 100 the deflated bottom is 99 and nBottom is 97. An anchor at 90
        // moved down by 10 stops at 97 and reports bHitBottom.
        const int nBottom = rc.bottom - 2;
        const int y = std::clamp(ValueToY(pIn->dValue, rc, dHigh, dLow, bLog && nChart == 0) + nPixels, nTop, nBottom);
        pOut->dValue = YToValue(rc, y, dHigh, dLow, bLog && nChart == 0);
        if (y == nBottom && nPixels > 0) {
            pFlags->bHitBottom = TRUE;
            // The next chart is offered only if it exists; otherwise nNextChart stays at the
            // current chart.
            if (nChart + 1 < nCharts)
                pFlags->nNextChart = nChart + 1;
        } else if (y == nTop && nPixels < 0) {
            pFlags->bHitTop = TRUE;
            if (nChart > 0)
                pFlags->nNextChart = nChart - 1;
        }
    } else if (nChart == 0) {
        pOut->dValue = nClose;
    } else {
        CTAIndicator* pIndicator = GetSubChartIndicator(nChart - 1);
        // That indicator's chart holds no values while its range is this narrow.
        if (pIndicator != NULL && pIndicator->GetID() == 1031) {
            if (dHigh - dLow <= 2)
                pOut->dValue = 0;
            else if (pOut->dValue < dLow)
                pOut->dValue = nClose;
        }
    }
    // A sideways step on the price chart snaps to the new bar's close, overriding a pixel move
    // made in the same call. A close of 0 keeps the old value. Every other case is held within the
    // chart's range.
    if (nChart == 0 && nBars != 0)
        pOut->dValue = nClose != 0 ? nClose : pIn->dValue;
    else
        pOut->dValue = std::clamp(pOut->dValue, std::min(dLow, dHigh), std::max(dLow, dHigh));
    return !(*pOut == *pIn);
}

// Resets the flags before its checks, so they are fresh even on failure, whereas pOut is written
// only once the checks pass.
BOOL CTAObj::DragAnchor(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
    CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    *pFlags = CAnchorMoveFlags();
    pFlags->nNextChart = nChart;
    if (!pMain || GetBarCount() == 0 || pMain->GetExtra() <= 0 || nChart < 0 || nChart >= CHART_COUNT
        || (nChart > 0 && GetSubChartIndicator(nChart - 1) == NULL))
        return FALSE;
    return DragAnchorOver(nChart, nBarLimit, rcChart, nGap, pIn, pOut, ptStart, pEnd, pFlags, bLog);
}

BOOL CTAObj::DragAnchorOver(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
    CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    *pOut = *pIn;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    const int nSlots = pMain->GetStart();
    const int nShown = pMain->GetExtra();
    // The step is the difference between two bar slots, so moving the pointer within one slot
    // doesn't move the anchor sideways.
    const int nStep = XToBarOffset(rcPlot, pEnd->x, nSlots) - XToBarOffset(rcPlot, ptStart.x, nSlots);
    const int dy = pEnd->y - ptStart.y;
    if (pIn->nPos == nShown - 1 && nStep > 0)
        pFlags->nState = 1;
    else if (pIn->nPos == 0 && nStep < 0)
        pFlags->nState = 0;
    pFlags->bAtLast = std::clamp(pIn->nPos + nStep, 0, nShown - 1) == nShown - 1;

    // Adds the change in value under the pointer, so the anchor keeps its distance from where it
    // was grabbed. An anchor at 100 dragged from value 98 to 103 ends at 105.
    pOut->dValue = pIn->dValue + ChartValueAt(nChart, rcPlot, pEnd->y, bLog) - ChartValueAt(nChart, rcPlot, ptStart.y, bLog);
    if (nChart == 0)
        pOut->dValue = std::max(0.0, pOut->dValue);
    if (bLog && nChart == 0 && dy != 0) {
        // Equal pixel steps are unequal value steps on a log scale.
        const int y = ValueToY(pIn->dValue, rcPlot, m_arValueHigh[0], m_arValueLow[0], TRUE) + dy;
        pOut->dValue = YToValue(rcPlot, y, m_arValueHigh[0], m_arValueLow[0], TRUE);
    }
    pOut->nFlag = 0;

    BOOL bMoved = TRUE;
    // With a limit of 100, 5 reserved bars and 98 shown, nMax is 94. An anchor at 90 dragged by 10
    // wants 100 and stops at 94.
    const int nMax = std::min(nBarLimit - GetReservedBars(), nShown) - 1;
    const int nWanted = pIn->nPos + nStep;
    const int nPos = std::clamp(nWanted, 0, std::max(0, nMax));
    if (nPos != nWanted) {
        int nFirst = 0;
        int nLast = 0;
        GetWindowRange(&nFirst, &nLast);
        const int nEndBar = XToBarOffset(rcPlot, pEnd->x, nSlots);
        // Moves the end point back by the bars that were cut off, 6 in that case, so pointer and
        // anchor stay in step. The FALSE result marks this cut; pOut is still filled.
        pEnd->x = IndexToX(rcPlot, GetLookBack() + nEndBar - (nWanted - nPos), nFirst, nLast);
        bMoved = FALSE;
    }
    pOut->nPos = nPos;

    const int nCharts = 1 + GetSubChartIndicatorCount();
    // The direction test keeps a pointer that is already at the edge but moving away from it from
    // switching charts.
    if (pEnd->y >= rcPlot.bottom - 2 && dy > 0) {
        pFlags->bHitBottom = TRUE;
        if (nChart + 1 < nCharts)
            pFlags->nNextChart = nChart + 1;
    } else if (pEnd->y <= rcPlot.top && dy < 0) {
        pFlags->bHitTop = TRUE;
        if (nChart > 0)
            pFlags->nNextChart = nChart - 1;
    }
    return bMoved;
}

BOOL CTAObj::CalcToolLabels(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, const CToolPoint& point,
    BOOL bLog, CString* pValue, CString* pTime, CPoint* pAt)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // Starts just above the chart. If AnchorToPoint leaves y unset, the test below sees it and no
    // labels are made.
    POINT pt = {0, rcChart.top - 1};
    if (pKey == NULL || !pMain || point.nPos < 0 || point.nPos >= pMain->GetExtra()
        || !AnchorToPoint(nChart, rcChart, nGap, &pt, &point, bLog) || pt.y < rcChart.top)
        return FALSE;
    *pAt = pt;
    if (nChart == 0)
        pKey->GetPriceString(static_cast<int>(std::lround(point.dValue)), *pValue);
    else
        pValue->Format("%.2f", point.dValue);
    // Dates are packed as year, month, day: 20240315 gives 2024/03/15. In the time key below,
    // 93000 gives 09:30, and it is added only for minute frequencies.
    pTime->Format("%04d/%02d/%02d", point.nDate / 10000, point.nDate / 100 % 100, point.nDate % 100);
    if (CFrequencyUtility::IsMin(GetFrequency(pKey))) {
        CString strMinute;
        strMinute.Format(" %02d:%02d", point.nTime / 10000, point.nTime / 100 % 100);
        *pTime += strMinute;
    }
    return TRUE;
}

int CTAObj::AnchorColumnX(CRect rcChart, UINT nGap, int nPos) const
{
    int nFirst = 0;
    int nLast = 0;
    GetWindowRange(&nFirst, &nLast);
    return IndexToX(CalcPlotRect(rcChart, nGap), GetLookBack() + nPos, nFirst, nLast);
}

BOOL CTAObj::DragToolPoint(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, const CToolPoint& from,
    CPoint ptFrom, CPoint* pTo, CToolPoint* pMoved)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pTo == NULL || pMoved == NULL)
        return FALSE;
    CToolDragPoint start;
    start.nPos = from.nPos;
    start.dValue = from.dValue;
    CToolDragPoint end;
    POINT ptEnd = {pTo->x, pTo->y};
    CAnchorMoveFlags flags;
    // Past the limit the anchor stops on its last bar; the tool still moves there.
    DragAnchor(nChart, pMain->GetStart(), rcChart, nGap, &start, &end, POINT{ptFrom.x, ptFrom.y}, &ptEnd, &flags,
        IsLogScale());
    // Only x is copied back, because the drag never changes the y of its end point.
    pTo->x = ptEnd.x;
    *pMoved = from;
    pMoved->nPos = end.nPos;
    pMoved->dValue = end.dValue;
    // nFirstIndex is 0 because nPos already counts from the first shown bar. This replaces the
    // date and time copied from the starting point with those of the new bar.
    return AnchorFromIndex(pKey, 0, pMoved);
}
