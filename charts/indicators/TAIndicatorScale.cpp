// The value scale of a sub-chart indicator: range, padding, a rounded step
// and at most five labels.
#include "charts/indicators/TAIndicator.h"

#include "base/FontRef.h"
#include "charts/indicators/TAMapping.h"
#include "base/ScaleValueFormat.h"

#include <algorithm>
#include <cmath>

namespace {

enum RangeMode { RANGE_0_TO_100 = 0, RANGE_PLUS_MINUS_100 = 1, RANGE_MINUS_100_TO_0 = 2, RANGE_LINES = 3 };

// The two general kinds take the same path through CalcScale and differ only in RoundStep, which
// lifts a step below 1 for the whole kind.
enum ScaleKind {
    SCALE_FIXED = 0,
    SCALE_GENERAL = 1,
    SCALE_GENERAL_WHOLE = 2,
    SCALE_LOG = 3,
    SCALE_SYMMETRIC = 4,
    SCALE_MIRRORED = 5
};

BOOL IsOneOf(UINT nID, std::initializer_list<UINT> ids)
{
    return std::find(ids.begin(), ids.end(), nID) != ids.end();
}

// Fixed label levels of kind 0, by set and row.
constexpr int LEVELS_A[3][5] = {{50}, {0, 50, 100}, {0, 20, 50, 80, 100}};
constexpr int LEVELS_B[3][5] = {{50}, {0, 50, 100}, {0, 25, 50, 75, 100}};
constexpr int LEVELS_C[3][5] = {{-50}, {-100, -50, 0}, {-100, -80, -50, -20, 0}};
// Shorter rows are padded with zeros, so this count says how many entries are real. Reading past
// it would add labels at 0.
constexpr int LEVEL_COUNT[3] = {1, 3, 5};

// The %f text carries six decimals, so a step below 0.0000005 reaches CountDecimals as zeros.
int DecimalsOfStep(double dStep)
{
    CString str;
    str.Format("%f", dStep);
    return CountDecimals(str);
}

} // namespace

// The mode is chosen apart from the scale kind: 1017 and 1019 have a fixed range here but still
// get general labels, as GetScaleKind does not list them as fixed.
int CTAIndicator::GetRangeMode() const
{
    const UINT nID = GetID();
    if (IsOneOf(nID, {15, 1001, 1002, 1003, 1015, 1017}))
        return RANGE_0_TO_100;
    if (nID == 1019)
        return RANGE_PLUS_MINUS_100;
    if (nID == 1012)
        return RANGE_MINUS_100_TO_0;
    return RANGE_LINES;
}

int CTAIndicator::GetScaleKind() const
{
    const UINT nID = GetID();
    if (IsOneOf(nID, {15, 1001, 1002, 1003, 1012, 1015}))
        return SCALE_FIXED;
    if (IsOneOf(nID, {1, 2, 4, 5, 6, 7, 8, 10, 12, 13, 14, 17, 18, 19, 21, 23, 25, 27, 31, 32, 33, 214, 2001, 2007,
                      2008}))
        return SCALE_GENERAL_WHOLE;
    if (nID == 24)
        return SCALE_LOG;
    if (nID == 1004)
        return SCALE_SYMMETRIC;
    if (nID == 22 || nID == 26)
        return SCALE_MIRRORED;
    return SCALE_GENERAL;
}

// The fixed modes overwrite both bounds and ignore the bars. The line mode only widens what it is
// given, so the caller has to pass starting bounds that a real value can replace.
void CTAIndicator::GetRangeByMode(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    switch (GetRangeMode()) {
    case RANGE_0_TO_100:
        GetRange0To100(nFirst, nLast, nLine, pMax, pMin);
        break;
    case RANGE_PLUS_MINUS_100:
        GetRangePlusMinus100(nFirst, nLast, nLine, pMax, pMin);
        break;
    case RANGE_MINUS_100_TO_0:
        GetRangeMinus100To0(nFirst, nLast, nLine, pMax, pMin);
        break;
    default:
        GetLineRange(nFirst, nLast, nLine, pMax, pMin);
        break;
    }
}

void CTAIndicator::GetRange0To100(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    *pMax = 100.0;
    *pMin = 0.0;
}

void CTAIndicator::GetRangePlusMinus100(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    *pMax = 100.0;
    *pMin = -100.0;
}

