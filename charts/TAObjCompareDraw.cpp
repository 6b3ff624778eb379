// What the comparison chart draws of each of its two symbols: the frame,
// the time grid on the reference symbol's dates, the value labels, the close
// line or the K-lines placed on the reference time axis and their highest and
// lowest labels.
#include "charts/TAObj.h"

#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

constexpr int COLOR_FRAME = 70;
constexpr int COLOR_GRID_FORE = 73;
constexpr int COLOR_GRID_BACK = 20;
constexpr int COLOR_FIRST = 223;
constexpr int COLOR_SECOND = 222;
constexpr int COLOR_LABEL = 21;
constexpr int COLOR_UP = 257;
constexpr int COLOR_DOWN = 277;
constexpr BYTE GRID_PATTERN = 170;
// The chart type that marks the close alone; for other types CompareHighLowPass measures the whole
// bar.
constexpr int CHART_TYPE_LINE = 4;
// The two extremes stand in for the bar's top and bottom when only a close point is marked.
constexpr int NO_HIGH_Y = static_cast<int>(0x80000000);
constexpr int NO_LOW_Y = 0x7FFFFFFF;

// Takes one pixel off each side and splits the gap, the odd pixel going right: a gap of 5 moves
// the left edge by 3 and the right by 4. The time labels, lines, bars and high and low labels must
// share this rectangle, or they shift against each other.
CRect ComparePlot(CRect rcChart, int nGap)
{
    rcChart.left += 1 + nGap / 2;
    rcChart.right -= 1 + (nGap - nGap / 2);
    return rcChart;
}

// Refuses zeroed records, such as the padding behind a short load, along with bars lacking a date
// or one of the four prices.
BOOL HasPrices(const MUHistData& bar)
{
    return bar.lDate > 0 && bar.lOpen > 0 && bar.lHigh > 0 && bar.lLow > 0 && bar.lClose > 0;
}

} // namespace

// Pairs each usable bar of this symbol with the slot of the same time on the reference axis. nSlot
// indexes arRef and gives the x; nRecord indexes this symbol's own bars and gives the prices. The
// two differ as soon as one symbol misses a day, so they must not be swapped.
std::vector<CTAObj::PlacedBar> CTAObj::PlaceCompareBars(CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
    int nFirst, int nLast) const
{
    std::vector<PlacedBar> placed;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || arRef.empty())
        return placed;
    const int nFreq = GetFrequency(pKey);
    const int nCount = static_cast<int>(arRef.size());
    for (int i = 0; i < pMain->GetLength(); ++i) {
        const MUHistData& bar = pBars[i];
        if (!HasPrices(bar))
            continue;
        // The lookup prefers the trade date, so the dates in arRef have to follow the same rule to
        // match.
        const int nDate = bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
        const int nSlot = FindBarByTime(arRef.data(), nFirst, nLast, nDate, bar.lTime, nFreq, nCount);
        // A bar for which the reference axis has no slot is left out; its neighbours keep their
        // places.
        if (nSlot >= 0)
            placed.push_back({nSlot, i});
    }
    return placed;
}

void CTAObj::DrawCompareFrame(CDC* pDC, CRect rcChart) const
{
    DrawFrame(pDC, rcChart, GetColor(COLOR_FRAME));
}

// Fills the grid members that DrawCompareTimeGrid reads, so it has to run before that method
// whenever the window, the gap or the chart's size changes.
void CTAObj::CalcCompareTimeLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
    CRect rcChart, int nFirst, int nLast, int nGap)
{
    // The old grid goes first, so that nothing of the previous window is mixed with the new
    // positions.
    ClearTimeGrid();
    CalcTimeGrid(pDC, GetKChartModeData(), NULL, &arRef, ComparePlot(rcChart, nGap), GetFrequency(pKey), nFirst,
        nLast, m_arGridX, m_arGridText, m_arGridRect);
}

void CTAObj::DrawCompareTimeGrid(CDC* pDC, CRect rcChart) const
{
    if (pDC == NULL)
        return;
    // The lines stop one pixel inside the top and bottom edges, which leaves the frame's own lines
    // whole.
    for (const int x : m_arGridX)
        DrawPatternLine(pDC, x, rcChart.top + 1, x, rcChart.bottom - 1, GRID_PATTERN, GetColor(COLOR_GRID_FORE),
            GetColor(COLOR_GRID_BACK));
}

