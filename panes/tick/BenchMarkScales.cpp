/*
 * Works out the price scale and time axis of an intraday tick chart, and turns prices, times and
 * tick numbers into pixels. CalcRange sets m_nHigh and m_nLow, CalcLevels fills m_nLevel from
 * them, and CalcLabelWidth measures the texts of those levels, so the three run in that order, as
 * in ReloadScale. The label width feeds back into CalcLayout and so into the chart rectangle that
 * the levels and the tick window are placed in. Horizontally, m_bTickAxis chooses between a fixed
 * step per tick counted from m_nFirstTick and a time scale built from up to two trading sessions.
 */
#include "panes/tick/BenchMarkWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Percent widths for kind 2 in CalcDataRange. The first one that leaves room wins, so the list
// must stay in ascending order.
const int kPercentStepsA[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
// The same search for kind 3, also ascending. A move too large for the last entry leaves the plain
// data range in place.
const double kPercentStepsB[] = {0.5, 2, 3, 4, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500, 1000, 1150, 1300, 1500,
    1650, 1800, 2000, 2300, 2500, 3000};

// MU_NOVALUE marks a missing number. Zero passes this test, so callers for whom zero also means
// "not set" check it separately.
BOOL IsValue(int n)
{
    return n != MU_NOVALUE;
}

// Fields 10 and 11 serve as the upper and lower price limits. One without the other counts as
// having none.
BOOL HasLimits(CStockKey* pKey)
{
    const int nUp = pKey->GetField(10);
    const int nDown = pKey->GetField(11);
    return nUp != 0 && IsValue(nUp) && nDown != 0 && IsValue(nDown);
}

// A price step to divide by: the grid's, never below 1.
int StepAt(CStockKey* pKey, int nPrice)
{
    return std::max(1, pKey->FindSpread(nPrice));
}

// For n of zero or more: 1234 with step 10 gives 1240, while 1230 stays. A step of zero or less
// returns n unchanged instead of dividing by it.
int RoundUpTo(int n, int nStep)
{
    return nStep > 0 && n % nStep != 0 ? (n / nStep + 1) * nStep : n;
}

// Field 48 of series 1 is read as the price of tick i; its time comes from field 47, as in
// BuildTickTimes.
int PriceTicks(CStockKey* pKey, int i)
{
    return pKey->GetTickField(1, i, 48);
}

} // namespace

void CBenchMarkWnd::SetTickStepForWidth(int cx, int* pnStep)
{
    *pnStep = cx > 200 ? 4 : cx > 100 ? 2 : 1;
}

// Takes field 6 if it is positive, otherwise the first positive tick price. With neither the
// result is MU_NOVALUE, so callers must test it before dividing by it or drawing around it.
int CBenchMarkWnd::GetReferencePrice(CStockKey* pKey)
{
    if (pKey == NULL)
        return MU_NOVALUE;
    const int nRef = pKey->GetField(6);
    if (nRef > 0 && IsValue(nRef))
        return nRef;
    const int n = pKey->GetTickCurrentIndex(1);
    for (int i = 0; i < n; ++i) {
        const int nPrice = PriceTicks(pKey, i);
        if (nPrice > 0 && IsValue(nPrice))
            return nPrice;
    }
    return MU_NOVALUE;
}

// The kind tells CalcDataRange how to widen the data: 2 and 3 search the two percent tables, 4
// keeps to the extent of the data. Kind 1 needs both limits and is turned into the fixed limit
// range by GetScaleType under Y scale 1.
int CBenchMarkWnd::GetPriceKind(CStockKey* pKey)
{
    switch (pKey->GetSymbolType()) {
    case 1:
        return HasLimits(pKey) ? 1 : 3;
    case 6: case 7: case 9: case 10: case 11: case 12: case 15: case 16: case 26: case 27:
        return 3;
    case 2: case 3: case 4:
        return 2;
    default:
        return 4;
    }
}

// The family picks the level grid and the label text: decimal symbols step in powers of ten, the
// forex family in fixed units, the rest in price spreads.
int CBenchMarkWnd::GetLabelFamily(CStockKey* pKey)
{
    switch (pKey->GetSymbolType()) {
    case 2: case 3: case 4: case 15:
        return kFamilyDecimal;
    case 17:
        return kFamilyForex;
    default:
        return kFamilyPrice;
    }
}

// The result is in minutes; LoadSessions adds it to the closing time before converting to seconds.
int CBenchMarkWnd::GetSessionMargin(CStockKey* pKey, CTickModeData* pData) const
{
    const int nType = pKey->GetSymbolType();
    const BOOL bWide = pData->GetShowBenchmark() || nType == 2 || nType == 3 || nType == 4 || nType == 11 || nType == 15;
    return bWide ? 10 : 7;
}

// Without mode data *pbDefault is left untouched, so the caller should initialise it and check the
// return value.
BOOL CBenchMarkWnd::IsDefaultYScaleType(BOOL* pbDefault)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    *pbDefault = pData->GetYScale() == 1;
    return TRUE;
}

// Chart mode 3 forces the tick axis and mode 2 forces sessions. In other modes symbol type 17 gets
// the tick axis, except for TWD.FX, which is compared in upper case so that the spelling of the ID
// does not matter.
BOOL CBenchMarkWnd::InitTimeAxis()
{
    m_bTickAxis = FALSE;
    CTickModeData* pData = GetModeData();
    if (m_pKey == NULL || pData == NULL)
        return FALSE;
    const int nChart = pData->GetChart();
    if (nChart == 3) {
        m_bTickAxis = TRUE;
    } else if (nChart != 2 && m_pKey->GetSymbolType() == 17) {
        CString strID;
        m_pKey->GetID(strID, 0);
        strID.MakeUpper();
        m_bTickAxis = strID != "TWD.FX";
    }
    return m_bTickAxis ? BuildTickTimes(m_pKey) : LoadSessions(m_pKey, pData);
}

