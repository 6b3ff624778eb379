// What lies under the cursor: the bar and value of a chart point, the value
// and date labels on the axes, and the newest or first bar for the windows
// that follow the live bar.
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale of an indicator kept at 0 to 2 marks its signals, not values.
constexpr UINT kSignalIndicator = 1031;
// Marks a row without a value; GetSubChartValue turns it into 0 before returning.
constexpr double kNoRowValue = -2147483648.0;

BOOL IsSignalRange(UINT nID, double dHigh, double dLow)
{
    return nID == kSignalIndicator && dHigh - dLow <= 2.0;
}

// The range markers of an empty chart read as 0.
double DropRangeMarker(double dValue)
{
    // The fraction is dropped before comparing, so a marker that picked up decimals on its way
    // through the scale is still caught.
    const double dWhole = std::trunc(dValue);
    return dWhole == 1000000000.0 || dWhole == -1000000000.0 ? 0.0 : dValue;
}

} // namespace

// Turns a point into a bar and a value. It returns TRUE on every path, so the result does not tell
// whether the cursor was filled: without bars or shown slots it keeps what the caller put in.
BOOL CTAObj::GetCursorInfo(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, BOOL bLog, POINT pt,
    CToolPoint* pCursor, BOOL* pBeyondLast)
{
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || pCursor == NULL)
        return TRUE;
    const int nShown = pMain->GetExtra();
    const int nSlots = pMain->GetStart();
    if (nShown <= 0 || nSlots <= 0)
        return TRUE;
    // Left of the plot counts as the first bar and right of it as one past the last, which the
    // test below brings back.
    int nPos = pt.x > rcPlot.right ? nShown : pt.x < rcPlot.left ? 0 : XToBarOffset(rcPlot, pt.x, nSlots);
    nPos = std::max(0, nPos);
    // With 80 shown bars, position 80 becomes 79 and the flag is raised. The flag is not cleared
    // here, so the caller must start it at FALSE.
    if (nPos >= nShown) {
        nPos = nShown - 1;
        if (pBeyondLast != NULL)
            *pBeyondLast = TRUE;
    }
    // Positions count from the first shown bar; the look-back bars lie before it in the array.
    const int nBar = GetLookBack() + nPos;
    const MUHistData& bar = pBars[nBar];
    pCursor->nPos = nPos;
    // This date and time key let FindCursorBar find the bar again later, even if the window has
    // moved.
    pCursor->nDate = bar.lDate;
    pCursor->nTime = GetBarTimeKey(pKey, pBars, nBar);
    pCursor->nOpen = bar.lOpen;
    pCursor->nHigh = bar.lHigh;
    pCursor->nLow = bar.lLow;
    pCursor->nClose = bar.lClose;
    // The bar's fields are already set, so a point outside the charts still names its bar; only
    // the value is left alone.
    if (nChart < 0 || nChart >= CHART_COUNT)
        return TRUE;
    const double dHigh = m_arValueHigh[nChart];
    const double dLow = m_arValueLow[nChart];
    double dValue = 0.0;
    if (nChart == 0) {
        dValue = YToValue(rcPlot, pt.y, dHigh, dLow, bLog);
    } else {
        // Chart 0 is the price chart, so sub-chart k is chart k + 1.
        CTAIndicator* pIndicator = GetSubChartIndicator(nChart - 1);
        if (nChart > GetSubChartIndicatorCount() || pIndicator == NULL)
            return TRUE;
        // An indicator that shows signals has no readable height; its value stays 0 before the
        // clamp.
        if (!IsSignalRange(pIndicator->GetID(), dHigh, dLow))
            dValue = pIndicator->YToValue(rcPlot, pt.y, dHigh, dLow);
    }
    // std::clamp needs its bounds in order, and the two ends are sorted here in case the range is
    // stored the other way round.
    pCursor->dValue = DropRangeMarker(std::clamp(dValue, std::min(dLow, dHigh), std::max(dLow, dHigh)));
    return TRUE;
}

// Works out where the value and date labels stand. Without a bar under the cursor only the value
// and the chart number are stored, and the two label points stay as they were.
void CTAObj::CalcCursorLabels(CompareReadout& r)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || r.nChart < 0 || r.cursor.nPos < 0 || r.cursor.nPos >= pMain->GetExtra()) {
        m_dCursorValue = r.cursor.dValue;
        m_nCursorChart = r.nChart;
        return;
    }
    // The comparison read-out finds the bar again by its date and time key
    // and places the date label at its index in the window.
    CompareReadout at = r;
    const int nBar = GetLookBack() + r.cursor.nPos;
    // The copy uses indexes of the whole array: look-back 60 and position 5 give 65. The caller's
    // position must stay relative to the window, so r itself is not changed.
    at.cursor.nPos = nBar;
    at.cursor.nDate = pBars[nBar].lDate;
    at.cursor.nTime = GetBarTimeKey(r.pKey, pBars, nBar);
    at.nFirst = GetLookBack();
    // Counts the slots, not the shown bars, so empty space right of the newest bar keeps its width
    // on the axis.
    at.nLast = GetLookBack() + pMain->GetStart() - 1;
    GetCompareReadout(at);
    r.ptValue = at.ptValue;
    r.ptDate = at.ptDate;
}