// Labels the axis from this object's own value range in the first symbol's colour.
// DrawCompareValueLabelsAt is the counterpart in the second symbol's colour.
void CTAObj::DrawCompareValueLabels(CDC* pDC, CStockKey* pKey, CRect rcChart, CRect rcAxis, BOOL bGrid,
    CFont* pFont, UINT nFormat) const
{
    DrawValueLabels(pDC, pKey, rcChart, rcAxis, bGrid, m_arValueHigh[0], m_arValueLow[0], pFont,
        GetColor(COLOR_FIRST), nFormat);
}

// Appends to arY without clearing it, so pass an empty vector to get just these labels. The copy
// turns the MFC array into the vector form that DrawCompareValueLabelsAt takes.
int CTAObj::GetCompareValueLabelYs(std::vector<int>& arY) const
{
    CArray<int, int> ys;
    const int n = GetValueLabelYs(ys);
    for (int i = 0; i < n; ++i)
        arY.push_back(ys[i]);
    return n;
}

// The heights come from the caller, while the values beside them come from this object's own range
// and scale. Two symbols can thus share label positions and still read their own prices.
void CTAObj::DrawCompareValueLabelsAt(CDC* pDC, CStockKey* pKey, CRect rcChart, CRect rcAxis, BOOL bGrid,
    CFont* pFont, const std::vector<int>& arY, UINT nFormat) const
{
    DrawValueLabelsAt(pDC, pKey, rcChart, rcAxis, bGrid, m_arValueHigh[0], m_arValueLow[0], pFont,
        GetColor(COLOR_SECOND), arY, IsLogScale(), nFormat);
}

// Joins the closes of bars on neighbouring slots and leaves the line open elsewhere. nHighest and
// nLowest are indexes into this symbol's own bars, not slots. Labels are drawn after the line, and
// only when bLabels is set.
void CTAObj::DrawCompareLine(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef, CRect rcChart,
    int nGap, int nFirst, int nLast, BOOL bSecond, BOOL bLabels, int nHighest, int nLowest)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pDC == NULL || pBars == NULL)
        return;
    const std::vector<PlacedBar> placed = PlaceCompareBars(pKey, arRef, nFirst, nLast);
    const CRect rcPlot = ComparePlot(rcChart, nGap);
    const double dHigh = m_arValueHigh[0];
    const double dLow = m_arValueLow[0];
    const BOOL bLog = IsLogScale();
    CKChartModeData* pSettings = GetKChartModeData();
    const int nWidth = pSettings != NULL ? pSettings->GetLineWidth() : 1;
    // The second symbol's line is one pixel thinner but never below one: a set width of 3 gives 3
    // and 2, a width of 1 gives 1 for both.
    CPen pen(PS_SOLID, std::max(1, bSecond ? nWidth - 1 : nWidth), GetColor(bSecond ? COLOR_SECOND : COLOR_FIRST));
    CPen* pOld = pDC->SelectObject(&pen);
    const int nFreq = GetFrequency(pKey);
    // An adjusted week or month still open has no slot of its own yet.
    const BOOL bOpenPeriod = nFreq == FREQ_ADJ_WEEK || nFreq == FREQ_ADJ_MONTH;
    // The x comes from the slot and the y from the record's close on this symbol's own range; the
    // slot is passed separately so that the last point can be drawn at another slot.
    auto pointOf = [&](int nSlot, int nRecord) {
        return CPoint(IndexToX(rcPlot, nSlot, nFirst, nLast),
            ValueToY(pBars[nRecord].lClose, rcPlot, dHigh, dLow, bLog));
    };
    for (size_t i = 1; i < placed.size(); ++i) {
        const PlacedBar& from = placed[i - 1];
        const PlacedBar& to = placed[i];
        int nToSlot = to.nSlot;
        // With slots 4, 5 and 7 the stretch from 4 to 5 is drawn and the one from 5 to 7 is
        // skipped. If 7 is the last bar of an adjusted week or month, its close is drawn at slot 6
        // instead.
        if (to.nSlot != from.nSlot + 1) {
            if (!(bOpenPeriod && i + 1 == placed.size()))
                continue;
            nToSlot = from.nSlot + 1;
        }
        DrawLine(pDC, pointOf(from.nSlot, from.nRecord), pointOf(nToSlot, to.nRecord));
    }
    // The pen must leave the device context before it goes out of scope, since GDI does not delete
    // a selected pen. Doing it here also covers the early return below.
    pDC->SelectObject(pOld);
    if (!bLabels)
        return;
    // Both members are set before a label is drawn, in the same order as in CompareHighLowPass.
    m_nHighestBar = nHighest;
    m_nLowestBar = nLowest;
    const int nColor = bSecond ? COLOR_SECOND : COLOR_FIRST;
    for (const PlacedBar& bar : placed) {
        const CPoint pt = pointOf(bar.nSlot, bar.nRecord);
        // An empty rectangle at the close: the label hangs on a point, not on a bar's body.
        const CRect rcMark(pt, pt);
        // The two tests are separate, so a bar that is both the highest and the lowest gets both
        // labels.
        if (bar.nRecord == nHighest)
            DrawHighestLabel(pKey, pSettings, pDC, pBars, rcPlot, rcMark, bar.nRecord, CHART_TYPE_LINE, nColor,
                NO_HIGH_Y, NO_LOW_Y);
        if (bar.nRecord == nLowest)
            DrawLowestLabel(pKey, pSettings, pDC, pBars, rcPlot, rcMark, bar.nRecord, CHART_TYPE_LINE, nColor,
                NO_HIGH_Y, NO_LOW_Y);
    }
}