BOOL CBenchMarkWnd::LoadSessions(CStockKey* pKey, CTickModeData* pData)
{
    // Cleared before any early exit. A second session left at 0 and 0 is how TimeToX recognises a
    // single-session day.
    m_nSessionStart[0] = m_nSessionStart[1] = 0;
    m_nSessionEnd[0] = m_nSessionEnd[1] = 0;
    if (pKey == NULL || pData == NULL)
        return FALSE;
    const int nPad = GetSessionMargin(pKey, pData);
    int nSessions = 0;
    for (int i = 0; i < 2; ++i) {
        const int t = pKey->GetTradeTime(i);
        if (t <= 0 || !IsValue(t))
            break;
        // The value packs start and end as HHMMHHMM. For 9001330 the start is 9 * 3600 = 32400,
        // and with a margin of 7 the end is (7 + 780 + 30) * 60 = 49020, which is 13:37.
        m_nSessionStart[i] = (t / 10000 % 100) * 60 + (t / 1000000) * 3600;
        m_nSessionEnd[i] = (nPad + (t % 10000) / 100 * 60 + t % 100) * 60;
        ++nSessions;
    }
    // Only the last session carries the margin.
    if (nSessions == 2)
        m_nSessionEnd[0] -= nPad * 60;
    return nSessions > 0;
}

// Goes through CalcLayout and therefore depends on the current m_nLabelWidth; a new label width
// changes the chart width returned here. Without a window or a usable layout the rectangle is
// null.
CRect CBenchMarkWnd::GetScaleChartRect()
{
    CRect rcClient;
    if (GetSafeHwnd() == NULL)
        return CRect();
    GetClientRect(&rcClient);
    CRect rcChart;
    if (!CalcLayout(NULL, rcClient, &rcChart, NULL, NULL, NULL))
        return CRect();
    return rcChart;
}

// Besides reading the tick count and chart width, this resets m_nFirstTick to -1, meaning "not
// placed yet", when the series has become shorter than the window start or the chart has no width.
BOOL CBenchMarkWnd::GetTickWindow(CStockKey* pKey, int* pnTicks, int* pnWidth)
{
    CStockKey* pUse = pKey != NULL ? pKey : m_pKey;
    if (pUse == NULL)
        return FALSE;
    *pnTicks = pUse->GetTickCurrentIndex(1);
    if (*pnTicks < m_nFirstTick)
        m_nFirstTick = -1;
    const CRect rcChart = GetScaleChartRect();
    if (rcChart.IsRectNull())
        return FALSE;
    *pnWidth = rcChart.Width();
    if (*pnWidth < 1)
        m_nFirstTick = -1;
    return TRUE;
}

BOOL CBenchMarkWnd::UpdateFirstTick(CStockKey* pKey, BOOL* pbChanged)
{
    // Saved before GetTickWindow, which may reset m_nFirstTick itself, so that the change flag
    // compares with the value from before the reset.
    const int nOld = m_nFirstTick;
    int n = 0;
    int w = 0;
    if (!GetTickWindow(pKey, &n, &w))
        return FALSE;
    if (w >= 1) {
        const int nStep = std::max(1, m_nTickStep);
        // Ticks may fill the chart, but a moved window fills about 80 percent, so it jumps now and
        // then instead of scrolling on every tick. With width 401 and step 4, nKeep is 79 and nCap
        // is 100: at 150 ticks a fresh window starts at 70, stays there until tick 170 arrives,
        // then moves to 91.
        const int nKeep = ((w - 1) * 80 / 100 - 1) / nStep;
        const int nCap = (w - 1) / nStep;
        if (n < nKeep)
            m_nFirstTick = 0;
        else if (m_nFirstTick == -1)
            m_nFirstTick = std::max(n - nKeep - 1, 0);
        else if (n - m_nFirstTick >= nCap || n - m_nFirstTick < nKeep)
            m_nFirstTick = n - nKeep;
        m_nFirstTick = std::max(m_nFirstTick, 0);
    }
    if (pbChanged != NULL)
        *pbChanged = m_nFirstTick != nOld;
    return TRUE;
}

// Keeps the newest ticks inside the chart without reserving the free space that UpdateFirstTick
// leaves. It moves the start just far enough for nCap ticks to remain.
BOOL CBenchMarkWnd::ClampFirstTick(CStockKey* pKey)
{
    int n = 0;
    int w = 0;
    if (!GetTickWindow(pKey, &n, &w))
        return FALSE;
    if (w < 1)
        return TRUE;
    const int nCap = (w - 1) / std::max(1, m_nTickStep);
    if (nCap <= n - m_nFirstTick)
        m_nFirstTick = n - nCap;
    m_nFirstTick = std::max(m_nFirstTick, 0);
    return TRUE;
}

// Element 0 belongs to tick m_nFirstTick, so the array has to be rebuilt whenever the window start
// moves. An unplaced window (-1) returns FALSE with the array empty; a window with no ticks yet
// returns TRUE, also empty.
BOOL CBenchMarkWnd::BuildTickTimes(CStockKey* pKey)
{
    CStockKey* pUse = pKey != NULL ? pKey : m_pKey;
    m_arTickTime.RemoveAll();
    if (pUse == NULL || m_nFirstTick < 0)
        return FALSE;
    const int n = pUse->GetTickCurrentIndex(1);
    if (n <= m_nFirstTick)
        return TRUE;
    m_arTickTime.SetSize(n - m_nFirstTick);
    for (int i = m_nFirstTick; i < n; ++i)
        m_arTickTime[i - m_nFirstTick] = static_cast<UINT>(pUse->GetTickField(1, i, 47));
    return TRUE;
}

void CBenchMarkWnd::ReloadScale(CStockKey* pKey)
{
    if (pKey == NULL || GetModeData() == NULL)
        return;
    // The window start must be settled before CalcRange, because on a tick axis the range is taken
    // from the visible ticks alone.
    if (m_bTickAxis)
        UpdateFirstTick(pKey, NULL);
    CalcRange(NULL);
    CalcLevels(NULL);
    CalcLabelWidth(NULL);
    if (m_bTickAxis) {
        // The new label width may have narrowed the chart, so the window is fitted again, and the
        // times are then read from the final start.
        ClampFirstTick(pKey);
        BuildTickTimes(pKey);
    }
}

