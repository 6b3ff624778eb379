// The strategy calculator: a bull call spread's figures at the nearest
// expiry, the probability of a profit from the lognormal price, a long
// call's greeks beside the market's formula, and the days moving only the
// option legs.
#include "outside/muTrade/OptionCalcEng.h"
#include "outside/simmarket/SimOption.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Item = COptionCalcEng::Item;

const double kPrice = 23100;
const double kSigma = 0.18;

Item Option(BOOL bBuy, BOOL bCall, int nStrike, double dPrice, int nDays, int nQty = 1)
{
    // The fields are filled by position, so this list must follow the order of Item's members. The
    // leading 2 marks an option, where Future has 1, and 50 is the money value of one point,
    // against 200 for a future.
    return Item {2, bBuy ? 1 : 0, dPrice, nQty, bCall ? 1 : 0, nStrike, nDays, 50, 0.0};
}

Item Future(BOOL bBuy, double dPrice, int nDays)
{
    return Item {1, bBuy ? 1 : 0, dPrice, 1, 0, 0, nDays, 200, 0.0};
}

// Owns what one calculation hands back: the statistics come as the return value and the two series
// through out pointers, and all three are deleted with the result.
struct CResult {
    std::unique_ptr<COptionCalcEng::StatData> pStat;
    std::unique_ptr<COptionCalcEng::PLSeries> pPL;
    std::unique_ptr<COptionCalcEng::GreekSeries> pGreek;
    int nFirst = 0;
    int nLast = 0;
};

// Passes 0.3 as the first volatility, set apart from kSigma, so that figures made with the wrong
// one would not match. nDays is the time left to the nearest expiry at which the curves are drawn:
// 0 at that expiry, 30 for today when the nearest leg has 30 days.
CResult Calc(const std::vector<Item>& items, int nDays, double dVolatility2 = kSigma)
{
    CResult result;
    COptionCalcEng::PLSeries* pPL = nullptr;
    COptionCalcEng::GreekSeries* pGreek = nullptr;
    result.pStat.reset(COptionCalcEng::CalcStrategyStat(static_cast<int>(items.size()), items.data(), kPrice, 0.3,
        dVolatility2, 2.0, 1, &result.nFirst, &result.nLast, true, nDays, &pPL, &pGreek));
    result.pPL.reset(pPL);
    result.pGreek.reset(pGreek);
    return result;
}

class OptionCalcEngTest : public ::testing::Test {
protected:
    // The riskless rate is static in the engine and outlives a test, so TearDown puts it back to 0
    // for whatever runs next in the process.
    void SetUp() override { COptionCalcEng::Set_RisklessR(0.01); }
    void TearDown() override { COptionCalcEng::Set_RisklessR(0); }
};