// Draws each placed bar at its reference slot. A last slot before the first is refused, because
// the width is worked out from the number of slots.
void CTAObj::DrawCompareBars(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef, CRect rcChart,
    int nGap, int nFirst, int nLast, BOOL bSecond)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pDC == NULL || pBars == NULL || nLast < nFirst)
        return;
    const CRect rcPlot = ComparePlot(rcChart, nGap);
    const int nBarWidth = CompareBarWidth(rcPlot, nFirst, nLast);
    for (const PlacedBar& placed : PlaceCompareBars(pKey, arRef, nFirst, nLast)) {
        const MUHistData& bar = pBars[placed.nRecord];
        int nHighY = 0;
        int nLowY = 0;
        const CRect rcBody = CompareBarMark(bar, rcPlot, placed.nSlot, nFirst, nLast, nBarWidth, &nHighY, &nLowY);
        // The second symbol's bars are hollow in its title's colour, so the
        // two series tell apart where they cross.
        const int nColor = bSecond ? COLOR_SECOND : (bar.lOpen < bar.lClose ? COLOR_UP : COLOR_DOWN);
        // The last argument is TRUE for the second symbol whatever its prices, and for the first
        // when it closes at or above its open. The colour is stricter: a close equal to the open
        // takes COLOR_DOWN.
        DrawBar(pDC, rcBody, nHighY, nLowY, 1, GetColor(nColor), bSecond || bar.lClose >= bar.lOpen);
    }
}

// Both ends count: slots 10 to 59 are 50 slots. The drawing and the label pass both get their
// width here, so labels fit the bars as drawn.
int CTAObj::CompareBarWidth(CRect rcPlot, int nFirst, int nLast)
{
    return CalcBarWidth(rcPlot.Width(), nLast - nFirst + 1);
}

// Returns the body and, through the pointers, the y of the high and of the low. DrawCompareBars
// and CompareHighLowPass share it, so a label is measured against the same shape that is painted.
CRect CTAObj::CompareBarMark(const MUHistData& bar, CRect rcPlot, int nSlot, int nFirst, int nLast, int nBarWidth,
    int* pHighY, int* pLowY) const
{
    const int x = IndexToX(rcPlot, nSlot, nFirst, nLast);
    // The bar is centred on its slot, and an odd width keeps its extra pixel: width 5 at x 100
    // spans 98 to 103, width 4 spans 98 to 102.
    CRect rcBody(x - nBarWidth / 2, rcPlot.top, x - nBarWidth / 2 + nBarWidth, rcPlot.bottom);
    CalcBarCoords(bar, rcPlot, m_arValueHigh[0], m_arValueLow[0], &rcBody, pHighY, pLowY, IsLogScale());
    // CalcBarCoords works on the rectangle through its pointer; setting the sides again keeps the
    // width asked for, whatever it did to them.
    rcBody.left = x - nBarWidth / 2;
    rcBody.right = rcBody.left + nBarWidth;
    return rcBody;
}