// Turns the user's Y scale into the way CalcRange works: 2 is the fixed limits, 3 a range from the
// data, 4 a percent band. Settings 1 and 2 fall back to 3 when the limits are missing. Unlisted
// values pass through, and CalcRange then finds no range for them.
BOOL CBenchMarkWnd::GetScaleType(CStockKey* pKey, CTickModeData* pData, int* pnScale, int* pnKind)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    int nKind = GetPriceKind(pKey);
    int nScale = pData->GetYScale();
    switch (nScale) {
    case 1:
        if (nKind == 1) {
            nScale = 2;
        } else {
            nScale = 3;
            // GetPriceKind gives type 15 kind 3, but on this setting it follows the extent of its
            // data instead of a percent table.
            if (pKey->GetSymbolType() == 15)
                nKind = 4;
        }
        break;
    case 2:
        if (HasLimits(pKey)) {
            nScale = 2;
        } else {
            nScale = 3;
            nKind = 3;
        }
        break;
    case 3:
        nScale = 3;
        nKind = 4;
        break;
    case 4:
        nScale = 4;
        break;
    case 5:
        nScale = 3;
        break;
    default:
        break;
    }
    *pnScale = nScale;
    *pnKind = nKind;
    return TRUE;
}

// Widens the range to multiples of ten price steps, going past an end that already lies on one.
// With step 1, 300 to 305 becomes 290 to 310. A result narrower than two multiples gets half a
// multiple more on both sides: 303 to 305 becomes 300 to 310, then 295 to 315.
void CBenchMarkWnd::RoundForeignExchange(CStockKey* pKey, int* pHigh, int* pLow) const
{
    if (pKey->GetSymbolType() != 17)
        return;
    const int a = 10 * StepAt(pKey, *pHigh);
    int hi = (*pHigh / a + 1) * a;
    int lo = *pLow % a != 0 ? (*pLow / a) * a : (*pLow / a - 1) * a;
    lo = std::max(lo, 0);
    if (hi - lo < 2 * a) {
        hi += a / 2;
        lo = std::max(lo - a / 2, 0);
    }
    *pHigh = hi;
    *pLow = lo;
}

// Finds the power of ten that leaves four leading digits: 17234 gives 10, 123456 gives 100,
// anything below 10000 gives 1. *pnDigits receives the exponent, not the digit count.
int CBenchMarkWnd::PowerStep(int x, int* pnDigits)
{
    int nDigits = 0;
    for (long long v = std::llabs(static_cast<long long>(x)); v > 0; v /= 10)
        ++nDigits;
    int nExp = nDigits >= 5 ? nDigits - 4 : 0;
    if (pnDigits != NULL)
        *pnDigits = nExp;
    int nStep = 1;
    while (nExp-- > 0)
        nStep *= 10;
    return nStep;
}

// Collects the extremes, widens them by kind, pads and snaps them to the price grid, then clips
// them to the limits. The outputs are written on success only.
BOOL CBenchMarkWnd::CalcDataRange(CStockKey* pKey, int nKind, int* pHigh, int* pLow)
{
    const int nRef = GetReferencePrice(pKey);
    if (nRef <= 0 || !IsValue(nRef))
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(1);
    const int nFirst = m_bTickAxis ? m_nFirstTick : 0;
    const int nLast = n < 2 ? 0 : n - 1;
    int hi = nRef;
    int lo = nRef;
    if (n > 0) {
        const int nFrom = std::max(nFirst, 0);
        // A scrolled window may lie far from the reference price, so the extremes restart from the
        // first valid visible price. From tick 0 on, the reference stays part of the range.
        if (nFirst != 0) {
            for (int i = nFrom; i <= nLast; ++i) {
                const int p = PriceTicks(pKey, i);
                if (p != 0 && IsValue(p)) {
                    hi = lo = p;
                    break;
                }
            }
        }
        for (int i = nFrom; i <= nLast; ++i) {
            const int p = PriceTicks(pKey, i);
            if (p != 0 && IsValue(p)) {
                hi = std::max(hi, p);
                lo = std::min(lo, p);
            }
        }
    }
    if (hi <= 0 && lo <= 0)
        return FALSE;
    // The larger distance from the reference is used for both sides, which lets kinds 2 and 3
    // build ranges centred on it.
    const int nReach = std::max(std::abs(hi - nRef), std::abs(lo - nRef));
    BOOL bFound = FALSE;
    switch (nKind) {
    case 2: {
        const int c = nReach + (hi == 0 && lo == 0 ? pKey->FindSpread(nRef) : pKey->FindSpread(hi));
        // With reference 10000, reach 150 and spread 1, the range must pass 10151. The 2 percent
        // step gives 10200, so the result is 9800 to 10200 before padding.
        for (int step : kPercentStepsA) {
            const int d = static_cast<int>(nRef * (1 + step / 100.0));
            if (static_cast<long long>(nRef) + c < d) {
                hi = d;
                lo = static_cast<int>(nRef * (1 - step / 100.0));
                break;
            }
        }
        bFound = TRUE;
        break;
    }
    case 3: {
        const int sp = pKey->FindSpread(nRef);
        const long long o = static_cast<long long>(nRef) + sp + nReach;
        // Places the high at least one spread above the reference and mirrors it for the low. If
        // snapping ends on the reference itself the next upper price is requested, as high and low
        // would otherwise coincide.
        auto place = [&](int m) {
            hi = pKey->CheckUpperPrice(nRef + std::max(m, sp));
            if (hi == nRef)
                hi = pKey->FindUpperPrice(nRef);
            lo = 2 * nRef - hi;
        };
        // Moves below half a percent skip the table. With reference 10000, spread 5 and reach 20,
        // 10025 is under that mark, so the distance is 50; with reach 100, 10105 needs the 2
        // percent step, a distance of 200.
        if (sp + nReach != 0 && static_cast<double>(o) / nRef >= 1.005) {
            for (double step : kPercentStepsB) {
                if (o < static_cast<long long>(nRef * (1 + step / 100.0))) {
                    int m = static_cast<int>(nRef * step / 100.0);
                    if (sp >= 2)
                        m = RoundUpTo(m, sp);
                    place(m);
                    break;
                }
            }
        } else {
            place(RoundUpTo(static_cast<int>(nRef * 0.5 / 100.0), sp));
        }
        bFound = TRUE;
        break;
    }
    case 4:
        if ((hi == -1 && lo == -1) || (hi == 0 && lo == 0))
            return FALSE;
        // A single flat price would give a range of no height, so it is opened by a spread on both
        // sides.
        if (hi == lo) {
            hi += pKey->FindSpread(hi);
            lo -= pKey->FindSpread(hi);
        }
        RoundForeignExchange(pKey, &hi, &lo);
        bFound = TRUE;
        break;
    default:
        break;
    }
    if (IsValue(hi) && IsValue(lo)) {
        // Pads by half a percent outwards: 10000 becomes 10050 as a high and 9950 as a low.
        // Negative prices swap the factors, since multiplying by 1005 would push a negative high
        // down.
        hi = static_cast<int>(hi >= 0 ? hi / 1000.0 * 1005 : hi / 1000.0 * 995);
        lo = static_cast<int>(lo >= 0 ? lo / 1000.0 * 995 : lo / 1000.0 * 1005);
        hi = hi >= 0 ? pKey->FindUpperPrice1(hi) : pKey->FindUpperPrice2(hi);
        lo = lo >= 0 ? pKey->FindLowerPrice1(lo) : pKey->FindLowerPrice2(lo);
        if (HasLimits(pKey)) {
            hi = std::min(hi, pKey->GetField(10));
            lo = std::max(lo, pKey->GetField(11));
        }
    }
    if (!bFound)
        return FALSE;
    lo = std::max(lo, pKey->FindSpread(0));
    if (GetLabelFamily(pKey) == kFamilyDecimal) {
        // Decimal symbols get round bounds, widened outwards: 17234 to 17891 with unit 10 becomes
        // 17230 to 17900.
        const int nUnit = PowerStep(lo, NULL);
        hi = RoundUpTo(hi, nUnit);
        lo = lo / nUnit * nUnit;
    }
    BOOL bDefault = FALSE;
    // On the default scale each limit clips by itself, even when the other is missing. This comes
    // after the decimal rounding, which may have carried a bound past its limit.
    if (IsDefaultYScaleType(&bDefault) && bDefault) {
        const int nUp = pKey->GetField(10);
        const int nDown = pKey->GetField(11);
        if (nUp > 0 && IsValue(nUp))
            hi = std::min(hi, nUp);
        lo = nDown >= 1 && IsValue(nDown) ? std::max(lo, nDown) : std::max(lo, pKey->FindSpread(0));
    }
    *pHigh = hi;
    *pLow = lo;
    return TRUE;
}

