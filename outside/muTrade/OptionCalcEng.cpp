/*
 * Values a strategy of futures and option legs over a grid of underlying prices and sums up its
 * outcome at the nearest expiry. CalcStrategyStat checks its input, sizes the grid and prices leg
 * after leg at every point, adding into one expiry curve and, when asked for, into the profit and
 * greek series of the shown day. CCurve then reads the expiry curve for FillExpectation,
 * FillExtremes and FillBreakEvens, which fill the returned StatData. The riskless rate is the
 * state that calls share.
 */
#include "outside/muTrade/OptionCalcEng.h"

#include "outside/simmarket/SimOption.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <vector>

namespace {

std::atomic<double> s_dRisklessRate {0.0};

// A wide deviation over many days would ask for more points than a chart
// can show; the range is narrowed to this many steps.
const int kMaxSteps = 100000;

bool IsFutures(const COptionCalcEng::Item& item)
{
    return item.nKind == 1;
}

double Side(const COptionCalcEng::Item& item)
{
    return item.nBuy != 0 ? 1.0 : -1.0;
}

// The days the statistics look ahead: to the nearest option expiry, else to
// the nearest leg's when no leg is an option.
int NearestDays(int nCount, const COptionCalcEng::Item* pItems)
{
    // INT_MAX stands for none found. A 10-day future beside a 30-day option gives 30, and days
    // below zero count as 0.
    int nOption = INT_MAX;
    int nAny = INT_MAX;
    for (int i = 0; i < nCount; ++i) {
        const int nDays = std::max(0, pItems[i].nDays);
        nAny = std::min(nAny, nDays);
        if (!IsFutures(pItems[i]))
            nOption = std::min(nOption, nDays);
    }
    return nOption != INT_MAX ? nOption : nAny;
}

CSimOptionInput LegInput(const COptionCalcEng::Item& item, double dUnderlying, double dYears, double dVolatility)
{
    CSimOptionInput input =
        SimBlackInput(dUnderlying - item.dDPS, item.nStrike, dYears, dVolatility, item.nCall != 0 ? TRUE : FALSE);
    input.m_dRate = s_dRisklessRate.load(std::memory_order_relaxed);
    return input;
}

// The lognormal price at the nearest expiry: ln S ~ N(ln P - s²/2, s²).
class CLognormal {
public:
    CLognormal(double dPrice, double dDeviation) : m_dPrice(dPrice), m_dDeviation(dDeviation)
    {
        // Taking off half the variance keeps the mean price at dPrice. Both arguments must be
        // positive for the logarithm here and the division in Below.
        m_dMean = std::log(dPrice) - 0.5 * dDeviation * dDeviation;
    }
    // P(S < x) and E[S; S < x].
    void Below(double x, double* pdMass, double* pdMean) const
    {
        // The law has no mass at or below zero, and the negated test sends NaN this way too.
        if (!(x > 0)) {
            *pdMass = *pdMean = 0;
            return;
        }
        const double z = (std::log(x) - m_dMean) / m_dDeviation;
        *pdMass = SimNormalCdf(z);
        *pdMean = m_dPrice * SimNormalCdf(z - m_dDeviation);
    }
    double Mass(double x) const
    {
        double dMass = 0, dMean = 0;
        Below(x, &dMass, &dMean);
        return dMass;
    }
    double Price() const { return m_dPrice; }

private:
    double m_dPrice;
    double m_dDeviation;
    double m_dMean;
};

// The profit is linear between two points and beyond the ends along the
// end segments.
struct CCurve {
    const std::vector<double>& values;
    int nFirst;
    int nStep;

