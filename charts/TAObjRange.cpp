// The value ranges of the main chart and the sub-charts, the price-axis
// labels, and the highest and lowest bar of the window.
#include "charts/TAObj.h"

#include "base/FontRef.h"
#include "charts/indicators/TAIndicator.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"
#include "base/ScaleValueFormat.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// High and low still at NO_HIGH and NO_LOW after a scan mean that no priced bar was met; bFound
// tests for exactly these two values.
constexpr double NO_HIGH = -100000000.0;
constexpr double NO_LOW = 100000000.0;
constexpr double RESET_LOW = 1000000000.0;
constexpr int SYMBOL_TYPE_INDEX_FUTURE = 17;
// Stays below 2147483647, the largest int, because the label loop casts its values to int.
constexpr double PRICE_LIMIT = 1000000000.0;

// Gives 0 without mode data or a font. The label room then comes out as zero, and CalcPriceLabels
// makes no labels.
int SmallDigitHeight(CModeData* pModeData)
{
    CFontRef* pFont = pModeData != NULL ? CFontRef::FromFont(pModeData->GetSmallerFont(1)) : NULL;
    return pFont != NULL ? pFont->GetHeight() : 0;
}

// A bar with a zero high or low is a gap; letting it into the scan would pull the low down to 0.
BOOL HasPrices(const MUHistData& bar)
{
    return bar.lHigh > 0 && bar.lLow > 0;
}

void ToLog(BOOL bLog, double* p)
{
    if (bLog)
        *p = std::log(*p);
}

void FromLog(BOOL bLog, double* p)
{
    if (bLog)
        *p = std::exp(*p);
}

} // namespace

std::shared_ptr<CTADataSeries> CTAObj::FindIndicatorDataSet(CTAIndicator* pIndicator) const
{
    if (pIndicator == NULL)
        return {};
    return FindDataSet(DataTypeOf(static_cast<int>(pIndicator->GetID())), pIndicator->GetDataName(), NULL);
}

int CTAObj::GetLabelDecimals(int nChart) const
{
    return nChart >= 0 && nChart < CHART_COUNT ? m_arLabelDecimals[nChart] : 0;
}

