/*
 * Converts between pixels and drawing-tool points on the tick chart, and moves the data tool along
 * its trades. Sub-charts are numbered 0 for price, 1 for volume and 2 for the indicator, whether
 * or not they are shown. A tool point carries the trade index in nTime and, in dValue, a price on
 * sub-chart 0 but a pixel row on sub-chart 1. The conversions take their rectangle from
 * GetSubChartScale, then branch on m_bTickStep: trades lie by index from m_nFirstShown, or by time
 * of day. A click runs through HitTestSubChart and PixelToToolPoint to MoveInspector, and the
 * anchor flag decides whether FollowLastTick keeps the tool on the newest trade.
 */
#include "panes/tick/TickChartWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/QuoteFieldFormat.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Nine texts: symbol, time, price, tick volume, open, high, low, reference, total volume.
constexpr UINT kPointSummaryFormat = 43756;
// Inspection by click or by step does nothing unless the tool manager reports this ID as the
// current tool.
constexpr int kDataTool = 13;

// GetSubChartDataRect also passes times through this test, so a time of 0 counts as missing there.
BOOL IsValidPrice(int nPrice)
{
    return nPrice != 0 && nPrice != MU_NOVALUE;
}

// Rounds seconds of the day down to the minute: 34265 (09:31:05) gives 34260. Volume positions use
// it so that the trades of one minute share one x.
int MinuteStart(int nSeconds)
{
    return nSeconds - nSeconds % 60;
}

} // namespace

// The count is no upper bound for sub-chart numbers: with volume hidden and the indicator shown it
// is 2, yet the indicator keeps number 2.
int CTickChartWnd::GetSubChartCount()
{
    return 1 + (m_nVolumeMode != 0 ? 1 : 0) + (m_bShowIndicator ? 1 : 0);
}

// Names are the number plus one as text, so sub-chart 0 is "1"; FindSubChart does the reverse. An
// index outside 0 to 2 also writes "1", so the result has to be checked before the name is used.
BOOL CTickChartWnd::GetSubChartName(int nIndex, CString* pName) const
{
    if (nIndex < 0 || nIndex > 2) {
        *pName = "1";
        return FALSE;
    }
    pName->Format("%d", nIndex + 1);
    return TRUE;
}

BOOL CTickChartWnd::GetSubChartName(int nIndex, CString* pName)
{
    return static_cast<const CTickChartWnd*>(this)->GetSubChartName(nIndex, pName);
}

int CTickChartWnd::FindSubChart(LPCSTR pszName, BOOL)
{
    return FindSubChart(pszName);
}

BOOL CTickChartWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    // The local point keeps *pOut unchanged on failure, because ToolPointToPixel can fill its
    // output and still return FALSE for a point outside the shown range.
    POINT pt = {0, 0};
    if (pOut == NULL || pPt == NULL || !ToolPointToPixel(nSubChart, pPt, &pt))
        return FALSE;
    *pOut = pt;
    // Written on success alone, so a caller that reads it after a failure must have set it
    // beforehand.
    if (pInRange != NULL)
        *pInRange = 1;
    return TRUE;
}

// Gives -1 for NULL and for a text that is none of the three names.
int CTickChartWnd::FindSubChart(LPCSTR pszName)
{
    static const char* const names[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
        if (pszName != NULL && strcmp(pszName, names[i]) == 0)
            return i;
    return -1;
}

BOOL CTickChartWnd::GetChartRect(CRect* pRect, int)
{
    return GetSafeHwnd() != NULL && GetPlotRect(NULL, pRect) && !pRect->IsRectEmpty();
}

// Fills the rectangle and the data span of one sub-chart. The area stays invalid when the
// sub-chart has no rectangle. GetSubChartDataRect's result is not checked, so a sub-chart without
// trades is still valid, with a data span of zero width.
BOOL CTickChartWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    pArea->m_bValid = FALSE;
    if (nSubChart < 0 || nSubChart > 2 || GetSafeHwnd() == NULL)
        return FALSE;
    CRect rc;
    const BOOL bFound = nSubChart == 0 ? GetPriceChartRect(NULL, &rc)
        : nSubChart == 1                ? GetVolumeChartRect(NULL, &rc)
                                        : GetIndicatorChartRect(NULL, &rc);
    if (!bFound)
        return FALSE;
    pArea->m_rcArea = rc;
    int nFirst = 0;
    int nLast = 0;
    GetSubChartDataRect(rc, nSubChart, &pArea->m_rcData, &nFirst, &nLast);
    pArea->m_bValid = TRUE;
    return TRUE;
}