TEST_F(OptionCalcEngTest, ABullCallSpreadAtTheNearestExpiryGivesItsExactFigures)
{
    // 70.5 points are paid, or 3525 in money, which is also the most that can be lost. The strikes
    // lie 200 apart, so the best result is 129.5 points, or 6475, and the break-even is 23070.5.
    const double dDebit = 120.5 - 50;
    const CResult result = Calc({Option(TRUE, TRUE, 23000, 120.5, 30), Option(FALSE, TRUE, 23200, 50, 30)}, 0);
    ASSERT_NE(result.pStat, nullptr);
    const COptionCalcEng::StatData& stat = *result.pStat;
    EXPECT_DOUBLE_EQ(stat.dNetPremium, dDebit * 50);
    EXPECT_DOUBLE_EQ(stat.dMaxProfit, (23200 - 23000 - dDebit) * 50);
    EXPECT_DOUBLE_EQ(stat.dMaxLoss, -dDebit * 50);
    // The loss is flat below the lower strike and the profit flat above the upper one, so the
    // price reported for each is only bounded, not fixed.
    EXPECT_LE(stat.dMaxLossPrice, 23000);
    EXPECT_GE(stat.dMaxProfitPrice, 23200);
    ASSERT_EQ(stat.nBreakEvens, 1);
    EXPECT_DOUBLE_EQ(stat.pBreakEvens[0], 23000 + dDebit);

    // The price at the expiry is lognormal about the forward.
    const double dDeviation = kSigma * std::sqrt(30 / 365.0);
    // No rate enters here although SetUp gave one: the forward is taken as kPrice itself. With a
    // deviation of about 0.0516, d2 is about -0.001 and the probability just under one half.
    const double d2 = (std::log(kPrice / stat.pBreakEvens[0]) - 0.5 * dDeviation * dDeviation) / dDeviation;
    EXPECT_NEAR(stat.dProfitProbability, SimNormalCdf(d2), 1e-12);
    // The mean payoff of the spread less its debit.
    const double dCall1 = SimOptionPrice(SimBlackInput(kPrice, 23000, 30 / 365.0, kSigma, TRUE));
    const double dCall2 = SimOptionPrice(SimBlackInput(kPrice, 23200, 30 / 365.0, kSigma, TRUE));
    EXPECT_NEAR(stat.dExpectedPL, (dCall1 - dCall2 - dDebit) * 50, 1e-6);

    // The range reaches two deviations each way at the price step.
    EXPECT_EQ(result.nFirst, static_cast<int>(std::floor(kPrice * std::exp(-2 * dDeviation))));
    // The ends round outward to whole prices: about 20834.78 goes down to 20834 and 25611.50 up to
    // 25612. Both ends count, which gives 4779 points.
    EXPECT_EQ(result.nLast, static_cast<int>(std::ceil(kPrice * std::exp(2 * dDeviation))));
    ASSERT_NE(result.pPL, nullptr);
    EXPECT_EQ(result.pPL->nPoints, result.nLast - result.nFirst + 1);
    const int n = result.pPL->nPoints;
    // With a price step of 1, a price's index is its distance from nFirst.
    const int j = 23100 - result.nFirst;
    // The series is one flat array: n points for each leg in the order given, then n for the
    // total. At 23100 the bought call loses 1025, the sold one keeps its 2500, and the total is
    // 1475.
    EXPECT_DOUBLE_EQ(result.pPL->pValues[j], (100 - 120.5) * 50);
    EXPECT_DOUBLE_EQ(result.pPL->pValues[n + j], 50 * 50);
    EXPECT_DOUBLE_EQ(result.pPL->pValues[2 * n + j], (100 - dDebit) * 50);
}

TEST_F(OptionCalcEngTest, ALongCallsGreeksAreTheMarketFormulasToday)
{
    const CResult result = Calc({Option(TRUE, TRUE, 23000, 300, 30)}, 30);
    ASSERT_NE(result.pGreek, nullptr);
    CSimOptionInput input = SimBlackInput(kPrice, 23000, 30 / 365.0, kSigma, TRUE);
    // The rate is not an argument of SimBlackInput, so it is set by hand to the one SetUp gave the
    // engine.
    input.m_dRate = 0.01;
    const CSimOptionValues values = SimOptionValues(input);
    // Vega and rho are divided by 100 to stand for a move of one percentage point.
    const double expected[5] = {
        values.m_dDelta, values.m_dGamma, values.m_dThetaPerDay, values.m_dVega / 100, values.m_dRho / 100};
    const int n = result.pGreek->nPoints;
    const int j = static_cast<int>(kPrice) - result.nFirst;
    for (int g = 0; g < 5; ++g) {
        // A leg's row holds the greek of one unit, while the total row after it is scaled by
        // quantity and point value.
        EXPECT_DOUBLE_EQ(result.pGreek->pValues[g][j], expected[g]) << g;
        EXPECT_DOUBLE_EQ(result.pGreek->pValues[g][n + j], expected[g] * 50) << g;
    }
    EXPECT_DOUBLE_EQ(result.pPL->pValues[j], (values.m_dPrice - 300) * 50);
    // A sold leg carries the other sign.
    const CResult sold = Calc({Option(FALSE, TRUE, 23000, 300, 30, 2)}, 30);
    // The quantity of 2 shows only in the total, as 2 * 50 = 100, while the leg's row just turns
    // its sign. The index j still fits, since the price, volatility and expiry are the same.
    EXPECT_DOUBLE_EQ(sold.pGreek->pValues[0][j], -values.m_dDelta);
    EXPECT_DOUBLE_EQ(sold.pGreek->pValues[0][n + j], -values.m_dDelta * 100);
}