    int Count() const { return static_cast<int>(values.size()); }
    double Price(int j) const { return static_cast<double>(nFirst) + static_cast<double>(j) * nStep; }
    double Slope(int j) const { return (values[j + 1] - values[j]) / nStep; }
    double At(double x) const
    {
        if (Count() == 1)
            return values[0];
        // The clamp makes a price beyond the ends use the end segment: with points at 100, 110 and
        // 120, a price of 125 gives 2 and is held to 1.
        const int j = std::clamp(static_cast<int>(std::floor((x - nFirst) / nStep)), 0, Count() - 2);
        return values[j] + Slope(j) * (x - Price(j));
    }
    // The last point of the straight run that starts at point j: an expiry's
    // profit bends only at the strikes, so few points need the law.
    int RunEnd(int j) const
    {
        const double dSlope = Slope(j);
        // Rounding makes the slopes of one straight run differ slightly; without a tolerance a run
        // would break up into many short ones.
        const double dTolerance = 1e-9 * std::max(1.0, std::fabs(dSlope));
        int k = j + 1;
        while (k + 1 < Count() && std::fabs(Slope(k) - dSlope) <= dTolerance)
            ++k;
        return k;
    }
};

// E[f(S); a < S < b] for f linear with the slope through fa at a, from the
// law's P(S < x) and E[S; S < x] at both ends.
double LinearMean(double a, double fa, double dSlope, double dMassA, double dMassB, double dMeanA, double dMeanB)
{
    // The line is a constant, fa - dSlope * a, plus dSlope times S. The constant is weighted by
    // the mass between a and b, the slope by the partial mean.
    return (fa - dSlope * a) * (dMassB - dMassA) + dSlope * (dMeanB - dMeanA);
}

void FillExpectation(const CCurve& curve, double dPrice, double dDeviation, COptionCalcEng::StatData& stat)
{
    // On the expiry day the deviation is 0 and the price is certain, so the profit at dPrice is
    // the whole answer. A single point has no slope to work with either.
    if (!(dDeviation > 0) || curve.Count() < 2) {
        const double dAt = curve.At(dPrice);
        stat.dExpectedPL = dAt;
        stat.dProfitProbability = dAt > 0 ? 1.0 : 0.0;
        return;
    }
    const CLognormal law(dPrice, dDeviation);
    const int nLast = curve.Count() - 1;
    double dMassA = 0, dMeanA = 0;
    law.Below(curve.Price(0), &dMassA, &dMeanA);
    // The tail below the grid extends the first segment down to price 0: a profit of 5 at 100 with
    // slope 2 starts from 5 - 2 * 100 = -195.
    double dExpected = LinearMean(0, curve.values[0] - curve.Slope(0) * curve.Price(0), curve.Slope(0), 0, dMassA, 0,
        dMeanA);
    double dProbability = curve.values[0] > 0 ? dMassA : 0.0;
    for (int j = 0; j < nLast;) {
        const int k = curve.RunEnd(j);
        const double a = curve.Price(j), b = curve.Price(k);
        const double fa = curve.values[j], fb = curve.values[k];
        double dMassB = 0, dMeanB = 0;
        law.Below(b, &dMassB, &dMeanB);
        dExpected += LinearMean(a, fa, (fb - fa) / (b - a), dMassA, dMassB, dMeanA, dMeanB);
        if (fa > 0 && fb > 0) {
            dProbability += dMassB - dMassA;
        } else if (fa > 0 || fb > 0) {
            // The line crosses zero here: -4 at 100 and 6 at 110 give 100 + 10 * -4 / -10 = 104.
            // The mass on the profitable side of it is added.
            const double dRoot = a + (b - a) * fa / (fa - fb);
            dProbability += fa > 0 ? law.Mass(dRoot) - dMassA : dMassB - law.Mass(dRoot);
        }
        dMassA = dMassB;
        dMeanA = dMeanB;
        j = k;
    }
    const double b = curve.Price(nLast);
    // Above the last point the law's totals close the sum: mass 1 and mean dPrice.
    dExpected += LinearMean(b, curve.values[nLast], curve.Slope(nLast - 1), dMassA, 1.0, dMeanA, law.Price());
    if (curve.values[nLast] > 0)
        dProbability += 1.0 - dMassA;
    stat.dExpectedPL = dExpected;
    stat.dProfitProbability = std::clamp(dProbability, 0.0, 1.0);
}

void FillExtremes(const CCurve& curve, COptionCalcEng::StatData& stat)
{
    // Strict comparisons keep the lowest price among equal extremes. The search covers the grid
    // alone, so a profit that grows without limit is reported at the grid's end.
    int nMax = 0, nMin = 0;
    for (int j = 1; j < curve.Count(); ++j) {
        if (curve.values[j] > curve.values[nMax])
            nMax = j;
        if (curve.values[j] < curve.values[nMin])
            nMin = j;
    }
    stat.dMaxProfit = curve.values[nMax];
    stat.dMaxProfitPrice = curve.Price(nMax);
    stat.dMaxLoss = curve.values[nMin];
    stat.dMaxLossPrice = curve.Price(nMin);
}

// A zero between two signs is the break-even itself; a sign change between
// two points is interpolated or taken at the second.
void FillBreakEvens(const CCurve& curve, bool bInterpolate, COptionCalcEng::StatData& stat)
{
    std::vector<double> prices;
    int nPrevious = -1;
    for (int j = 0; j < curve.Count(); ++j) {
        const double f = curve.values[j];
        // Zeros are passed over and nPrevious stays at the last non-zero point, so a curve that
        // touches zero and turns back gives no break-even.
        if (f == 0)
            continue;
        if (nPrevious >= 0 && (f > 0) != (curve.values[nPrevious] > 0)) {
            if (nPrevious + 1 < j) {
                prices.push_back(curve.Price(nPrevious + 1));
            } else if (bInterpolate) {
                const double fa = curve.values[nPrevious];
                // With -4 at 100 and 6 at 110 this gives 104; without interpolation the result is
                // 110.
                prices.push_back(curve.Price(nPrevious) + curve.nStep * fa / (fa - f));
            } else {
                prices.push_back(curve.Price(j));
            }
        }
        nPrevious = j;
    }
    stat.nBreakEvens = static_cast<int>(prices.size());
    if (!prices.empty()) {
        stat.pBreakEvens = new double[prices.size()];
        std::copy(prices.begin(), prices.end(), stat.pBreakEvens);
    }
}

} // namespace

