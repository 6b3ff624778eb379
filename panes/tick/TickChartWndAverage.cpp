#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

namespace {

const int kMinuteClose = 514;
const int kMinuteVolume = 515;

} // namespace

void CTickChartWnd::CalcAvgPoints(CStockKey* pKey, int nFrom, int nTo)
{
    if (pKey == NULL || nFrom < 0)
        return;
    // From the start the points are rebuilt; later calls extend them.
    if (nFrom == 0 || nFrom > static_cast<int>(m_vecAvgPoints.size()))
        m_vecAvgPoints.clear();
    else
        m_vecAvgPoints.resize(static_cast<size_t>(nFrom));
    double dAmount = 0;
    double dVolume = 0;
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    for (int i = 0; i < nCount && i <= nTo; ++i) {
        const int t = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        const int c = GetTickField(pKey, m_nTickSeries, i, kMinuteClose);
        const int v = GetTickField(pKey, m_nTickSeries, i, kMinuteVolume);
        if (c != MU_NOVALUE && v != MU_NOVALUE && v > 0) {
            dAmount += static_cast<double>(c) * v;
            dVolume += v;
        }
        if (i < static_cast<int>(m_vecAvgPoints.size()))
            continue;
        const int nAvg = dVolume > 0 ? static_cast<int>(dAmount / dVolume + 0.5) : MU_NOVALUE;
        m_vecAvgPoints.emplace_back(nAvg, t);
    }
}

// No average, compare or odd-lot line is drawn yet.
void CTickChartWnd::DoDrawMinAvg(CDC*, CRect, int) {}

void CTickChartWnd::DoDrawMinuteAVGData(CDC*, CRect, int) {}

void CTickChartWnd::DoDrawMinBenchmark(CDC*, CRect, CStockKey*, int) {}

void CTickChartWnd::DoDrawTickBenchmark(CDC*, CRect, CStockKey*, int) {}
