/*
 * Calculates the indicators of the main chart and the sub charts over one shared bar series,
 * m_barSeries. Each pass fills that series from the price bars or from an indicator's own records,
 * then hands it to CalcIndicator, which updates the last bars or recalculates everything. Pending
 * row shifts are spent by the pass that reads them, and the two moved flags make a later tick
 * calculate in full when some rows missed their shift. m_nSeriesValidTo tells how many bars of the
 * shared series still match the price bars, so code that writes other data into the series has to
 * reset it.
 */
#include "charts/TAObj.h"

#include "base/AppContext.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

const CMULog s_log;

// Indicators of these ids read their own data series, not the price bars.
bool ReadsDataSeries(UINT nID)
{
    return nID <= 216 || nID == 2007 || nID == 2008;
}

// Record kinds 2 to 5 hold the date and kind - 1 values in 8-byte cells;
// the others are read as six cells.
int CellsOf(int nKind)
{
    // Kind 3 gives 3 cells, so 24 bytes a record: the date's cell and two values. Kind 1 gives six
    // cells, 48 bytes.
    return nKind >= 2 && nKind <= 5 ? nKind : 6;
}

int SeriesDate(const BYTE* pRecords, int i, int nCount, int nKind)
{
    // Only the upper end is tested, so i must not be negative.
    if (i >= nCount)
        return 0;
    int nDate = 0;
    // Only the first bytes of the date's 8-byte cell are read. Copying them avoids reading an int
    // through a byte pointer that promises no alignment.
    std::memcpy(&nDate, pRecords + static_cast<size_t>(i) * 8 * static_cast<size_t>(CellsOf(nKind)), sizeof(nDate));
    return nDate;
}

double SeriesValue(const BYTE* pRecords, int i, int nCount, int nKind, int j)
{
    // Kind 2 holds one value, so j = 1 to 3 yields 0.0 there. Kinds outside 2 to 5 yield 0.0 for
    // every j.
    if (i >= nCount || j < 0 || j > 3 || nKind < 2 || nKind > 5 || j >= nKind - 1)
        return 0.0;
    double dValue = 0.0;
    // The + 1 steps over the date's cell. Record 2 of kind 3 with j = 1 is cell 2 * 3 + 1 + 1 = 8,
    // at byte 64.
    std::memcpy(&dValue,
        pRecords + (static_cast<size_t>(i) * static_cast<size_t>(nKind) + 1 + static_cast<size_t>(j)) * 8,
        sizeof(dValue));
    return dValue;
}

BOOL IsLogPerformance()
{
    // A TRUE result also proves that the context exists, which CalcSubChartTAInstant relies on
    // when it asks for the counter rate.
    const IAppContext* pApp = GetAppContext();
    return pApp != NULL && pApp->IsLogPerformance();
}

} // namespace

// Tries the short update first and falls through to the full calculation when none was asked for,
// when the shift fails or when the range cannot be prepared. pFull reports which path was taken,
// even if that path then fails.
BOOL CTAObj::CalcIndicator(CStockKey* pKey, CTAIndicator& indicator, int nBuffer, int nRecords, int nEnd, int nKind,
    int nCount, int nShift, BOOL bInstant, BOOL* pFull)
{
    indicator.SetBarCount(nRecords);
    // The values have to follow their bars before the tail is recalculated. With nShift 3 and
    // nCount 1, three bars are recalculated, not one.
    if (bInstant && nShift > 0) {
        bInstant = indicator.ShiftValues(pKey, &m_barSeries, nBuffer, nShift, nKind);
        // The bars that came in at the right end.
        nCount = std::max(nCount, nShift);
    }
    // The prepared range starts one bar ahead of the counted ones: 100 records with nCount 2
    // prepare 97 to 100.
    if (bInstant && indicator.PrepareValues(&m_barSeries, nRecords - nCount - 1, nRecords)) {
        if (pFull != NULL)
            *pFull = FALSE;
        return indicator.CalcInstant(pKey, &m_barSeries, nBuffer, nEnd, nCount, nKind);
    }
    if (pFull != NULL)
        *pFull = TRUE;
    // A failed short attempt may already have moved values, so they are dropped before everything
    // is calculated anew.
    indicator.ClearValues();
    return indicator.PrepareValues(&m_barSeries, 0, nBuffer) &&
        indicator.Calc(pKey, &m_barSeries, nBuffer, nEnd, nKind);
}

BOOL CTAObj::CalcMainChartTA(CStockKey* pKey, int nBegin, int nEnd)
{
    return CalcMainChart(pKey, nBegin, nEnd, 0, FALSE);
}

BOOL CTAObj::CalcMainChartTAInstant(CStockKey* pKey, int nBegin, int nEnd, int nCount)
{
    // Rows dated like the bars may still belong to others once the window
    // moved: intraday bars share their dates.
    return CalcMainChart(pKey, nBegin, nEnd, nCount, m_bMainRowsMoved ? FALSE : TRUE);
}