void CTAIndicator::GetRangeMinus100To0(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    *pMax = 0.0;
    *pMin = -100.0;
}

// Widens the two bounds by the values of one line from nFirst to nLast inclusive. If no value
// qualifies, they stay as the caller set them.
void CTAIndicator::GetLineRange(int nFirst, int nLast, int nLine, double* pMax, double* pMin)
{
    const ValueFloor floor = GetValueFloor(nLine);
    // One past the last bar, cut to what is stored as well as to the bar count, so ColumnsAt is
    // not asked for a bar beyond either.
    const int nEnd = std::min({nLast + 1, m_values.GetSize(), m_nBarCount});
    const auto n = static_cast<UINT>(nLine);
    // Block by block through the line's column: a record per value costs a
    // lookup each, and a tick scans every shown bar of every line.
    for (int i = std::max(nFirst, 0); i < nEnd;) {
        size_t nSlot = 0;
        const CTAValueColumns& columns = m_values.ColumnsAt(i, nSlot);
        // The run ends at the block's end or at the last bar wanted. With capacity 256, slot 250
        // and 20 bars left, it covers 6 slots, and the next round starts in the following block.
        const size_t nStop = nSlot + std::min(columns.m_nCapacity - nSlot, static_cast<size_t>(nEnd - i));
        // Moved on before the NULL test below, because its continue would otherwise return to the
        // same block forever.
        i += static_cast<int>(nStop - nSlot);
        const double* pLine = columns.Line(n);
        if (pLine == NULL)
            continue;
        for (size_t s = nSlot; s < nStop; ++s) {
            // A slot may be unused or hold fewer values than the indicator has lines; its column
            // entry is then not a value of this line.
            if (!columns.m_pUsed[s] || n >= columns.m_pCount[s])
                continue;
            const double v = pLine[s];
            if (!PassesFloor(v, floor))
                continue;
            // Both tests run for each value, since the first one found has to set the top and the
            // bottom. A NaN fails both and changes nothing.
            if (v >= *pMax)
                *pMax = v;
            if (v <= *pMin)
                *pMin = v;
        }
    }
}

// Collects the range of each line, merges them into pMax and pMin, and then lets the plot style
// replace or extend the result. In line mode the incoming bounds are only widened, so they must be
// preset like the per-line ones.
void CTAIndicator::CalcRange(int nFirst, int nLast, double* pMax, double* pMin)
{
    for (int j = 0; j < m_nLineCount; ++j) {
        m_arLineMax[j] = TA_RANGE_UNSET_MAX;
        m_arLineMin[j] = TA_RANGE_UNSET_MIN;
    }
    if (GetRangeMode() == RANGE_LINES) {
        const int nLines = std::min(GetLineCount(), m_nLineCount);
        for (int j = 0; j < nLines; ++j) {
            GetLineRange(nFirst, nLast, j, &m_arLineMax[j], &m_arLineMin[j]);
            if (m_arLineMax[j] >= *pMax)
                *pMax = m_arLineMax[j];
            if (m_arLineMin[j] <= *pMin)
                *pMin = m_arLineMin[j];
        }
    } else {
        GetRangeByMode(nFirst, nLast, 0, pMax, pMin);
    }

    switch (GetPlotStyle()) {
    case 6:
        // For this style the third line alone decides the range.
        if (m_nLineCount > 2) {
            *pMax = m_arLineMax[2];
            *pMin = m_arLineMin[2];
        }
        break;
    case 12:
        // Keeps zero inside the range: 3 to 8 becomes 0 to 8, and -5 to -2 becomes -5 to 0.
        if (!(*pMax > 0.0))
            *pMax = 0.0;
        if (!(*pMin < 0.0))
            *pMin = 0.0;
        break;
    case 13:
    case 14:
        // With three or more lines the first two set the range together and the rest are ignored;
        // with fewer, the first line sets it alone.
        if (GetLineCount() < 3 || m_nLineCount < 2) {
            *pMax = m_arLineMax[0];
            *pMin = m_arLineMin[0];
        } else {
            *pMax = std::max(m_arLineMax[0], m_arLineMax[1]);
            *pMin = std::min(m_arLineMin[0], m_arLineMin[1]);
        }
        break;
    default:
        if (GetID() == 2001)
            *pMin = 0.0;
        break;
    }
    // These are the raw bounds. They stay in the members while CalcScale formats its labels, and
    // PrepareScale then replaces them with the rounded ones.
    m_dMax = *pMax;
    m_dMin = *pMin;
}

