#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cmath>

namespace {

void TakeBar(CToolPoint* pAnchor, const MUHistData& bar)
{
    pAnchor->nOpen = bar.lOpen;
    pAnchor->nHigh = bar.lHigh;
    pAnchor->nLow = bar.lLow;
    pAnchor->nClose = bar.lClose;
}

} // namespace

BOOL CTAObj::AnchorToPoint(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || GetBarCount() == 0 || pMain->GetExtra() <= 0 || nChart < 0)
        return FALSE;
    CTAIndicator* pIndicator = nChart > 0 ? GetSubChartIndicator(nChart - 1) : NULL;
    if (nChart > 0 && pIndicator == NULL)
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    int nFirst = 0;
    int nLast = 0;
    GetWindowRange(&nFirst, &nLast);
    const int nPos = std::clamp(pAnchor->nPos, 0, pMain->GetExtra() - 1);
    const int y = nChart == 0 ? ValueToY(pAnchor->dValue, rcPlot, m_arValueHigh[0], m_arValueLow[0], bLog)
                              : pIndicator->ValueToY(rcPlot, pAnchor->dValue);
    pPoint->x = IndexToX(rcPlot, GetLookBack() + nPos, nFirst, nLast);
    if (y >= rcPlot.top && y <= rcPlot.bottom)
        pPoint->y = y;
    return TRUE;
}

BOOL CTAObj::LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue, CToolPoint* pAnchor,
    BOOL* pVisible)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    *pVisible = FALSE;
    if (pBars == NULL || GetBarCount() == 0)
        return FALSE;
    const int nEnd = pMain->GetCount() + pMain->GetExtra();
    int nFound = -1;
    for (int i = 0; i < nEnd && nFound < 0; ++i)
        if (pBars[i].lDate == nDate && GetBarTimeKey(pKey, pBars, i) == nTimeKey)
            nFound = i;
    if (nFound < 0)
        return TRUE;
    pAnchor->nPos = nFound - GetLookBack();
    pAnchor->nDate = nDate;
    pAnchor->nTime = nTimeKey;
    pAnchor->dValue = dValue;
    TakeBar(pAnchor, pBars[nFound]);
    const double dHigh = m_arValueHigh[0];
    const double dLow = m_arValueLow[0];
    *pVisible = pAnchor->nPos >= 0
        && !(nChart == 0 && (dValue > dHigh || dValue < dLow || (dHigh == 0 && dLow == 0)));
    return TRUE;
}

BOOL CTAObj::PointToAnchor(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, POINT pt, CToolPoint* pAnchor,
    BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    CTAIndicator* pIndicator = nChart > 0 ? GetSubChartIndicator(nChart - 1) : NULL;
    if (pBars == NULL || pMain->GetStart() <= 0 || nChart < 0 || (nChart > 0 && pIndicator == NULL))
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    const int nPos = std::max(0, XToBarOffset(rcPlot, pt.x, pMain->GetStart()));
    if (nPos >= pMain->GetExtra())
        return FALSE;
    const int nBar = GetLookBack() + nPos;
    pAnchor->nPos = nPos;
    pAnchor->nDate = pBars[nBar].lDate;
    pAnchor->nTime = GetBarTimeKey(pKey, pBars, nBar);
    pAnchor->dValue = nChart == 0 ? YToValue(rcPlot, pt.y, m_arValueHigh[0], m_arValueLow[0], bLog)
                                  : pIndicator->YToValue(rcPlot, pt.y, m_arValueHigh[nChart], m_arValueLow[nChart]);
    TakeBar(pAnchor, pBars[nBar]);
    return TRUE;
}

BOOL CTAObj::MoveAnchor(CStockKey* pKey, int nChart, CRect rcChart, const CToolPoint* pIn, CToolPoint* pOut,
    int nBars, int nPixels, BOOL* pAtLast, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    *pAtLast = FALSE;
    if (pBars == NULL || GetBarCount() == 0 || pMain->GetExtra() <= 0 || nChart < 0 || nChart >= CHART_COUNT)
        return FALSE;
    *pOut = *pIn;
    const int nShown = pMain->GetExtra();
    if (pIn->nPos == nShown - 1 && nBars > 0) {
        *pAtLast = TRUE;
        return TRUE;
    }
    if (pIn->nPos == 0 && nBars < 0)
        return TRUE;
    const int nPos = std::clamp(pIn->nPos + nBars, 0, nShown - 1);
    const int nBar = GetLookBack() + nPos;
    pOut->nPos = nPos;
    pOut->nDate = pBars[nBar].lDate;
    pOut->nTime = GetBarTimeKey(pKey, pBars, nBar);
    TakeBar(pOut, pBars[nBar]);
    *pAtLast = nPos == nShown - 1;
    const double dHigh = m_arValueHigh[nChart];
    const double dLow = m_arValueLow[nChart];
    if (nPixels != 0) {
        CRect rc = rcChart;
        rc.DeflateRect(1, 0, 1, 1);
        const int y = std::clamp(ValueToY(pIn->dValue, rc, dHigh, dLow, bLog && nChart == 0) + nPixels,
            static_cast<int>(rc.top), static_cast<int>(rc.bottom) - 2);
        pOut->dValue = YToValue(rc, y, dHigh, dLow, bLog && nChart == 0);
    } else if (nChart == 0) {
        pOut->dValue = pBars[nBar].lClose;
    }
    if (nChart == 0 && nBars != 0)
        pOut->dValue = pBars[nBar].lClose != 0 ? pBars[nBar].lClose : pIn->dValue;
    else
        pOut->dValue = std::clamp(pOut->dValue, std::min(dLow, dHigh), std::max(dLow, dHigh));
    return !(*pOut == *pIn);
}

BOOL CTAObj::CalcToolLabels(CStockKey* pKey, int nChart, CRect rcChart, UINT nGap, const CToolPoint& point,
    BOOL bLog, CString* pValue, CString* pTime, CPoint* pAt)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    POINT pt = {0, rcChart.top - 1};
    if (pKey == NULL || !pMain || point.nPos < 0 || point.nPos >= pMain->GetExtra()
        || !AnchorToPoint(nChart, rcChart, nGap, &pt, &point, bLog) || pt.y < rcChart.top)
        return FALSE;
    *pAt = pt;
    if (nChart == 0)
        pKey->GetPriceString(static_cast<int>(std::lround(point.dValue)), *pValue);
    else
        pValue->Format("%.2f", point.dValue);
    pTime->Format("%04d/%02d/%02d", point.nDate / 10000, point.nDate / 100 % 100, point.nDate % 100);
    if (CFrequencyUtility::IsMin(GetFrequency(pKey))) {
        CString strMinute;
        strMinute.Format(" %02d:%02d", point.nTime / 10000, point.nTime / 100 % 100);
        *pTime += strMinute;
    }
    return TRUE;
}
