// Black-Scholes on a stock and Black's model on a forward, each greek written
// out in its own closed form, to hold the market's one formula against.
#pragma once

#include <cmath>

struct CClosedForm {
    double dPrice, dDelta, dGamma, dTheta, dVega, dRho;
};

inline double ClosedFormCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

inline double ClosedFormPdf(double x)
{
    return std::exp(-0.5 * x * x) / std::sqrt(2.0 * 3.14159265358979323846);
}

// A stock paying nothing: its carry is the rate.
inline CClosedForm StockClosedForm(double S, double K, double T, double r, double v, bool bCall)
{
    const double d1 = (std::log(S / K) + (r + v * v / 2) * T) / (v * std::sqrt(T));
    const double d2 = d1 - v * std::sqrt(T);
    const double df = std::exp(-r * T);
    const double decay = -S * ClosedFormPdf(d1) * v / (2 * std::sqrt(T));
    const double gamma = ClosedFormPdf(d1) / (S * v * std::sqrt(T));
    const double vega = S * ClosedFormPdf(d1) * std::sqrt(T);
    if (bCall)
        return {S * ClosedFormCdf(d1) - K * df * ClosedFormCdf(d2), ClosedFormCdf(d1), gamma,
            decay - r * K * df * ClosedFormCdf(d2), vega, K * T * df * ClosedFormCdf(d2)};
    return {K * df * ClosedFormCdf(-d2) - S * ClosedFormCdf(-d1), ClosedFormCdf(d1) - 1, gamma,
        decay + r * K * df * ClosedFormCdf(-d2), vega, -K * T * df * ClosedFormCdf(-d2)};
}

// Black's model: the premium is paid today, so only the discount moves with the rate.
inline CClosedForm ForwardClosedForm(double F, double K, double T, double r, double v, bool bCall)
{
    const double d1 = (std::log(F / K) + v * v / 2 * T) / (v * std::sqrt(T));
    const double d2 = d1 - v * std::sqrt(T);
    const double df = std::exp(-r * T);
    const double price = bCall ? df * (F * ClosedFormCdf(d1) - K * ClosedFormCdf(d2))
                               : df * (K * ClosedFormCdf(-d2) - F * ClosedFormCdf(-d1));
    return {price, bCall ? df * ClosedFormCdf(d1) : -df * ClosedFormCdf(-d1),
        df * ClosedFormPdf(d1) / (F * v * std::sqrt(T)),
        r * price - df * F * ClosedFormPdf(d1) * v / (2 * std::sqrt(T)), df * F * ClosedFormPdf(d1) * std::sqrt(T),
        -T * price};
}