// Runs the whole chain: CalcRange for the data bounds, CalcScale for rounding and labels, then the
// members that later value texts read.
void CTAIndicator::PrepareScale(CStockAttr* pAttr, int nFirst, int nLast, int nLeft, int nTop, int nRight,
                                int nBottom, CFontRef* pFont, int nDecimals, int nFrequency, double* pMax,
                                double* pMin, double* pStep, int* pLabelCount)
{
    const int nLabelHeight = pFont != NULL ? pFont->GetHeight() : 0;
    // A negative index means there are no bars to measure. The stand-by range is -1 to 1 with step
    // 0.02, or 0.5 to 2 with step 0.015 on a log scale, where 1 is then the middle. Neither pStep
    // nor pLabelCount is written on this path.
    if (nFirst < 0 || nLast < 0) {
        m_dMax = IsLogScale() ? 2.0 : 1.0;
        m_dMin = IsLogScale() ? 1.0 / m_dMax : -1.0;
        *pMax = m_dMax;
        *pMin = m_dMin;
        m_dScaleStep = (m_dMax - m_dMin) / 100.0;
        return;
    }
    CalcRange(nFirst, nLast, pMax, pMin);
    const int nStyle = GetPlotStyle();
    CalcScale(pAttr, pMax, pMin, pStep, CRect(nLeft, nTop, nRight, nBottom), nLabelHeight, nDecimals, nFrequency,
              nStyle == 13 || nStyle == 14);
    if (pLabelCount != NULL)
        *pLabelCount = static_cast<int>(m_arScaleText.GetSize());
    m_dMax = *pMax;
    m_dMin = *pMin;
    // CalcScale can return without writing the step, for example when no label fits, so the caller
    // should pass pStep initialised.
    m_dScaleStep = *pStep;
}

// Rounds a step up to 1, 2 or 5 times a power of ten by looking at the fraction of its logarithm.
// For 0.03 the logarithm is about -1.52, so e is -2 and f about 0.48, which gives 5 and a step of
// 0.05. For 7, f is about 0.85, which gives 10.
double CTAIndicator::RoundStep(double dStep, BOOL bGeneral) const
{
    // Zero, negative, infinite and NaN steps all give 0, which CalcScale takes as the sign to
    // stop.
    if (!(dStep > 0.0) || !std::isfinite(dStep))
        return 0.0;
    // Single precision, so that a step of exactly 1, 2 or 5 times a power of
    // ten rounds as the labels have always shown it.
    const float lg = std::log(static_cast<float>(dStep)) / std::log(10.0f);
    const float fe = std::floor(lg);
    int e = static_cast<int>(fe);
    const float f = lg - fe;
    double dUnit;
    if (f == 0.0f) {
        dUnit = 1.0;
    } else if (f < static_cast<float>(std::log(2.0) / std::log(10.0))) {
        dUnit = 2.0;
    } else if (f < static_cast<float>(std::log(5.0) / std::log(10.0))) {
        dUnit = 5.0;
    } else {
        dUnit = 1.0;
        ++e;
    }
    // The lift happens once: 0.3 first gives 0.5 and then 1, while 0.03 gives 0.05 and then 0.1.
    if (bGeneral && GetScaleKind() == SCALE_GENERAL_WHOLE && std::trunc(dUnit * std::pow(10.0, e)) == 0.0) {
        dUnit = 1.0;
        ++e;
    }
    return dUnit * std::pow(10.0, e);
}