// With a look-back of 60 and 80 shown bars this selects bar 139.
void CTAObj::SelectLastBar()
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pMain)
        m_nSelectedBar = GetLookBack() + pMain->GetExtra() - 1;
}

// The first bar with this date and time key decides. If none matches, *pLast is not written, so
// the caller's starting value is the answer.
void CTAObj::IsLastBarAt(CStockKey* pKey, int nDate, int nTimeKey, BOOL* pLast)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || pLast == NULL)
        return;
    const int nEnd = std::min(GetBarCount(), pMain->GetLength());
    for (int i = 0; i < nEnd; ++i) {
        if (pBars[i].lDate == nDate && GetBarTimeKey(pKey, pBars, i) == nTimeKey) {
            *pLast = i == nEnd - 1;
            return;
        }
    }
}

// Gives the newest bar or the first shown one, or -1 when there is none. A result of 0 or more
// also promises that the data set and its bars exist, which GetInstantBarInfo and GetSubChartValue
// rely on.
int CTAObj::GetReadoutBar(BOOL bLast) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pMain->GetBars() == NULL)
        return -1;
    const int nEnd = std::min(GetBarCount(), pMain->GetLength());
    if (!bLast)
        return GetLookBack() < nEnd ? GetLookBack() : -1;
    return nEnd > 0 ? nEnd - 1 : -1;
}

// On FALSE none of the three results has been written.
BOOL CTAObj::GetInstantBarInfo(CStockKey* pKey, int* pClose, int* pDate, int* pTimeKey, BOOL bLast)
{
    const int i = GetReadoutBar(bLast);
    if (i < 0)
        return FALSE;
    const MUHistData* pBars = GetMainDataSet()->GetBars();
    *pClose = pBars[i].lClose;
    *pDate = pBars[i].lDate;
    *pTimeKey = GetBarTimeKey(pKey, pBars, i);
    return TRUE;
}

// TRUE means that a bar and an indicator were found, not that the indicator had a value; in that
// case the value reads 0 beside a valid date.
BOOL CTAObj::GetSubChartValue(CStockKey* pKey, int nSubChart, double* pValue, int* pDate, int* pTimeKey, BOOL bLast)
{
    const int i = GetReadoutBar(bLast);
    CTAIndicator* pIndicator = GetSubChartIndicator(nSubChart);
    if (i < 0 || pIndicator == NULL)
        return FALSE;
    const MUHistData* pBars = GetMainDataSet()->GetBars();
    *pValue = 0.0;
    *pDate = pBars[i].lDate;
    *pTimeKey = GetBarTimeKey(pKey, pBars, i);
    // Type 0 needs no data set of its own, so the lookup is skipped for it.
    const int nType = DataTypeOf(static_cast<int>(pIndicator->GetID()));
    // An indicator over a data set not loaded has no value yet.
    if (nType != 0 && !FindDataSet(nType, pIndicator->GetDataName(), NULL))
        return TRUE;
    // Sub-chart 0 has its range at index 1; the cap keeps a larger number inside the arrays.
    const double dHigh = m_arValueHigh[std::min(nSubChart + 1, CHART_COUNT - 1)];
    const double dLow = m_arValueLow[std::min(nSubChart + 1, CHART_COUNT - 1)];
    // Starts at the bar or at the indicator's last record, whichever comes first, and walks back
    // past empty rows: bar 139 with 130 records starts at 129. The first row holding values ends
    // the search, even if it is a signal.
    for (int n = std::min(i, pIndicator->GetRecordCount() - 1); n >= 0; --n) {
        const CTAValueRecordRef pRow = pIndicator->GetRecord(n);
        if (pRow == NULL || pRow->GetValueCount() == 0)
            continue;
        // Such a row marks a signal, so its first value is not reported and the result stays 0.
        const BOOL bSignal = IsSignalRange(pIndicator->GetID(), dHigh, dLow) && nSubChart < 6
            && pRow->GetValue(2) == 3.0;
        if (!bSignal)
            *pValue = pRow->GetValue(0);
        break;
    }
    if (*pValue == kNoRowValue)
        *pValue = 0.0;
    return TRUE;
}