// With bSnapped the bounds fall on the price grid and are pulled back until they lie within the
// percentage; without it they are the raw band used for mapping. For reference 1003, 7 percent and
// step 5, the snapped band is 935 to 1070 (930 would be 7.28 percent away) and the raw one 932 to
// 1073, for symbols not rounded further.
BOOL CBenchMarkWnd::CalcPercentBand(CStockKey* pKey, CTickModeData* pData, BOOL bSnapped, int* pHigh, int* pLow)
{
    const int nRef = GetReferencePrice(pKey);
    if (nRef <= 0 || !IsValue(nRef))
        return FALSE;
    const double p = pData->GetPercent();
    const double top = nRef * (1 + p / 100.0);
    const double bottom = nRef * (1 - p / 100.0);
    int hi = 0;
    int lo = 0;
    if (bSnapped) {
        const int d = StepAt(pKey, static_cast<int>(top));
        hi = top / d >= 2 ? d * (static_cast<int>(top + 0.0001) / d) : d * static_cast<int>(top / d + 1);
        while (hi > nRef && p < (hi - nRef) * 100.0 / nRef)
            hi -= d;
        const int e = StepAt(pKey, static_cast<int>(bottom));
        lo = e * static_cast<int>(bottom / e);
        while (lo < nRef && p < (nRef - lo) * 100.0 / nRef)
            lo += e;
    } else {
        // The small addend keeps a product that lands just under a whole number from being cut to
        // the one below.
        hi = static_cast<int>(top + 0.0001);
        lo = static_cast<int>(bottom + 0.0001);
    }
    lo = std::max(lo, pKey->FindSpread(0));
    RoundForeignExchange(pKey, &hi, &lo);
    *pHigh = hi;
    *pLow = lo;
    return TRUE;
}

// When no range can be found m_nHigh and m_nLow keep their earlier values, so FALSE does not mean
// the scale is empty.
BOOL CBenchMarkWnd::CalcRange(BOOL* pbChanged)
{
    CTickModeData* pData = GetModeData();
    const int nOldHigh = m_nHigh;
    const int nOldLow = m_nLow;
    int nScale = 0;
    int nKind = 0;
    BOOL bRange = FALSE;
    if (GetScaleType(m_pKey, pData, &nScale, &nKind)) {
        if (nScale == 2) {
            const int nUp = m_pKey->GetField(10);
            const int nDown = m_pKey->GetField(11);
            if (!IsValue(nUp) || !IsValue(nDown) || (nUp == 0 && nDown == 0)) {
                nScale = 3;
                nKind = 4;
            } else {
                m_nHigh = nUp;
                m_nLow = nDown;
                bRange = TRUE;
            }
        }
        int hi = 0;
        int lo = 0;
        if (nScale == 3 && CalcDataRange(m_pKey, nKind, &hi, &lo))
            bRange = TRUE;
        else if (nScale == 4 && CalcPercentBand(m_pKey, pData, TRUE, &hi, &lo))
            bRange = TRUE;
        if (bRange && nScale != 2) {
            m_nHigh = hi;
            m_nLow = lo;
        }
    }
    if (pbChanged != NULL)
        *pbChanged = m_nHigh != nOldHigh || m_nLow != nOldLow;
    return bRange;
}

