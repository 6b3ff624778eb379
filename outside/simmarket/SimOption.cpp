#include "outside/simmarket/SimOption.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
// The bracket of the implied-volatility solve.
const double kMinVolatility = 1e-4;
const double kMaxVolatility = 5.0;

double NormalPdf(double x)
{
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * kPi);
}

// Without time or volatility the option is its discounted forward intrinsic value.
double DegeneratePrice(const CSimOptionInput& in)
{
    const double forward = in.m_dUnderlying * std::exp(in.m_dCarry * std::max(0.0, in.m_dYears));
    return std::exp(-in.m_dRate * std::max(0.0, in.m_dYears)) * SimIntrinsicValue(forward, in.m_dStrike, in.m_bCall);
}

BOOL HasSlope(const CSimOptionInput& in)
{
    return in.m_dYears > 0 && in.m_dVolatility > 0 && in.m_dUnderlying > 0 && in.m_dStrike > 0;
}

} // namespace

double SimNormalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

CSimOptionInput SimBlackInput(double dForward, double dStrike, double dYears, double dVolatility, BOOL bCall)
{
    CSimOptionInput input;
    input.m_dUnderlying = dForward;
    input.m_dStrike = dStrike;
    input.m_dYears = dYears;
    input.m_dVolatility = dVolatility;
    input.m_bCall = bCall;
    input.m_bForward = TRUE;
    return input;
}

double SimIntrinsicValue(double dUnderlying, double dStrike, BOOL bCall)
{
    return std::max(0.0, bCall ? dUnderlying - dStrike : dStrike - dUnderlying);
}

double SimOptionPrice(const CSimOptionInput& input)
{
    return SimOptionValues(input).m_dPrice;
}

CSimOptionValues SimOptionValues(const CSimOptionInput& in)
{
    CSimOptionValues out;
    if (!HasSlope(in)) {
        out.m_dPrice = DegeneratePrice(in);
        return out;
    }
    const double S = in.m_dUnderlying, K = in.m_dStrike, T = in.m_dYears, r = in.m_dRate, b = in.m_dCarry;
    const double v = in.m_dVolatility;
    const double deviation = v * std::sqrt(T);
    const double d1 = (std::log(S / K) + (b + 0.5 * v * v) * T) / deviation;
    const double d2 = d1 - deviation;
    const double carryDiscount = std::exp((b - r) * T);
    const double rateDiscount = std::exp(-r * T);
    const double sign = in.m_bCall ? 1.0 : -1.0;
    const double n1 = SimNormalCdf(sign * d1);
    const double n2 = SimNormalCdf(sign * d2);
    out.m_dPrice = sign * (S * carryDiscount * n1 - K * rateDiscount * n2);
    out.m_dDelta = sign * carryDiscount * n1;
    out.m_dGamma = carryDiscount * NormalPdf(d1) / (S * deviation);
    out.m_dVega = S * carryDiscount * NormalPdf(d1) * std::sqrt(T);
    out.m_dTheta = -S * carryDiscount * NormalPdf(d1) * v / (2.0 * std::sqrt(T)) -
                   sign * (b - r) * S * carryDiscount * n1 - sign * r * K * rateDiscount * n2;
    out.m_dThetaPerDay = out.m_dTheta / 365.0;
    out.m_dRho = in.m_bForward ? -T * out.m_dPrice : sign * T * K * rateDiscount * n2;
    return out;
}

BOOL SimImpliedVolatility(const CSimOptionInput& input, double dPrice, double* pVolatility)
{
    if (pVolatility == nullptr || input.m_dYears <= 0 || input.m_dUnderlying <= 0 || input.m_dStrike <= 0)
        return FALSE;
    CSimOptionInput in = input;
    double lo = kMinVolatility, hi = kMaxVolatility;
    in.m_dVolatility = lo;
    const double priceLo = SimOptionPrice(in);
    in.m_dVolatility = hi;
    const double priceHi = SimOptionPrice(in);
    if (!(dPrice > priceLo && dPrice < priceHi))
        return FALSE;
    // Newton from a central guess; a step that leaves the bracket bisects.
    double v = 0.3;
    for (int i = 0; i < 100; ++i) {
        in.m_dVolatility = v;
        const CSimOptionValues values = SimOptionValues(in);
        const double diff = values.m_dPrice - dPrice;
        if (std::fabs(diff) < 1e-10 * std::max(1.0, dPrice))
            break;
        if (diff > 0)
            hi = v;
        else
            lo = v;
        double next = values.m_dVega > 0 ? v - diff / values.m_dVega : 0.5 * (lo + hi);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - v) < 1e-12)
            break;
        v = next;
    }
    *pVolatility = v;
    return TRUE;
}
