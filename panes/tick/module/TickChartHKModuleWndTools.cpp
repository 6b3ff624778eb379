/*
 * Translates between client pixels and the points of the drawing tools, and moves such points step
 * by step. A tool point holds a trade row in both nPos and nTime, and in dValue a price on
 * sub-chart 0 or a pixel row on sub-chart 1. Sub-chart 2 passes the range checks but has no
 * rectangle. A call typically fetches the pane's key, lays out the areas, then takes x from the
 * time map and y from the price scale. GetSubChartDataRect bounds the usable rows for hits, clamps
 * and moves alike, and moves and point updates end by setting the tool anchor.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cstring>

// The module chart as a host of the drawing tools. Nothing is cached: every
// answer works on the areas, the scale and the trades of the moment.

namespace {

const int kTradeList = 1;
const int kChartWndType = 0x1001;

// Integer division drops the seconds: 34265 / 60 = 571, times 60 is 34260.
int MinuteStart(int nTime)
{
    return nTime / 60 * 60;
}

void SetPriceFields(CToolPoint* pPoint, int nValue)
{
    pPoint->nOpen = pPoint->nHigh = pPoint->nLow = pPoint->nClose = nValue;
}

} // namespace

BOOL CTickChartHKModuleWnd::GetToolScale(CRect rcPrice, CScaleRects* pScale) const
{
    return m_priceScale.GetScaleRects(rcPrice, &pScale->rcUpper, &pScale->rcLower, &pScale->nHigh, &pScale->nLow,
        &pScale->nRef, &pScale->bSingle);
}

// An index other than 0 or 1 yields an empty rectangle, which callers test for or clamp against.
CRect CTickChartHKModuleWnd::CToolAreas::Panel(int nSubChart) const
{
    return nSubChart == 0 ? rcPrice : nSubChart == 1 ? rcVolume : CRect();
}

// TRUE does not promise panels: for a plot too small for labels the layout writes just the plot
// and the time axis, and the rest of pAreas stays as it was.
BOOL CTickChartHKModuleWnd::CalcToolAreas(CToolAreas* pAreas)
{
    return GetSafeHwnd() != NULL
        && m_layout.CalcAreas(NULL, ClientRect(), &pAreas->rcPlot, &pAreas->rcPrice, &pAreas->rcPriceLabels,
            &pAreas->rcVolume, &pAreas->rcVolumeLabels, &pAreas->rcSpare, &pAreas->rcTimeAxis);
}

// The common guard of the tool calls: the key comes back only if the sub-chart is in range and the
// areas could be laid out, so one NULL test covers every failure. pAreas may be used only after a
// non-NULL result.
CStockKey* CTickChartHKModuleWnd::BeginToolCall(int nSubChart, CToolAreas* pAreas)
{
    CStockKey* pKey = GetPaneKey();
    return nSubChart >= 0 && nSubChart <= 2 && pKey != NULL && CalcToolAreas(pAreas) ? pKey : NULL;
}

// In the volume panel the time is cut to its minute, so all trades of one minute share the column
// where that minute's bar is drawn.
int CTickChartHKModuleWnd::RowX(CStockKey* pKey, CRect rcPanel, int nSubChart, int nRow) const
{
    const int t = CTickTimeMap::TickTime(pKey, nRow);
    return m_timeMap.TimeToX(rcPanel, nSubChart == 1 ? MinuteStart(t) : t);
}

// The key's time stamp as a local calendar day, packed as year * 10000 + month * 100 + day. A
// missing stamp gives 0, and points are matched to the current day by comparing these numbers.
int CTickChartHKModuleWnd::GetTradingDate(CStockKey* pKey)
{
    const int nValue = pKey != NULL ? pKey->GetField(MU_FIELD_DATE) : 0;
    if (nValue == 0 || nValue == MU_NOVALUE)
        return 0;
    const time_t t = nValue;
    tm local {};
    localtime_r(&t, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int CTickChartHKModuleWnd::GetWndType()
{
    return kChartWndType;
}

// The name is written even for an index that returns FALSE. FindSubChart reverses the mapping: "1"
// is index 0 and "2" is index 1.
BOOL CTickChartHKModuleWnd::GetSubChartName(int nIndex, CString* pName)
{
    *pName = nIndex == 1 ? "2" : "1";
    return nIndex == 0 || nIndex == 1;
}

int CTickChartHKModuleWnd::FindSubChart(LPCSTR pszName, BOOL)
{
    // A record of an unknown sub-chart lands on the price panel.
    return pszName != NULL && strcmp(pszName, "2") == 0 ? 1 : 0;
}

// pOut is written only on success.
BOOL CTickChartHKModuleWnd::GetChartRect(CRect* pOut, int)
{
    CRect rc;
    if (!m_layout.GetPlotRect(NULL, this, &rc))
        return FALSE;
    *pOut = rc;
    return TRUE;
}

int CTickChartHKModuleWnd::HitTestSubChart(CPoint point)
{
    return HitTestSubChart(&point, NULL, FALSE);
}

// Returns the sub-chart under the point, or -1. With bNearest a point outside the plot is given to
// a neighbouring panel instead. The rectangles of pOut are filled only on a direct hit, while
// m_bValid is set as soon as the layout succeeds, even if the result is -1.
int CTickChartHKModuleWnd::HitTestSubChart(const POINT* pPoint, CToolArea* pOut, BOOL bNearest)
{
    CToolAreas a;
    if (pPoint == NULL || !CalcToolAreas(&a))
        return -1;
    if (pOut != NULL)
        pOut->m_bValid = TRUE;
    const int y = pPoint->y;
    if (a.rcPlot.PtInRect(*pPoint)) {
        const int nHit = a.rcPrice.PtInRect(*pPoint) ? 0 : a.rcVolume.PtInRect(*pPoint) ? 1 : -1;
        if (nHit >= 0 && pOut != NULL) {
            int nFirst = 0;
            int nLast = 0;
            pOut->m_rcArea = a.Panel(nHit);
            pOut->m_rcData = GetSubChartDataRect(pOut->m_rcArea, nHit, &nFirst, &nLast);
        }
        return nHit;
    }
    if (!bNearest)
        return -1;
    // PtInRect leaves out the right and bottom edges, so a point exactly on the plot's bottom is
    // treated as below it.
    if (y < a.rcPlot.top)
        return 0;
    // Below the plot the panel that reaches down to the plot's bottom wins; with both panels laid
    // out that is the volume panel.
    if (y >= a.rcPlot.bottom)
        return a.rcPrice.bottom == a.rcPlot.bottom ? 0 : a.rcVolume.bottom == a.rcPlot.bottom ? 1 : -1;
    // Here y is within the plot's height and x is left or right of it, so the height alone
    // decides.
    return y < a.rcPrice.top || y >= a.rcPrice.bottom ? 1 : 0;
}

// Sub-chart 2 succeeds too, but only m_bValid is set for it and its rectangles are left alone.
BOOL CTickChartHKModuleWnd::GetSubChartScale(int nSubChart, CToolArea* pOut)
{
    CToolAreas a;
    if (nSubChart < 0 || nSubChart > 2 || !CalcToolAreas(&a))
        return FALSE;
    if (nSubChart < 2) {
        int nFirst = 0;
        int nLast = 0;
        pOut->m_rcArea = a.Panel(nSubChart);
        pOut->m_rcData = GetSubChartDataRect(pOut->m_rcArea, nSubChart, &nFirst, &nLast);
    }
    pOut->m_bValid = TRUE;
    return TRUE;
}

// Narrows a panel to the columns between its first and last timed trades and reports those rows.
// With rows 0 to 4 of which 1 to 3 are timed, it gives first 1 and last 3. If no row is timed, the
// rectangle keeps its full width and the rows stay 0 and n - 1, so an empty list gives a last row
// of -1. The early returns leave pFirst and pLast unwritten, so callers must initialise them.
CRect CTickChartHKModuleWnd::GetSubChartDataRect(CRect rcSubChart, int nSubChart, int* pFirst, int* pLast)
{
    if (nSubChart < 0 || nSubChart > 2)
        return rcSubChart;
    CStockKey* pKey = GetPaneKey();
    if (pKey == NULL)
        return CRect();
    CRect rc = rcSubChart;
    if (nSubChart == 2)
        return rc;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    *pFirst = 0;
    *pLast = n - 1;
    auto xOf = [&](int i) { return RowX(pKey, rcSubChart, nSubChart, i); };
    for (int i = n - 1; i >= *pFirst; --i) {
        if (CTickTimeMap::IsTimed(pKey, i)) {
            *pLast = i;
            rc.right = xOf(i);
            break;
        }
    }
    // The last row is found first because it bounds this search; with any timed row present, first
    // can then never exceed last.
    for (int i = *pFirst; i <= *pLast; ++i) {
        if (CTickTimeMap::IsTimed(pKey, i)) {
            *pFirst = i;
            rc.left = xOf(i);
            break;
        }
    }
    return rc;
}

// FALSE means that the price is off the scale or that there is no scale. With bCalc an off-scale
// price still gets a y, on the panel edge nearest to it, so callers that ignore the result can
// draw with it. Without bCalc y stays 0.
BOOL CTickChartHKModuleWnd::PriceToChartY(double dPrice, POINT* pOut, BOOL bCalc, CRect, CRect rcPrice)
{
    // A price a hair below a whole unit counts as that unit.
    const int p = static_cast<int>(dPrice + 0.0001);
    pOut->y = 0;
    CRect rcPanel;
    CScaleRects sc;
    if (GetPaneKey() == NULL || !m_layout.GetPriceRect(NULL, this, &rcPanel)
        || !GetToolScale(rcPrice, &sc))
        return FALSE;
    const BOOL bInside = sc.nLow <= p && p <= sc.nHigh;
    if (bCalc) {
        pOut->y = bInside ? sc.PriceToY(p)
            : p > sc.nHigh   ? rcPrice.top
                          : rcPrice.bottom;
    }
    return bInside;
}

// Fills pOut with the nearest row and the value under the pointer, and returns TRUE only if a row
// was found and the pointer is within the panel's height. The out fields can therefore be filled
// although the result is FALSE.
BOOL CTickChartHKModuleWnd::PointToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pOut)
{
    CStockKey* pKey = GetPaneKey();
    CToolAreas a;
    if (pKey == NULL || nSubChart < 0 || nSubChart > 2 || !CalcToolAreas(&a))
        return FALSE;
    const CRect rcPanel = a.Panel(nSubChart);
    int nFirst = 0;
    int nLast = 0;
    const CRect rcData = GetSubChartDataRect(rcPanel, nSubChart, &nFirst, &nLast);
    if (rcPanel.IsRectEmpty() || rcData.IsRectEmpty())
        return FALSE;
    const int nDate = GetTradingDate(pKey);
    if (nDate == 0)
        return FALSE;
    pOut->nDate = nDate;
    int nIndex = -1;
    // Pixels beyond the data snap to its end rows. Between them the time map decides, and if it
    // finds nothing the newest trade is taken, which for an empty list is 0 - 1 = -1.
    if (pPoint->x < rcData.left)
        nIndex = nFirst;
    else if (pPoint->x > rcData.right)
        nIndex = nLast;
    else if (!m_timeMap.XToTickIndex(pKey, rcPanel, pPoint->x, &nIndex))
        nIndex = pKey->GetTickCurrentIndex(kTradeList) - 1;
    pOut->nPos = pOut->nTime = nIndex;
    const BOOL bAcross = nIndex != -1;
    if (bAcross) {
        // On the price panel the trade's own price is only a fallback: the price under the pointer
        // replaces it below when the scale is available.
        pOut->dValue = nSubChart == 0 ? CTickTimeMap::TickPrice(pKey, nIndex) : pPoint->y;
        SetPriceFields(pOut, static_cast<int>(pOut->dValue));
    }
    // Both edges count as inside here, unlike in PtInRect.
    const BOOL bUpDown = rcPanel.top <= pPoint->y && pPoint->y <= rcPanel.bottom;
    // std::clamp needs its lower bound not above its upper one, which the empty-panel test above
    // ensures.
    const int y = std::clamp(static_cast<int>(pPoint->y), static_cast<int>(rcPanel.top),
        static_cast<int>(rcPanel.bottom));
    if (nSubChart == 1) {
        // A pixel row of the panel, not a volume: the row drawn on.
        pOut->dValue = std::min(y, static_cast<int>(rcPanel.bottom) - 1);
    } else {
        CScaleRects sc;
        if (GetToolScale(rcPanel, &sc)) {
            pOut->dValue = sc.YToPrice(y);
            SetPriceFields(pOut, static_cast<int>(pOut->dValue));
        }
    }
    return bAcross && bUpDown;
}

BOOL CTickChartHKModuleWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    return PointToToolPoint(nSubChart, pPoint, pTool);
}

BOOL CTickChartHKModuleWnd::ToolValueToY(int nSubChart, double dValue, const CToolAreas& a, POINT* pOut)
{
    if (nSubChart == 0)
        return PriceToChartY(dValue, pOut, TRUE, a.rcPlot, a.rcPrice);
    // A pixel row, drawn within the panel; an empty panel gives its bottom - 1.
    const CRect rcPanel = a.Panel(nSubChart);
    // The min stands outside the max because an empty panel has its bounds reversed, a case
    // std::clamp does not allow.
    pOut->y = std::min(std::max(static_cast<int>(dValue), static_cast<int>(rcPanel.top)),
        static_cast<int>(rcPanel.bottom) - 1);
    return TRUE;
}

// For sub-charts 0 and 1 both coordinates are written even if the row is out of range; sub-chart 2
// gets no x and always returns FALSE.
BOOL CTickChartHKModuleWnd::ToolPointToPoint(int nSubChart, const CToolPoint* pPoint, POINT* pOut)
{
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey == NULL)
        return FALSE;
    const CRect rcPanel = a.Panel(nSubChart);
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    BOOL bIndex = FALSE;
    if (nSubChart < 2) {
        bIndex = 0 <= pPoint->nTime && pPoint->nTime < n;
        pOut->x = RowX(pKey, rcPanel, nSubChart, pPoint->nTime);
    }
    // The value goes first in the && so that y is set even when the row test has failed.
    return ToolValueToY(nSubChart, pPoint->dValue, a, pOut) && bIndex;
}

BOOL CTickChartHKModuleWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    return ToolPointToPoint(nSubChart, pTool, pPoint);
}

// pOut is input as well as output: for a row outside the list, bClamp tests the x it came in with.
// The caller must therefore preset it, as ToolPointToPixelEx does from its own point.
BOOL CTickChartHKModuleWnd::ToolPointToPointClamped(
    int nSubChart, POINT* pOut, const CToolPoint* pPoint, BOOL bClamp, BOOL* pInside)
{
    *pInside = TRUE;
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey == NULL)
        return FALSE;
    const CRect rcPanel = a.Panel(nSubChart);
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    const int nIndex = pPoint->nTime;
    BOOL bResult = FALSE;
    if (nSubChart < 2) {
        if (0 <= nIndex && nIndex < n) {
            pOut->x = RowX(pKey, a.rcPrice, nSubChart, nIndex);
            bResult = TRUE;
        } else if (bClamp) {
            // This must come before x is overwritten: a clamped row counts as a success only if
            // the old x was within the plot.
            bResult = a.rcPlot.left <= pOut->x && pOut->x <= a.rcPlot.right;
            int nFirst = 0;
            int nLast = 0;
            const CRect rcData = GetSubChartDataRect(rcPanel, nSubChart, &nFirst, &nLast);
            // A row before the first stands on the first timed row's column,
            // one past the last on the last's: pixels against pixels.
            pOut->x = nIndex < 0 ? rcData.left : rcData.right;
        }
    }
    // The result is ignored on purpose of the contract: a price off the scale sits on the panel
    // edge and does not turn a good row into a failure.
    ToolValueToY(nSubChart, pPoint->dValue, a, pOut);
    return bResult;
}

BOOL CTickChartHKModuleWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    POINT pt = {pOut->x, pOut->y};
    BOOL bInside = TRUE;
    const BOOL bResult = ToolPointToPointClamped(nSubChart, &pt, pPt, TRUE, &bInside);
    *pOut = CPoint(pt.x, pt.y);
    if (pInRange != NULL)
        *pInRange = bInside;
    return bResult;
}

// Builds a point from a stored row and value. A date other than the current one fails after only
// nDate has been set. A row out of range is pulled in but returns FALSE: with 5 trades, row 9
// becomes 4.
BOOL CTickChartHKModuleWnd::MakeToolPoint(
    int nSubChart, int, int nDate, int nIndex, double dValue, CToolPoint* pPoint, BOOL* pExact)
{
    *pExact = TRUE;
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey == NULL)
        return FALSE;
    const int nToday = GetTradingDate(pKey);
    pPoint->nDate = nToday;
    if (nDate != nToday)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    BOOL bResult = FALSE;
    if (nSubChart < 2) {
        bResult = 0 <= nIndex && nIndex <= n - 1;
        pPoint->nPos = pPoint->nTime = std::min(std::max(nIndex, 0), n - 1);
    }
    pPoint->dValue = dValue;
    // On the price panel the four price fields take the trade's price, while dValue keeps the
    // value passed in.
    SetPriceFields(pPoint, nSubChart == 0 ? CTickTimeMap::TickPrice(pKey, pPoint->nTime) : static_cast<int>(dValue));
    return bResult;
}

BOOL CTickChartHKModuleWnd::FindToolPoint(
    int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    BOOL bExact = TRUE;
    const BOOL bResult = MakeToolPoint(nSubChart, 0, nDate, nIndex, dValue, pTool, &bExact);
    if (pExact != NULL)
        *pExact = bExact;
    return bResult;
}

// Moves a point sideways by nSteps rows or, only when nSteps is 0, up or down by nValueSteps. The
// sub-chart and flag outputs are written only by a vertical move, so callers must preset them. The
// result says whether the point changed.
bool CTickChartHKModuleWnd::MoveToolPoint(int nSubChart, const CToolPoint* pFrom, CToolPoint* pTo, int nSteps,
    int nValueSteps, int* pNewSubChart, bool* pToNext, bool* pToPrev)
{
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey != NULL) {
        *pTo = *pFrom;
        const CRect rcPanel = a.Panel(nSubChart);
        const int n = pKey->GetTickCurrentIndex(kTradeList);
        if (nSteps != 0 && nSubChart < 2) {
            int nFirst = 0;
            int nLast = -1;
            GetSubChartDataRect(rcPanel, nSubChart, &nFirst, &nLast);
            int i = pFrom->nTime + nSteps;
            if (nSubChart == 0) {
                // Rows without a time are stepped over.
                while (nSteps > 0 && i <= nLast && !CTickTimeMap::IsTimed(pKey, i))
                    ++i;
                while (nSteps < 0 && i >= nFirst && !CTickTimeMap::IsTimed(pKey, i))
                    --i;
                // A step past either end stays on the end row: from last row 9, one step right
                // gives 10 and comes back to 9. A sideways move also puts the value on that
                // trade's price.
                i = std::min(std::max(i, nFirst), nLast);
                pTo->dValue = CTickTimeMap::TickPrice(pKey, i);
            } else {
                // One minute a step: on to the first row of another minute.
                const int m0 = MinuteStart(CTickTimeMap::TickTime(pKey, pFrom->nTime));
                // Ends because nSteps is not 0, so i either reaches another minute or leaves the
                // range. From minute 34200 a row at 34230 is passed and one at 34260 is taken.
                for (;;) {
                    if (!(nFirst < i && i < nLast)) {
                        i = std::max(std::min(i, nLast), nFirst);
                        break;
                    }
                    const int m = MinuteStart(CTickTimeMap::TickTime(pKey, i));
                    if (m != 0 && std::abs(m - m0) >= 60) {
                        i = std::max(std::min(i, n - 1), 0);
                        break;
                    }
                    i += nSteps;
                }
            }
            pTo->nPos = pTo->nTime = i;
        } else if (nSteps == 0) {
            if (nSubChart == 0) {
                pTo->dValue = StepToolPrice(pFrom->dValue, nValueSteps, a.rcPrice, pNewSubChart, pToNext, pToPrev);
            } else {
                const double dRow = pFrom->dValue + nValueSteps;
                *pNewSubChart = nSubChart;
                *pToNext = *pToPrev = false;
                // A row above the panel moves on to the price panel, while the value stays within
                // this one. In a panel from 300 to 400, row 301 moved by -1 gives 300, so
                // sub-chart 0 is reported and the row is held at 301.
                if (dRow < rcPanel.top + 1) {
                    *pNewSubChart = GetNextSubChart(nSubChart, TRUE);
                    *pToPrev = *pNewSubChart != nSubChart;
                } else if (nSubChart == 1 && dRow > rcPanel.bottom - 1) {
                    *pNewSubChart = GetNextSubChart(1, FALSE);
                }
                pTo->dValue = std::min(std::max(dRow, static_cast<double>(rcPanel.top + 1)),
                    static_cast<double>(rcPanel.bottom - 1));
            }
        }
        // An unchanged point keeps its old date and price fields.
        if (!(*pTo == *pFrom)) {
            pTo->nDate = GetTradingDate(pKey);
            SetPriceFields(pTo, nSubChart == 0 ? CTickTimeMap::TickPrice(pKey, pTo->nTime)
                                               : static_cast<int>(pTo->dValue));
        }
    }
    // The anchor follows the row the move started from, not the one it reached.
    SetToolAnchor(IsLastTickPoint(nSubChart, pFrom->nDate, pFrom->nTime));
    return !(*pTo == *pFrom);
}

// Adapts the row and value move to BOOL flags and optional outputs. The presets here are needed
// because a sideways move does not write them.
BOOL CTickChartHKModuleWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy,
    int* pNewSubChart, BOOL* pAtTop, BOOL* pAtBottom)
{
    int nNew = nSubChart;
    bool bToNext = false;
    bool bToPrev = false;
    const bool bMoved = MoveToolPoint(nSubChart, pIn, pOut, dx, dy, &nNew, &bToNext, &bToPrev);
    if (pNewSubChart != NULL)
        *pNewSubChart = nNew;
    // The protocol's flags say where the point enters the next sub-chart.
    if (pAtTop != NULL)
        *pAtTop = bToNext;
    if (pAtBottom != NULL)
        *pAtBottom = bToPrev;
    return bMoved;
}

// Steps a price along the grid and returns the price of the pixel row it lands on, so the result
// follows the screen's resolution. Positive steps go down. A step that falls below the scale
// reports the sub-chart beneath.
double CTickChartHKModuleWnd::StepToolPrice(
    double dValue, int nSteps, CRect rcPrice, int* pNewSubChart, bool* pToNext, bool* pToPrev)
{
    *pNewSubChart = 0;
    *pToNext = *pToPrev = false;
    CStockKey* pKey = GetPaneKey();
    CScaleRects sc;
    if (nSteps == 0 || pKey == NULL
        || !GetToolScale(rcPrice, &sc))
        return dValue;
    auto yOf = [&](double d) { return sc.PriceToYExact(d); };
    const double y0 = yOf(dValue);
    double y = y0;
    double dStepped = dValue;
    // A point already on the edge it is pushed against stays there, and dStepped then keeps the
    // old value.
    const BOOL bAtEdge = (y0 == rcPrice.bottom && nSteps > 0) || (y0 == rcPrice.top && nSteps < 0);
    if (!bAtEdge) {
        int p = static_cast<int>(dValue);
        const double dFraction = dValue - p;
        const int nTick = pKey->FindSpread(p);
        // Negative steps go up to higher prices. The first step snaps to the
        // price grid and, from a grid price, goes on one tick: every press moves.
        const int nSnapped = nSteps < 0 ? pKey->FindUpperPrice1(p) : pKey->FindLowerPrice1(p);
        // On a grid of 5, one step up takes 103 to 105 by snapping alone, while 105 is already on
        // the grid and goes on to 110.
        p = nSnapped != p ? nSnapped : nSteps < 0 ? pKey->FindUpperPrice(p) : pKey->FindLowerPrice(p);
        // Starts at 1 because the snap or first tick above was the first step.
        for (int k = 1; k < std::abs(nSteps); ++k)
            p = nSteps < 0 ? pKey->FindUpperPrice(p) : pKey->FindLowerPrice(p);
        // Taken before p is clamped, since the test below needs to know whether the step went
        // under nLow.
        dStepped = p + dFraction;
        p = std::min(std::max(p, sc.nLow), sc.nHigh);
        // The fraction survives only where the price tick is one unit.
        y = yOf(nTick == 1 ? p + dFraction : p);
        // A tick smaller than a pixel would not show, so a step moves at least one row: from y0 =
        // 200, a y of 200.4 becomes 201.
        if (nSteps > 0 && y - y0 < 1.0)
            y = y0 + 1.0;
        if (nSteps < 0 && y0 - y < 1.0)
            y = y0 - 1.0;
    }
    // Only the lower end leads on, as no panel lies above the price. With nLow 100 on a grid of 5,
    // two steps down from 102 reach 95, so sub-chart 1 is reported.
    if (dStepped < sc.nLow) {
        *pNewSubChart = GetNextSubChart(0, FALSE);
        *pToNext = true;
    }
    return sc.YToPrice(y);
}

// Where there is no neighbour the same index comes back: 0 going up stays 0 and 1 going down stays
// 1. Callers compare the two to detect this.
int CTickChartHKModuleWnd::GetNextSubChart(int nSubChart, BOOL bUp)
{
    if (nSubChart == 0 || nSubChart == 1)
        return bUp ? 0 : 1;
    return bUp ? 1 : nSubChart;
}

// Sub-chart 2 has no rows to compare, so for the current date it always counts as the last.
BOOL CTickChartHKModuleWnd::IsLastTickPoint(int nSubChart, int nDate, int nIndex)
{
    CStockKey* pKey = GetPaneKey();
    if (nSubChart < 0 || nSubChart > 2 || pKey == NULL || nDate != GetTradingDate(pKey))
        return FALSE;
    return nSubChart == 2 || nIndex == pKey->GetTickCurrentIndex(kTradeList) - 1;
}

void CTickChartHKModuleWnd::UpdateToolAnchor(int nSubChart, int, int nDate, int nIndex, double)
{
    SetToolAnchor(IsLastTickPoint(nSubChart, nDate, nIndex));
}

void CTickChartHKModuleWnd::SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue)
{
    UpdateToolAnchor(nSubChart, nFrequency, nDate, nIndex, dValue);
}
