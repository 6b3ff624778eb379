// COptionCalcEng: the trade side's strategy calculator. Each leg is priced on
// Black's model with the underlying's price as the forward (no carry) at the
// riskless rate; a futures leg is linear. Curves run over the underlying's
// price from P·e^(-nσ√(m/365)) to P·e^(nσ√(m/365)) at the price step, m being
// the smallest remaining days of the option legs. A leg with d remaining days
// is valued D - m + d days before its expiry, so D = m is today and D = 0 the
// nearest expiry. The statistics describe the strategy at the nearest expiry,
// its price lognormal over the m days to it.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>

class COptionCalcEng {
public:
    // One leg, as the strategy windows fill it.
    struct Item {
        // 1 futures, 2 option.
        int nKind;
        // 1 bought, 0 sold.
        int nBuy;
        // What the leg costs, in price points.
        double dPrice;
        int nQty;
        // Non-zero for a call; 0 for a put or a future.
        int nCall;
        int nStrike;
        // Calendar days to the leg's expiry.
        int nDays;
        // What one point is worth on one contract.
        int nMultiplier;
        // Points of dividend the forward loses before the expiry.
        double dDPS;
    };

    // The profit and loss over the price points: each leg's curve in item
    // order, then the whole strategy's, nPoints values each; the calculator
    // writes every value.
    struct PLSeries {
        PLSeries(int nCurves, int nPointCount);
        virtual ~PLSeries();
        PLSeries(const PLSeries&) = delete;
        PLSeries& operator=(const PLSeries&) = delete;

        int nPoints;
        double* pValues;
    };

    // Delta, gamma, theta (a day), vega (a volatility point) and rho (a
    // percent of rate), laid out like PLSeries. A leg's curve is one unit
    // of it with the side's sign; the strategy's weighs each leg by its
    // quantity and multiplier.
    struct GreekSeries {
        GreekSeries(int nCurves, int nPointCount);
        virtual ~GreekSeries();
        GreekSeries(const GreekSeries&) = delete;
        GreekSeries& operator=(const GreekSeries&) = delete;

        int nPoints;
        double* pValues[5];
    };

    // At the nearest expiry, in money: the premium paid (received is
    // negative), the expected profit, the probability of a profit (0 to 1),
    // the largest profit on the curve and its price, the largest loss (a
    // negative profit) and its price; the prices where the profit changes
    // sign, lowest first.
    struct StatData {
        StatData() = default;
        ~StatData();
        StatData(const StatData&) = delete;
        StatData& operator=(const StatData&) = delete;

        double dNetPremium = 0;
        double dExpectedPL = 0;
        double dProfitProbability = 0;
        double dMaxProfit = 0;
        double dMaxProfitPrice = 0;
        double dMaxLoss = 0;
        double dMaxLossPrice = 0;
        int nBreakEvens = 0;
        double* pBreakEvens = nullptr;
    };

    // The yearly rate the legs are discounted at; one for the process.
    static void Set_RisklessR(double dRate);
    static double Get_RisklessR();

    // nCount items over the underlying's price dPrice. The volatility is
    // dVolatility2 (a fraction), else dVolatility; dStdDev is n. The first
    // and last prices of the curves go to pnFirst and pnLast, and the curves
    // to *ppPL and *ppGreek, each when its pointer is given (the caller
    // deletes what it gets). bInterpolate puts a break-even between the two
    // points the sign changes at; without it, at the first point past the
    // change. NULL, and no curves, without items, a price or a volatility.
    static StatData* CalcStrategyStat(int nCount, const Item* pItems, double dPrice, double dVolatility,
        double dVolatility2, double dStdDev, int nStep, int* pnFirst, int* pnLast, bool bInterpolate, int nDays,
        PLSeries** ppPL, GreekSeries** ppGreek);
};

static_assert(sizeof(COptionCalcEng::Item) == 48);
static_assert(offsetof(COptionCalcEng::Item, dPrice) == 8);
static_assert(offsetof(COptionCalcEng::Item, nQty) == 16);
static_assert(offsetof(COptionCalcEng::Item, nMultiplier) == 32);
static_assert(offsetof(COptionCalcEng::Item, dDPS) == 40);
