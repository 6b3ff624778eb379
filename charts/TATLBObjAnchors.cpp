#include "charts/TATLBObj.h"

#include "charts/ToolPoint.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

int CTATLBObj::GetLineTimeKey(CStockKey* pKey, const TLBLine& line) const
{
    const int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsTick(nFreq))
        return line.nSeq;
    return CFrequencyUtility::IsMin(nFreq) ? line.nEndTime : 0;
}

BOOL CTATLBObj::AnchorToPoint(int nChart, CRect rcChart, UINT nGap, POINT* pPoint, const CToolPoint* pAnchor,
    BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || m_arLines.empty() || pMain->GetExtra() <= 0 || nChart != 0 || pPoint == NULL || pAnchor == NULL)
        return FALSE;
    const CRect rcPlot = CalcPlotRect(rcChart, nGap);
    int nFirst = 0;
    int nLast = 0;
    GetWindowRange(&nFirst, &nLast);
    const int y = ValueToY(pAnchor->dValue, rcPlot, GetValueHigh(0), GetValueLow(0), bLog);
    pPoint->x = IndexToX(rcPlot, GetFirstLine() + pAnchor->nPos, nFirst, nLast);
    if (y >= rcPlot.top && y <= rcPlot.bottom)
        pPoint->y = y;
    return TRUE;
}

BOOL CTATLBObj::LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue,
    CToolPoint* pAnchor, BOOL* pVisible)
{
    *pVisible = FALSE;
    if (m_arLineBars.empty() || m_arLines.empty())
        return FALSE;
    const int nFound = FindLine(pKey, nDate, nTimeKey);
    if (nFound < 0)
        return TRUE;
    const TLBLine* pFound = &m_arLines[static_cast<size_t>(nFound)];
    pAnchor->nPos = nFound - GetFirstLine();
    pAnchor->nDate = nDate;
    pAnchor->nTime = nTimeKey;
    pAnchor->dValue = dValue;
    pAnchor->nOpen = pFound->lOpen;
    pAnchor->nHigh = static_cast<int>(pFound->GetValue(0));
    pAnchor->nLow = static_cast<int>(pFound->GetValue(1));
    pAnchor->nClose = pFound->lClose;
    const double dHigh = GetValueHigh(0);
    const double dLow = GetValueLow(0);
    *pVisible = pAnchor->nPos >= 0
        && !(nChart == 0 && (dValue > dHigh || dValue < dLow || (dHigh == 0 && dLow == 0)));
    return TRUE;
}