// Works in a fixed order: scan the bars, add label room, let indicators widen the range, merge
// with the saved range, then make the price labels. The scan extends the values passed in through
// pHigh and pLow, so what they hold on entry counts.
void CTAObj::CalcMainChartHighLow(CStockKey* pKey, CModeData* pModeData, CRect rcChart, double* pHigh, double* pLow,
    BOOL bReset, BOOL bLabelRoom, BOOL bLog)
{
    const double f = SmallDigitHeight(pModeData);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pKey == NULL || !pKey->IsQuoteValid() || rcChart.IsRectEmpty())
        return;
    // With these extremes stored, the comparison with the new range further down succeeds for any
    // ordinary range, so the old scale is dropped.
    if (bReset) {
        m_arValueHigh[0] = NO_HIGH;
        m_arValueLow[0] = RESET_LOW;
    }
    const int nRecords = pMain->GetLength();
    const MUHistData* pBars = pMain->GetBars();
    if (nRecords <= 0 || pBars == NULL)
        return;
    m_dVolumeHigh = -1.0;
    // GetCount() serves as the index of the first bar in the window, and GetLength() as the end of
    // the records.
    const int nFirst = pMain->GetCount();
    for (int i = nFirst; i < nRecords; ++i) {
        if (!HasPrices(pBars[i]))
            continue;
        *pHigh = std::max(*pHigh, static_cast<double>(pBars[i].lHigh));
        *pLow = std::max(0.0, std::min(*pLow, static_cast<double>(pBars[i].lLow)));
        m_dVolumeHigh = std::max(m_dVolumeHigh, pBars[i].dVolume);
    }
    const double H = rcChart.Height();
    const BOOL bFound = *pHigh != NO_HIGH && *pLow != NO_LOW;
    if (bLabelRoom && bFound) {
        // On a log scale the room is added to the logarithms, so that it takes the same number of
        // pixels at the top and the bottom.
        ToLog(bLog, pHigh);
        ToLog(bLog, pLow);
        // The range grows until the bars fill H - 2f pixels. With H = 200, f = 10 and a range of
        // 90, g is 0.111 and d is 5: 90 of 100 units then take 180 pixels, leaving 10 at either
        // end.
        const double g = H - 2 * f > 0 ? H / (H - 2 * f) - 1 : 0.0;
        const double d = (*pHigh - *pLow) * g / 2;
        *pHigh += d;
        *pLow -= d;
        FromLog(bLog, pHigh);
        FromLog(bLog, pLow);
    }
    // Indicators work on copies, so the range of the bars stays known and can limit how far they
    // stretch the chart.
    double h0 = *pHigh;
    double l0 = *pLow;
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        if (pIndicator)
            pIndicator->CalcRange(nFirst, nRecords - 1, &h0, &l0);
    }
    // Indicators may raise the top by at most 10% of the range and lower the bottom by at most 8%
    // of the range so raised. Bars from 100 to 200 with indicators from 50 to 250 give a high of
    // 210 and a low of 91.2.
    if (!m_arMainIndicator.empty() && bFound) {
        ToLog(bLog, pHigh);
        ToLog(bLog, pLow);
        ToLog(bLog, &h0);
        ToLog(bLog, &l0);
        *pHigh = std::min(h0, 1.1 * *pHigh - 0.1 * *pLow);
        *pLow = std::max(l0, 1.08 * *pLow - 0.08 * *pHigh);
        // Here the room is 1.5 digit heights, two thirds of it above. With H = 215, f = 10 and a
        // range of 100, g is 0.075: 5 units go on top and 2.5 below, which are 10 and 5 pixels.
        const double g = H - 1.5 * f > 0 ? H / (H - 1.5 * f) - 1 : 0.0;
        const double r = *pHigh - *pLow;
        *pHigh += r * g / 1.5;
        *pLow -= r * g * 0.5 / 1.5;
        FromLog(bLog, pHigh);
        FromLog(bLog, pLow);
    }
    if (!bFound)
        return;
    // A new range is taken when it reaches at least one stored edge; one lying wholly inside
    // leaves the scale alone. With 90 to 210 stored, 100 to 200 changes nothing, while 95 to 215
    // replaces both edges.
    if (m_arValueHigh[0] <= *pHigh || m_arValueLow[0] >= *pLow) {
        m_arSavedHigh[0] = *pHigh;
        m_arSavedLow[0] = *pLow;
    }
    // The saved pair is the range before CalcPriceLabels adds its margin, the value pair the one
    // after it. Starting again from the saved pair keeps that margin from piling up with each
    // call.
    m_arValueHigh[0] = m_arSavedHigh[0];
    m_arValueLow[0] = m_arSavedLow[0];
    double h = m_arValueHigh[0];
    double l = m_arValueLow[0];
    PriceLabelMemo& memo = m_priceLabelMemo;
    const int nDecimals = pKey->GetDecimalPt();
    const int nSymbolType = pKey->GetSymbolType();
    // When nothing the labels depend on has changed, the labels already in m_arPriceLabelPos stay
    // and just the widened range is fetched. bLabelRoom is not compared because CalcPriceLabels
    // ignores it.
    if (!bReset && memo.bKept && memo.pKey == pKey && memo.pModeData == pModeData && memo.rcChart == rcChart
        && memo.dHigh == h && memo.dLow == l && memo.bLog == bLog && memo.nDecimals == nDecimals
        && memo.nSymbolType == nSymbolType) {
        h = memo.dOutHigh;
        l = memo.dOutLow;
    } else {
        memo.pKey = pKey;
        memo.pModeData = pModeData;
        memo.rcChart = rcChart;
        memo.dHigh = h;
        memo.dLow = l;
        memo.bLog = bLog;
        memo.nDecimals = nDecimals;
        memo.nSymbolType = nSymbolType;
        CalcPriceLabels(pKey, pModeData, rcChart, &h, &l, bLabelRoom, bLog);
        memo.dOutHigh = h;
        memo.dOutLow = l;
        memo.bKept = TRUE;
    }
    // The margin can bring the low to exactly 0: a range of 3 to 9 gets a margin of 3. Such a
    // range gives way to the saved one.
    if (h <= 0 || l <= 0) {
        h = m_arSavedHigh[0];
        l = m_arSavedLow[0];
    }
    m_arValueHigh[0] = *pHigh = h;
    m_arValueLow[0] = *pLow = l;
}