// nBegin serves only the range check; nEnd is what reaches the series and the indicators.
BOOL CTAObj::CalcMainChart(CStockKey* pKey, int nBegin, int nEnd, int nCount, BOOL bInstant)
{
    if (nEnd < nBegin || m_nBarCount == 0)
        return FALSE;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pMain->GetLength() == 0)
        return FALSE;
    m_barSeries.SetLastVisible(nEnd);
    if (!CopyBarsToSeries(&m_barSeries, m_arIndicatorBars))
        return FALSE;
    // The shift is taken once for all indicators and zeroed, so that the next pass cannot apply it
    // again. The returns above leave it pending.
    const int nShift = m_nMainRowShift;
    m_nMainRowShift = 0;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        if (!CalcIndicator(pKey, *pIndicator, pMain->GetCapacity(), pMain->GetLength(), nEnd,
                GetRecordKind(static_cast<int>(pIndicator->GetID())), nCount, nShift, bInstant, NULL)) {
            // The rows after it were not moved.
            m_bMainRowsMoved = true;
            return FALSE;
        }
    }
    // Only a pass that got through all the indicators clears the flag; until then
    // CalcMainChartTAInstant asks for full calculation.
    m_bMainRowsMoved = false;
    return TRUE;
}

BOOL CTAObj::CalcSubChartTA(CStockKey* pKey, int nBegin, int nEnd)
{
    return CalcSubChartTAInstant(pKey, nBegin, nEnd, -1);
}

// An indicator without usable records, or one that a tick does not move, is skipped and the pass
// goes on. A failed copy or calculation ends the pass.
BOOL CTAObj::CalcSubChartTAInstant(CStockKey* pKey, int nBegin, int nEnd, int nCount)
{
    if (nEnd < nBegin || m_nBarCount == 0)
        return FALSE;
    // A count of -1 is the full pass, which times nothing.
    const BOOL bTick = nCount >= 0;
    const BOOL bLog = bTick && IsLogPerformance();
    const LONGLONG llPerMs = bLog ? GetAppContext()->GetPerfCountsPerMs() : 0;
    m_barSeries.SetLastVisible(nEnd);
    const int nShift = m_nSubRowShift;
    m_nSubRowShift = 0;
    // An indicator passed over keeps rows of the bars before the move.
    bool bUnmoved = false;
    for (size_t i = 0; i < m_arSubIndicator.size(); ++i) {
        const std::shared_ptr<CTAIndicator>& pIndicator = m_arSubIndicator[i];
        LARGE_INTEGER llStart{};
        if (bLog)
            QueryPerformanceCounter(&llStart);
        const int nID = static_cast<int>(pIndicator->GetID());
        const std::shared_ptr<CTADataSeries> pSet = FindDataSet(DataTypeOf(nID), pIndicator->GetDataName(), NULL);
        const int nKind = GetRecordKind(nID);
        // The size test concerns only indicators with their own records: kind 3 is accepted with
        // elements of 24 bytes.
        const bool bSeries = ReadsDataSeries(pIndicator->GetID());
        // Records of another size than the id reads are never read past.
        if (!pSet || pSet->GetLength() == 0 || (bSeries && pSet->GetElementSize() != 8 * CellsOf(nKind))) {
            bUnmoved = bUnmoved || nShift > 0;
            continue;
        }
        // A tick passes over the data series that it does not move.
        if (bTick && !CanCalcInstant(nID, pKey)) {
            bUnmoved = bUnmoved || nShift > 0;
            continue;
        }
        const int nBuffer = pSet->GetCapacity();
        pIndicator->SetBarCount(pSet->GetLength());
        // The series is shared, so it is filled again for each indicator. After a data series has
        // overwritten the dates, the next price bar indicator gets its bars copied from the first
        // one on.
        const BOOL bFilled = bSeries ? CopyDataSetToSeries(&m_barSeries, pIndicator, pSet->GetData(), nBuffer, nKind)
            : CopyBarsToSeries(&m_barSeries, m_arIndicatorBars);
        if (!bFilled)
            return FALSE;
        const BOOL bInstant = bTick && !m_bSubRowsMoved;
        BOOL bFull = TRUE;
        // A data series' records stay where they are: only rows of the bars move.
        if (!CalcIndicator(pKey, *pIndicator, nBuffer, pSet->GetLength(), nEnd, nKind, nCount, bSeries ? 0 : nShift,
                bInstant, &bFull)) {
            // The shift is already spent, though the indicators after this one never received it.
            m_bSubRowsMoved = true;
            return FALSE;
        }
        if (bLog && !bFull) {
            LARGE_INTEGER llEnd{};
            QueryPerformanceCounter(&llEnd);
            // Whole milliseconds: 25000 counts at 2000 per millisecond give 12, which is logged. A
            // rate of 0 gives 0 and logs nothing.
            const LONGLONG llMs = llPerMs > 0 ? (llEnd.QuadPart - llStart.QuadPart) / llPerMs : 0;
            if (llMs > 10)
                s_log(64).Write("TAObj CalcSubChartTAInstant%d over elapse([%d]millisecs)!", static_cast<int>(i),
                    static_cast<int>(llMs));
        }
    }
    // A skip while a shift was pending makes the next tick calculate in full, because that shift
    // cannot be applied later.
    m_bSubRowsMoved = bUnmoved;
    return TRUE;
}