// Finds the horizontal span the trades cover; the vertical span is the whole sub-chart. The
// rectangle starts with zero width at the left edge and stays so whenever FALSE is returned.
// *pFirst and *pLast are left untouched when there is no key, no trade or no series, so callers
// initialise them.
BOOL CTickChartWnd::GetSubChartDataRect(CRect rcSubChart, int nSubChart, CRect* pData, int* pFirst, int* pLast)
{
    pData->SetRect(rcSubChart.left, rcSubChart.top, rcSubChart.left, rcSubChart.bottom);
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nSubChart < 0 || nSubChart > 2)
        return FALSE;
    const int nCount = GetToolPointCount(pKey);
    // No indicator series is made while the pane shows no indicator.
    if (nSubChart == 2 || nCount <= 0)
        return FALSE;
    *pFirst = 0;
    *pLast = nCount - 1;
    const CRect& r = rcSubChart;
    // With steps by index the data begins at the left edge, so only the right side has to be
    // computed.
    if (m_bTickStep) {
        *pFirst = std::max(m_nFirstShown, 0);
        pData->right = TickIndexToX(r.left, r.top, r.right, r.bottom, *pLast);
        return TRUE;
    }
    // Price: the outermost trades with a price; volume: with a time, at their minute.
    const int nField = nSubChart == 0 ? MU_FIELD_LAST : MU_FIELD_TIME;
    // Volume is placed at the start of its minute, so its span must be measured there too, or it
    // would not match where ToolPointToPixel puts the points.
    auto xOf = [&](int i) {
        const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        return TimeToX(r.left, r.top, r.right, r.bottom, nSubChart == 1 ? MinuteStart(t) : t, FALSE);
    };
    // The scans narrow the pixel span only; *pFirst and *pLast keep the full range of trades.
    int nHigh = *pLast;
    while (nHigh >= 0 && !IsValidPrice(GetTickField(pKey, m_nPointSeries, nHigh, nField)))
        --nHigh;
    if (nHigh < 0)
        return FALSE;
    int nLow = 0;
    // Stopping at nHigh keeps the two ends in order. With a single usable trade both meet there,
    // and the span has zero width although the result is TRUE.
    while (nLow < nHigh && !IsValidPrice(GetTickField(pKey, m_nPointSeries, nLow, nField)))
        ++nLow;
    pData->left = xOf(nLow);
    pData->right = xOf(nHigh);
    return TRUE;
}

int CTickChartWnd::HitTestSubChart(CPoint point)
{
    CToolArea area;
    return HitTestSubChart(&point, &area, FALSE);
}

// Returns the sub-chart under the point, or -1, and fills its area when one is found. bNearest
// matters only for points outside the chart rectangle; a point inside it that hits no sub-chart
// still gives -1.
int CTickChartWnd::HitTestSubChart(const POINT* pPoint, CToolArea* pArea, BOOL bNearest)
{
    // A tool that asks only which sub-chart gives no area.
    CToolArea unused;
    if (pArea == NULL)
        pArea = &unused;
    CRect r[9];
    pArea->m_bValid = TRUE;
    if (pPoint == NULL || GetSafeHwnd() == NULL || !CalcClientLayout(NULL, r))
        return -1;
    const CRect& rcChart = r[0];
    // Placed in sub-chart order, so the position in this array is the sub-chart number that is
    // returned.
    const CRect rcSub[3] = {r[1], r[3], r[6]};
    int nFound = -1;
    if (rcChart.PtInRect(*pPoint)) {
        for (int i = 0; i < 3 && nFound < 0; ++i)
            if (rcSub[i].PtInRect(*pPoint))
                nFound = i;
    } else if (bNearest) {
        const int y = pPoint->y;
        // Below the chart, the sub-chart that reaches the chart's bottom edge is taken. Hidden
        // ones have empty rectangles and are passed over.
        if (y >= rcChart.bottom) {
            for (int i : {0, 2, 1})
                if (nFound < 0 && !rcSub[i].IsRectEmpty() && rcSub[i].bottom == rcChart.bottom)
                    nFound = i;
        } else if (y >= rcChart.top) {
            // Beside the chart the row alone decides; a row in neither the price nor the indicator
            // band goes to volume.
            nFound = y >= rcSub[0].top && y < rcSub[0].bottom ? 0
                : !rcSub[2].IsRectEmpty() && y >= rcSub[2].top && y < rcSub[2].bottom ? 2
                                                                                      : 1;
        } else {
            nFound = 0;
        }
    }
    if (nFound >= 0) {
        pArea->m_rcArea = rcSub[nFound];
        int nFirst = 0;
        int nLast = 0;
        GetSubChartDataRect(rcSub[nFound], nFound, &pArea->m_rcData, &nFirst, &nLast);
    }
    return nFound;
}

