// CStrategyCurve: one curve of the payoff chart, a leg's or the whole
// strategy's, as points in price order with the profit and loss and the
// five greek series, and where the chart last drew each point.
#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

#define STRATEGY_SERIES_COUNT 6

struct StrategyCurvePoint {
    int nIndex = 0;
    int nPrice = 0;
    // 0 the profit and loss, 1 to 5 the greek series.
    double values[STRATEGY_SERIES_COUNT] = {};
    POINT positions[STRATEGY_SERIES_COUNT] = {};
};

class CStrategyCurve {
public:
    CStrategyCurve() = default;
    virtual ~CStrategyCurve() = default;
    CStrategyCurve(const CStrategyCurve&) = delete;
    CStrategyCurve& operator=(const CStrategyCurve&) = delete;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    StrategyCurvePoint* GetPoint(int i) const { return m_points[static_cast<size_t>(i)]; }
    // A new last point with its profit and loss, the other series at 0.
    StrategyCurvePoint* AddPoint(int nIndex, int nPrice, double dPL);
    // The points go; their room stays for the next calculation's.
    void RemoveAllPoints() { m_points.clear(); }

    // The point drawn at x for the series, else the nearest one drawn (the
    // first of equals); -1 without points. *pbExact tells which.
    int FindNearestPoint(int nSeries, int x, BOOL* pbExact, int* pnNearestX) const;

    int m_nWidth = 1;
    COLORREF m_crColor = RGB(255, 0, 0);

private:
    // Points are made in blocks that never move, so that a recalculation
    // of thousands of points allocates nothing once the room is there.
    std::vector<std::unique_ptr<StrategyCurvePoint[]>> m_blocks;
    std::vector<StrategyCurvePoint*> m_points;
};