// State 1 means the reference sits at the centre of the range, 2 inside but off centre, and 3 that
// it is missing or not inside. CalcLevels uses this to choose between levels around the reference
// and levels over the full range.
BOOL CBenchMarkWnd::GetCenterState(CStockKey* pKey, int* pnState, int* pnScaleType)
{
    int nScale = 0;
    int nKind = 0;
    if (!GetScaleType(pKey, GetModeData(), &nScale, &nKind))
        return FALSE;
    if (pnScaleType != NULL)
        *pnScaleType = nScale;
    const int nRef = GetReferencePrice(pKey);
    int nState = 3;
    if (nRef != 0 && IsValue(nRef)) {
        const BOOL bInside = m_nLow < nRef && nRef < m_nHigh;
        if (pKey->GetSymbolType() == 9) {
            int u = 1;
            for (int i = 0; i < pKey->GetDecimalPt(); ++i)
                u *= 10;
            u /= 10;
            if (bInside)
                nState = m_nHigh - nRef == nRef - m_nLow - (m_nLow == u ? u : 0) ? 1 : 2;
        } else if (m_nHigh - nRef == nRef - m_nLow) {
            nState = 1;
        } else if (bInside) {
            nState = 2;
        }
    }
    *pnState = nState;
    return TRUE;
}

// On the percent scale pixels follow the raw band, not m_nHigh and m_nLow. Prices then sit at
// their exact percentage while the labels still show grid prices.
BOOL CBenchMarkWnd::GetMapping(CStockKey* pKey, CMapping* pMap)
{
    if (!GetCenterState(pKey, &pMap->nState, &pMap->nScale))
        return FALSE;
    pMap->nHigh = m_nHigh;
    pMap->nLow = m_nLow;
    if (pMap->nScale == 4)
        return CalcPercentBand(pKey, GetModeData(), FALSE, &pMap->nHigh, &pMap->nLow);
    return TRUE;
}

// Finds the part of the chart that the stored range covers inside the mapped one. A side whose
// bounds agree stays put; the + 1 turns a pixel row into an exclusive bottom edge.
CRect CBenchMarkWnd::GetPlacedRect(CRect rcChart, int nHigh, int nLow) const
{
    CRect rc = rcChart;
    if (nHigh != m_nHigh)
        rc.top = ValueToY(m_nHigh, rcChart, rcChart, 0, nHigh, nLow, TRUE);
    if (nLow != m_nLow)
        rc.bottom = ValueToY(m_nLow, rc, rc, 0, nHigh, nLow, TRUE) + 1;
    return rc;
}

// Ticks before the window share its first column, one pixel in from the left edge.
int CBenchMarkWnd::TickToX(CRect rcChart, int nIndex) const
{
    const int d = nIndex - m_nFirstTick;
    return d < 0 ? rcChart.left + 1 : rcChart.left + d * m_nTickStep + 1;
}

// Joins the sessions without the break between them. With 9:00 to 12:00, 13:00 to 15:00 and 300
// pixels, 13:30 is 10800 + 1800 = 12600 of 18000 seconds, so it lands at pixel 210.
int CBenchMarkWnd::TimeToX(CRect rcChart, int t) const
{
    // Width becomes the distance to the last pixel column, so the end of trading is drawn inside
    // the chart. It is held in 64 bits because it is multiplied by seconds.
    rcChart.right -= 1;
    const long long w = rcChart.Width();
    const int s0 = m_nSessionStart[0];
    const int e0 = m_nSessionEnd[0];
    const int s1 = m_nSessionStart[1];
    const int e1 = m_nSessionEnd[1];
    if (s0 == -1 || e0 == -1)
        return rcChart.left;
    const int nLen0 = e0 - s0;
    const int nTotal = nLen0 + (e1 - s1);
    if (nTotal == 0)
        return rcChart.left;
    int off = 0;
    // The inner maximum keeps the bounds in order, which std::clamp requires.
    if (s1 == 0 && e1 == 0)
        off = std::clamp(t, s0, std::max(s0, e0)) - s0;
    else if (s0 <= t && t <= e0)
        off = t - s0;
    else if (s1 <= t && t <= e1)
        off = nLen0 + t - s1;
    else if (s0 < s1)
        off = t < s0 ? 0 : t > e0 ? nLen0 : nTotal;
    else
        off = e0 == 86400 && s1 == 0 ? 0 : t > e0 ? nLen0 : nTotal;
    return rcChart.left + static_cast<int>(w * off / nTotal);
}

// In linear mode nLow maps to the last pixel row and nHigh to the top, with values outside held at
// the edges; nRef is ignored. Otherwise prices below nRef use rcLower and the rest rcUpper, each
// with its own scale, through one linear call.
int CBenchMarkWnd::ValueToY(int v, CRect rcUpper, CRect rcLower, int nRef, int nHigh, int nLow, BOOL bLinear)
{
    // Prevents a division by zero, also for a half whose bound equals the reference.
    if (nHigh == nLow)
        return rcUpper.top;
    if (!bLinear) {
        if (v < nRef) {
            if (nLow == nRef && v <= nLow)
                v = nLow;
            return ValueToY(v, rcLower, rcLower, 0, nRef, nLow, TRUE);
        }
        if (nHigh == nRef && v >= nHigh)
            v = nHigh;
        return ValueToY(v, rcUpper, rcUpper, 0, nHigh, nRef, TRUE);
    }
    // For rows 0 to 100 and prices 100 to 200, 150 gives 100 - 50 * 100 / 100 = 50.
    const int b = rcUpper.bottom - 1;
    const long long h = b - rcUpper.top;
    const long long y = b - (static_cast<long long>(v) - nLow) * h / (static_cast<long long>(nHigh) - nLow);
    if (std::max<long long>(rcUpper.top, y) >= b)
        return b;
    return y > rcUpper.top ? static_cast<int>(y) : rcUpper.top;
}

// Divides the height in proportion to the price distance on each side. For 90, 100 and 130 the
// ratio is 3, so with height 101 the reference row is 75 below the top. Both parts include that
// row. On FALSE the outputs are untouched.
BOOL CBenchMarkWnd::SplitAtReference(CStockAttr* pAttr, int nRef, CRect rcChart, CRect* pUpper, CRect* pLower,
    int* pnRefY) const
{
    if (nRef == m_nLow)
        return FALSE;
    const long long nUp = static_cast<long long>(m_nHigh) - nRef;
    const long long nDown = static_cast<long long>(nRef) - m_nLow;
    double r = static_cast<double>(nUp) / static_cast<double>(nDown);
    // Type 9 is held to five to one, so that a small lower side still gets about a sixth of the
    // height.
    if (pAttr != NULL && pAttr->GetSymbolType() == 9 && nUp / nDown >= 5)
        r = 5.0;
    // A reference outside the range has no split.
    if (r < 0 || rcChart.IsRectEmpty())
        return FALSE;
    const int nRefY = rcChart.top + static_cast<int>((rcChart.Height() - 1) * r / (r + 1));
    *pUpper = rcChart;
    pUpper->bottom = nRefY + 1;
    *pLower = rcChart;
    pLower->top = nRefY;
    if (pnRefY != NULL)
        *pnRefY = nRefY;
    return TRUE;
}

