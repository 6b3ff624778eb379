/*
 * Holds one indicator's parameters, value records and vertical scale, and supplies the defaults
 * that derived indicators override; the base calculations themselves just report failure. A tick
 * first tries the changed bars at the end and falls back to the virtual full calculation. When the
 * bar window slides, the records move with it and only the rows at its head are computed here.
 * Conversion between values and pixels reads the stored m_dMax and m_dMin, so the scale has to be
 * set before it.
 */
#include "charts/indicators/TAIndicator.h"

#include "base/PositiveValue.h"
#include "charts/TAObj.h"
#include "charts/indicators/TAMapping.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// For the four IDs with their own case, either the count is fixed or the fourth parameter gives
// it: 2 there makes 2 * 2 + 1 = 5 lines, and fewer than four parameters make 1.
int LineCountOf(const CTAIndicatorInfo& info)
{
    switch (info.m_nID) {
    case 3008:
    case 3009:
        return info.m_arParam.GetSize() > 3 ? 2 * info.m_arParam[3] + 1 : 1;
    case 3011:
    case 3012:
        return 5;
    default:
        return 3;
    }
}

} // namespace

CTAIndicator::CTAIndicator(const CTAIndicatorInfo& info, CTAObj* pOwner)
    : m_info(info), m_nLineCount(LineCountOf(info)), m_nBarCount(0), m_nScaleDecimals(0), m_dScaleStep(0.0),
      m_dMax(TA_RANGE_UNSET_MAX), m_dMin(TA_RANGE_UNSET_MIN), m_pOwner(pOwner)
{
    // A negative band count gives no lines rather than a negative array size.
    if (m_nLineCount < 0)
        m_nLineCount = 0;
    m_arTitleName.SetSize(m_nLineCount);
    m_arTitleValue.SetSize(m_nLineCount);
    m_arTitleRect.SetSize(m_nLineCount);
    m_arLineMax.SetSize(m_nLineCount);
    m_arLineMin.SetSize(m_nLineCount);
    // An unset range has its maximum below its minimum, which no real range has.
    for (int i = 0; i < m_nLineCount; ++i) {
        m_arTitleRect[i] = CRect(0, 0, 0, 0);
        m_arLineMax[i] = TA_RANGE_UNSET_MAX;
        m_arLineMin[i] = TA_RANGE_UNSET_MIN;
    }
}

CTAIndicator::~CTAIndicator() = default;

BOOL CTAIndicator::Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth)
{
    return FALSE;
}

BOOL CTAIndicator::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                               int nRecordWidth)
{
    // Calc is virtual, so this reaches the derived calculation; nChanged is dropped because every
    // bar is computed again.
    return Calc(pKey, pBars, nBars, nLast, nRecordWidth);
}

BOOL CTAIndicator::CalcSeries(TACalcFunction calc, CTABarSeries* pBars, int nBars)
{
    return pBars != NULL && calc(pBars, &m_values, m_info.m_arParam, nBars, 0, pBars->GetSize());
}

BOOL CTAIndicator::CalcChangedBars(TACalcFunction calc, CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast,
                                   int nChanged, int nRecordWidth)
{
    // With 100 bars and nChanged 2 the stretch is [97, 100): the two changed bars and the one
    // before them. nChanged 0 still computes the last bar, and nChanged 100 would start at -1, so
    // the test excludes it.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        calc(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    // The qualified name skips the virtual dispatch: an override of CalcInstant that calls this
    // method would otherwise call itself without end.
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

BOOL CTAIndicator::CalcRows(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nFirst, int nEnd, int nRecordWidth)
{
    return FALSE;
}

int CTAIndicator::GetValueWindow()
{
    return 0;
}

int CTAIndicator::GetMaxParam()
{
    int nMax = 0;
    for (INT_PTR i = 0; i < m_info.m_arParam.GetSize(); ++i) {
        if (m_info.m_arParam[i] >= nMax)
            nMax = m_info.m_arParam[i];
    }
    return nMax;
}

CTAIndicator::ValueFloor CTAIndicator::GetValueFloor(int nLine)
{
    return FLOOR_NONE;
}

BOOL CTAIndicator::AllowNegativeScale(CStockAttr* pAttr)
{
    return FALSE;
}

void CTAIndicator::GetRange(double* pMax, double* pMin, CDC* pDC, CFont* pFont, CRect rcArea)
{
    if (pMax != NULL)
        *pMax = m_dMax;
    if (pMin != NULL)
        *pMin = m_dMin;
}

COLORREF CTAIndicator::GetLineColor(int nLine)
{
    return GetColor(222 + nLine);
}

BOOL CTAIndicator::IsLogScale()
{
    return GetID() == 24;
}

CString CTAIndicator::GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief)
{
    return CString();
}

int CTAIndicator::GetLineCount()
{
    // Follows the plot style alone and is separate from m_nLineCount, which sizes the title and
    // range arrays.
    switch (GetPlotStyle()) {
    case 1:
    case 9:
    case 16:
    case 17:
        return 1;
    case 2:
    case 14:
        return 2;
    case 3:
    case 6:
    case 8:
    case 13:
    case 15:
        return 3;
    default:
        return 0;
    }
}

