/*
 * Chooses the indicator strip's value range, its grid labels and the width its labels need.
 * CalcIndicatorScale derives the range from the series and the rows that fit, stores it with
 * SetIndicatorRange, then calls CalcIndicatorGrid and CalcIndicatorLabelWidth. That order matters:
 * the grid reads the stored range and may move its ends, and the width is measured from the
 * finished labels. The width ends up in m_nIndLabelWidth, from which CalcLayout sizes the axis
 * column.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The strip's labels are five at most.
const int kLabelCount = 5;

BOOL IsInnerValueID(int nID)
{
    return nID == 44 || nID == 62;
}

// Whole multiples of a step; the span's count of steps, one more when it
// does not end on a step.
double StepsOver(double dSpan, double dStep)
{
    // A span of 80 with step 40 gives 3, and a span of 100 gives 4. The steps thus reach at least
    // one whole step beyond the span.
    const double n = std::floor(dSpan / dStep);
    return n + (std::fmod(dSpan, dStep) != 0 ? 2 : 1);
}

} // namespace

// Takes the first row whose bound lies above r, so the rows must stay in ascending order. The
// bound itself belongs to the next row: 99 gives 10, but 100 gives 40.
double CTickChartWnd::GetIndicatorStep(double r)
{
    static const struct {
        double dBelow;
        double dStep;
    } kSteps[] = {{20, 1}, {50, 5}, {100, 10}, {1000, 40}, {20000, 100}, {40000, 200}, {80000, 400}, {100000, 800},
        {400000, 1000}, {1000000, 2000}, {2000000, 100000}};
    for (const auto& row : kSteps)
        if (r < row.dBelow)
            return row.dStep;
    return 200000;
}

// Counts the text rows that fit at 108 percent of a digit's height: a digit of 14 makes rows of
// 15, so a strip of 100 holds 6. The floor of 1 keeps the division from failing. 0 means that the
// strip is hidden or cannot be laid out.
int CTickChartWnd::GetIndicatorRowCount(CDC* pDC)
{
    CRect rc;
    CFont* pFont = NULL;
    if (!m_bShowIndicator || !GetIndicatorChartRect(pDC, &rc) || rc.IsRectEmpty() || !GetChartFont(&pFont, FALSE))
        return 0;
    CClientDC screen(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &screen;
    CFont* pOld = pMeasure->SelectObject(pFont);
    const int nDigit = std::max(1, static_cast<int>(pMeasure->GetTextExtent("0").cy) * 108 / 100);
    pMeasure->SelectObject(pOld);
    return rc.Height() / nDigit;
}

BOOL CTickChartWnd::CalcIndicatorScale(CDC* pDC, BOOL* pChanged)
{
    *pChanged = FALSE;
    if (m_pIndicator == NULL)
        return FALSE;
    int nID = 0;
    m_pIndicator->GetKind(&nID);
    double dMax = 100;
    double dMin = 0;
    // A percent scale keeps the fixed range of 0 to 100 and skips the checks below.
    if (!m_pIndicator->IsPercentScale()) {
        double high = 0;
        double low = 0;
        m_pIndicator->GetValueRange(&high, &low);
        // Enlarges the span so that the data would fill 95 percent of it: 95 becomes 100.
        const double r = (high - low) * 100 / 95;
        int nRows = GetIndicatorRowCount(pDC);
        if (nID < 1 || nID > 78 || nRows <= 0 || high < low)
            return FALSE;
        const double d = GetIndicatorStep(r);
        if (nID == 78) {
            // Pads both ends by a third of the span, or by the step if that is larger. For 30 to
            // 60 the step is 5 and the pad 10, giving 20 to 70. The low end does not go below
            // zero.
            const double pad = std::max(d, (high - low) / 3);
            dMax = std::ceil(high + pad);
            dMin = std::max(std::floor(low - pad), 0.0);
        } else if (nRows > high - low && !IsInnerValueID(nID)) {
            // There are more rows than units, so each row stands for one unit. Values 3 to 8 with
            // 12 rows give a range of 3 to 15.
            dMax = std::trunc(nRows + low);
            dMin = std::trunc(low);
        } else {
            nRows = std::min(nRows, 4);
            // For 130 to 470 with four rows the step is 40 and l is 160. The low end drops to 0,
            // and StepsOver gives 4, so the high end is 640.
            const double l = nRows * d;
            if (low >= 0) {
                dMin = std::floor(low / l) * l;
                dMax = dMin + l * StepsOver(high - dMin, l);
                // Rounds the range up so that each row covers whole multiples of l, unless it is
                // already wide against the data. For 0 to 300 with four rows, l is 160 and the
                // first range 480; it is below 526, five thirds of r, and becomes 640.
                if (nID != 9 && nID != 31 && nID != 33 && std::fmod((dMax - dMin) / nRows, l) != 0
                    && dMax - dMin < r * 5 / 3)
                    dMax = dMin + std::ceil((dMax - dMin) / (l * nRows)) * l * nRows;
            } else {
                // With negative values the range hangs from the top. For -100 to 50 with l at 160
                // it runs from -160 to 160.
                dMax = (std::trunc(high / l) + 1) * l;
                dMin = dMax - l * StepsOver(high - low, l);
            }
            dMax = std::trunc(dMax);
            dMin = std::trunc(dMin);
            CStockKey* pKey = GetStockKey();
            if (IsInnerValueID(nID) && pKey != NULL) {
                // The low end must lie on the spread's grid, with room for one spread more than
                // there are rows. A low of 105 with spread 10 and four rows gives 100, and a high
                // of at least 150. The floor of 1 avoids dividing by zero.
                const int nSpread = std::max(1, pKey->FindInnerValueSpread(static_cast<int>(dMin)));
                dMin = std::floor(dMin / nSpread) * nSpread;
                dMax = std::max(dMax, dMin + (nRows + 1) * nSpread);
            }
        }
    }
    *pChanged = dMax != m_dIndHigh || dMin != m_dIndLow;
    SetIndicatorRange(dMax, dMin);
    CalcIndicatorGrid(pDC);
    CalcIndicatorLabelWidth(pDC, GetStockKey());
    return TRUE;
}

void CTickChartWnd::CalcIndicatorGrid(CDC* pDC)
{
    const int nRaw = GetIndicatorRowCount(pDC);
    if (nRaw <= 0 || m_pIndicator == NULL)
        return;
    // The labels divide the range into at least two parts, even if one row fits, and into five at
    // most.
    const int nCount = std::clamp(nRaw, 2, kLabelCount);
    std::fill(std::begin(m_adIndLabels), std::end(m_adIndLabels), 0.0);
    const double high = m_dIndHigh;
    const double low = m_dIndLow;
    int nID = 0;
    m_pIndicator->GetKind(&nID);
    if (m_pIndicator->IsPercentScale()) {
        // For 0 to 100 this gives 0, 25, 50, 75, 100 in five rows or more, 0, 50, 100 in three or
        // four, and 50 alone in two. Unused labels stay zero.
        if (nRaw >= 5) {
            const int nStep = static_cast<int>((high - low) / 4);
            for (int i = 0; i < 5; ++i)
                m_adIndLabels[i] = static_cast<double>(nStep) * i;
        } else if (nRaw > 2) {
            const int nStep = static_cast<int>((high - low) / 2);
            for (int i = 0; i < 3; ++i)
                m_adIndLabels[i] = static_cast<double>(nStep) * i;
        } else if (nRaw > 1) {
            m_adIndLabels[0] = 50;
        }
        return;
    }
    if (nID == 78) {
        double dMax = high;
        double dMin = low;
        const double rows = std::floor((high - low) / nCount);
        double step = 2;
        // With under 3 units a row the labels go in steps of 2: a range of 1 to 11 in five rows
        // becomes 0 to 14, labelled 0, 2, 4, 6, 8.
        if (rows < 3) {
            dMax = std::floor(dMax / 2) * 2 + 2 + 2;
            dMin = std::floor(dMin / 2) * 2;
        } else {
            // The high end moves up to the next multiple of 5, even from a multiple: 70 becomes
            // 75. The low end drops to a multiple of 10.
            dMax = dMax - std::fmod(dMax, 5) + 5;
            dMin = dMin - std::fmod(dMin, 10);
            step = rows - std::fmod(rows, 5) + 5;
        }
        dMin = std::max(dMin, 0.0);
        // The rounding moved the ends, so the range is stored again; the labels then start from
        // its low end.
        SetIndicatorRange(dMax, dMin);
        for (int i = 0; i < kLabelCount; ++i)
            m_adIndLabels[i] = dMin + step * i;
        return;
    }
    for (int i = 0; i < kLabelCount; ++i)
        m_adIndLabels[i] = low + i * (high - low) / nCount;
}

void CTickChartWnd::CalcIndicatorLabelWidth(CDC* pDC, CStockKey* pKey)
{
    CFont* pFont = NULL;
    if (m_pIndicator == NULL || pKey == NULL || !GetChartFont(&pFont, FALSE))
        return;
    int nID = 0;
    m_pIndicator->GetKind(&nID);
    const BOOL bPercent = m_pIndicator->IsPercentScale();
    CString strFormat;
    int nKind = 0;
    GetIndicatorValueKind(nID, pKey, &strFormat, &nKind, bPercent);
    CClientDC screen(NULL);
    pDC = pDC != NULL ? pDC : &screen;
    int nWidest = 0;
    // The extra last pass measures the high end, which need not be among the labels: 0 to 100 in
    // five parts is labelled 0 to 80.
    for (int i = 0; i <= kLabelCount; ++i) {
        const double v = i < kLabelCount ? m_adIndLabels[i] : m_dIndHigh;
        const CString text = FormatIndicatorValue(nID, pKey, v, bPercent, FALSE);
        nWidest = std::max(nWidest, static_cast<int>(MeasureChartText(pDC, pFont, text).cx));
        // The option kinds' grid stands where their labels say.
        const double dShown = std::atof(text.GetString());
        // A text that reads as zero leaves the label as it is, because atof also gives 0 for text
        // that does not start with a number.
        if (i < kLabelCount && nKind >= 7 && nKind <= 9 && dShown != 0)
            m_adIndLabels[i] = dShown;
    }
    m_nIndLabelWidth = nWidest;
}
