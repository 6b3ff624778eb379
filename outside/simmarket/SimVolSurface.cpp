#include "outside/simmarket/SimVolSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// The smile of a month at its last moment keeps a finite width.
const double kMinYears = 1e-6;

} // namespace

std::string CSimVolSurface::Fault() const
{
    if (!(m_dNear > 0) || !(m_dFar > 0) || !(m_dTermYears > 0))
        return "a surface needs positive near and far volatilities and term";
    // The smile stays within 1 - |skew| and 1 + |skew| + smile of the level.
    if (!(std::fabs(m_dSkew) < 1) || !(m_dSmile >= 0))
        return "a surface's skew must lie within (-1, 1) and its smile be at least 0";
    return std::string();
}

double CSimVolSurface::AtTheMoney(double dYears, double dMove) const
{
    const double level = m_dFar + (m_dNear - m_dFar) * std::exp(-std::max(0.0, dYears) / m_dTermYears);
    return dMove > 0 ? level * std::pow(dMove, -m_dLean) : level;
}

double CSimVolSurface::Volatility(double dStrike, double dForward, double dYears, double dMove) const
{
    const double atm = AtTheMoney(dYears, dMove);
    if (dStrike <= 0 || dForward <= 0)
        return atm;
    const double y = std::log(dStrike / dForward) / (atm * std::sqrt(std::max(kMinYears, dYears)));
    return atm * (1 + m_dSkew * std::tanh(y) + m_dSmile * (1 - 1 / std::cosh(y)));
}
