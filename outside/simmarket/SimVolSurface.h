// An option product's volatility surface: each month one smile, smooth in the
// log-moneyness k = ln(K/F) measured in the month's standard deviations, over a
// term structure of the at-the-money volatility that leans against the
// underlying's move from its reference.
#pragma once

#include <string>

struct CSimVolSurface {
    // At-the-money volatility of a month about to expire and of a far one;
    // the near gives way to the far over m_dTermYears.
    double m_dNear = 0.2;
    double m_dFar = 0.2;
    double m_dTermYears = 0.25;
    // The smile's slope (negative: lower strikes dearer) and its curvature,
    // as shares of the at-the-money volatility; the wings flatten far out.
    double m_dSkew = 0;
    double m_dSmile = 0;
    // The level scales by (underlying / reference)^-m_dLean.
    double m_dLean = 0;

    // Why the parameters make no surface (a volatility that is not positive);
    // empty when they do.
    std::string Fault() const;
    // dMove: the underlying over its reference.
    double AtTheMoney(double dYears, double dMove) const;
    double Volatility(double dStrike, double dForward, double dYears, double dMove) const;
};
