#include "panes/tick/TickChartWnd.h"

#include "outside/muTrade/OrderUtil.h"

int CTickChartWnd::GetDealPrice(double dPrice, int nDecimals)
{
    double dScale = 1;
    for (int i = 0; i < nDecimals; ++i)
        dScale *= 10;
    return COrderUtil::Double2Long(dPrice * dScale);
}

BOOL CTickChartWnd::GetDealPoint(CRect rcArea, CRect rcPrice, int nPrice, int nSeconds, POINT* pPoint)
{
    rcArea.left += 10;
    if (m_nMaxPrice == MU_NOVALUE || m_nMinPrice > m_nMaxPrice || nPrice < m_nMinPrice || nPrice > m_nMaxPrice)
        return FALSE;
    CStockKey* pKey = GetStockKey();
    if (m_bTickStep) {
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        if (nCount <= 0 || m_nFirstShown < 0)
            return FALSE;
        const int nFirstTime = GetTickField(pKey, m_nPointSeries, m_nFirstShown, MU_FIELD_TIME);
        const int nLastTime = GetTickField(pKey, m_nPointSeries, nCount - 1, MU_FIELD_TIME);
        if (nSeconds < nFirstTime || nSeconds > nLastTime)
            return FALSE;
        pPoint->x = TimeToSlotX(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, nSeconds);
        const int nIndex = XToTickIndex(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, pPoint->x, nCount);
        if (nIndex < m_nFirstShown || nIndex >= nCount)
            return FALSE;
    } else {
        if (GetSessionIndex(nSeconds) < 0)
            return FALSE;
        pPoint->x = TimeToX(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, nSeconds, FALSE);
    }
    pPoint->y = PriceToY(nPrice, rcPrice, rcPrice, 0, m_nMaxPrice, m_nMinPrice, TRUE);
    return TRUE;
}
