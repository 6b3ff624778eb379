// The analysis panel's calculation: the legs' items through the trade side's
// calculator into the curves, the ranges and the statistics, and the
// statistics panel's cells.
#include "panes/option/strategy/StrategyAnalysisDlg.h"

#include "base/AppContext.h"
#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/StockMgr2.h"
#include "panes/option/strategy/StrategyStatDlg.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

const CMULog s_log;
const int kLogLevel = 64;
const UINT kSigmaMessage = 39000;
const UINT kNoRatio = 37351;
const int kValueColumn = 1;
const int kGreekColumn = 3;
const int kRatioRow = 6;
const int kGreekCount = 5;

// A price range of an extreme: "%d以下", "%d以上" and "%d~%d".
const UINT kAtOrBelow = 37364;
const UINT kAtOrAbove = 38078;
const UINT kFromTo = 38079;

// The value every calculation that reached the calculator took.
double s_dLastSigma = 2.0;

// The format must hold exactly one floating-point field, since the value is passed through varargs
// unchecked.
CString Format(LPCTSTR lpszFormat, double dValue)
{
    CString str;
    str.Format(lpszFormat, dValue);
    return str;
}

// The price an extreme is reached at, or the prices it holds over when the
// combination's curve stays at it (to what its text shows): a run reaching an
// end of the curve goes on past it, so that side stays open.
CString ExtremePriceText(const CStrategyCurve& curve, double dExtreme, double dPrice)
{
    // Looks from half a point below the given price for the first point within 0.5 of the extreme,
    // then widens the run both ways. With prices 9000, 9100, 9200, 9300 and profits -50, -50, -50,
    // 20, an extreme of -50 at 9000 gives the run 9000 to 9200, which touches the low end only and
    // so reads as 9200 or below.
    const int n = curve.GetPointCount();
    const auto atExtreme = [&](int i) { return std::fabs(curve.GetPoint(i)->values[0] - dExtreme) < 0.5; };
    int nAt = -1;
    for (int i = 0; i < n && nAt < 0; ++i) {
        if (curve.GetPoint(i)->nPrice >= dPrice - 0.5 && atExtreme(i))
            nAt = i;
    }
    // An empty curve ends here too, and the price given is shown as it is.
    if (nAt < 0)
        return Format("%.0f", dPrice);
    int nFirst = nAt;
    int nLast = nAt;
    while (nFirst > 0 && atExtreme(nFirst - 1))
        --nFirst;
    while (nLast + 1 < n && atExtreme(nLast + 1))
        ++nLast;
    CString strText;
    const int nLow = curve.GetPoint(nFirst)->nPrice;
    const int nHigh = curve.GetPoint(nLast)->nPrice;
    // A single point is shown as one price even at an end of the curve; a run over the whole curve
    // falls through to the two-sided text.
    if (nFirst == nLast)
        strText.Format("%d", nLow);
    else if (nFirst == 0 && nLast < n - 1)
        strText.Format(LoadResString(kAtOrBelow), nHigh);
    else if (nLast == n - 1 && nFirst > 0)
        strText.Format(LoadResString(kAtOrAbove), nLow);
    else
        strText.Format(LoadResString(kFromTo), nLow, nHigh);
    return strText;
}

void UpdateRange(double (&range)[2], double dValue)
{
    if (dValue > range[1])
        range[1] = dValue;
    if (!(dValue >= range[0]))
        range[0] = dValue;
}

} // namespace

double CStrategyAnalysisDlg::GetLastSigma()
{
    // The value is static to the file, so it is shared between panels and not kept by each dialog.
    return s_dLastSigma;
}

void CStrategyAnalysisDlg::SetStatCell(int nRow, int nColumn, const CString& strText)
{
    // The statistics panel may be absent or its list not yet created; the text is then dropped.
    if (m_pStatDlg != nullptr && m_pStatDlg->GetStatList().GetSafeHwnd() != NULL)
        m_pStatDlg->GetStatList().SetItemText(nRow, nColumn, strText);
}