// Rounds the range and fills m_arScaleText and m_arScaleY in step, so that entry i of one belongs
// to entry i of the other. The linear kinds work in hundredths for part of the way and divide back
// before returning.
void CTAIndicator::CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc,
                             int nLabelHeight, int nDecimals, int nFrequency, BOOL bOddSteps)
{
    rc.bottom -= 1;
    const int h = rc.Height();
    // Without a label height there is no line to fit labels in.
    int n = 0;
    // Here n counts slots including the top and bottom edge, which get no label. A height of 100
    // with labels of 12 gives 8, cut to 5.
    if (nLabelHeight > 0 && nLabelHeight < h)
        n = std::clamp(h / nLabelHeight, 3, 5);
    m_arScaleText.RemoveAll();
    m_arScaleY.RemoveAll();
    // The lists are already cleared, so an empty range or a missing font leaves no old labels
    // behind.
    if (*pMax < *pMin || n == 0)
        return;
    // Kept from before the padding, because centring later measures the free steps around the data
    // itself.
    double dOrigMax = *pMax;
    double dOrigMin = *pMin;
    const int nKind = GetScaleKind();
    const int nMode = GetRangeMode();
    const UINT nID = GetID();

    // Padding is a hundredth of a wide range or a tenth of a narrow one. The bottom moves first
    // and the top uses the widened span: 10 to 60 becomes 9.5 to 60.505. The bottom stays put if
    // it would reach zero or less where negative scales are not allowed.
    if (nKind != SCALE_FIXED && nMode == RANGE_LINES && nID != 1020) {
        const double d = *pMax - *pMin >= 10.0 ? 100.0 : 10.0;
        const double dPad = (*pMax - *pMin) / d;
        const double dBottom = *pMin - dPad;
        if (AllowNegativeScale(pAttr) || (*pMin > 0.0 && dBottom > 0.0))
            *pMin = dBottom;
        *pMax += (*pMax - *pMin) / d;
    }

    if (nKind == SCALE_FIXED) {
        *pStep = 25.0;
        // Counts the labels that fit between the middle one and an edge. With label height 12, a
        // height of 100 gives 3 and the five-level row, 40 gives 1 and the three-level row, 30
        // gives 0 and the middle level alone.
        const int r = (h / 2 - nLabelHeight / 2) / nLabelHeight;
        const int nRow = r < 1 ? 0 : (r == 1 ? 1 : 2);
        const int(*pLevels)[5] = LEVELS_C;
        if (nMode == RANGE_0_TO_100)
            pLevels = IsOneOf(nID, {15, 1015, 1017}) ? LEVELS_B : LEVELS_A;
        for (int i = 0; i < LEVEL_COUNT[nRow]; ++i) {
            const double dLevel = pLevels[nRow][i];
            // Levels on the edge of the range get no label, so 0, 50, 100 on a range of 0 to 100
            // shows only 50.
            if (dLevel == *pMax || dLevel == *pMin)
                continue;
            CString str;
            str.Format("%d", pLevels[nRow][i]);
            m_arScaleText.Add(str);
            m_arScaleY.Add(CTAMapping::ValueToYLinear(dLevel, rc, *pMax, *pMin));
        }
        return;
    }

    if (nKind == SCALE_LOG) {
        // A log scale needs a positive bottom; values at or below 0 have no place on it.
        if (!(*pMin > 0.0))
            *pMin = 1.0 / std::max(std::ceil(*pMax), 2.0);
        // The bounds are made reciprocal, led by the side further from 1. From 0.5 to 5 the top
        // wins and the result is 0.2 to 5; from 0.3 to 2 the bottom wins, 3.33 + 0.5 rounds up to
        // 4, and the result is 0.25 to 4.
        if (*pMax > 1.0 / *pMin)
            *pMax = std::ceil(*pMax);
        else
            *pMax = std::ceil(1.0 / *pMin + 0.5);
        *pMin = 1.0 / *pMax;
        // With reciprocal bounds, 1 lies halfway between their logarithms; it is the only label.
        m_arScaleText.Add("1");
        m_arScaleY.Add(CTAMapping::ValueToYLog(1.0, rc, std::log(*pMax), std::log(*pMin)));
        *pStep = std::trunc((*pMax - *pMin) / 10.0 * 1000.0) / 1000.0;
        return;
    }

    if (nKind == SCALE_SYMMETRIC) {
        // The bound further from zero is mirrored to the other side: -3 to 2 becomes -3 to 3, and
        // 2 to 7 becomes -7 to 7.
        if (*pMax <= 0.0)
            *pMax = -*pMin;
        else if (*pMin <= 0.0) {
            if (*pMax <= -*pMin)
                *pMax = -*pMin;
            else
                *pMin = -*pMax;
        } else
            *pMin = -*pMax;
        // With -3 to 3 and n at 5 the step is 1.5, rounded to 2. The top becomes 4 and the bottom
        // -4, so zero stays on a step.
        const double u = RoundStep((*pMax - *pMin) / (n - 1), FALSE);
        if (u <= 0.0)
            return;
        *pStep = u;
        *pMax = std::trunc((*pMax + u) / u) * u;
        if (*pMin < 0.0 && !(nID == 1019 && *pMin == -50.0))
            *pMin -= u;
        *pMin = std::trunc(*pMin / u) * u;
        *pMax *= 100.0;
        *pMin *= 100.0;
        *pStep *= 100.0;
        n = std::clamp(static_cast<int>(std::trunc((*pMax - *pMin) / *pStep + 1.0)), 3, 5);
        const double s = *pStep / 1000000000.0 > 1.0 ? std::trunc(*pStep / 100.0 + 0.5) : std::trunc(*pStep + 0.5);
        // The step is in hundredths here, so a multiple of 100 is a whole step: 200 needs no
        // decimals, 50 stands for 0.5 and does.
        const BOOL bFraction = !(s != 0.0 && std::fmod(s, 100.0) == 0.0);
        const int nDigits = bFraction ? DecimalsOfStep(*pStep / 100.0) : 0;
        AddScaleLabels(pAttr, *pMax, *pMin, *pStep, rc, n, nDecimals, nFrequency, bFraction, nDigits, bOddSteps);
        *pMax /= 100.0;
        *pMin /= 100.0;
        *pStep /= 100.0;
        return;
    }

    if (nKind == SCALE_MIRRORED) {
        *pMin = -*pMax;
        // The data's own bottom no longer counts, so centring has to compare with the mirrored
        // range.
        dOrigMax = *pMax;
        dOrigMin = *pMin;
    }
    // Id 28 is rounded at a million times its size and divided back before the labels. The saved
    // originals are left unmultiplied because they are used only after that.
    const double dMillion = nID == 28 ? 1000000.0 : 1.0;
    *pMax *= dMillion;
    *pMin *= dMillion;
    if (n > 1)
        *pStep = (*pMax - *pMin) / (n - 1);
    // A flat range has no step to round. At 80 it gets a step of 0.8 and runs from 79.2 to 80.8.
    if (*pStep == 0.0 && nMode == RANGE_LINES) {
        if (*pMax == 0.0) {
            *pMax = 1.0;
            *pMin = -1.0;
            // The widened range needs a step of its own, or nothing rounds.
            *pStep = (*pMax - *pMin) / (n - 1);
        } else {
            *pStep = std::fabs(*pMax) / 100.0;
            *pMax += *pStep;
            *pMin -= *pStep;
        }
    }
    const double u = RoundStep(*pStep, TRUE);
    if (u <= 0.0)
        return;
    *pStep = u;
    // Both bounds move outward to multiples of the step. With step 2 a top of 9.3 becomes 10, and
    // one of exactly 10 becomes 12. Truncation goes toward zero, so a negative bottom is first
    // lowered by a step: -3 goes to -5 and then -4, where -3 alone would end at -2 and cut off
    // data.
    if (nMode == RANGE_LINES) {
        *pMax = std::trunc((*pMax + u) / u) * u;
        if (*pMin < 0.0 && !(nID == 1019 && *pMin == -50.0))
            *pMin -= u;
        *pMin = std::trunc(*pMin / u) * u;
        if (nID == 1019) {
            *pMin = std::max(*pMin, -100.0);
            *pMax = std::min(*pMax, 100.0);
        }
    }
    *pMax /= dMillion;
    *pMin /= dMillion;
    *pStep /= dMillion;
    *pMax *= 100.0;
    *pMin *= 100.0;
    *pStep *= 100.0;
    CalcGeneralLabels(pAttr, pMax, pMin, pStep, rc, nLabelHeight, h, n, dOrigMax * 100.0, dOrigMin * 100.0,
                      nDecimals, nFrequency, bOddSteps);
    *pMax /= 100.0;
    *pMin /= 100.0;
    *pStep /= 100.0;
}