int CTAIndicator::GetPlotStyle()
{
    return 0;
}

void CTAIndicator::ClearValues()
{
    m_values.RemoveAll();
}

BOOL CTAIndicator::PrepareValues(CTABarSeries* pBars, int nFirst, int nEnd)
{
    if (pBars == NULL)
        return FALSE;
    return m_values.Prepare(pBars, nFirst, nEnd);
}

BOOL CTAIndicator::ShiftValues(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nBy, int nRecordWidth)
{
    const int nWindow = GetValueWindow();
    const int nRows = m_values.GetSize();
    // These tests come before the move, so a refusal here leaves the records as they were. A
    // failure further down leaves them already shifted.
    if (pBars == NULL || nWindow <= 0 || nBy <= 0 || nRows != pBars->GetSize() || nBy >= nRows)
        return FALSE;
    m_values.ShiftLeft(nBy);
    // Rows that a window reaching before the first bar fed: a calculation
    // starting at the first bar makes them otherwise.
    const int nHead = std::min(nWindow - 1, nRows - nBy);
    // With a window of 5, 100 rows and nBy 3, rows 0 to 3 are computed again, rows 4 to 96 keep
    // their moved values and rows 97 to 99 are only prepared. A window above 1 needs an override
    // of CalcRows, since the base one returns FALSE.
    if (nHead > 0 && !(m_values.Prepare(pBars, 0, nHead) && CalcRows(pKey, pBars, nBars, 0, nHead, nRecordWidth)))
        return FALSE;
    return m_values.Prepare(pBars, nRows - nBy, nRows);
}

CString CTAIndicator::GetDataName() const
{
    return CTAObj::GetTADataType(static_cast<int>(GetID())) != 0 ? m_info.m_strName : CString();
}

int CTAIndicator::GetParam(int n) const
{
    return n >= 0 && n < m_info.m_arParam.GetSize() ? m_info.m_arParam[n] : 0;
}

int CTAIndicator::GetFirstBarOfYear(CTABarSeries* pBars)
{
    const int n = pBars != NULL ? pBars->GetSize() : 0;
    if (n == 0 || m_pOwner == NULL)
        return 0;
    const std::shared_ptr<CTADataSeries> pBlock = m_pOwner->GetMainDataSet();
    if (!pBlock)
        return 0;
    const int i0 = pBlock->GetCount();
    if (i0 >= n || i0 < 0)
        return 0;
    // Stays 0 when no bar from i0 on has a date.
    int i = 0;
    for (int j = i0; j < n; ++j) {
        const CTABarRef pBar = pBars->GetAt(j);
        if (pBar != NULL && IsPositiveValue(pBar->GetDate())) {
            i = j;
            break;
        }
    }
    const CTABarRef pFound = pBars->GetAt(i);
    if (pFound == NULL)
        return i;
    // Turns a date into 1 January of its year: 20240315 becomes 20240000 + 101 = 20240101. The
    // loop then takes the first bar on or after that day, so a year that opens with days without
    // bars still works.
    const LONG lYear = (pFound->GetDate() / 10000) * 10000 + 101;
    for (int j = 0; j <= i; ++j) {
        const CTABarRef pBar = pBars->GetAt(j);
        if (pBar != NULL && IsPositiveValue(pBar->GetDate()) && pBar->GetDate() >= lYear)
            return j;
    }
    return i;
}

COLORREF CTAIndicator::GetColor(int nIndex)
{
    return m_pOwner != NULL ? m_pOwner->GetColor(nIndex) : 0;
}

int CTAIndicator::ValueToY(CRect rc, double dValue)
{
    // The logarithms need both stored limits above 0.
    if (IsLogScale())
        return CTAMapping::ValueToYLog(dValue, rc, std::log(m_dMax), std::log(m_dMin));
    return CTAMapping::ValueToYLinear(dValue, rc, m_dMax, m_dMin);
}

double CTAIndicator::YToValue(CRect rc, int y, double dMax, double dMin)
{
    // An exact comparison: the caller has to hand back the very doubles that were stored, and a
    // result of 0.0 may also be a real value.
    if (dMax != m_dMax || dMin != m_dMin)
        return 0.0;
    if (IsLogScale())
        return std::exp(CTAMapping::YToValueLinear(rc, y, std::log(dMax), std::log(dMin)));
    return CTAMapping::YToValueLinear(rc, y, dMax, dMin);
}

BOOL CTAIndicator::IsDrawableBar(CTADataSeries* pBarData, int nBar)
{
    const MUHistData* pBars = GetHistoryRecords(pBarData);
    if (pBars == NULL || nBar < 0 || nBar >= pBarData->GetCapacity())
        return FALSE;
    const MUHistData& record = pBars[nBar];
    return record.lOpen > 0 && record.lHigh > 0 && record.lLow > 0 && record.lClose > 0;
}