BOOL CTAObj::AddTADataTypes(CStockKey* pKey)
{
    return ChangeTADataTypes(pKey, TRUE);
}

BOOL CTAObj::RemoveTADataTypes(CStockKey* pKey)
{
    return ChangeTADataTypes(pKey, FALSE);
}

// Walks the sub chart slots and adds or removes the data type of each indicator that has one. If a
// slot has no parameters it returns FALSE, and the slots before it stay changed.
BOOL CTAObj::ChangeTADataTypes(CStockKey* pKey, BOOL bAdd)
{
    CKChartModeData* pSettings = GetKChartModeData();
    if (pKey == NULL || pSettings == NULL)
        return FALSE;
    const int nFreq = GetFrequency(pKey);
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
        const SubChartParam* pParam = pSettings->GetSubChartParam(pSettings->GetFreq(), nSlot);
        if (pParam == NULL)
            return FALSE;
        const int nID = pParam->GetIndicatorID(1);
        if (nID <= 0 || nID >= 216)
            continue;
        const int nType = DataTypeOf(nID);
        const CString strName = GetSubChartName(pParam);
        if (bAdd)
            pKey->AddTADataType(nType, nFreq, strName, NULL);
        else
            pKey->RemoveTADataType(nType, nFreq, strName);
    }
    return TRUE;
}

// Replaces the contents with nCount new bars. On failure the series is left empty, never half
// filled.
BOOL CTAObj::ResizeBarSeries(CTABarSeries* pSeries, int nCount)
{
    if (pSeries == NULL)
        return FALSE;
    // New bars hold none of the price data, so the next copy has to begin at bar 0.
    if (pSeries == &m_barSeries)
        m_nSeriesValidTo = 0;
    pSeries->RemoveAll();
    try {
        pSeries->SetSize(nCount);
        for (int i = 0; i < nCount; ++i)
            pSeries->SetAt(i, new CTABar());
    } catch (const std::bad_alloc&) {
        pSeries->RemoveAll();
        return FALSE;
    } catch (CException* pException) {
        // MFC throws its exceptions by pointer, and the handler has to delete them.
        pException->Delete();
        pSeries->RemoveAll();
        return FALSE;
    }
    return TRUE;
}

BOOL CTAObj::CopyBarsToSeries(CTABarSeries* pSeries, const std::vector<MUHistData>& bars)
{
    if (pSeries == NULL)
        return FALSE;
    const int n = static_cast<int>(bars.size());
    // The resize comes before nFrom is read, because it sets m_nSeriesValidTo back to 0.
    if (pSeries->GetSize() != n && !ResizeBarSeries(pSeries, n))
        return FALSE;
    // The chart's own series still holds the bars before the first change.
    const int nFrom = pSeries == &m_barSeries && &bars == &m_arIndicatorBars ? m_nSeriesValidTo : 0;
    // With 500 bars and m_nSeriesValidTo at 498, only bars 498 and 499 are copied. A change to an
    // earlier bar therefore has to lower m_nSeriesValidTo first.
    for (int i = nFrom; i < n; ++i) {
        const CTABarRef pBar = pSeries->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        const MUHistData& bar = bars[static_cast<size_t>(i)];
        pBar->SetDate(bar.lDate);
        pBar->SetTime(bar.lTime);
        pBar->SetOpen(bar.lOpen);
        pBar->SetHigh(bar.lHigh);
        pBar->SetLow(bar.lLow);
        pBar->SetClose(bar.lClose);
        pBar->SetVolume(bar.dVolume);
    }
    if (pSeries == &m_barSeries)
        m_nSeriesValidTo = &bars == &m_arIndicatorBars ? n : 0;
    return TRUE;
}

BOOL CTAObj::CopyDataSetToSeries(CTABarSeries* pSeries, const std::shared_ptr<CTAIndicator>& pIndicator,
    const void* pRecords, int nCount, int nKind)
{
    if (!pIndicator || pSeries == NULL)
        return FALSE;
    // Reset before the first write, so the price bars are not taken for valid even if the copy
    // stops halfway.
    if (pSeries == &m_barSeries)
        m_nSeriesValidTo = 0;
    if (pSeries->GetSize() != nCount && !ResizeBarSeries(pSeries, nCount))
        return FALSE;
    const BYTE* p = static_cast<const BYTE*>(pRecords);
    for (int i = 0; i < nCount; ++i) {
        const CTABarRef pBar = pSeries->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        // Null records are allowed and give bars with date 0 and zero extras.
        pBar->SetDate(p != NULL ? SeriesDate(p, i, nCount, nKind) : 0);
        // All four extras are written: kind 3 fills 0 and 1 and zeroes 2 and 3, so no values of
        // the previous indicator remain.
        for (UINT j = 0; j < 4; ++j)
            pBar->SetExtra(p != NULL ? SeriesValue(p, i, nCount, nKind, static_cast<int>(j)) : 0.0, j);
    }
    return TRUE;
}