void CStrategyAnalysisDlg::Recalculate(BOOL bRebuildTable)
{
    const double dSigma = m_pStatDlg != nullptr ? m_pStatDlg->GetSigma() : 2.0;
    // The negated test refuses NaN along with zero and negatives. It returns before the curves are
    // cleared, so the last results stay, and the entry goes back to the last value that reached
    // the calculator.
    if (!(dSigma > 0) || dSigma > STRATEGY_SIGMA_MAX) {
        CString strFormat, strMessage;
        strFormat.LoadString(kSigmaMessage);
        strMessage.Format(strFormat, 0, static_cast<int>(STRATEGY_SIGMA_MAX));
        ShowMessageStr(this, strMessage, MB_OK | MB_ICONWARNING);
        if (m_pStatDlg != nullptr)
            m_pStatDlg->SetSigma(s_dLastSigma);
        return;
    }
    m_legs.ClearCurves();
    // With nothing to calculate, the views are still refreshed. The greek cells are zeroed here
    // because FillStatistics writes the value column only.
    if (m_legs.GetLegCount() < 1 || m_legs.GetItems() == nullptr) {
        FillStatistics();
        RefreshView(bRebuildTable);
        for (int nRow = 0; nRow < kGreekCount; ++nRow)
            SetStatCell(nRow, kGreekColumn, "0");
        SetStatCell(kRatioRow, kGreekColumn, "0");
        return;
    }

    CStockKey* pKey = StockMgr()->GetPoolStockKey(m_legs.m_strUnderlying);
    const double dPrice = CStockMgr2::GetPriceNow(pKey, nullptr, "");
    const double dVolatility = CStockMgr2::StkFieldDouble(pKey, 219);
    const double dVolatility2 = CStockMgr2::StkFieldDouble(pKey, 185) / 100;
    s_log(kLogLevel).Write("MU Vola2=%f\n", dVolatility);
    // A negative day count is raised to 0 before the calculator gets it.
    const int nDays = std::max(0, m_legs.GetDays());
    COptionCalcEng::Set_RisklessR(CStockMgr2::GetRisklessRData());
    COptionCalcEng::PLSeries* pRawPL = nullptr;
    COptionCalcEng::GreekSeries* pRawGreek = nullptr;
    // The call hands back the two series through the raw pointers, so their owners can be made
    // only after it. Each of the three results is tested for null before use.
    std::unique_ptr<COptionCalcEng::StatData> pStat(COptionCalcEng::CalcStrategyStat(m_legs.GetItemCount(),
        m_legs.GetItems(), dPrice, dVolatility, dVolatility2, dSigma, m_legs.m_nPriceStep, &m_legs.m_nFirstPrice,
        &m_legs.m_nLastPrice, m_legs.m_bCalcFlag != FALSE, nDays, &pRawPL, &pRawGreek));
    const std::unique_ptr<COptionCalcEng::PLSeries> pPL(pRawPL);
    const std::unique_ptr<COptionCalcEng::GreekSeries> pGreek(pRawGreek);
    s_dLastSigma = dSigma;

    const int nCount = m_legs.GetItemCount();
    // Curve c belongs to the leg at index c, and the index after the last item is the combination.
    // Items and legs must match one to one by index, or a profit would land on another leg's
    // curve.
    const auto curveAt = [&](int c) -> CStrategyCurve& {
        return c < nCount ? m_legs.GetLeg(c)->m_curve : m_legs.m_curve;
    };
    for (auto& range : m_legs.m_ranges) {
        range[0] = DBL_MAX;
        range[1] = DBL_MIN;
    }
    const int nPrice = static_cast<int>(dPrice + 0.5);
    const int nPoints = pPL != nullptr ? pPL->nPoints : 0;
    // The point nearest the underlying's price, the first of equals.
    int nRemembered = 0;
    // With a first price of 17000, a step of 50 and a price of 17125, points 2 (17100) and 3
    // (17150) are both 25 away, and the strict comparison keeps 2.
    for (int g = 1; g < nPoints; ++g) {
        if (std::abs(g * m_legs.m_nPriceStep + m_legs.m_nFirstPrice - nPrice) <
            std::abs(nRemembered * m_legs.m_nPriceStep + m_legs.m_nFirstPrice - nPrice))
            nRemembered = g;
    }
    // One pass a curve: each point is made with its profit and its greeks.
    const int nGreekPoints = pGreek != nullptr ? std::min(pGreek->nPoints, nPoints) : 0;
    double dLong = 0, dShort = 0;
    for (int c = 0; c <= nCount && nPoints > 0; ++c) {
        CStrategyCurve& curve = curveAt(c);
        // The values lie curve after curve in one block: with two legs and 5 points, the
        // combination's start at 2 * 5 = 10.
        const double* pProfit = pPL->pValues + static_cast<size_t>(c) * nPoints;
        // The greeks are spaced by their own point count, which may differ from the profit's.
        const size_t nGreekBase = static_cast<size_t>(c) * (pGreek != nullptr ? pGreek->nPoints : 0);
        for (int g = 0; g < nPoints; ++g) {
            UpdateRange(m_legs.m_ranges[0], pProfit[g]);
            StrategyCurvePoint* pPoint = curve.AddPoint(g, g * m_legs.m_nPriceStep + m_legs.m_nFirstPrice, pProfit[g]);
            if (g >= nGreekPoints)
                continue;
            for (int s = 0; s < kGreekCount; ++s) {
                const double dValue = pGreek->pValues[s][nGreekBase + g];
                UpdateRange(m_legs.m_ranges[s + 1], dValue);
                pPoint->values[s + 1] = dValue;
            }
            // The sums take the legs alone, since the combination would count them twice, and only
            // at the point nearest the price. A leg with value 0.5, quantity 2 and multiplier 50
            // adds 50 to the long sum, one with -0.25 adds 25 to the short, and the ratio is 2.00.
            if (g == nRemembered && c < nCount) {
                const COptionCalcEng::Item& item = m_legs.GetItems()[c];
                const double dDelta = pPoint->values[1];
                if (dDelta > 0)
                    dLong += item.nQty * dDelta * item.nMultiplier;
                else
                    dShort += std::fabs(item.nQty * dDelta * item.nMultiplier);
            }
        }
    }
    if (pGreek != nullptr) {
        for (int s = 0; s < kGreekCount; ++s) {
            if (nRemembered < m_legs.m_curve.GetPointCount())
                SetStatCell(s, kGreekColumn,
                    Format(s == 1 ? "%.4f" : "%.2f", m_legs.m_curve.GetPoint(nRemembered)->values[s + 1]));
        }
        SetStatCell(kRatioRow, kGreekColumn, dLong != 0 && dShort != 0 ? Format("%.2f", dLong / dShort) : "--");
    }
    if (pStat != nullptr) {
        // FillStatistics reads these by position, so the order here and the indexes there must
        // change together.
        const double stats[STRATEGY_STAT_COUNT] = {pStat->dNetPremium, pStat->dExpectedPL, pStat->dProfitProbability,
            pStat->dMaxProfit, pStat->dMaxProfitPrice, pStat->dMaxLoss, pStat->dMaxLossPrice};
        std::copy(std::begin(stats), std::end(stats), m_legs.m_stats);
        for (int i = 0; i < pStat->nBreakEvens; ++i)
            m_legs.m_breakEvens.Add(pStat->pBreakEvens[i]);
    }
    // Comes after the curves are filled, as the texts for the extreme prices are read off the
    // combination's points.
    FillStatistics();
    RefreshView(bRebuildTable);
}