// The bottom of a rectangle is exclusive, so the last usable row is bottom - 1: with rows 10 to
// 110, a value of 110 gives 109. The rectangle must be at least one row high, because std::clamp
// needs its lower limit not to exceed the upper one.
int CTickChartWnd::ClampToolRow(double dValue, const CRect& rc)
{
    return std::clamp(static_cast<int>(dValue), static_cast<int>(rc.top), static_cast<int>(rc.bottom) - 1);
}

// Gives the trade nearest to x as an index into the series and as a position counted from the
// first shown trade. With m_nFirstShown at 100 and trade 130 nearest, the index is 130 and the
// position 30; in time mode both are equal.
BOOL CTickChartWnd::FindToolIndexAtX(CStockKey* pKey, const CRect& rcArea, const CRect& rcData, int x, int nCount,
    int* pIndex, int* pPos)
{
    if (nCount <= 0)
        return FALSE;
    const CRect& rc = rcArea;
    int nIndex = -1;
    if (m_bTickStep) {
        const int nFirst = std::max(m_nFirstShown, 0);
        // An x outside the data takes the trade at that end, so dragging past the edge still
        // yields a usable index.
        if (x < rcData.left) {
            nIndex = nFirst;
        } else if (x > rcData.right) {
            nIndex = nCount - 1;
        } else {
            nIndex = XToTickIndexNearest(rc.left, rc.top, rc.right, rc.bottom, x, nCount);
            nIndex = std::max(nIndex, nFirst);
        }
        *pPos = nIndex - nFirst;
    } else {
        // When no trade can be found by time, the newest one is used instead of failing.
        if (!FindNearestTickAtX(pKey, rc.left, rc.top, rc.right, rc.bottom, x, &nIndex) || nIndex < 0)
            nIndex = nCount - 1;
        *pPos = nIndex;
    }
    *pIndex = nIndex;
    return TRUE;
}

// The row is clamped before the conversion, so a pointer above or below the chart gives the price
// of its outermost row.
BOOL CTickChartWnd::ToolPriceAtY(CStockKey* pKey, const CRect& rcArea, int y, double* pValue)
{
    TickPriceMapping map;
    if (!GetPriceMapping(pKey, rcArea, &map))
        return FALSE;
    *pValue = YToPrice(ClampToolRow(y, rcArea), map.rcUpper, map.rcLower, map.nBase, map.nHigh, map.nLow, map.bSingle);
    return TRUE;
}

// nTime receives the trade index, not a time. The four prices are dValue cut to a whole number, so
// 1250.7 stores 1250.
void CTickChartWnd::SetToolPoint(CToolPoint* pTool, int nPos, int nIndex, int nDate, double dValue)
{
    pTool->nPos = nPos;
    pTool->dValue = dValue;
    pTool->nDate = nDate;
    pTool->nTime = nIndex;
    pTool->nOpen = pTool->nHigh = pTool->nLow = pTool->nClose = static_cast<int>(dValue);
}

