/*
 * Checks the option pricing functions against known prices, put-call parity and closed forms.
 * Input builds the arguments for most cases, and SimBlackInput those of the forwards. The prices
 * are tested first, because the volatility test then feeds computed prices back into the inversion
 * and expects the volatility it started from.
 */
#include "outside/simmarket/SimOption.h"
#include "tests/outside/simmarket/BlackClosedForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Carry b is given apart from rate r: b equal to r prices a stock without dividends, and b = 0 a
// future.
CSimOptionInput Input(double s, double k, double t, double r, double b, double v, BOOL call)
{
    CSimOptionInput in;
    in.m_dUnderlying = s;
    in.m_dStrike = k;
    in.m_dYears = t;
    in.m_dRate = r;
    in.m_dCarry = b;
    in.m_dVolatility = v;
    in.m_bCall = call;
    return in;
}

} // namespace

TEST(SimOption, TextbookPricesAndGreeks)
{
    EXPECT_NEAR(SimOptionPrice(Input(42, 40, 0.5, 0.1, 0.1, 0.2, TRUE)), 4.76, 0.005);
    EXPECT_NEAR(SimOptionPrice(Input(42, 40, 0.5, 0.1, 0.1, 0.2, FALSE)), 0.81, 0.005);
    const CSimOptionValues v = SimOptionValues(Input(49, 50, 0.3846, 0.05, 0.05, 0.2, TRUE));
    EXPECT_NEAR(v.m_dPrice, 2.40, 0.005);
    EXPECT_NEAR(v.m_dDelta, 0.522, 0.0005);
    EXPECT_NEAR(v.m_dGamma, 0.066, 0.0005);
    EXPECT_NEAR(v.m_dTheta, -4.31, 0.005);
    // Theta is per year, and the daily value is a 365th of it: -4.31 / 365 is about -0.0118.
    EXPECT_NEAR(v.m_dThetaPerDay, -4.31 / 365, 0.0001);
    EXPECT_NEAR(v.m_dVega, 12.1, 0.05);
    EXPECT_NEAR(v.m_dRho, 8.91, 0.005);
    // Black's model: a future's carry is 0.
    EXPECT_NEAR(SimOptionPrice(Input(19, 19, 0.75, 0.1, 0, 0.28, TRUE)), 1.7011, 0.0005);
}

TEST(SimOption, ParityAndDegenerateCases)
{
    // Rate and carry differ here, so mixing them up breaks the equation. At k = 100 both sides are
    // 100 e^(-0.014) - 100 e^(-0.021), about 0.688.
    for (double k : {80.0, 100.0, 125.0}) {
        const double call = SimOptionPrice(Input(100, k, 0.7, 0.03, 0.01, 0.25, TRUE));
        const double put = SimOptionPrice(Input(100, k, 0.7, 0.03, 0.01, 0.25, FALSE));
        EXPECT_NEAR(call - put, 100 * std::exp((0.01 - 0.03) * 0.7) - k * std::exp(-0.03 * 0.7), 1e-9) << k;
    }
    // With no time left the price is the intrinsic value: 110 - 100 = 10, and 0 for the call
    // struck above the underlying.
    EXPECT_DOUBLE_EQ(SimOptionPrice(Input(110, 100, 0, 0.05, 0, 0.2, TRUE)), 10.0);
    EXPECT_DOUBLE_EQ(SimOptionPrice(Input(90, 100, 0, 0.05, 0, 0.2, TRUE)), 0.0);
    // Without volatility the usual formula would divide by zero. The forward stays at 110, so the
    // put struck at 100 must give plain zeros and not NaN.
    const CSimOptionValues flat = SimOptionValues(Input(110, 100, 1, 0, 0, 0, FALSE));
    EXPECT_DOUBLE_EQ(flat.m_dPrice, 0.0);
    EXPECT_DOUBLE_EQ(flat.m_dDelta, 0.0);
}

TEST(SimOption, ImpliedVolatilityInvertsThePriceAndRefusesWhatNoneReaches)
{
    double sigma = 0;
    // The input's own volatility is 0, so the 0.235 can only come from the price of 1.875.
    ASSERT_TRUE(SimImpliedVolatility(Input(21, 20, 0.25, 0.1, 0.1, 0, TRUE), 1.875, &sigma));
    EXPECT_NEAR(sigma, 0.235, 0.001);
    for (double v : {0.05, 0.18, 0.6, 1.5}) {
        const CSimOptionInput in = Input(17000, 17400, 0.1, 0, 0, v, FALSE);
        ASSERT_TRUE(SimImpliedVolatility(in, SimOptionPrice(in), &sigma)) << v;
        EXPECT_NEAR(sigma, v, 1e-6);
    }
    // Below intrinsic, at expiry, above the underlying.
    EXPECT_FALSE(SimImpliedVolatility(Input(120, 100, 0.5, 0, 0, 0, TRUE), 19.0, &sigma));
    // With no time left volatility has no effect: the call is worth 20, and no value of it reaches
    // 25.
    EXPECT_FALSE(SimImpliedVolatility(Input(120, 100, 0, 0, 0, 0, TRUE), 25.0, &sigma));
    EXPECT_FALSE(SimImpliedVolatility(Input(120, 100, 0.5, 0, 0, 0, TRUE), 130.0, &sigma));
}

// Every greek of calls and puts on a stock and on a forward, at no rate and at
// two others: a forward's rho stays -T times its price even where the rate is
// its carry (r = 0).
TEST(SimOption, GreeksOfSpotsAndForwardsAreTheirClosedForms)
{
    const double T = 0.4, v = 0.23;
    for (const double r : {0.0, 0.01, 0.05}) {
        for (const double K : {90.0, 100.0, 112.0}) {
            for (const bool bCall : {true, false}) {
                for (const bool bForward : {false, true}) {
                    CSimOptionInput in = bForward ? SimBlackInput(100, K, T, v, bCall) : Input(100, K, T, r, r, v, bCall);
                    // SimBlackInput takes no rate, so it is set afterwards; for a spot this
                    // repeats the value already there.
                    in.m_dRate = r;
                    const CClosedForm want =
                        bForward ? ForwardClosedForm(100, K, T, r, v, bCall) : StockClosedForm(100, K, T, r, v, bCall);
                    const CSimOptionValues got = SimOptionValues(in);
                    SCOPED_TRACE(testing::Message() << (bForward ? "forward " : "spot ") << (bCall ? "call" : "put")
                                                    << " K=" << K << " r=" << r);
                    // The tolerance is relative for values above 1 and absolute below: a wanted 40
                    // allows 4e-9, a wanted 0.02 allows 1e-10.
                    const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-10 * std::max(1.0, std::fabs(b)); };
                    EXPECT_PRED2(same, got.m_dPrice, want.dPrice);
                    EXPECT_PRED2(same, got.m_dDelta, want.dDelta);
                    EXPECT_PRED2(same, got.m_dGamma, want.dGamma);
                    EXPECT_PRED2(same, got.m_dTheta, want.dTheta);
                    EXPECT_PRED2(same, got.m_dThetaPerDay, want.dTheta / 365);
                    EXPECT_PRED2(same, got.m_dVega, want.dVega);
                    EXPECT_PRED2(same, got.m_dRho, want.dRho);
                }
            }
        }
    }
}