COptionCalcEng::PLSeries::PLSeries(int nCurves, int nPointCount)
    : nPoints(nPointCount), pValues(new double[static_cast<size_t>(nCurves) * nPointCount])
{
}

COptionCalcEng::PLSeries::~PLSeries()
{
    delete[] pValues;
}

COptionCalcEng::GreekSeries::GreekSeries(int nCurves, int nPointCount) : nPoints(nPointCount), pValues {}
{
    for (double*& pSeries : pValues)
        pSeries = new double[static_cast<size_t>(nCurves) * nPointCount];
}

COptionCalcEng::GreekSeries::~GreekSeries()
{
    for (double* pSeries : pValues)
        delete[] pSeries;
}

COptionCalcEng::StatData::~StatData()
{
    delete[] pBreakEvens;
}

void COptionCalcEng::Set_RisklessR(double dRate)
{
    s_dRisklessRate.store(dRate, std::memory_order_relaxed);
}

double COptionCalcEng::Get_RisklessR()
{
    return s_dRisklessRate.load(std::memory_order_relaxed);
}

COptionCalcEng::StatData* COptionCalcEng::CalcStrategyStat(int nCount, const Item* pItems, double dPrice,
    double dVolatility, double dVolatility2, double dStdDev, int nStep, int* pnFirst, int* pnLast, bool bInterpolate,
    int nDays, PLSeries** ppPL, GreekSeries** ppGreek)
{
    // Cleared before the checks, so that a refused call leaves null in both.
    if (ppPL != nullptr)
        *ppPL = nullptr;
    if (ppGreek != nullptr)
        *ppGreek = nullptr;
    const double dSigma = dVolatility2 > 0 ? dVolatility2 : dVolatility;
    if (nCount <= 0 || pItems == nullptr || !(dPrice > 0) || dPrice > INT_MAX / 4 || !(dSigma > 0))
        return nullptr;
    const int nPriceStep = nStep > 0 ? nStep : 1;
    const int nNearest = NearestDays(nCount, pItems);
    const int nShown = std::clamp(nDays, 0, nNearest);

    // At least one day is taken, so that the grid keeps its width on the expiry day.
    double dReach = std::max(0.0, dStdDev) * dSigma * std::sqrt(std::max(nNearest, 1) / 365.0);
    // The grid spans dPrice * (e^r - e^-r) = 2 * dPrice * sinh(r), solved here for kMaxSteps
    // steps. At price 100 and step 1 the reach is held to asinh(500), about 6.9.
    dReach = std::min(dReach, std::asinh(kMaxSteps * static_cast<double>(nPriceStep) / (2.0 * dPrice)));
    // The ends round outwards to multiples of the step. Price 100, reach 0.2 and step 5 give 81.9
    // and 122.1, so the grid runs from 80 to 125 in 10 points.
    const int nFirst = static_cast<int>(std::floor(dPrice * std::exp(-dReach) / nPriceStep)) * nPriceStep;
    const int nLast = static_cast<int>(std::ceil(dPrice * std::exp(dReach) / nPriceStep)) * nPriceStep;
    const int nPoints = (nLast - nFirst) / nPriceStep + 1;
    if (pnFirst != nullptr)
        *pnFirst = nFirst;
    if (pnLast != nullptr)
        *pnLast = nLast;

    std::vector<double> shownYears(nCount), expiryYears(nCount);
    for (int i = 0; i < nCount; ++i) {
        // Legs of 30 and 60 days shown at nDays 10 have 20 days behind them: 10 and 40 are left
        // here, 0 and 30 at the nearest expiry.
        shownYears[i] = std::max(0, pItems[i].nDays - (nNearest - nShown)) / 365.0;
        expiryYears[i] = std::max(0, pItems[i].nDays - nNearest) / 365.0;
    }
    PLSeries* pPL = ppPL != nullptr ? new PLSeries(nCount + 1, nPoints) : nullptr;
    GreekSeries* pGreek = ppGreek != nullptr ? new GreekSeries(nCount + 1, nPoints) : nullptr;
    // Leg by leg, so that each pass writes a few arrays in order; the sums
    // take the legs in item order at every point.
    std::vector<double> expiry(nPoints, 0.0);
    // The strategy's curve follows those of the legs. It must start from zero because the series
    // arrays come uninitialised and the loop adds to it, while leg values are assigned.
    const size_t nSumAt = static_cast<size_t>(nCount) * nPoints;
    if (pPL != nullptr)
        std::fill(pPL->pValues + nSumAt, pPL->pValues + nSumAt + nPoints, 0.0);
    if (pGreek != nullptr) {
        for (double* pSeries : pGreek->pValues)
            std::fill(pSeries + nSumAt, pSeries + nSumAt + nPoints, 0.0);
    }
    const bool bShown = pPL != nullptr || pGreek != nullptr;
    for (int i = 0; i < nCount; ++i) {
        const Item& item = pItems[i];
        const double dSide = Side(item);
        const double dWeight = dSide * item.nQty * item.nMultiplier;
        const size_t nLegAt = static_cast<size_t>(i) * nPoints;
        for (int j = 0; j < nPoints; ++j) {
            const double S = static_cast<double>(nFirst) + static_cast<double>(j) * nPriceStep;
            double dValue = S;
            double dExpiryValue = S;
            double greeks[5] = {1.0, 0, 0, 0, 0};
            if (!IsFutures(item)) {
                // One call yields price and greeks together; the price alone is computed when no
                // greeks are wanted. With no series at all dValue stays at S and is not read.
                if (pGreek != nullptr) {
                    const CSimOptionValues values = SimOptionValues(LegInput(item, S, shownYears[i], dSigma));
                    dValue = values.m_dPrice;
                    greeks[0] = values.m_dDelta;
                    greeks[1] = values.m_dGamma;
                    greeks[2] = values.m_dThetaPerDay;
                    greeks[3] = values.m_dVega / 100.0;
                    greeks[4] = values.m_dRho / 100.0;
                } else if (bShown) {
                    dValue = SimOptionPrice(LegInput(item, S, shownYears[i], dSigma));
                }
                // With the shown day at the nearest expiry both times are equal, and the price
                // just computed serves again.
                if (bShown && expiryYears[i] == shownYears[i])
                    dExpiryValue = dValue;
                else if (expiryYears[i] == 0)
                    dExpiryValue = SimIntrinsicValue(S - item.dDPS, item.nStrike, item.nCall != 0 ? TRUE : FALSE);
                else
                    dExpiryValue = SimOptionPrice(LegInput(item, S, expiryYears[i], dSigma));
            }
            // Two sold contracts at multiplier 50 weigh -100, so an option sold at 120 and now
            // worth 80 adds -100 * (80 - 120) = 4000.
            expiry[j] += dWeight * (dExpiryValue - item.dPrice);
            if (pPL != nullptr) {
                const double dPL = dWeight * (dValue - item.dPrice);
                pPL->pValues[nLegAt + j] = dPL;
                pPL->pValues[nSumAt + j] += dPL;
            }
            if (pGreek != nullptr) {
                for (int g = 0; g < 5; ++g) {
                    pGreek->pValues[g][nLegAt + j] = dSide * greeks[g];
                    pGreek->pValues[g][nSumAt + j] += dWeight * greeks[g];
                }
            }
        }
    }

    auto* pStat = new StatData;
    for (int i = 0; i < nCount; ++i) {
        if (!IsFutures(pItems[i]))
            pStat->dNetPremium += Side(pItems[i]) * pItems[i].nQty * pItems[i].nMultiplier * pItems[i].dPrice;
    }
    const CCurve curve {expiry, nFirst, nPriceStep};
    // The true day count goes in here, without the one-day minimum of the grid, so 0 days gives a
    // deviation of 0.
    FillExpectation(curve, dPrice, dSigma * std::sqrt(nNearest / 365.0), *pStat);
    FillExtremes(curve, *pStat);
    FillBreakEvens(curve, bInterpolate, *pStat);
    if (ppPL != nullptr)
        *ppPL = pPL;
    if (ppGreek != nullptr)
        *ppGreek = pGreek;
    return pStat;
}