// Turns a pixel into a tool point at the nearest trade. It fails without a key, a usable quote
// date or trades, and on the indicator sub-chart.
BOOL CTickChartWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    // No indicator series exists to take points on sub-chart 2.
    if (pKey == NULL || nSubChart < 0 || nSubChart > 1 || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const int nDate = GetQuoteField(pKey, MU_FIELD_DATE);
    if (nDate == 0 || nDate == MU_NOVALUE)
        return FALSE;
    const CRect& rc = area.m_rcArea;
    int nIndex = -1;
    int nPos = 0;
    if (!FindToolIndexAtX(pKey, rc, area.m_rcData, pPoint->x, GetToolPointCount(pKey), &nIndex, &nPos))
        return FALSE;
    // On volume the value is the pixel row itself, so it has a meaning only within the current
    // layout. On price it is replaced by the price at that row.
    double dValue = ClampToolRow(pPoint->y, rc);
    if (nSubChart == 0 && !ToolPriceAtY(pKey, rc, pPoint->y, &dValue))
        return FALSE;
    SetToolPoint(pTool, nPos, nIndex, nDate, dValue);
    // A row outside the sub-chart returns FALSE although the point has been filled with the
    // clamped value.
    return pPoint->y >= rc.top && pPoint->y < rc.bottom;
}

// The reverse of PixelToToolPoint. A trade index outside the shown range is placed at the nearest
// end and reported as FALSE, with the pixel filled in.
BOOL CTickChartWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || nSubChart < 0 || nSubChart > 1 || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const CRect& rc = area.m_rcArea;
    const int nCount = GetToolPointCount(pKey);
    if (nCount <= 0)
        return FALSE;
    const int nFirst = m_bTickStep ? std::max(m_nFirstShown, 0) : 0;
    const int nIndex = std::clamp(pTool->nTime, nFirst, nCount - 1);
    // Compared after clamping: a difference means that the point's own trade is not shown.
    BOOL bInside = nIndex == pTool->nTime;
    if (m_bTickStep) {
        pPoint->x = TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, nIndex);
    } else {
        const int t = GetTickField(pKey, m_nPointSeries, nIndex, MU_FIELD_TIME);
        pPoint->x = TimeToX(rc.left, rc.top, rc.right, rc.bottom, nSubChart == 1 ? MinuteStart(t) : t, FALSE);
    }
    if (nSubChart == 0) {
        TickPriceMapping map;
        if (!GetPriceMapping(pKey, rc, &map))
            return FALSE;
        // Rounded rather than cut, so a value of 99.6 is tested and drawn as 100, not 99.
        const int nPrice = static_cast<int>(std::llround(pTool->dValue));
        bInside = bInside && nPrice >= map.nLow && nPrice <= map.nHigh;
        pPoint->y = map.ToY(nPrice);
    } else {
        pPoint->y = ClampToolRow(pTool->dValue, rc);
        bInside = bInside && pTool->dValue >= rc.top && pTool->dValue < rc.bottom;
    }
    return bInside;
}

// Skips hidden sub-charts and returns the same number when there is no neighbour, which
// MoveToolPoint takes as nowhere to go. With volume hidden and the indicator shown, down from 0
// gives 2 and up from 2 gives 0.
int CTickChartWnd::GetNextSubChart(int nSubChart, BOOL bUp)
{
    const BOOL bVolume = m_nVolumeMode != 0;
    switch (nSubChart) {
    case 0:
        return bUp ? 0 : bVolume ? 1 : m_bShowIndicator ? 2 : 0;
    case 1:
        return bUp ? 0 : m_bShowIndicator ? 2 : 1;
    case 2:
        return !bUp ? 2 : bVolume ? 1 : 0;
    default:
        return nSubChart;
    }
}

// True for the newest entry of the current quote date: with 10 trades, that is index 9. The
// indicator is compared with its own count, which need not equal the number of trades.
BOOL CTickChartWnd::IsLastTickPoint(int nSubChart, int nDate, int nIndex)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nSubChart < 0 || nSubChart > 2 || nDate != GetQuoteField(pKey, MU_FIELD_DATE))
        return FALSE;
    if (nSubChart == 2)
        return m_pIndicator != NULL && m_pIndicator->GetTickDataCount() > 0 && nIndex + 1 == m_pIndicator->GetTickDataCount();
    return nIndex + 1 == GetToolPointCount(pKey);
}

