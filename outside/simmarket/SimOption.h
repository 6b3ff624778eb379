// The market's one option formula: generalised Black-Scholes with a cost of
// carry b (b = r for a stock, b = 0 for a future, which is Black's model), its
// greeks, and the volatility a price implies.
#pragma once

#include "platform/core/Types.h"

struct CSimOptionInput {
    // Underlying price (or forward), strike, years left, rate, carry, volatility.
    double m_dUnderlying = 0;
    double m_dStrike = 0;
    double m_dYears = 0;
    double m_dRate = 0;
    double m_dCarry = 0;
    double m_dVolatility = 0;
    BOOL m_bCall = TRUE;
    // The underlying is a forward (Black's model): its price does not move
    // with the rate, so rho is -T times the price. A spot's carry moves with
    // the rate, whatever the carry is.
    BOOL m_bForward = FALSE;
};

struct CSimOptionValues {
    double m_dPrice = 0;
    double m_dDelta = 0;
    double m_dGamma = 0;
    // Per year; m_dThetaPerDay is the same over 365 days.
    double m_dTheta = 0;
    double m_dThetaPerDay = 0;
    // Per 1.0 of volatility and of rate.
    double m_dVega = 0;
    double m_dRho = 0;
};

double SimNormalCdf(double x);

// Black's model: a forward at no rate and no carry.
CSimOptionInput SimBlackInput(double dForward, double dStrike, double dYears, double dVolatility, BOOL bCall);

// What the option is worth at expiry: max(0, S - K) or max(0, K - S).
double SimIntrinsicValue(double dUnderlying, double dStrike, BOOL bCall);

// The price alone; at expiry or without volatility the discounted value of
// the forward's intrinsic value.
double SimOptionPrice(const CSimOptionInput& input);

// The price and the greeks; the greeks are 0 where the price has no slope
// (at expiry, without volatility).
CSimOptionValues SimOptionValues(const CSimOptionInput& input);

// The volatility at which the model gives dPrice (m_dVolatility is ignored);
// FALSE at expiry, or for a price at or below the model's lower bound or at
// or above its upper bound, which no volatility reaches.
BOOL SimImpliedVolatility(const CSimOptionInput& input, double dPrice, double* pVolatility);

