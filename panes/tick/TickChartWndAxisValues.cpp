/*
 * Supplies the values behind the axes, such as scale type, base price and number of decimals, and
 * works out what to redraw after new data. The recalculations follow one pattern: a range
 * calculation runs through CalcRangeTimed, a changed range asks for the whole client area, and an
 * unchanged one for a narrower update rectangle. Settings and quote fields are read anew on each
 * call, so the answers follow the current mode and quote.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPriceText.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const CMULog s_log;
const int kSlowMs = 10;

// A quote field may be absent either as 0 or as MU_NOVALUE, and both count as not given.
BOOL IsPresent(int v)
{
    return v != 0 && v != MU_NOVALUE;
}

CString SymbolID(CStockAttr* pAttr)
{
    CString strID;
    if (pAttr != NULL)
        pAttr->GetID(strID, 0);
    return strID;
}

} // namespace

// Also demands a positive counter rate, since ElapsedMs divides by it and would otherwise report
// 0.
BOOL CTickChartWnd::IsPerfLogging()
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
}

int CTickChartWnd::ElapsedMs(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now {};
    QueryPerformanceCounter(&now);
    IAppContext* pApp = GetAppContext();
    const LONGLONG nPerMs = pApp != NULL ? pApp->GetPerfCountsPerMs() : 0;
    return nPerMs > 0 ? static_cast<int>((now.QuadPart - start.QuadPart) / nPerMs) : 0;
}

// Type 2 needs both day limits; with only one of them, Y scales 1 and 2 fall back to type 3. The
// parameter matters to GetPriceAxisKind: Y scale 2 without limits gives type 3 with parameter 3,
// which becomes a scale around the base price.
BOOL CTickChartWnd::GetPriceScaleType(CStockAttr* pAttr, int* pType, int* pParam)
{
    CTickModeData* pData = GetModeData();
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    if (pData == NULL || pKey == NULL || pType == NULL || pParam == NULL)
        return FALSE;
    const BOOL bLimits
        = IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITUP)) && IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITDOWN));
    *pParam = 0;
    switch (pData->GetYScale()) {
    case 1:
        *pType = bLimits ? 2 : 3;
        if (!bLimits)
            *pParam = pKey->GetSymbolType() == 15 ? 3 : 4;
        break;
    case 2:
        *pType = bLimits ? 2 : 3;
        if (!bLimits)
            *pParam = 3;
        break;
    case 3:
        *pType = 3;
        *pParam = 4;
        break;
    case 4:
        *pType = 4;
        break;
    default:
        *pType = 3;
        *pParam = 3;
        break;
    }
    return TRUE;
}

// Returns MU_NOVALUE whenever *pValid is FALSE, so a rejected price does not leak out. An
// attribute that is not a CStockKey has no quote or trades to read here.
int CTickChartWnd::GetBasePrice(CStockAttr* pAttr, BOOL* pValid)
{
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    int nPrice = pKey != NULL ? GetQuoteField(pKey, MU_FIELD_REF) : MU_NOVALUE;
    BOOL bValid = IsValidPointPrice(pAttr != NULL ? pAttr->GetSymbolType() : 0,
        pAttr != NULL ? pAttr->GetSubType() : 0, nPrice);
    if (!bValid && pKey != NULL && GetTickCurrentIndex(pKey, m_nPointSeries) > 0) {
        // Without a reference the day's first trade stands for it.
        nPrice = GetTickField(pKey, m_nPointSeries, 0, MU_FIELD_LAST);
        // pKey comes from a cast of pAttr, so a non-null pKey means pAttr is not null either.
        bValid = IsValidPointPrice(pAttr->GetSymbolType(), pAttr->GetSubType(), nPrice);
    }
    if (pValid != NULL)
        *pValid = bValid;
    return bValid ? nPrice : MU_NOVALUE;
}

// These numbers form a set of their own and are not the types from GetPriceScaleType: here 1 needs
// both limits, while there the limit scale is 2.
int CTickChartWnd::GetDefaultScaleType(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return 4;
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    switch (pAttr->GetSymbolType()) {
    case 1:
        return pKey != NULL && IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITUP))
                && IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITDOWN))
            ? 1
            : 4;
    case 2:
    case 3:
    case 4:
        return 2;
    case 12:
    case 15:
    case 16:
    case 26:
    case 27:
        return 3;
    default:
        return 4;
    }
}

// The user's Y scale overrides the symbol's default: 3 gives 4 and 5 gives 3 for any symbol, 2
// gives 3 unless both limits are present, and the rest keep the default.
int CTickChartWnd::GetPriceScaleCenter(CStockAttr* pAttr)
{
    CTickModeData* pData = GetModeData();
    const int nDefault = GetDefaultScaleType(pAttr);
    if (pData == NULL || pAttr == NULL)
        return nDefault;
    auto* pKey = dynamic_cast<CStockKey*>(pAttr);
    switch (pData->GetYScale()) {
    case 1:
        return nDefault != 1 && pAttr->GetSymbolType() == 15 ? 3 : nDefault;
    case 2:
        return pKey != NULL && IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITUP))
                && IsPresent(GetQuoteField(pKey, MU_FIELD_LIMITDOWN))
            ? nDefault
            : 3;
    case 3:
        return 4;
    case 5:
        return 3;
    default:
        return nDefault;
    }
}

// State 1 means the range reaches equally far above and below the base, 2 that it does not, and 3
// that there is no base strictly inside it. With base 100, a range of 90 to 110 gives 1 and 95 to
// 110 gives 2.
BOOL CTickChartWnd::GetScaleState(CStockAttr* pAttr, int* pState, int* pType)
{
    *pState = 0;
    int nParam = 0;
    if (!GetPriceScaleType(pAttr, pType, &nParam))
        return FALSE;
    BOOL bValid = FALSE;
    const long long base = GetBasePrice(pAttr, &bValid);
    if (GetPriceScaleCenter(pAttr) == 0 || !bValid) {
        *pState = 3;
        return TRUE;
    }
    const long long high = m_nMaxPrice;
    const long long low = m_nMinPrice;
    if (!(low < base && base < high)) {
        *pState = 3;
        return TRUE;
    }
    long long nBelow = base - low;
    // With two decimals p is 100, so a low of exactly 10 shortens the lower distance by 10: base
    // 500 then counts 480 below, and a high of 980 gives state 1.
    if (pAttr->GetSymbolType() == 9) {
        const long long p = static_cast<long long>(std::pow(10.0, pAttr->GetDecimalPt()));
        if (low == p / 10)
            nBelow -= p / 10;
    }
    *pState = high - base == nBelow ? 1 : 2;
    return TRUE;
}

BOOL CTickChartWnd::GetBasePriceText(CStockAttr* pAttr, CString& strText)
{
    BOOL bValid = FALSE;
    const int nBase = GetBasePrice(pAttr, &bValid);
    if (!bValid)
        return FALSE;
    pAttr->GetPriceString(nBase, strText, 0);
    return TRUE;
}

// Counts how many trailing decimals the price step never uses: with two decimals a step of 50
// gives 1, a step of 100 gives 2 and a step of 5 gives 0. The step is raised to at least 1,
// because 0 would pass as divisible by ten every time.
int CTickChartWnd::GetStepDecimals(CStockAttr* pAttr, int nPrice)
{
    const int e = pAttr != NULL ? pAttr->GetDecimalPt() : 0;
    int nStep = pAttr != NULL ? std::max(pAttr->FindSpread(nPrice), 1) : 1;
    int k = 0;
    for (; k < e && nStep % 10 == 0; nStep /= 10)
        ++k;
    return k;
}

void CTickChartWnd::FormatScaleValue(CStockAttr* pAttr, int nValue, CString& str, BOOL bPercent)
{
    if (pAttr == NULL)
        return;
    BOOL bValid = FALSE;
    const int nBase = GetBasePrice(pAttr, &bValid);
    // The step is looked up at the base price, capped by the highest price, and not at nValue, so
    // all values of one axis get the same number of decimals.
    const int c = bValid ? std::min(nBase, m_nMaxPrice) : m_nMaxPrice;
    const int k = GetStepDecimals(pAttr, c);
    const int e = pAttr->GetDecimalPt();
    CString digits;
    // Assembles the format from pieces: two decimals with one unused give "%.1f", so 12350 prints
    // as 123.5; in percent mode one more digit gives 123.50.
    if (k < e)
        digits.Format("%s%d%s", "%.", bPercent ? e - k + 1 : e - k, "f");
    else
        digits = bPercent ? "%.1f" : "%.f";
    str.Format(digits, nValue / std::pow(10.0, e));
}

// Searches backwards for an entry close before nTime. The result 0 means either the first entry or
// that nothing matched, and callers cannot tell the two apart.
int CTickChartWnd::FindTimeWindowStart(CStockKey* pKey, int nSeries, int nCount, int nTime)
{
    if (pKey == NULL || nCount == 0)
        return 0;
    long long nTotal = 0;
    for (INT_PTR i = 0; i < m_arrTradeStart.GetSize() && i < m_arrTradeEnd.GetSize(); ++i)
        nTotal += static_cast<long long>(m_arrTradeEnd[i]) - static_cast<long long>(m_arrTradeStart[i]);
    // The window runs from a thousandth of the trading time before the minute, rounded down to a
    // minute. For 16200 seconds of trading and 10:00 (36000), 36000 - 16 = 35984 becomes 35940,
    // which is 9:59.
    const int t = nTime - nTime % 60;
    int nLower = t - static_cast<int>(nTotal * 0.001);
    nLower = nLower > 0 ? nLower - nLower % 60 : 0;
    // Large series are only sampled: 5000 entries are read in steps of 5, and up to 1000 one by
    // one. A match lying between two steps is not seen.
    const int nStep = nCount * 0.001 > 1.0 ? static_cast<int>(nCount * 0.001) : 1;
    auto usable = [&](int i) -> BOOL {
        const int nAt = GetTickField(pKey, nSeries, i, MU_FIELD_TIME);
        if (nAt == 0 || nAt == MU_NOVALUE)
            return FALSE;
        if (nSeries == m_nPointSeries) {
            const int nPrice = GetTickField(pKey, nSeries, i, MU_FIELD_LAST);
            if (nPrice == 0 || nPrice == MU_NOVALUE)
                return FALSE;
        }
        return nAt >= nLower && nAt <= t;
    };
    for (int i = nCount - 1; i >= 0; i -= nStep) {
        if (!usable(i))
            continue;
        // Other series return the newest match at once. The point series goes on back through
        // sampled entries of the same time and returns the earliest in that unbroken run.
        if (nSeries != m_nPointSeries)
            return i;
        const int nAt = GetTickField(pKey, nSeries, i, MU_FIELD_TIME);
        int nFirst = i;
        for (int j = i - nStep; j >= 0 && usable(j) && GetTickField(pKey, nSeries, j, MU_FIELD_TIME) == nAt;
             j -= nStep)
            nFirst = j;
        return nFirst;
    }
    return 0;
}

// Expects a positive argument: std::log10 gives minus infinity for zero and NaN for a negative
// number.
double CTickChartWnd::Log10(double d)
{
    return std::log10(d);
}

double CTickChartWnd::Pow10(double d)
{
    return std::pow(10.0, d);
}

// Runs the calculation whether or not logging is on, and passes on its result and its changed flag
// untouched. The format must take a string and then an integer, in that order.
BOOL CTickChartWnd::CalcRangeTimed(LPCTSTR lpszFormat, const std::function<BOOL(int*)>& calc, int* pChanged)
{
    const BOOL bTimed = IsPerfLogging();
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);
    const BOOL bDone = calc(pChanged);
    if (bTimed) {
        const int nMs = ElapsedMs(start);
        // Strictly more than the threshold, so 10 ms stays silent and 11 ms is logged.
        if (nMs > kSlowMs)
            s_log(MULOG_LEVEL_TRACE).Write(lpszFormat, SymbolID(GetStockKey()).GetString(), nMs);
    }
    return bDone;
}

// On failure the caller gets an empty rectangle and no change. After a change the price labels and
// their width are recomputed at once, and the whole client area is returned because every price
// may have a new y.
BOOL CTickChartWnd::CalcPriceScale(LPCTSTR lpszFormat, CRect* prc, BOOL* pbChanged)
{
    *pbChanged = FALSE;
    prc->SetRectEmpty();
    int bChanged = FALSE;
    if (!CalcRangeTimed(lpszFormat, [this](int* p) { return CalcPriceRange(p); }, &bChanged))
        return FALSE;
    *pbChanged = bChanged;
    if (bChanged) {
        CalcPriceLabelsAndWidth(NULL);
        GetClientRect(prc);
    }
    return TRUE;
}

BOOL CTickChartWnd::CalcPriceValue(CRect* prc, BOOL* pbChanged)
{
    if (!CalcPriceScale("[%s]TickChartWnd CalcPriceValue over elapse([%d]millisecs)!", prc, pbChanged))
        return FALSE;
    return *pbChanged || CalcUpdateRect(prc);
}

// bPriceChanged widens the redraw to the whole client area even if the volume range stayed the
// same; bAlwaysLabels renews the labels even then. The return value reports the range calculation
// alone, not whether a rectangle was found.
BOOL CTickChartWnd::CalcVolumeArea(LPCTSTR lpszStep, BOOL bPriceChanged, BOOL bAlwaysLabels, CRect* prc)
{
    prc->SetRectEmpty();
    int bChanged = FALSE;
    const BOOL bDone = CalcRangeTimed(lpszStep, [this](int* p) { return CalcMaxVolume(p); }, &bChanged);
    // The axis grows with the day's largest minute, or its labels stop where the scale was first laid.
    if (bChanged || bAlwaysLabels) {
        WithMeasureDC(NULL, [this](CDC* pDC) {
            CalcVolumeLabels(pDC);
            CalcVolumeLabelWidth(pDC);
            return TRUE;
        });
    }
    if (bPriceChanged || bChanged) {
        GetClientRect(prc);
        return bDone;
    }
    CRect rcVol;
    // The update rectangle gives the left and right edges and the volume chart gives the top and
    // bottom, so only that strip is redrawn. If either is unavailable, the rectangle is emptied
    // instead of being left half set.
    if (!CalcUpdateRect(prc) || !GetVolumeChartRect(NULL, &rcVol)) {
        prc->SetRectEmpty();
        return bDone;
    }
    prc->top = rcVol.top;
    prc->bottom = rcVol.bottom;
    return bDone;
}

BOOL CTickChartWnd::CalcVolSepLabel(CRect* prc)
{
    return CalcVolumeArea("[%s]TickChartWnd CalcVolSepLabel over elapse([%d]millisecs)!", FALSE, FALSE, prc);
}

BOOL CTickChartWnd::CalcVolOverLabel(BOOL bPriceChanged, CRect* prc)
{
    return CalcVolumeArea("[%s]TickChartWnd CalcVolOverLabel over elapse([%d]millisecs)!", bPriceChanged, TRUE, prc);
}

// Brings the indicator's data up to date before its range is calculated, as the range would
// otherwise rest on old entries. The returned rectangle is the whole client area, a strip of the
// indicator chart, or empty.
BOOL CTickChartWnd::CalcIndLabel(CStockKey* pKey, CRect* prc, int nKind, void*)
{
    prc->SetRectEmpty();
    int nInd = 0;
    if (m_pIndicator != NULL)
        m_pIndicator->GetKind(&nInd);
    // nInd stays 0 without an indicator, so passing this test also means m_pIndicator is not null.
    if (nInd >= 1 && nInd <= 78) {
        m_redrawAnchors.m_series[RedrawAnchors::Indicator].nFirst = -1;
        // Tick-by-tick mode rebuilds its entries on every call. In minute mode only kinds 4 and 5
        // go on from the last entry; any other kind starts again from zero. Load has to come after
        // this reset.
        if (IsTickByTick()) {
            m_pIndicator->ResetEntries();
        } else if (nKind != 4 && nKind != 5) {
            // Anything but new trades may have rewritten earlier ones: the minutes are folded afresh.
            m_pIndicator->SetProcessedCount(0);
            m_pIndicator->ClearMinutes();
        } else {
            AnchorIndicatorAtLastEntry();
        }
        m_pIndicator->Load(pKey, nInd);
    }
    int bChanged = FALSE;
    const BOOL bDone = CalcRangeTimed("[%s]TickChartWnd CalcIndLabel over elapse(%d millisecs)!",
        [this](int* p) { return CalcIndicatorRange(NULL, p); }, &bChanged);
    if (bChanged) {
        GetClientRect(prc);
        return bDone;
    }
    CRect rcInd;
    if (bDone && CalcUpdateRect(prc) && GetIndicatorChartRect(NULL, &rcInd)) {
        prc->top = rcInd.top;
        prc->bottom = rcInd.bottom;
    } else {
        prc->SetRectEmpty();
    }
    return bDone;
}

// Still returns TRUE when no update geometry is available; the rectangle is then the empty one
// left by CalcPriceScale.
BOOL CTickChartWnd::CalcBenchLabel(CStockKey* pBench, CRect* prc, BOOL* pbChanged)
{
    if (!CalcPriceScale("[%s]TickChartWnd CalcBenchLabel over elapse([%d]millisecs)!", prc, pbChanged))
        return FALSE;
    CRect plot;
    int nLine = 0;
    int nMargin = 0;
    if (!*pbChanged && GetUpdateGeometry(&plot, &nLine, &nMargin))
        CalcBenchUpdateRect(pBench, plot, nLine, nMargin, prc);
    return TRUE;
}

// Adds no rule of its own; the text is decided entirely by FormatSpreadPrice.
void CTickChartWnd::FormatSpreadValue(CStockAttr* pAttr, double dValue, CString& str)
{
    FormatSpreadPrice(pAttr, dValue, str);
}

void CTickChartWnd::FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str)
{
    FormatFinePrice(pAttr, dValue, str);
}