// Callers treat this as a count, so valid trade indexes run from 0 to one less.
int CTickChartWnd::GetToolPointCount(CStockKey* pKey)
{
    return GetTickCurrentIndex(pKey, m_nPointSeries);
}

// Withholds data only in tick step mode for a Hong Kong instrument without realtime rights;
// without a key the answer is TRUE.
BOOL CTickChartWnd::CanShowToolData()
{
    CStockKey* pKey = GetStockKey();
    return !(IsTickStepMode() && pKey != NULL && IsHKWithoutRealtime(pKey->GetSymbolType(), pKey->GetExchID()));
}

// Moves a point sideways by nSteps trades and vertically by nValueSteps. It returns whether the
// point changed, so a step against the end gives FALSE. *pToNext and *pToPrev are only ever set to
// TRUE, so the caller clears them first; they may be NULL when nValueSteps is 0, as InspectStep
// does.
BOOL CTickChartWnd::MoveToolPoint(int nSubChart, const CToolPoint* pFrom, CToolPoint* pTo, int nSteps,
    int nValueSteps, BOOL* pToNext, BOOL* pToPrev)
{
    *pTo = *pFrom;
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || nSubChart < 0 || nSubChart > 1 || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const int nCount = GetToolPointCount(pKey);
    auto priceOf = [&](int i) { return GetTickField(pKey, m_nPointSeries, i, MU_FIELD_LAST); };
    if (nSteps != 0 && nCount > 0) {
        const int nDir = nSteps > 0 ? 1 : -1;
        int nIndex = std::clamp(pFrom->nTime, 0, nCount - 1);
        if (m_bTickStep) {
            const int nFirst = std::max(m_nFirstShown, 0);
            // Here the steps are added at once and limited to the shown trades. On price the value
            // follows the trade reached, or stays as it was if that trade has no price.
            nIndex = std::clamp(nIndex + nSteps, nFirst, nCount - 1);
            pTo->nPos = nIndex - nFirst;
            if (nSubChart == 0 && IsValidPrice(priceOf(nIndex)))
                pTo->dValue = priceOf(nIndex);
        } else {
            // In time mode each step looks for the next trade with a price or, on volume, the next
            // trade in another minute. Minute starts differ by multiples of 60, so a difference up
            // to 59 means the same minute: from 09:31:05, a trade at 09:31:50 is skipped and one
            // at 09:32:00 is taken.
            for (int n = 0; n < std::abs(nSteps); ++n) {
                const int nStart = GetTickField(pKey, m_nPointSeries, nIndex, MU_FIELD_TIME);
                int i = nIndex + nDir;
                while (i >= 0 && i < nCount
                    && (nSubChart == 0 ? !IsValidPrice(priceOf(i))
                                       : std::abs(MinuteStart(GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME))
                                             - MinuteStart(nStart))
                               <= 59))
                    i += nDir;
                // Running out of trades keeps the last index reached, so five steps with two
                // trades left move by two.
                if (i < 0 || i >= nCount)
                    break;
                nIndex = i;
            }
            pTo->nPos = nIndex;
        }
        pTo->nTime = nIndex;
    }
    if (nValueSteps != 0) {
        const CRect& rc = area.m_rcArea;
        if (nSubChart == 0) {
            TickPriceMapping map;
            if (!GetPriceMapping(pKey, rc, &map))
                return FALSE;
            // Price steps are looked up in whole units, so the fraction is set aside and added
            // back: 1000.4 stepped to 1005 becomes 1005.4.
            const double dWhole = std::floor(pFrom->dValue);
            const double dFraction = pFrom->dValue - dWhole;
            int nPrice = static_cast<int>(dWhole);
            for (int n = 0; n < std::abs(nValueSteps); ++n) {
                const int nNext = nValueSteps > 0 ? (n == 0 ? pKey->FindUpperPrice1(nPrice) : pKey->FindUpperPrice(nPrice))
                                                  : (n == 0 ? pKey->FindLowerPrice1(nPrice) : pKey->FindLowerPrice(nPrice));
                // A step always moves by one unit at least.
                const BOOL bMoved = nValueSteps > 0 ? nNext > nPrice : nNext < nPrice;
                // A lookup that returns MU_NOVALUE, or does not move in the wanted direction, is
                // replaced by a step of one unit.
                nPrice = bMoved && nNext != MU_NOVALUE ? nNext : nPrice + (nValueSteps > 0 ? 1 : -1);
            }
            double dPrice = nPrice + dFraction;
            // Tested before the clamp, which would hide that the price ran off the lower end. No
            // such test exists for the upper end because nothing lies above the price chart.
            if (dPrice < map.nLow && GetNextSubChart(0, FALSE) != 0)
                *pToNext = TRUE;
            dPrice = std::clamp(dPrice, static_cast<double>(map.nLow), static_cast<double>(map.nHigh));
            pTo->dValue = dPrice;
            pTo->nOpen = pTo->nHigh = pTo->nLow = pTo->nClose = static_cast<int>(dPrice);
        } else {
            // Rows grow downwards, so an upward step is subtracted: three steps up from row 200
            // give row 197.
            const double dRow = pFrom->dValue - nValueSteps;
            if (dRow < rc.top && GetNextSubChart(nSubChart, TRUE) != nSubChart)
                *pToPrev = TRUE;
            if (dRow > rc.bottom - 1 && GetNextSubChart(nSubChart, FALSE) != nSubChart)
                *pToNext = TRUE;
            pTo->dValue = ClampToolRow(dRow, rc);
            pTo->nOpen = pTo->nHigh = pTo->nLow = pTo->nClose = static_cast<int>(pTo->dValue);
        }
    }
    return !(*pTo == *pFrom);
}