// Settles how many slots the range needs, adjusts the bounds to match and hands the result to
// AddScaleLabels. Bounds, originals and step all arrive in hundredths.
void CTAIndicator::CalcGeneralLabels(CStockAttr* pAttr, double* pMax, double* pMin, double* pStep, CRect rc,
                                     int nLabelHeight, int h, int n, double dOrigMax, double dOrigMin,
                                     int nDecimals, int nFrequency, BOOL bOddSteps)
{
    BOOL bCentre = TRUE;
    // Each pass moves n by one or the top by one step, within the slots'
    // bounds; the guard only keeps a degenerate range from spinning.
    for (int nPass = 0; nPass < 64; ++nPass) {
        const double dBottom = *pMax - (n - 1) * *pStep;
        // Too few slots for a ladder: half the range becomes the step, so the single label lands
        // in the middle.
        if (n <= 3) {
            if (nLabelHeight < h) {
                n = 1;
                *pStep = (*pMax - *pMin) / 2.0;
            }
            bCentre = FALSE;
            break;
        }
        // The slots end above the bottom, so one more is needed. From 0 to 1000 with step 200,
        // five slots end at 200 and the sixth reaches 0. The small constant absorbs rounding
        // error.
        if (dBottom - *pMin - 0.00001 >= 0.0) {
            ++n;
            continue;
        }
        if (!bOddSteps) {
            *pMin = std::max(*pMin, dBottom);
            n = static_cast<int>(std::trunc((*pMax - *pMin) / *pStep + 1.0));
            break;
        }
        if (*pMin >= 0.0 && dBottom < 0.0 && !AllowNegativeScale(pAttr)) {
            --n;
            continue;
        }
        *pMin = dBottom;
        // An odd slot count puts a slot exactly in the middle. If another step down would cross
        // zero, the top rises instead: 0 to 600 with step 200 has four slots and becomes 0 to 800
        // with five.
        if (n % 2 == 0) {
            if (*pMin >= 0.0 && *pMin - *pStep < 0.0)
                *pMax += *pStep;
            ++n;
            continue;
        }
        break;
    }

    const UINT nID = GetID();
    // Compares the free whole steps above the data (a) and below it (b), and shifts both bounds up
    // by half the difference, rounded up. With a at 0 and b at 2 the range rises by one step. It
    // is never shifted down.
    if (bCentre && nID != 2001 && nID != 1004 && *pStep != 0.0) {
        const double a = std::floor((*pMax - dOrigMax) / *pStep);
        const double b = std::floor((dOrigMin - *pMin) / *pStep);
        const double k = std::ceil((b - a) / 2.0);
        if (k > 0.0) {
            *pMax += k * *pStep;
            *pMin += k * *pStep;
        }
    }

    BOOL bFraction = FALSE;
    int nDigits = 0;
    // In hundredths, 200 is a step of 2 and prints whole, while 50 is 0.5 and needs its decimals.
    // A step of exactly 1 also takes the fraction path.
    if (!(*pStep > 100.0 || *pStep <= -100.0)) {
        bFraction = TRUE;
        nDigits = DecimalsOfStep(*pStep / 100.0);
    }
    AddScaleLabels(pAttr, *pMax, *pMin, *pStep, rc, n, nDecimals, nFrequency, bFraction, nDigits, bOddSteps);
}

// Takes hundredths and divides each figure back before formatting and placing it. The top and
// bottom slots get no label, so five slots give at most three.
void CTAIndicator::AddScaleLabels(CStockAttr* pAttr, double dMax, double dMin, double dStep, CRect rc, int n,
                                  int nDecimals, int nFrequency, BOOL bFraction, int nDigits, BOOL bWalkAll)
{
    auto add = [&](double v) {
        CString str;
        FormatScaleLabel(pAttr, nFrequency, &str, v / 100.0, dStep / 100.0, dMax / 100.0, dMin / 100.0, nDecimals,
                         nDigits, bFraction, FALSE, 0);
        m_arScaleText.Add(str);
        m_arScaleY.Add(CTAMapping::ValueToYLinear(v / 100.0, rc, dMax / 100.0, dMin / 100.0));
    };
    if (n < 4) {
        add(dMax - dStep);
        return;
    }
    for (int i = 1; i <= n - 2; ++i) {
        const double v = dMax - i * dStep;
        // Without bWalkAll the walk ends at the first label on or below the bottom.
        if (!bWalkAll && v - dMin + 0.00001 <= 0.0)
            break;
        add(v);
    }
}