// Widens the range by a margin, then fills m_arPriceLabelPos from the top down. Prices are
// integers scaled by ten to the power dp. The list is cleared early, so a return after that point
// leaves no labels.
void CTAObj::CalcPriceLabels(CStockKey* pKey, CModeData* pModeData, CRect rcChart, double* pHigh, double* pLow,
    BOOL, BOOL bLog)
{
    if (pKey == NULL || !pKey->IsQuoteValid())
        return;
    m_arPriceLabelPos.clear();
    const int dp = pKey->GetDecimalPt();
    const int nType = pKey->GetSymbolType();
    const double dScale = std::pow(10.0, dp);
    double t = nType == SYMBOL_TYPE_INDEX_FUTURE ? pKey->FindSpread(1)
                                                 : pKey->FindSpread(static_cast<int>(*pHigh));
    if (t <= 0)
        return;
    const int f = SmallDigitHeight(pModeData);
    if (f <= 0 || rcChart.Height() / f == 0)
        return;
    CRect rc = rcChart;
    rc.bottom -= 1;
    if (*pHigh == 0.0 || *pLow == 0.0)
        return;
    // Labels walk whole prices: a range beyond them has none.
    if (!(std::fabs(*pHigh) < PRICE_LIMIT && std::fabs(*pLow) < PRICE_LIMIT))
        return;
    // This type is rounded outward to tens: a high of 12345 becomes 12350 and a low of 12345
    // becomes 12340.
    if (nType == SYMBOL_TYPE_INDEX_FUTURE) {
        const long long nHigh = static_cast<long long>(*pHigh);
        const long long nLow = static_cast<long long>(*pLow);
        if (nHigh % 10 != 0)
            *pHigh = static_cast<double>((nHigh / 10 + 1) * 10);
        if (nLow % 10 != 0)
            *pLow = static_cast<double>(nLow / 10 * 10);
    }
    // The margin m is a larger share for small ranges: 8 gives 4, 30 gives 3 and 200 gives 6. A
    // flat range gets one spread, so that it has some height.
    const double r = *pHigh - *pLow;
    double m;
    if (r <= 0)
        m = pKey->FindSpread(1);
    else if (r < 10)
        m = r * 50 / 100;
    else if (r < 40)
        m = r * 10 / 100;
    else
        m = r * 3 / 100;
    *pHigh += m;
    // The bottom gets its margin as long as the low does not turn negative; the top gets it
    // regardless.
    if (*pLow - m >= 0)
        *pLow -= m;
    // High prices with fine ticks step in larger units. With dp = 2, a low of 150000 and t = 10,
    // there are 15000 ticks and 1500 whole units, so t becomes 1000.
    if (nType != SYMBOL_TYPE_INDEX_FUTURE && nType != 6 && *pLow / t >= 10000 && *pLow / dScale > 1000)
        t *= dScale;
    if (*pHigh - *pLow <= 0)
        return;
    const double dPixelsPerTick = rc.Height() * t / (*pHigh - *pLow);
    // Written as a negation so that NaN is turned away too; the test of dStep below works the same
    // way.
    if (!(dPixelsPerTick > 0))
        return;
    // Takes the fewest whole ticks that give a label its digit height plus 4 pixels. At 200 pixels
    // for a range of 1000 and t = 5, a tick is 1 pixel; with f = 12 that makes 16 ticks, a step of
    // 80.
    const double dStep = t * std::ceil((f + 4) / dPixelsPerTick);
    if (!(dStep < PRICE_LIMIT))
        return;
    long long nStep = static_cast<long long>(dStep);
    if (nType == SYMBOL_TYPE_INDEX_FUTURE && nStep % 10 != 0)
        nStep = (nStep / 10 + 1) * 10;
    // A step below 1 is cut to 0 by the cast, and would divide by zero below.
    if (nStep <= 0)
        return;
    CString strTick;
    // The tick in display units sets the decimals: t = 5 with dp = 2 prints as 0.050000 and is
    // trimmed to 0.05, so F is 2 and the stored count 3.
    strTick.Format("%f", t / dScale);
    TrimTrailingZeros(&strTick);
    const int F = CountDecimals(strTick);
    m_arLabelDecimals[0] = F + 1;
    long long v = static_cast<long long>(*pHigh) / nStep * nStep;
    // Integer division rounds toward zero, which puts a negative high's multiple above it; this
    // brings v back into range.
    while (v > *pHigh)
        v -= nStep;
    try {
        while (v > *pLow) {
            CString str;
            FormatValueCut(pKey, str, static_cast<int>(v), F);
            m_arPriceLabelPos.emplace_back(ValueToY(static_cast<double>(v), rc, *pHigh, *pLow, bLog), str);
            v -= nStep;
        }
        // When no multiple of the step lies inside the range, one label in the middle stands in.
        if (m_arPriceLabelPos.empty()) {
            v = static_cast<long long>((*pHigh + *pLow) / 2);
            CString str;
            FormatValueCut(pKey, str, static_cast<int>(v), F);
            m_arPriceLabelPos.emplace_back(ValueToY(static_cast<double>(v), rc, *pHigh, *pLow, bLog), str);
        }
    } catch (const std::bad_alloc&) {
        // The labels made so far stay; the range is still the one computed.
    }
    m_arValueHigh[0] = *pHigh;
    m_arValueLow[0] = *pLow;
}

