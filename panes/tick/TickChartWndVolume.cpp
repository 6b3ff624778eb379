#include "panes/tick/TickChartWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"

namespace {

const int kColorVolume = 75;
const int kMinuteVolume = 515;

} // namespace

void CTickChartWnd::DoDrawMinVol(CDC* pDC, CRect rcVol)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pKey == NULL || pColors == NULL || m_nMaxVolume <= 0 || GetSessionCount() == 0)
        return;
    IndentPlotRects(NULL, NULL, &rcVol, NULL);
    // The bars stand on the scale the volume labels are placed on.
    int nLog = 0;
    IsVolumeScaleReady(&nLog);
    CPen pen(PS_SOLID, 1, pColors->GetColor(kColorVolume));
    CPen* pOld = pDC->SelectObject(&pen);
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    for (int i = 0; i < nCount; ++i) {
        const int t = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        const int v = GetTickField(pKey, m_nTickSeries, i, kMinuteVolume);
        if (t == 0 || t == MU_NOVALUE || v == MU_NOVALUE || v <= 0)
            continue;
        const int x = TimeToX(rcVol.left, rcVol.top, rcVol.right, rcVol.bottom, t, FALSE);
        pDC->MoveTo(x, rcVol.bottom - 1);
        pDC->LineTo(x, VolumeToY(v, rcVol, nLog == 0, m_nMaxVolume) - 1);
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DoDrawTickVol(CDC*, CRect) {}

void CTickChartWnd::DrawVolumeAxis(CDC*, CRect, CRect, CRect) {}

void CTickChartWnd::DrawVolumeAxisLog(CDC*, CRect, CRect, CRect) {}