void CStrategyAnalysisDlg::FillStatistics()
{
    if (m_pStatDlg == nullptr || m_pStatDlg->GetStatList().GetSafeHwnd() == NULL)
        return;
    const double* v = m_legs.m_stats;
    CString strPrice;
    StockMgr()->GetPriceNow(m_legs.m_strUnderlying, &strPrice);
    CString strBreakEvens;
    for (INT_PTR i = 0; i < m_legs.m_breakEvens.GetSize(); ++i) {
        if (i > 0)
            strBreakEvens += ",";
        strBreakEvens += Format("%.2f", m_legs.m_breakEvens[i]);
    }
    CString strRatio;
    // The size of the maximum profit over the maximum loss: 3000 against -1500 gives 2.00. A zero
    // loss would divide by zero and takes a text instead.
    if (v[5] != 0)
        strRatio = Format("%.2f", std::fabs(v[3] / v[5]));
    else
        strRatio.LoadString(kNoRatio);
    // The position in this array is the row in the list. The probability is a fraction, so 0.4567
    // is shown as 45.67%.
    const CString texts[] = {Format("%.2f", v[0]), strPrice, Format("%.2f", v[1]), strBreakEvens,
        Format("%.2f%%", v[2] * 100), Format("%.0f", v[3]), ExtremePriceText(m_legs.m_curve, v[3], v[4]),
        Format("%.0f", v[5]), ExtremePriceText(m_legs.m_curve, v[5], v[6]), strRatio};
    for (int nRow = 0; nRow < static_cast<int>(std::size(texts)); ++nRow)
        SetStatCell(nRow, kValueColumn, texts[nRow]);
}
