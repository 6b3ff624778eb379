/*
 * Works out the price range of a tick chart from the trades, the reference price and the benchmark
 * keys, then derives the labels and the panel split from it. UpdateRange runs CalcRange, which
 * collects the extremes, widens them to a percentage step and stores m_nHigh and m_nLow. The
 * label, split and text methods read those two members, so the range has to be updated before
 * them. CalcLabelWidth measures what CalcLabels left in m_nLabels, so it comes after both. The
 * split at the reference feeds the row mapping of CTickTimeMap.
 */
#include "panes/tick/module/TickPriceScale.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPriceText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const int kTradeList = 1;
// With three steps a side, CalcLabels fills at most 1 + 3 + 1 + 3 + 1 = 9 of the TICK_PRICE_LABELS
// slots. A value of 4 could need 11 and would write past the array.
const int kMaxLabelsASide = 3;
// Both step tables must stay ascending, because the loops take the first percentage that fits.
const double kSymmetricSteps[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
const double kTickSteps[] = {0.5, 2, 3, 4, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500, 1000, 1150, 1300, 1500, 1650,
    1800, 2000, 2300, 2500, 3000};

// Zero and MU_NOVALUE both count as empty. A negative value passes; GetRefPrice is stricter and
// wants more than zero.
BOOL IsPrice(int nValue)
{
    return nValue != 0 && nValue != MU_NOVALUE;
}

int DigitCount(long long nValue)
{
    int n = 1;
    for (nValue = std::llabs(nValue); nValue >= 10; nValue /= 10)
        ++n;
    return n;
}

long long PowerOfTen(int n)
{
    long long v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// Truncates towards zero, so opposite percentages can differ by one unit: 10050 at 5 and -5
// percent gives 10552 and 9547, which is 502 above and 503 below.
int Percent(int nRef, double dPercent)
{
    return static_cast<int>(std::trunc(nRef * (1 + dPercent / 100)));
}

} // namespace

void CTickPriceScale::Attach(CStockKey* pKey, CTickModeData* pSettings)
{
    CTickChartPart::Attach(pKey, pSettings);
    m_layout.Attach(pKey, pSettings);
}

// The result is at least 1, because FitTickRange and FitLabelStep divide by it.
int CTickPriceScale::StepAt(int nPrice) const
{
    const int s = m_pKey != NULL ? m_pKey->FindSpread(nPrice) : 0;
    return s > 0 ? s : 1;
}

int CTickPriceScale::GetSymbolClass() const
{
    if (m_pKey == NULL)
        return 4;
    switch (m_pKey->GetSymbolType()) {
    case 1:
        return IsPrice(m_pKey->GetField(MU_FIELD_LIMITUP)) && IsPrice(m_pKey->GetField(MU_FIELD_LIMITDOWN)) ? 1 : 3;
    case 2:
    case 3:
    case 4: return 2;
    case 12:
    case 15:
    case 16:
    case 26:
    case 27: return 3;
    default: return 4;
    }
}

int CTickPriceScale::GetPriceKind() const
{
    if (m_pKey == NULL)
        return 0;
    switch (m_pKey->GetSymbolType()) {
    case 2:
    case 3:
    case 4:
    case 15: return 1;
    case 17: return 2;
    default: return 0;
    }
}

// Turns the stored Y scale into the one in force. Setting 1 becomes mode 2 for class 1 and mode 3
// for the rest, while setting 3 overrides the class with 4. An index of type 2 thus keeps class 2
// under setting 1, but under setting 3 it loses the symmetric fit and the split panel.
BOOL CTickPriceScale::GetScaleKind(int* pnMode, int* pnClass) const
{
    if (m_pSettings == NULL)
        return FALSE;
    *pnClass = GetSymbolClass();
    *pnMode = m_pSettings->GetYScale();
    if (*pnMode == 1)
        *pnMode = *pnClass == 1 ? 2 : 3;
    else if (*pnMode == 3)
        *pnClass = 4;
    return TRUE;
}

BOOL CTickPriceScale::fnIsDefaultYScaleType(int* pbDefault) const
{
    if (m_pSettings == NULL)
        return FALSE;
    *pbDefault = m_pSettings->GetYScale() == 1;
    return TRUE;
}

// Callers divide by the result, so zero and negative prices are passed over both in the field and
// in the trades.
int CTickPriceScale::GetRefPrice(CStockKey* pKey)
{
    if (pKey == NULL)
        return MU_NOVALUE;
    const int nRef = pKey->GetField(MU_FIELD_REF);
    if (nRef > 0 && nRef != MU_NOVALUE)
        return nRef;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    for (int i = 0; i < n; ++i) {
        const int p = pKey->GetTickField(kTradeList, i, MU_FIELD_LAST);
        if (p > 0 && p != MU_NOVALUE)
            return p;
    }
    return MU_NOVALUE;
}

// Both ends start at the reference, so low <= reference <= high holds even without trades. A null
// key is stopped by GetRefPrice before pKey is used.
BOOL CTickPriceScale::GetTickRange(CStockKey* pKey, int* pHigh, int* pLow)
{
    const int nRef = GetRefPrice(pKey);
    if (nRef == MU_NOVALUE)
        return FALSE;
    *pHigh = nRef;
    *pLow = nRef;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    for (int i = 0; i < n; ++i) {
        const int p = pKey->GetTickField(kTradeList, i, MU_FIELD_LAST);
        if (!IsPrice(p))
            continue;
        *pHigh = std::max(*pHigh, p);
        *pLow = std::min(*pLow, p);
    }
    return TRUE;
}

BOOL CTickPriceScale::UpdateRange(BOOL* pbChanged, CPtrArray* pBenchmarkKeys)
{
    *pbChanged = FALSE;
    int nMode = 0;
    int nClass = 0;
    if (m_pKey == NULL || !GetScaleKind(&nMode, &nClass))
        return FALSE;
    // CalcRange stores nothing until a fit has succeeded, so after a failure the previous range
    // stands and *pbChanged stays FALSE.
    const int nHigh = m_nHigh;
    const int nLow = m_nLow;
    const BOOL bResult = CalcRange(nClass, pBenchmarkKeys);
    *pbChanged = m_nHigh != nHigh || m_nLow != nLow;
    return bResult;
}

BOOL CTickPriceScale::Update(BOOL* pbChanged, CPtrArray* pBenchmarkKeys, CWnd*)
{
    return UpdateRange(pbChanged, pBenchmarkKeys);
}

BOOL CTickPriceScale::CalcRange(int nClass, CPtrArray* pKeys)
{
    const int nRef = GetRefPrice(m_pKey);
    int nHigh = 0;
    int nLow = 0;
    if (nRef == MU_NOVALUE || !GetTickRange(m_pKey, &nHigh, &nLow) || (nHigh <= 0 && nLow <= 0))
        return FALSE;
    const int nDate = m_pKey->GetField(MU_FIELD_DATE);
    for (INT_PTR i = 0; pKeys != NULL && i < pKeys->GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(pKeys->GetAt(i));
        int kHigh = 0;
        int kLow = 0;
        // A benchmark of another date or without a reference must not stretch the range. Passing
        // GetTickRange also means that the divisor below is a positive reference.
        if (pBench == NULL || pBench->GetField(MU_FIELD_DATE) != nDate || !GetTickRange(pBench, &kHigh, &kLow))
            continue;
        // Each line is drawn against its own reference: its range is the own one's, rescaled.
        const double dScale = static_cast<double>(nRef) / GetRefPrice(pBench);
        // With a reference of 10000 against the benchmark's 2500 the factor is 4, so its high of
        // 2600 counts as 10400.
        nHigh = std::max(nHigh, static_cast<int>(std::trunc(std::max(kHigh, 0) * dScale)));
        nLow = std::min(nLow, static_cast<int>(std::trunc(std::max(kLow, 0) * dScale)));
    }
    if (!(nClass == 2 ? FitSymmetricRange(nRef, &nHigh, &nLow) : FitTickRange(nRef, &nHigh, &nLow)))
        return FALSE;
    m_nHigh = nHigh;
    m_nLow = nLow;
    // Rounding moves the ends outwards, so it has to come before the limits, which would otherwise
    // be overstepped again.
    if (GetPriceKind() == 1)
        RoundToFourDigits();
    int bDefault = FALSE;
    // The limits bind under the default setting alone; another scale may reach beyond them.
    // Without a lower limit FindSpread(0) is the floor, since a low mirrored about the reference
    // can fall below zero.
    if (fnIsDefaultYScaleType(&bDefault) && bDefault) {
        const int nUp = m_pKey->GetField(MU_FIELD_LIMITUP);
        const int nDown = m_pKey->GetField(MU_FIELD_LIMITDOWN);
        if (nUp > 0 && nUp != MU_NOVALUE)
            m_nHigh = std::min(m_nHigh, nUp);
        if (nDown > 0 && nDown != MU_NOVALUE)
            m_nLow = std::max(m_nLow, nDown);
        else
            m_nLow = std::max(m_nLow, m_pKey->FindSpread(0));
    }
    return TRUE;
}

// The low sets the unit for both ends. A low of 123456 has six digits, so the unit is 100 and it
// drops to 123400, while a high of 134567 goes up to 134600.
void CTickPriceScale::RoundToFourDigits()
{
    const int nDigits = DigitCount(m_nLow);
    if (nDigits <= 4)
        return;
    const long long unit = PowerOfTen(nDigits - 4);
    m_nHigh = static_cast<int>((m_nHigh + unit - 1) / unit * unit);
    m_nLow = static_cast<int>(m_nLow / unit * unit);
}

// Adds one spread to the larger distance from the reference and takes the first percentage whose
// upper end lies strictly above that. Reference 10000, high 10150, low 9900 and spread 1 give a
// top of 10151, so 2 percent fits and the range is 10200 to 9800. If 500 percent is not enough,
// the incoming ends stay as they are.
BOOL CTickPriceScale::FitSymmetricRange(int nRef, int* pHigh, int* pLow) const
{
    if (m_pKey == NULL || nRef == MU_NOVALUE)
        return FALSE;
    const int d = *pHigh == 0 && *pLow == 0 ? m_pKey->FindSpread(nRef)
                                            : std::max(std::abs(*pHigh - nRef), std::abs(*pLow - nRef))
            + m_pKey->FindSpread(*pHigh);
    const int nTop = nRef + d;
    for (double p : kSymmetricSteps) {
        if (nTop < Percent(nRef, p)) {
            *pHigh = Percent(nRef, p);
            *pLow = Percent(nRef, -p);
            break;
        }
    }
    return TRUE;
}

// Fits in whole price steps and mirrors the top about the reference. With reference 10000, step
// 50, high 10150 and low 9900 the top is 10200; that is not below the 2 percent mark of 10200, so
// 3 percent applies and nStep is 300. Above 100 percent the mirrored low turns negative.
BOOL CTickPriceScale::FitTickRange(int nRef, int* pHigh, int* pLow) const
{
    if (m_pKey == NULL || nRef == 0 || nRef == MU_NOVALUE)
        return FALSE;
    const int s = StepAt(nRef);
    const int d = std::max(std::abs(*pHigh - nRef), std::abs(*pLow - nRef)) + s;
    const int nTop = nRef + d;
    double dPercent = 0;
    // A top within half a percent skips the search. Reference 10000 with a step of 10 and no
    // movement gives 1.001, hence 0.5 percent and an nStep of 50.
    if (d == 0 || static_cast<double>(nTop) / nRef < 1.005)
        dPercent = kTickSteps[0];
    else {
        for (double p : kTickSteps) {
            if (nTop < Percent(nRef, p)) {
                dPercent = p;
                break;
            }
        }
        // Past the last table entry the unfitted ends are kept, and that still counts as success.
        if (dPercent == 0)
            return TRUE;
    }
    int nStep = static_cast<int>(std::trunc(nRef * dPercent / 100));
    // Rounds up to whole steps: reference 9990 at 3 percent gives 299, which becomes 300 with a
    // step of 10. The minimum of one step covers low prices, where 0.5 percent of 100 truncates to
    // 0.
    nStep = std::max((nStep + s - 1) / s * s, s);
    int nHigh = m_pKey->CheckUpperPrice(nRef + nStep);
    // A top equal to the reference would put the mirrored low there too, and GetScaleRects refuses
    // a range of no extent.
    if (nHigh == nRef)
        nHigh = m_pKey->FindUpperPrice(nRef);
    *pHigh = nHigh;
    *pLow = 2 * nRef - nHigh;
    return TRUE;
}

// For reference 10000 a range of 10300 to 9700 gives mode 1, 10300 to 9900 mode 2, and 10300 to
// 10000 mode 3, as a reference on one end leaves nothing to split.
BOOL CTickPriceScale::GetLabelMode(int* pnLabelMode, int* pnScaleMode) const
{
    int nClass = 0;
    if (m_pSettings == NULL || !GetScaleKind(pnScaleMode, &nClass))
        return FALSE;
    const int nRef = GetRefPrice(m_pKey);
    if (nClass == 0 || nClass == 4 || nRef == MU_NOVALUE)
        *pnLabelMode = 3;
    else if (m_nHigh - nRef == nRef - m_nLow)
        *pnLabelMode = 1;
    else if (m_nLow < nRef && nRef < m_nHigh)
        *pnLabelMode = 2;
    else
        *pnLabelMode = 3;
    return TRUE;
}

BOOL CTickPriceScale::SplitAtRef(int nRef, CRect rcPanel, CRect* pUpper, CRect* pLower, int* pnRefRow) const
{
    // The distance to the low is the divisor below.
    if (nRef == m_nLow)
        return FALSE;
    double r = static_cast<double>(m_nHigh - nRef) / (nRef - m_nLow);
    // For type 9 a ratio of 5 or more is held at 5, so the lower part keeps about a sixth of the
    // height.
    if (m_pKey != NULL && m_pKey->GetSymbolType() == 9 && static_cast<int>(r) >= 5)
        r = 5;
    // With a ratio of 3 and a panel of 101 rows from 0, nMid is 75. The upper rectangle ends
    // before 76 and the lower one starts at 75, so both contain the reference row and the halves
    // join without a gap.
    const int nMid = rcPanel.top + static_cast<int>(std::trunc((rcPanel.Height() - 1) * r / (r + 1)));
    pUpper->SetRect(rcPanel.left, rcPanel.top, rcPanel.right, nMid + 1);
    pLower->SetRect(rcPanel.left, nMid, rcPanel.right, rcPanel.bottom);
    *pnRefRow = nMid;
    return TRUE;
}

BOOL CTickPriceScale::GetScaleRects(
    CRect rcPanel, CRect* pUpper, CRect* pLower, int* pHigh, int* pLow, int* pRef, BOOL* pbSingle) const
{
    int nLabelMode = 0;
    int nScaleMode = 0;
    const int nRef = GetRefPrice(m_pKey);
    // Ends still at 0 to 0, at -1 or equal to each other cannot be mapped, so nothing is written
    // for them.
    if (!GetLabelMode(&nLabelMode, &nScaleMode) || m_nHigh == -1 || m_nLow == -1 || (m_nHigh == 0 && m_nLow == 0)
        || m_nHigh == m_nLow || nRef <= 0)
        return FALSE;
    *pHigh = m_nHigh;
    *pLow = m_nLow;
    *pRef = nRef;
    if (nLabelMode == 3) {
        *pbSingle = TRUE;
        *pUpper = rcPanel;
        pLower->SetRectEmpty();
        return TRUE;
    }
    *pbSingle = FALSE;
    int nRow = 0;
    return SplitAtRef(nRef, rcPanel, pUpper, pLower, &nRow);
}

void CTickPriceScale::GetRange(int anRange[2]) const
{
    anRange[0] = m_nHigh;
    anRange[1] = m_nLow;
}

// The caller's array must hold TICK_PRICE_LABELS values; a slot of 0 is unused.
void CTickPriceScale::GetLabels(int anLabels[TICK_PRICE_LABELS]) const
{
    std::copy(std::begin(m_nLabels), std::end(m_nLabels), anLabels);
}

// Starts with the smallest multiple of the spread that needs no more than nRows labels, then
// coarsens it to three labels or fewer. Span 300, spread 10 and 8 rows start at step 40 with 7
// labels; adding 10 at a time ends at step 80 with 3. A span shorter than one spread gives step 0
// and fails.
BOOL CTickPriceScale::FitLabelStep(int nSpan, int nSpread, int nRows, int* pStep, int* pCount) const
{
    const int n = nSpan / nSpread;
    const int nPerRow = std::max(nRows, 1);
    int nStep = nSpread * ((n + nPerRow - 1) / nPerRow);
    if (nStep <= 0)
        return FALSE;
    int nCount = nSpan / nStep;
    while (nCount > kMaxLabelsASide) {
        // From nine labels up the step is multiplied, which saves many small additions. Both
        // branches enlarge it, so the loop ends.
        if (nCount / kMaxLabelsASide < 3)
            nStep += nSpread;
        else
            nStep *= nCount / kMaxLabelsASide;
        nCount = nSpan / nStep;
    }
    if (nCount <= 0)
        return FALSE;
    *pStep = nStep;
    *pCount = nCount;
    return TRUE;
}

BOOL CTickPriceScale::CalcLabels(CDC* pDC, CWnd* pWnd)
{
    // Cleared first, so that an early return leaves no labels of an older range behind.
    std::fill(std::begin(m_nLabels), std::end(m_nLabels), 0);
    if (m_pKey == NULL || (m_nHigh == 0 && m_nLow == 0))
        return FALSE;
    int nLabelMode = 0;
    int nScaleMode = 0;
    if (!GetLabelMode(&nLabelMode, &nScaleMode))
        return FALSE;
    if (nLabelMode == 3)
        return TRUE;
    CRect rcPrice;
    int h = 0;
    const int nRef = GetRefPrice(m_pKey);
    CRect rcUpper;
    CRect rcLower;
    int nRefRow = 0;
    if (!m_layout.GetPriceRect(pDC, pWnd, &rcPrice) || !GetLabelRowHeight(pDC, &h)
        || !SplitAtRef(nRef, rcPrice, &rcUpper, &rcLower, &nRefRow))
        return FALSE;
    // A label takes its height and one row of gap, and half a label at the reference is taken off
    // beforehand: 76 rows with h = 12 give (76 - 6 - 1) / 13 = 5.
    const int nRowsUp = (rcUpper.Height() - h / 2 - 1) / (h + 1);
    const int nRowsDown = (rcLower.Height() - h / 2 - 1) / (h + 1);
    int nStepUp = 0;
    int nCountUp = 0;
    int nStepDown = 0;
    int nCountDown = 0;
    // Each half takes the spread at its upper end: m_nHigh above the reference, nRef below it.
    if (nRowsUp < 0 || nRowsDown < 0 || !FitLabelStep(m_nHigh - nRef, StepAt(m_nHigh), nRowsUp, &nStepUp, &nCountUp)
        || !FitLabelStep(nRef - m_nLow, StepAt(nRef), nRowsDown, &nStepDown, &nCountDown))
        return FALSE;
    if (rcPrice.Height() < h / 2)
        return TRUE;
    auto yOf = [&](int p) { return CTickTimeMap::PriceToY(p, rcUpper, rcLower, nRef, m_nHigh, m_nLow, FALSE); };
    auto farFrom = [&](int y, int yOther) { return std::abs(y - yOther) > h + 1; };
    int nSlot = 0;
    m_nLabels[nSlot++] = nRef;
    const int yRef = yOf(nRef);
    const int yHigh = yOf(m_nHigh);
    for (int j = 1; j <= nCountUp; ++j) {
        const int p = m_pKey->CheckUpperPrice(nRef + nStepUp * j);
        const int y = yOf(p);
        // CheckUpperPrice may return a price other than the one asked for, so the bound is tested
        // on its result. Steps too close to the reference or the high give way to those two.
        if (p < m_nHigh && farFrom(y, yRef) && farFrom(y, yHigh))
            m_nLabels[nSlot++] = p;
    }
    if (yRef - yHigh > h + 1)
        m_nLabels[nSlot++] = m_nHigh;
    // One row above the reference row, so labels below need one row less of clearance than those
    // above.
    const int yRefBelow = rcLower.top - 1;
    const int yLow = yOf(m_nLow);
    for (int j = 1; j <= nCountDown; ++j) {
        const int p = m_pKey->CheckLowerPrice(nRef - nStepDown * j);
        const int y = yOf(p);
        if (p > m_nLow && farFrom(y, yRefBelow) && farFrom(y, yLow))
            m_nLabels[nSlot++] = p;
    }
    if (yLow - yRefBelow > h + 1)
        m_nLabels[nSlot++] = m_nLow;
    return TRUE;
}

BOOL CTickPriceScale::IsPercentLabel(BOOL* pbPercent) const
{
    if (m_pSettings == NULL)
        return FALSE;
    *pbPercent = m_pSettings->GetYLabel() == 2;
    return TRUE;
}

BOOL CTickPriceScale::IsMultiColorLine() const
{
    return m_pSettings == NULL || m_pSettings->GetLineColor() == 2;
}

// Leaves *pPos on the row found, so the caller has to advance it before asking again. At the end
// it equals nCount. A price is demanded of the trade list alone; other arrays need just a time.
BOOL CTickPriceScale::NextValidTick(int nArray, int nCount, int* pPos) const
{
    for (; m_pKey != NULL && *pPos < nCount; ++*pPos) {
        if (IsPrice(m_pKey->GetTickField(nArray, *pPos, MU_FIELD_TIME))
            && (nArray != kTradeList || IsPrice(m_pKey->GetTickField(nArray, *pPos, MU_FIELD_LAST))))
            return TRUE;
    }
    return FALSE;
}

void CTickPriceScale::FormatScaledPrice(int nPrice, CString* pOut, BOOL bExtraDigit) const
{
    if (m_pKey == NULL)
        return;
    // Digits beyond four are taken off the decimals. A base of 12345 with 2 decimals has one too
    // many, so the format is "%.1f" and 12345 prints about 123.4; with six digits no decimals
    // remain.
    const int b = std::min(GetRefPrice(m_pKey), m_nHigh);
    const int k = std::max(DigitCount(b) - 4, 0);
    const int d = m_pKey->GetDecimalPt();
    CString strFormat;
    if (k < d)
        strFormat.Format("%s%d%s", "%.", d - k + (bExtraDigit ? 1 : 0), "f");
    else
        strFormat = bExtraDigit ? "%.1f" : "%.f";
    pOut->Format(strFormat, nPrice / static_cast<double>(PowerOfTen(d)));
}

void CTickPriceScale::FormatPriceValue(double dPrice, CString* pOut) const
{
    FormatFinePrice(m_pKey, dPrice, *pOut);
}

BOOL CTickPriceScale::CalcLabelWidth(CDC* pDC)
{
    CFontRef* pFont = NULL;
    if (m_pSettings == NULL || !GetFont(&pFont, FALSE))
        return FALSE;
    auto widthOf = [&](const CString& s) { return pFont->DoCalcTextSize(pDC, s).cx; };
    const int nFallback = widthOf("00.00") + widthOf("0");
    const int nRef = GetRefPrice(m_pKey);
    BOOL bPercent = FALSE;
    IsPercentLabel(&bPercent);
    // Without a key, or without a reference to take percentages of, there is no text to measure,
    // so a sample width serves.
    if (m_pKey == NULL || (bPercent && nRef == MU_NOVALUE)) {
        m_nLabelWidth = nFallback;
        return TRUE;
    }
    const BOOL bRange = m_nHigh != 0 && m_nLow != 0;
    int nWidth = 0;
    CString strText;
    if (bPercent) {
        if (!bRange)
            nWidth = widthOf("00.00");
        for (int i = 0; bRange && i < TICK_PRICE_LABELS; ++i) {
            if (!IsPrice(m_nLabels[i]))
                continue;
            m_pKey->GetPriceChangeRatioString(m_nLabels[i], nRef, strText, 0);
            nWidth = std::max(nWidth, widthOf(strText));
        }
        m_nLabelWidth = nWidth;
        return TRUE;
    }
    const BOOL bScaled = IsScaledPriceKind();
    if (bScaled && !bRange && nRef == MU_NOVALUE)
        return FALSE;
    auto textOf = [&](int p) {
        if (bScaled)
            FormatScaledPrice(p, &strText, FALSE);
        else
            m_pKey->GetPriceString(p, strText, 0);
        return strText;
    };
    // Unused slots are measured as price 0, so label mode 3, which sets no labels, still gets a
    // width.
    if (bRange)
        for (int p : m_nLabels)
            nWidth = std::max(nWidth, widthOf(textOf(p)));
    else
        nWidth = widthOf(textOf(nRef));
    m_nLabelWidth = nWidth;
    return TRUE;
}