// Rebuilds a tool point from a stored date, index and value for the current layout. The result
// tells whether the index is among the shown trades; *pExact also requires the value to be in
// range. For another date it returns FALSE, with the current date already stored in the point.
BOOL CTickChartWnd::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool,
    BOOL* pExact)
{
    *pExact = FALSE;
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || nDate == 0 || !CanShowToolData() || nSubChart < 0 || nSubChart > 1
        || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const int nToday = GetQuoteField(pKey, MU_FIELD_DATE);
    pTool->nDate = nToday;
    const int nCount = GetToolPointCount(pKey);
    if (nDate != nToday || nCount <= 0)
        return FALSE;
    const int nFirst = m_bTickStep ? std::max(m_nFirstShown, 0) : 0;
    int nAt = std::clamp(nIndex, nFirst, nCount - 1);
    // Recorded before the search for a priced trade, so moving back to an earlier trade does not
    // count as being outside.
    const BOOL bIndexInside = nAt == nIndex;
    const CRect& rc = area.m_rcArea;
    BOOL bValueInside = FALSE;
    if (nSubChart == 0) {
        TickPriceMapping map;
        if (!GetPriceMapping(pKey, rc, &map))
            return FALSE;
        bValueInside = dValue >= map.nLow && dValue <= map.nHigh;
        // A trade without a price takes the last priced one before it.
        while (nAt > 0 && !IsValidPrice(GetTickField(pKey, m_nPointSeries, nAt, MU_FIELD_LAST)))
            --nAt;
        int nPrice = GetTickField(pKey, m_nPointSeries, nAt, MU_FIELD_LAST);
        int nUp = MU_NOVALUE;
        int nDown = MU_NOVALUE;
        // While price limits are shown, the trade's price is kept within them.
        if (ShowsPriceLimits(pKey) && GetLimitPrices(pKey, &nUp, &nDown))
            nPrice = std::clamp(nPrice, nDown, nUp);
        pTool->nOpen = pTool->nHigh = pTool->nLow = pTool->nClose = nPrice;
    } else {
        bValueInside = dValue >= rc.top && dValue <= rc.bottom - 1;
        pTool->nOpen = pTool->nHigh = pTool->nLow = pTool->nClose = static_cast<int>(dValue);
    }
    // The value is kept as given even when it lies outside the scale; *pExact is what tells the
    // caller.
    pTool->dValue = dValue;
    pTool->nTime = nAt;
    pTool->nPos = nAt - nFirst;
    *pExact = bIndexInside && bValueInside;
    return bIndexInside;
}