// Each label takes its height plus one row, after half a label is set aside: height 200 with h 12
// gives 193 / 13 = 14. Short areas can give zero or less, which StepRule raises to 1.
int CBenchMarkWnd::FitCount(int nHeight, int h) const
{
    return (nHeight - h / 2 - 1) / (h + 1);
}

// Picks a step in whole units that respects the room for labels, then enlarges it until at most
// nMax steps remain. For 1000 to 1100 with unit 1, room for 14, nMax 7 and bFull, the step starts
// at 8 and grows to 12, leaving 7 steps. FALSE means not even one step fits.
BOOL CBenchMarkWnd::StepRule(int nMax, int nLow, int nTop, int nUnits, int nUnit, int nFit, BOOL bFull, int* pStep,
    int* pCount)
{
    if (nFit <= 0)
        nFit = 1;
    long long nStep = static_cast<long long>(nUnit) * ((nUnits + nFit - 1) / nFit);
    if (nStep <= 0)
        return FALSE;
    long long nCount = (static_cast<long long>(nTop) - nLow) / nStep;
    if (nCount <= 0)
        return FALSE;
    while (nCount > nMax) {
        // Close to the maximum the step grows by one unit to stay fine; at three times the maximum
        // or more it is multiplied to get there quickly.
        if (nCount / nMax < 3)
            nStep = nUnit * (nStep / nUnit + 1);
        else
            nStep = nStep * (nCount / nMax);
        nCount = (static_cast<long long>(nTop) - nLow) / nStep - (bFull ? 1 : 0);
    }
    *pStep = static_cast<int>(nStep);
    *pCount = static_cast<int>(nCount);
    return TRUE;
}

// Walks upwards from the low and stores a level when it clears the previous one by more than a
// text height. Pixel rows shrink as prices rise, hence the order of the subtractions.
void CBenchMarkWnd::CalcLevelsFullRange(CRect rcChart, CRect rcPlaced, int nHigh, int nLow, int h, BOOL bUnits)
{
    auto y = [&](int v) { return ValueToY(v, rcChart, rcChart, 0, nHigh, nLow, TRUE); };
    int u = StepAt(m_pKey, m_nHigh);
    if (bUnits) {
        u = 10;
        // The unit is 10 up to four decimals and ten times larger for each further one, so five
        // decimals give 100.
        for (int i = 4; i < m_pKey->GetDecimalPt(); ++i)
            u *= 10;
    }
    const int nUnits = (m_nHigh - m_nLow) / u;
    int nStep = 0;
    int nCount = 0;
    if (!StepRule(bUnits ? 8 : 7, m_nLow, m_nHigh, nUnits, u, FitCount(rcPlaced.Height(), h), TRUE, &nStep, &nCount))
        return;
    int nAt = 0;
    int nLastY = 3000;
    if (bUnits) {
        const int nStart = RoundUpTo(m_nLow, 10);
        for (int j = 0; j <= nCount + 1 && nAt < BENCHMARK_LEVELS; ++j) {
            const int v = nStart + j * nStep;
            if (m_nLow <= v && v <= m_nHigh && h + 1 < nLastY - y(v)) {
                m_nLevel[nAt++] = v;
                nLastY = y(v);
            }
        }
        return;
    }
    const int nTopY = y(m_nHigh);
    // One slot is held back for the high, which is stored last; levels too close to it are skipped
    // so that their labels cannot overlap.
    for (int j = 0; j <= nCount + 1 && nAt < BENCHMARK_LEVELS - 1; ++j) {
        const int v = m_nLow + j * nStep;
        if (h + 1 < nLastY - y(v) && h + 1 < y(v) - nTopY && v < m_nHigh) {
            m_nLevel[nAt++] = v;
            nLastY = y(v);
        }
    }
    m_nLevel[nAt] = m_nHigh;
}

