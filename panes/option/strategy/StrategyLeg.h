// CStrategyLeg: one leg of the analysed strategy, its order (the trading
// view's) and its curve.
#pragma once

#include "panes/option/strategy/StrategyCurve.h"

class COrder;

class CStrategyLeg {
public:
    explicit CStrategyLeg(COrder* pOrder) : m_pOrder(pOrder) {}
    virtual ~CStrategyLeg() = default;
    CStrategyLeg(const CStrategyLeg&) = delete;
    CStrategyLeg& operator=(const CStrategyLeg&) = delete;

    COrder* m_pOrder;
    CStrategyCurve m_curve;
    // The palette's colour the leg holds, whatever its curve is painted in.
    COLORREF m_crPalette = 0;
};