BOOL CTickChartWnd::IsPointInValueRange(const CToolPoint* pPoint, int nFrequency, int nSubChart)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || !CFrequencyUtility::IsTick(nFrequency) || nSubChart < 0 || nSubChart > 1
        || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const int nCount = GetToolPointCount(pKey);
    const BOOL bAcross = m_bTickStep ? pPoint->nTime >= std::max(m_nFirstShown, 0) && pPoint->nTime <= nCount - 1
                                     : pPoint->nTime >= 0 && pPoint->nTime <= nCount - 1;
    if (!bAcross)
        return FALSE;
    const CRect& rc = area.m_rcArea;
    if (nSubChart != 0)
        return pPoint->dValue > rc.top && pPoint->dValue <= rc.bottom;
    TickPriceMapping map;
    if (!GetPriceMapping(pKey, rc, &map))
        return FALSE;
    // Cutting to a whole number would turn a computed 1234.99999 into 1234. The small push away
    // from zero gives 1235.
    const double dNudge = pPoint->dValue > 0 ? 0.0001 : pPoint->dValue < 0 ? -0.0001 : 0;
    const int nPrice = static_cast<int>(pPoint->dValue + dNudge);
    return nPrice >= map.nLow && nPrice <= map.nHigh;
}

// Builds the summary text for the trade at the point; the text stays empty when there is no key,
// no such trade or the sub-chart is the indicator.
void CTickChartWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    pText->Empty();
    // Sub-chart 2's entries have no trade while the pane shows no indicator.
    if (pKey == NULL || nSubChart < 0 || nSubChart > 1)
        return;
    const int nIndex = pPoint->nTime;
    if (nIndex < 0 || nIndex >= GetToolPointCount(pKey))
        return;
    const int t = GetTickField(pKey, m_nPointSeries, nIndex, MU_FIELD_TIME);
    CString strTime = "--:--:--";
    // For t = 34265 the parts are 9, 571 % 60 = 31 and 5, giving 09:31:05. A missing time leaves
    // the dashes.
    if (t != MU_NOVALUE && t >= 0)
        strTime.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    CString strPrice;
    GetTickFieldString(pKey, m_nPointSeries, nIndex, MU_FIELD_LAST, &strPrice, 1);
    // Missing and negative volumes are shown as 0.
    auto volume = [&](int nField) {
        const int v = GetTickField(pKey, m_nPointSeries, nIndex, nField);
        CString str;
        FormatKeyFieldValue(pKey, &str, v == MU_NOVALUE || v < 0 ? 0 : v, nField, NULL, FALSE);
        return str;
    };
    // Only the trade's own volume is withheld here; the total volume is still printed below.
    const CString strVolume = CanShowToolData() ? volume(MU_FIELD_TICKVOL) : CString("--");
    CString strQuote[4];
    const int quoteFields[4] = {MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_REF};
    for (int i = 0; i < 4; ++i)
        GetQuoteFieldString(pKey, quoteFields[i], &strQuote[i], 0);
    CString strFormat;
    strFormat.LoadString(kPointSummaryFormat);
    // Format does not check its arguments against the text, so the resource must hold nine string
    // placeholders in exactly this order.
    pText->Format(strFormat, pKey->GetName().GetString(), strTime.GetString(), strPrice.GetString(),
        strVolume.GetString(), strQuote[0].GetString(), strQuote[1].GetString(), strQuote[2].GetString(),
        strQuote[3].GetString(), volume(MU_FIELD_TOTALVOL).GetString());
}

// Puts the tool on the last trade that has a price and turns following on. Without a usable quote
// date nothing is changed.
BOOL CTickChartWnd::AnchorToolToLastTick(BOOL bAttach)
{
    CStockKey* pKey = GetStockKey();
    const int nDate = pKey != NULL ? GetQuoteField(pKey, MU_FIELD_DATE) : 0;
    if (pKey == NULL || nDate == 0 || nDate == MU_NOVALUE)
        return FALSE;
    int nLast = GetToolPointCount(pKey) - 1;
    while (nLast >= 0 && !IsValidPrice(GetTickField(pKey, m_nPointSeries, nLast, MU_FIELD_LAST)))
        --nLast;
    // With no priced trade the tool is still repositioned, using price 0 and index -1.
    const double dPrice = nLast >= 0 ? GetTickField(pKey, m_nPointSeries, nLast, MU_FIELD_LAST) : 0;
    if (bAttach)
        AttachTool();
    RepositionTool(TRUE, bAttach, dPrice, nDate, nLast);
    FinishToolOperation(TRUE, bAttach);
    SetToolAnchor(TRUE);
    return TRUE;
}