void CTAObj::CalcSubChartHighLow(CDC*, CStockKey* pKey, CModeData* pModeData, int nIndex, CRect rcChart,
    int nDecimals, double* pHigh, double* pLow, int* pLabelCount)
{
    // Chart 0 is the main chart, so sub-chart n belongs to entry n - 1 of m_arSubIndicator.
    if (nIndex < 1 || nIndex > static_cast<int>(m_arSubIndicator.size()) || nIndex >= CHART_COUNT)
        return;
    CTAIndicator* pIndicator = m_arSubIndicator[static_cast<size_t>(nIndex - 1)].get();
    if (pIndicator == NULL)
        return;
    const std::shared_ptr<CTADataSeries> pSet = FindIndicatorDataSet(pIndicator);
    // This default range stays in place when the indicator has no data; pHigh and pLow are then
    // left as passed in.
    m_arValueHigh[nIndex] = 1.0;
    m_arValueLow[nIndex] = -1.0;
    if (!pSet || pSet->GetLength() <= 0)
        return;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // The main chart's window is preferred, so that a sub-chart covers the same bars. From first
    // bar 30 with 100 slots, nLast is 129.
    const int nFirst = pMain ? pMain->GetCount() : pSet->GetCount();
    const int nLast = nFirst + (pMain ? pMain->GetStart() : pSet->GetStart()) - 1;
    CFontRef* pFont = pModeData != NULL ? CFontRef::FromFont(pModeData->GetSmallerFont(1)) : NULL;
    double dStep = 0.0;
    pIndicator->PrepareScale(pKey, nFirst, nLast, rcChart.left, rcChart.top, rcChart.right, rcChart.bottom, pFont,
        nDecimals, GetFrequency(pKey), pHigh, pLow, &dStep, pLabelCount);
    // For this indicator a range of 2 or less is replaced by the default set above, and the label
    // decimals keep their former value.
    if (pIndicator->GetID() == 1031 && *pHigh - *pLow <= 2) {
        *pHigh = m_arValueHigh[nIndex];
        *pLow = m_arValueLow[nIndex];
        return;
    }
    // Overwrites the volume high that the main chart's scan stored, so whichever pass ran last
    // decides it.
    if (pIndicator->GetID() == 2001)
        m_dVolumeHigh = *pHigh;
    CString strStep;
    strStep.Format("%f", dStep);
    TrimTrailingZeros(&strStep);
    m_arLabelDecimals[nIndex] = CountDecimals(strStep) + 1;
    m_arValueHigh[nIndex] = *pHigh;
    m_arValueLow[nIndex] = *pLow;
}