TEST_F(OptionCalcEngTest, TheDaysMoveOnlyTheOptionLegs)
{
    // At 23300 the future makes 250 points, or 50000, on either day. The two calls share a strike
    // but not an expiry, so the second run separates them.
    const std::vector<Item> items = {Future(TRUE, 23050, 30), Option(FALSE, TRUE, 23200, 150, 30),
        Option(TRUE, TRUE, 23200, 260, 60)};
    const CResult today = Calc(items, 30);
    const CResult expiry = Calc(items, 0);
    ASSERT_NE(today.pPL, nullptr);
    ASSERT_NE(expiry.pPL, nullptr);
    // One index serves both results, which holds only while their ranges start at the same price.
    ASSERT_EQ(today.nFirst, expiry.nFirst);
    const int n = today.pPL->nPoints;
    const int j = 23300 - today.nFirst;
    EXPECT_DOUBLE_EQ(today.pPL->pValues[j], expiry.pPL->pValues[j]);
    EXPECT_DOUBLE_EQ(expiry.pPL->pValues[j], (23300 - 23050) * 200);
    EXPECT_EQ(today.pGreek->pValues[0][j], 1.0);
    EXPECT_EQ(today.pGreek->pValues[1][j], 0.0);
    EXPECT_NE(today.pPL->pValues[n + j], expiry.pPL->pValues[n + j]);
    // The near call is worth its intrinsic value at its expiry, the far
    // one keeps the thirty days it has left.
    EXPECT_DOUBLE_EQ(expiry.pPL->pValues[n + j], -(100 - 150) * 50.0);
    // The point on the curve is priced at 23300, not at kPrice, with 60 - 30 = 30 days left.
    CSimOptionInput farCall = SimBlackInput(23300, 23200, 30 / 365.0, kSigma, TRUE);
    farCall.m_dRate = 0.01;
    EXPECT_DOUBLE_EQ(expiry.pPL->pValues[2 * n + j], (SimOptionPrice(farCall) - 260) * 50);
    // The statistics are the nearest expiry's, whatever the days shown.
    EXPECT_DOUBLE_EQ(today.pStat->dMaxProfit, expiry.pStat->dMaxProfit);
    EXPECT_DOUBLE_EQ(today.pStat->dProfitProbability, expiry.pStat->dProfitProbability);
    // A positive premium is money paid: 110 points, or 5500. The future adds nothing to it.
    EXPECT_DOUBLE_EQ(today.pStat->dNetPremium, (-150 + 260) * 50.0);
}

TEST_F(OptionCalcEngTest, WithoutItemsAPriceOrAVolatilityNothingIsComputed)
{
    const Item call = Option(TRUE, TRUE, 23000, 300, 30);
    // A bogus address that is never read through: finding null afterwards shows that a refused
    // call clears the out pointers.
    COptionCalcEng::PLSeries* pPL = reinterpret_cast<COptionCalcEng::PLSeries*>(1);
    COptionCalcEng::GreekSeries* pGreek = reinterpret_cast<COptionCalcEng::GreekSeries*>(1);
    // Each case spoils one input: the count, the items, the price, and last both volatilities,
    // since one alone would be enough.
    struct CCase {
        int nCount;
        const Item* pItems;
        double dPrice;
        double dVolatility;
        double dVolatility2;
    } cases[] = {{0, &call, kPrice, 0.2, 0.2}, {1, nullptr, kPrice, 0.2, 0.2}, {1, &call, 0, 0.2, 0.2},
        {1, &call, kPrice, 0, 0}};
    for (const CCase& c : cases) {
        EXPECT_EQ(COptionCalcEng::CalcStrategyStat(c.nCount, c.pItems, c.dPrice, c.dVolatility, c.dVolatility2, 2.0,
                      1, nullptr, nullptr, true, 30, &pPL, &pGreek),
            nullptr);
        EXPECT_EQ(pPL, nullptr);
        EXPECT_EQ(pGreek, nullptr);
    }
    // The second volatility given, the first is not used.
    const CResult second = Calc({call}, 30, 0);
    // A second volatility of 0 falls back to the first, 0.3, so both runs must start their range
    // at the same price.
    const CResult first = Calc({call}, 30, 0.3);
    ASSERT_NE(second.pStat, nullptr);
    EXPECT_EQ(second.nFirst, first.nFirst);
    // Only the statistics asked for.
    std::unique_ptr<COptionCalcEng::StatData> pStat(COptionCalcEng::CalcStrategyStat(
        1, &call, kPrice, 0.2, 0.2, 2.0, 1, nullptr, nullptr, false, 30, nullptr, nullptr));
    // Null is accepted for every out pointer when no series is wanted. The break-even is the
    // strike plus the premium, 23000 + 300.
    ASSERT_NE(pStat, nullptr);
    ASSERT_EQ(pStat->nBreakEvens, 1);
    EXPECT_EQ(pStat->pBreakEvens[0], 23300);
}

} // namespace
