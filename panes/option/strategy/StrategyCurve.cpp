#include "panes/option/strategy/StrategyCurve.h"

#include <cstdlib>

StrategyCurvePoint::StrategyCurvePoint(int nIndexIn, int nPriceIn, double dPL)
    : nIndex(nIndexIn), nPrice(nPriceIn), values {dPL, 0, 0, 0, 0, 0}, positions {}
{
}

CStrategyCurve::~CStrategyCurve()
{
    RemoveAllPoints();
}

void CStrategyCurve::RemoveAllPoints()
{
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        delete m_points[i];
    m_points.RemoveAll();
}

int CStrategyCurve::FindNearestPoint(int nSeries, int x, BOOL* pbExact, int* pnNearestX) const
{
    if (pbExact != nullptr)
        *pbExact = FALSE;
    int nBest = -1;
    int nBestDistance = 0;
    for (int i = 0; i < GetPointCount(); ++i) {
        const int nX = m_points[i]->positions[nSeries].x;
        if (nX == x) {
            if (pbExact != nullptr)
                *pbExact = TRUE;
            nBest = i;
            break;
        }
        const int nDistance = std::abs(nX - x);
        if (nBest < 0 || nDistance < nBestDistance) {
            nBest = i;
            nBestDistance = nDistance;
        }
    }
    if (nBest >= 0 && pnNearestX != nullptr)
        *pnNearestX = m_points[nBest]->positions[nSeries].x;
    return nBest;
}
