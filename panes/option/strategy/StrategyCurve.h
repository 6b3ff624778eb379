// CStrategyCurve: one curve of the payoff chart, a leg's or the whole
// strategy's, as points in price order with the profit and loss and the
// five greek series, and where the chart last drew each point.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Types.h"

#define STRATEGY_SERIES_COUNT 6

struct StrategyCurvePoint {
    StrategyCurvePoint(int nIndex, int nPrice, double dPL);

    int nIndex;
    int nPrice;
    // 0 the profit and loss, 1 to 5 the greek series.
    double values[STRATEGY_SERIES_COUNT];
    POINT positions[STRATEGY_SERIES_COUNT];
};

class CStrategyCurve {
public:
    CStrategyCurve() = default;
    virtual ~CStrategyCurve();
    CStrategyCurve(const CStrategyCurve&) = delete;
    CStrategyCurve& operator=(const CStrategyCurve&) = delete;

    int GetPointCount() const { return static_cast<int>(m_points.GetSize()); }
    StrategyCurvePoint* GetPoint(int i) const { return m_points[i]; }
    void AddPoint(StrategyCurvePoint* pPoint) { m_points.Add(pPoint); }
    void RemoveAllPoints();

    // The point drawn at x for the series, else the nearest one drawn (the
    // first of equals); -1 without points. *pbExact tells which.
    int FindNearestPoint(int nSeries, int x, BOOL* pbExact, int* pnNearestX) const;

    int m_nWidth = 1;
    COLORREF m_crColor = RGB(255, 0, 0);

private:
    CArray<StrategyCurvePoint*, StrategyCurvePoint*> m_points;
};