// Enabling attaches the tool afresh and puts it on the last trade; disabling only stops it from
// following.
void CTickChartWnd::EnableDrawTool(BOOL bEnable)
{
    if (bEnable) {
        ReleaseTool();
        AttachTool();
        AnchorToolToLastTick(TRUE);
        CToolMgr* pMgr = GetToolMgr();
        CTickPaneWnd* pPane = GetTickPaneOf(NULL);
        if (pMgr != NULL && pPane != NULL && pMgr->GetCurrentToolID() == kDataTool)
            pPane->SyncDealToChildren(m_toolPoint.nTime);
    }
    // Set even when AnchorToolToLastTick found no quote date, so a later FollowLastTick can still
    // place the tool.
    SetToolAnchor(bEnable);
}

BOOL CTickChartWnd::InspectAt(CPoint point)
{
    CToolMgr* pMgr = GetToolMgr();
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pMgr == NULL || pPane == NULL || pMgr->GetCurrentToolID() != kDataTool)
        return FALSE;
    // This overload does not look for the nearest sub-chart, so a click outside them changes
    // nothing.
    const int nSubChart = HitTestSubChart(point);
    CToolPoint tool;
    if (nSubChart < 0 || !PixelToToolPoint(nSubChart, &point, &tool))
        return FALSE;
    MoveInspector(pPane, tool);
    return TRUE;
}

void CTickChartWnd::MoveInspector(CTickPaneWnd* pPane, const CToolPoint& point)
{
    // The chart clicked in is the one inspected.
    CToolMgr* pMgr = GetToolMgr();
    // Attaching is needed only when the inspection comes over from another window.
    if (pMgr != NULL && pMgr->GetActiveWnd() != this) {
        pMgr->SetActiveWnd(this);
        AttachTool();
    }
    RepositionTool(TRUE, FALSE, point.dValue, point.nDate, point.nTime);
    FinishToolOperation(TRUE, FALSE);
    m_toolPoint = point;
    // The children receive the trade index, which is what nTime holds.
    pPane->SyncDealToChildren(point.nTime);
}

// Steps the inspected trade along the price chart. The stored position is first resolved against
// the current data, so it fails when the inspected date is no longer the quote date, and it does
// nothing at the last possible trade.
BOOL CTickChartWnd::InspectStep(int nSteps)
{
    CToolMgr* pMgr = GetToolMgr();
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pMgr == NULL || pPane == NULL || pMgr->GetCurrentToolID() != kDataTool)
        return FALSE;
    auto pInspector = std::dynamic_pointer_cast<CInspectorTool>(pMgr->GetCurrentTool());
    if (pInspector == nullptr || pInspector->GetInspectedDate() < 0)
        return FALSE;
    CToolPoint from;
    BOOL bExact = FALSE;
    CToolPoint to;
    if (!FindToolPoint(0, pInspector->GetInspectedDate(), pInspector->GetInspectedIndex(),
            pInspector->GetInspectedValue(), &from, &bExact)
        || !MoveToolPoint(0, &from, &to, nSteps, 0, NULL, NULL))
        return FALSE;
    MoveInspector(pPane, to);
    return TRUE;
}

void CTickChartWnd::SetInspectorPoint(int nSubChart, int, int nDate, int nIndex, double)
{
    // Following is on exactly while the point is on the newest entry: moving back stops it, and
    // returning to the end resumes it.
    SetToolAnchor(IsLastTickPoint(nSubChart, nDate, nIndex));
}

// Moves an anchored tool to the newest priced trade without attaching it again, and only if this
// window holds the tool.
void CTickChartWnd::FollowLastTick()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr != NULL && HasToolAnchor() && pMgr->IsToolWnd(this))
        AnchorToolToLastTick(FALSE);
}