// The two sides of the reference get their own steps, because each has its own pixel scale. Power
// steps use round values and twice the text height as spacing; otherwise candidates are snapped to
// the price grid.
void CBenchMarkWnd::CalcLevelsAroundRef(CStockKey* pKey, CRect rcChart, CRect rcPlaced, int nHigh, int nLow, int h,
    BOOL bPowerStep)
{
    int nRef = GetReferencePrice(pKey);
    const int hh = bPowerStep ? 2 * h : h;
    int nUnit = 1;
    if (bPowerStep) {
        nUnit = PowerStep(std::min(nRef, m_nHigh), NULL);
        // Rounds the reference to the nearest unit so that every step from it is round too: with
        // unit 10, 17234 becomes 17230 and 17236 becomes 17240.
        if (nUnit > 1)
            nRef = (nRef + nUnit / 2) / nUnit * nUnit;
    }
    CRect rcUp;
    CRect rcDown;
    int nRefY = 0;
    if (!SplitAtReference(pKey, nRef, rcPlaced, &rcUp, &rcDown, &nRefY))
        return;
    CRect rcChartUp = rcChart;
    rcChartUp.bottom = nRefY + 1;
    CRect rcChartDown = rcChart;
    rcChartDown.top = nRefY;
    auto y = [&](int v) { return ValueToY(v, rcChartUp, rcChartDown, nRef, nHigh, nLow, FALSE); };
    int nUpStep = 0;
    int nUpCount = 0;
    int nDownStep = 0;
    int nDownCount = 0;
    const int nUpUnit = bPowerStep ? nUnit : StepAt(pKey, m_nHigh);
    if (!StepRule(3, nRef, m_nHigh, (m_nHigh - nRef) / nUpUnit, nUpUnit, FitCount(rcUp.Height(), hh), FALSE, &nUpStep,
            &nUpCount))
        return;
    const int nDownUnit = bPowerStep ? nUnit : StepAt(pKey, nRef);
    const BOOL bDown = StepRule(3, m_nLow, nRef, (nRef - m_nLow) / nDownUnit, nDownUnit,
        FitCount(rcDown.Height(), hh), FALSE, &nDownStep, &nDownCount);
    if (bPowerStep && !bDown)
        return;
    if (!bDown)
        nDownCount = 0;
    int nAt = 0;
    // Levels beyond the size of the array are dropped.
    auto keep = [&](int v) {
        if (nAt < BENCHMARK_LEVELS)
            m_nLevel[nAt++] = v;
    };
    if (!bPowerStep) {
        if (rcChart.Height() < h / 2)
            return;
        keep(nRef);
        int nLastY = y(nRef);
        for (int j = 1; j <= nUpCount; ++j) {
            const int v = pKey->CheckUpperPrice(nRef + j * nUpStep);
            // The high is stored separately below, so a level must clear both the last stored one
            // and the high.
            if (v < m_nHigh && h + 1 < nLastY - y(v) && h + 1 < y(v) - y(m_nHigh)) {
                keep(v);
                nLastY = y(v);
            }
        }
        if (h + 1 < nLastY - y(m_nHigh))
            keep(m_nHigh);
        // Starts again at the reference row for the walk down, where pixel rows grow and the
        // subtractions turn round.
        nLastY = nRefY - 1;
        for (int j = 1; j <= nDownCount; ++j) {
            const int v = pKey->CheckLowerPrice(nRef - j * nDownStep);
            if (v > m_nLow && h + 1 < y(v) - nLastY && h + 1 < y(m_nLow) - y(v)) {
                keep(v);
                nLastY = y(v);
            }
        }
        if (h + 1 < y(m_nLow) - nLastY)
            keep(m_nLow);
        return;
    }
    // Set so that the reference level normally passes the spacing test, but fails it when the
    // lower part is too short to give its label room.
    int nLastY = std::min(rcUp.bottom + 2 + hh, rcDown.bottom + hh / 2);
    for (int j = 0; j <= nUpCount; ++j) {
        const int v = nRef + j * nUpStep;
        if (v <= m_nHigh && hh + 1 < nLastY - y(v)) {
            keep(v);
            nLastY = y(v);
        }
    }
    if (hh + 1 < nLastY - y(m_nHigh))
        keep(m_nHigh);
    nLastY = nRefY - 1;
    for (int j = 1; j <= nDownCount + 1; ++j) {
        const int v = nRef - j * nDownStep;
        if (v >= m_nLow && hh + 1 < y(v) - nLastY) {
            keep(v);
            nLastY = y(v);
        }
    }
    if (hh + 1 < y(m_nLow) - nLastY)
        keep(m_nLow);
}

// Zero marks an unused slot, so the array is cleared before any exit and old levels never outlive
// a failed call. TRUE does not promise that any level was stored.
BOOL CBenchMarkWnd::CalcLevels(CDC* pDC)
{
    std::fill(std::begin(m_nLevel), std::end(m_nLevel), 0);
    if ((m_nHigh == 0 && m_nLow == 0) || m_pKey == NULL)
        return FALSE;
    CFont* pFont = GetAxisFont();
    if (pFont == NULL)
        return FALSE;
    const int h = ScaleColumnWidth(TextSize(pDC, pFont, "0").cy);
    CMapping map;
    if (!GetMapping(m_pKey, &map))
        return FALSE;
    if (m_nHigh == m_nLow) {
        if (map.nScale == 4 && map.nHigh != map.nLow)
            m_nLevel[0] = m_nHigh;
        return TRUE;
    }
    const CRect rcChart = GetScaleChartRect();
    const CRect rcPlaced = map.nScale == 4 ? GetPlacedRect(rcChart, map.nHigh, map.nLow) : rcChart;
    const int nFamily = GetLabelFamily(m_pKey);
    // Decimal symbols get no levels without a reference inside the range, while the forex family
    // gets them in just that case.
    if (map.nState == 3) {
        if (nFamily != kFamilyDecimal)
            CalcLevelsFullRange(rcChart, rcPlaced, map.nHigh, map.nLow, h, nFamily == kFamilyForex);
    } else if (nFamily != kFamilyForex) {
        CalcLevelsAroundRef(m_pKey, rcChart, rcPlaced, map.nHigh, map.nLow, h, nFamily == kFamilyDecimal);
    }
    return TRUE;
}

CString CBenchMarkWnd::FormatLevel(CStockKey* pKey, int nValue)
{
    CString strText;
    if (GetLabelFamily(pKey) != kFamilyDecimal) {
        pKey->GetPriceString(nValue, strText, 0);
        return strText;
    }
    const int nDec = pKey->GetDecimalPt();
    int nDigits = 0;
    // The decimals that PowerStep rounds away are not printed. With two decimals and a price of
    // 17234 the exponent is 1, so 17230 is shown as 172.3. Using one price for the precision gives
    // all labels of a range the same number of decimals.
    PowerStep(std::min(GetReferencePrice(pKey), m_nHigh), &nDigits);
    double dDiv = 1;
    for (int i = 0; i < nDec; ++i)
        dDiv *= 10;
    CString strFormat = "%.f";
    if (nDigits < nDec)
        strFormat.Format("%%.%df", nDec - nDigits);
    strText.Format(strFormat, nValue / dDiv);
    return strText;
}

