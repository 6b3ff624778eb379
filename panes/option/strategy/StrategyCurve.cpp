/*
 * Stores a curve's points in blocks of 1024 and finds the point drawn nearest to an x position.
 * AddPoint fills the values; the positions that FindNearestPoint compares stay at 0 until they are
 * set from outside.
 */
#include "panes/option/strategy/StrategyCurve.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

const size_t kBlockPoints = 1024;

} // namespace

StrategyCurvePoint* CStrategyCurve::AddPoint(int nIndex, int nPrice, double dPL)
{
    const size_t n = m_points.size();
    // With one block, point 1024 gives 1024 / 1024 = 1 and a second block is made. After
    // RemoveAllPoints the old blocks are filled again, so each field has to be overwritten below.
    if (n / kBlockPoints == m_blocks.size())
        m_blocks.push_back(std::make_unique<StrategyCurvePoint[]>(kBlockPoints));
    StrategyCurvePoint* pPoint = &m_blocks[n / kBlockPoints][n % kBlockPoints];
    pPoint->nIndex = nIndex;
    pPoint->nPrice = nPrice;
    pPoint->values[0] = dPL;
    std::fill(std::begin(pPoint->values) + 1, std::end(pPoint->values), 0.0);
    std::fill(std::begin(pPoint->positions), std::end(pPoint->positions), POINT {0, 0});
    m_points.push_back(pPoint);
    return pPoint;
}

int CStrategyCurve::FindNearestPoint(int nSeries, int x, BOOL* pbExact, int* pnNearestX) const
{
    if (pbExact != nullptr)
        *pbExact = FALSE;
    int nBest = -1;
    int nBestDistance = 0;
    for (int i = 0; i < GetPointCount(); ++i) {
        const int nX = GetPoint(i)->positions[nSeries].x;
        if (nX == x) {
            if (pbExact != nullptr)
                *pbExact = TRUE;
            nBest = i;
            break;
        }
        const int nDistance = std::abs(nX - x);
        // The strict comparison keeps the earlier point: for x 10, points at 8 and 12 give the one
        // at 8.
        if (nBest < 0 || nDistance < nBestDistance) {
            nBest = i;
            nBestDistance = nDistance;
        }
    }
    if (nBest >= 0 && pnNearestX != nullptr)
        *pnNearestX = GetPoint(nBest)->positions[nSeries].x;
    return nBest;
}