// Unlike the main chart's pass, this scans from record 0, adds no room and makes no labels. It
// also continues from the stored volume high without restarting it.
void CTAObj::CalcCompareChartHighLow(CStockKey* pKey, CRect rcChart, int nEnd, double* pHigh, double* pLow,
    BOOL bReset)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pKey == NULL || !pKey->IsQuoteValid() || rcChart.IsRectEmpty())
        return;
    if (bReset) {
        m_arValueHigh[0] = NO_HIGH;
        m_arValueLow[0] = NO_LOW;
    }
    const int nRecords = pMain->GetLength();
    const MUHistData* pBars = pMain->GetBars();
    if (nRecords <= 0 || pBars == NULL)
        return;
    for (int i = 0; i < nRecords; ++i) {
        if (!HasPrices(pBars[i]))
            continue;
        *pHigh = std::max(*pHigh, static_cast<double>(pBars[i].lHigh));
        *pLow = std::max(0.0, std::min(*pLow, static_cast<double>(pBars[i].lLow)));
        m_dVolumeHigh = std::max(m_dVolumeHigh, pBars[i].dVolume);
    }
    const int u = pKey->GetField(10);
    const int d = pKey->GetField(11);
    const int nFreq = GetFrequency(pKey);
    // For these frequencies, when the data reaches the latest bar, the range is stretched to
    // fields 10 and 11: a high of 1050 with u = 1100 becomes 1100. Both fields must be positive.
    if (pBars[nRecords - 1].lDate >= m_nHistDate && nEnd >= m_nBarCount && u > 0 && d > 0 &&
        (CFrequencyUtility::IsDWM(nFreq) || CFrequencyUtility::IsAdjustDWM(nFreq) || CFrequencyUtility::IsQHY(nFreq)) &&
        pKey->GetSymbolType() == 1) {
        if (static_cast<long long>(*pHigh) < u)
            *pHigh = u;
        if (static_cast<long long>(*pLow) > d)
            *pLow = d;
    }
    if (*pHigh != NO_HIGH && *pLow != NO_LOW) {
        if (m_arValueHigh[0] <= *pHigh || m_arValueLow[0] >= *pLow) {
            m_arSavedHigh[0] = *pHigh;
            m_arSavedLow[0] = *pLow;
        }
        m_arValueHigh[0] = *pHigh = m_arSavedHigh[0];
        m_arValueLow[0] = *pLow = m_arSavedLow[0];
        return;
    }
    *pHigh = m_arValueHigh[0];
    *pLow = m_arValueLow[0];
    if (*pHigh == NO_HIGH && *pLow == NO_LOW) {
        *pHigh = u;
        *pLow = d;
    }
}

// TRUE means that the chart type is supported, not that a bar was found: with no valid bar both
// indexes are 0. Types 0 and 4 compare closes, 1 and 2 highs and lows; other types leave the
// members alone.
BOOL CTAObj::FindHighLowBars(const MUHistData* pRecords, int nFrom, int nTo, int nRecords, UINT nChartType)
{
    const BOOL bClose = nChartType == 0 || nChartType == 4;
    if (!bClose && nChartType != 1 && nChartType != 2)
        return FALSE;
    int nHighest = 0;
    int nLowest = 0;
    double dHigh = 0.0;
    double dLow = 0.0;
    BOOL bAny = FALSE;
    for (int i = std::max(nFrom, 0); pRecords != NULL && i <= nTo && i < nRecords; ++i) {
        const MUHistData& bar = pRecords[i];
        if (bar.lOpen <= 0 || bar.lHigh <= 0 || bar.lLow <= 0 || bar.lClose <= 0)
            continue;
        const double h = bClose ? bar.lClose : bar.lHigh;
        const double l = bClose ? bar.lClose : bar.lLow;
        // Equal values move the index on, so the latest of several equal extremes wins: highs of
        // 50, 55, 55 give the third bar. The low works the same way.
        if (!bAny || h >= dHigh) {
            dHigh = h;
            nHighest = i;
        }
        if (!bAny || l <= dLow) {
            dLow = l;
            nLowest = i;
        }
        bAny = TRUE;
    }
    m_nHighestBar = nHighest;
    m_nLowestBar = nLowest;
    return TRUE;
}