// Only measures: it runs the same pass as DrawCompareHighLowLabels without painting and reports
// whether each label's rectangle could be worked out.
BOOL CTAObj::CalcCompareHighLowLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
    CRect rcChart, int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType)
{
    return CompareHighLowPass(pDC, pKey, arRef, rcChart, nGap, nFirst, nLast, nHighest, nLowest, nChartType, FALSE);
}

BOOL CTAObj::DrawCompareHighLowLabels(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
    CRect rcChart, int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType)
{
    return CompareHighLowPass(pDC, pKey, arRef, rcChart, nGap, nFirst, nLast, nHighest, nLowest, nChartType, TRUE);
}

// One loop serves measuring and drawing, so the two cannot drift apart. Without bars the answer is
// TRUE, as there is nothing to place. The first rectangle that fails ends the pass with FALSE; in
// the drawing run, labels painted before it stay.
BOOL CTAObj::CompareHighLowPass(CDC* pDC, CStockKey* pKey, const std::vector<std::pair<int, int>>& arRef,
    CRect rcChart, int nGap, int nFirst, int nLast, int nHighest, int nLowest, int nChartType, BOOL bDraw)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL)
        return TRUE;
    const CRect rcPlot = ComparePlot(rcChart, nGap);
    const BOOL bClose = nChartType == CHART_TYPE_LINE;
    const int nBarWidth = CompareBarWidth(rcPlot, nFirst, nLast);
    m_nHighestBar = nHighest;
    m_nLowestBar = nLowest;
    for (const PlacedBar& bar : PlaceCompareBars(pKey, arRef, nFirst, nLast)) {
        if (bar.nRecord != nHighest && bar.nRecord != nLowest)
            continue;
        // The extremes stay in place for the line type; the other branch overwrites them with the
        // bar's real high and low.
        int nHighY = NO_HIGH_Y;
        int nLowY = NO_LOW_Y;
        CRect rcMark;
        if (bClose) {
            const CPoint pt(IndexToX(rcPlot, bar.nSlot, nFirst, nLast),
                ValueToY(pBars[bar.nRecord].lClose, rcPlot, m_arValueHigh[0], m_arValueLow[0], IsLogScale()));
            rcMark.SetRect(pt, pt);
        } else {
            rcMark = CompareBarMark(pBars[bar.nRecord], rcPlot, bar.nSlot, nFirst, nLast, nBarWidth, &nHighY, &nLowY);
        }
        // A bar that is both marks goes round twice, first as the highest and then as the lowest.
        for (const BOOL bHighest : {TRUE, FALSE}) {
            if (bar.nRecord != (bHighest ? nHighest : nLowest))
                continue;
            const LabelParams params = {pDC, pKey, pBars, rcPlot.left, rcPlot.top, rcPlot.right, rcPlot.bottom,
                rcMark, nChartType, bHighest ? nHighY : nLowY};
            // The rectangle is worked out in the drawing run too, before the label is painted, so
            // a failing label is never drawn.
            if (!(bHighest ? CalcHighLabelRect(params) : CalcLowLabelRect(params)))
                return FALSE;
            if (!bDraw)
                continue;
            // These labels use the neutral label colour for either symbol, unlike those of
            // DrawCompareLine, which take the series' colour.
            if (bHighest)
                DrawHighestLabel(pKey, GetKChartModeData(), pDC, pBars, rcPlot, rcMark, bar.nRecord, nChartType,
                    COLOR_LABEL, nHighY, nLowY);
            else
                DrawLowestLabel(pKey, GetKChartModeData(), pDC, pBars, rcPlot, rcMark, bar.nRecord, nChartType,
                    COLOR_LABEL, nHighY, nLowY);
        }
    }
    return TRUE;
}