// Takes the widest level text, so it must follow CalcLevels. Label mode 2 measures percent changes
// against the reference; sample text stands in when there is no symbol, reference or range to
// measure.
BOOL CBenchMarkWnd::CalcLabelWidth(CDC* pDC)
{
    m_nLabelWidth = 0;
    CFont* pFont = GetAxisFont();
    CTickModeData* pData = GetModeData();
    if (pFont == NULL || pData == NULL)
        return FALSE;
    auto width = [&](const CString& str) { return static_cast<int>(TextSize(pDC, pFont, str).cx); };
    if (m_pKey == NULL) {
        m_nLabelWidth = width("00.00") + width("0");
        return TRUE;
    }
    const int nRef = GetReferencePrice(m_pKey);
    const BOOL bRef = nRef > 0 && IsValue(nRef);
    const BOOL bRange = m_nHigh != 0 && m_nLow != 0;
    if (pData->GetYLabel() == 2) {
        if (!bRef) {
            m_nLabelWidth = width("00.00") + width("0");
        } else if (bRange) {
            for (int v : m_nLevel) {
                if (v == 0 || !IsValue(v))
                    continue;
                CString strText;
                m_pKey->GetPriceChangeRatioString(v, nRef, strText, 0);
                m_nLabelWidth = std::max(m_nLabelWidth, width(strText));
            }
        } else {
            m_nLabelWidth = width("00.00");
        }
        return TRUE;
    }
    if (bRange) {
        for (int v : m_nLevel)
            m_nLabelWidth = std::max(m_nLabelWidth, width(FormatLevel(m_pKey, v)));
        return TRUE;
    }
    // Decimal labels take their precision from the reference, so without one there is nothing to
    // measure.
    if (!bRef && GetLabelFamily(m_pKey) == kFamilyDecimal)
        return FALSE;
    m_nLabelWidth = width(FormatLevel(m_pKey, nRef));
    return TRUE;
}

// Sets the label column on the left, the chart beside it and the time strip below. TRUE can still
// come with empty label, copy and strip rectangles, when the chart is too small for them.
BOOL CBenchMarkWnd::CalcLayout(CDC* pDC, CRect rcArea, CRect* pChart, CRect* pChartCopy, CRect* pLabels,
    CRect* pTimeStrip)
{
    if (rcArea.IsRectEmpty())
        return FALSE;
    CFont* pFont = GetAxisFont();
    if (pFont == NULL)
        return FALSE;
    rcArea.InflateRect(1, 1);
    rcArea.left += TextSize(pDC, pFont, "0.").cx;
    if (rcArea.left > rcArea.right)
        return FALSE;
    const CSize sz = TextSize(pDC, pFont, "00:00");
    const int w = sz.cx;
    const int h = sz.cy;
    CRect rcStrip = rcArea;
    rcStrip.top = rcStrip.bottom - h;
    CRect rcChart = rcArea;
    // Leaves half a text line above and below the chart, because labels are centred on their level
    // and stick out at the top and bottom.
    rcChart.bottom = rcStrip.top - (h / 2 + 3);
    rcChart.top = rcArea.top + h / 2 + 3;
    if (rcChart.top > rcChart.bottom)
        return FALSE;
    CRect rcLabels;
    CRect rcCopy;
    if (rcChart.Width() < 3 * h || rcChart.Height() < h) {
        rcStrip.SetRectEmpty();
    } else {
        const int b = m_nLabelWidth < 3 ? 2 : m_nLabelWidth;
        rcLabels = rcChart;
        rcLabels.right = rcLabels.left + b;
        rcLabels.top -= h / 2;
        rcLabels.bottom += h / 2;
        rcChart.left = rcLabels.right + 3;
        rcChart.right -= 3;
        rcCopy = rcChart;
        // Starts half a time label further left, so that a label centred on the chart's left edge
        // fits.
        rcStrip.left = rcChart.left - w / 2;
        rcStrip.right = rcChart.right;
    }
    if (pChart != NULL)
        *pChart = rcChart;
    if (pChartCopy != NULL)
        *pChartCopy = rcCopy;
    if (pLabels != NULL)
        *pLabels = rcLabels;
    if (pTimeStrip != NULL)
        *pTimeStrip = rcStrip;
    return TRUE;
}

// Returns the area touched by the newest tick, from the column before it to its own, with a small
// margin clipped to the chart.
BOOL CBenchMarkWnd::GetNewTickRect(CRect* pRect)
{
    if (m_pKey == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcChart;
    CRect rcStrip;
    if (!CalcLayout(NULL, GetChartArea(NULL, rcClient, FALSE), &rcChart, NULL, NULL, &rcStrip))
        return FALSE;
    const int n = m_pKey->GetTickCurrentIndex(1);
    if (n <= 0)
        return FALSE;
    int x0 = rcChart.left;
    int x1 = 0;
    if (!m_bTickAxis) {
        x1 = TimeToX(rcChart, m_pKey->GetTickField(1, n - 1, 47));
        // Several ticks may share a pixel column, so this goes back to the nearest one drawn
        // elsewhere, where the last line segment begins.
        for (int i = n - 2; i >= 0; --i) {
            const int t = m_pKey->GetTickField(1, i, 47);
            if (t > 0 && IsValue(t) && TimeToX(rcChart, t) != x1) {
                x0 = TimeToX(rcChart, t);
                break;
            }
        }
    } else {
        const int nLast = static_cast<int>(m_arTickTime.GetSize()) - 1;
        int k = 0;
        if (nLast >= 0) {
            const UINT nTime = m_arTickTime[nLast];
            // Counts back over ticks with the same time as the newest, passing over invalid times.
            // For times 10, 11, 11 k is 1 and the area starts at the second tick.
            for (int i = nLast - 1; i >= 0; --i) {
                const int t = static_cast<int>(m_arTickTime[i]);
                if (t > 0 && IsValue(t) && m_arTickTime[i] != nTime)
                    break;
                ++k;
            }
        }
        x1 = TickToX(rcChart, n - 1);
        x0 = TickToX(rcChart, std::max(m_nFirstTick, n - 1 - k));
    }
    pRect->SetRect(std::max(rcChart.left, x0 - 2), rcChart.top, std::min(x1 + 2, rcChart.right), rcChart.bottom);
    // A time label is centred on its tick and reaches half its width to either side, so the strip
    // below is included as well.
    if (m_bTickAxis && !rcStrip.IsRectEmpty()) {
        CFont* pFont = GetAxisFont();
        CRect rcLabel = rcStrip;
        if (pFont != NULL) {
            const int w = TextSize(NULL, pFont, "00:00").cx;
            rcLabel.left = std::max(rcStrip.left, x0 - w / 2);
            rcLabel.right = std::min(rcStrip.right, x1 + w / 2);
        }
        pRect->UnionRect(pRect, &rcLabel);
    }
    return TRUE;
}
