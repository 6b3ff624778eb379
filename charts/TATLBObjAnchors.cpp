/*
 * Converts tool anchors between screen points, date and time keys, and places in the line-break
 * list. In most methods an anchor's nPos counts from the first line shown, so GetFirstLine() +
 * nPos indexes m_arLines; a line is recognised by its end date together with GetLineTimeKey. The
 * first line and the main data set's GetExtra, read here as the number of blocks shown, come from
 * the last ShowBlocks, so that call has to follow a change of the lines before anchors are moved.
 */
#include "charts/TATLBObj.h"

#include "charts/ToolPoint.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

int CTATLBObj::GetLineTimeKey(CStockKey* pKey, const TLBLine& line) const
{
    const int nFreq = GetFrequency(pKey);
    // Tick lines can end within the same second, so the sequence tells them apart. For frequencies
    // that are neither tick nor minute the key is 0 and the end date alone decides.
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
    // The index is not cut to the view, so an anchor with a negative nPos gets an x outside the
    // visible blocks.
    pPoint->x = IndexToX(rcPlot, GetFirstLine() + pAnchor->nPos, nFirst, nLast);
    // A value outside the plot leaves pPoint->y as the caller set it, yet x is written and the
    // result is TRUE.
    if (y >= rcPlot.top && y <= rcPlot.bottom)
        pPoint->y = y;
    return TRUE;
}

BOOL CTATLBObj::AnchorToPointClamped(int nChart, CRect rcChart, UINT nGap, POINT* pPoint,
    const CToolPoint* pAnchor, BOOL bClamp, const int* pSuppress, BOOL bLog)
{
    // The blocks' look-back is the first line: the K-line rule over it.
    if (m_arLines.empty() || pPoint == NULL || pAnchor == NULL)
        return FALSE;
    return CTAObj::AnchorToPointClamped(nChart, rcChart, nGap, pPoint, pAnchor, bClamp, pSuppress, bLog);
}

void CTATLBObj::TakeLine(CStockKey* pKey, int nLine, CToolPoint* pAnchor) const
{
    // The index is not checked here, so callers must pass one inside the list. High and low come
    // from the line's values, not from lHigh and lLow, and dValue is left alone.
    const TLBLine& line = m_arLines[static_cast<size_t>(nLine)];
    pAnchor->nDate = line.nEndDate;
    pAnchor->nTime = GetLineTimeKey(pKey, line);
    pAnchor->nOpen = line.lOpen;
    pAnchor->nHigh = static_cast<int>(line.GetValue(0));
    pAnchor->nLow = static_cast<int>(line.GetValue(1));
    pAnchor->nClose = line.lClose;
}

BOOL CTATLBObj::LocateAnchor(CStockKey* pKey, int nChart, int nDate, int nTimeKey, double dValue,
    CToolPoint* pAnchor, BOOL* pVisible)
{
    *pVisible = FALSE;
    if (m_arLineBars.empty() || m_arLines.empty())
        return FALSE;
    int nFound = -1;
    // Date -10 means the anchor is placed by its nPos instead of being searched for. If that lies
    // outside the list, only dValue is set.
    if (nDate == -10) {
        // The caller's own position: its prices only from a line it really names.
        const int nLine = GetFirstLine() + pAnchor->nPos;
        if (nLine >= 0 && nLine < GetLineCount())
            nFound = nLine;
    } else {
        for (int i = 0; i < GetLineCount() && nFound < 0; ++i) {
            const TLBLine& line = m_arLines[static_cast<size_t>(i)];
            if (line.nEndDate == nDate && GetLineTimeKey(pKey, line) == nTimeKey)
                nFound = i;
        }
        // An unknown key leaves the anchor untouched; *pVisible is already FALSE.
        if (nFound < 0)
            return TRUE;
        pAnchor->nPos = nFound - GetFirstLine();
    }
    pAnchor->dValue = dValue;
    if (nFound < 0)
        return TRUE;
    TakeLine(pKey, nFound, pAnchor);
    // The value range matters on chart 0 only, where a high and low of 0 both stand for no range
    // at all.
    const double dHigh = GetValueHigh(0);
    const double dLow = GetValueLow(0);
    *pVisible = pAnchor->nPos >= 0
        && !(nChart == 0 && (dValue > dHigh || dValue < dLow || (dHigh == 0 && dLow == 0)));
    return TRUE;
}

BOOL CTATLBObj::AnchorFromIndex(CStockKey* pKey, int nFirstIndex, CToolPoint* pAnchor) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || m_arLines.empty() || pAnchor == NULL)
        return FALSE;
    // The newest block shown is loaded too: a drag must be able to end on it.
    const int k = pAnchor->nPos;
    const int nLine = GetFirstLine() - nFirstIndex + k;
    if (k < nFirstIndex - GetFirstLine() || k >= nFirstIndex + pMain->GetExtra() || nLine < 0
        || nLine >= GetLineCount())
        return FALSE;
    const TLBLine& line = m_arLines[static_cast<size_t>(nLine)];
    pAnchor->nDate = line.nEndDate;
    pAnchor->nTime = GetLineTimeKey(pKey, line);
    return TRUE;
}

BOOL CTATLBObj::HasLineAt(CStockKey* pKey, const CToolPoint* pAnchor) const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || pAnchor == NULL)
        return FALSE;
    // Cut to the list's end, as the index below is not checked again.
    const int nEnd = std::min(GetFirstLine() + pMain->GetExtra(), GetLineCount());
    for (int i = std::max(GetFirstLine(), 0); i < nEnd; ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        if (line.nEndDate == pAnchor->nDate && GetLineTimeKey(pKey, line) == pAnchor->nTime)
            return TRUE;
    }
    return FALSE;
}

int CTATLBObj::UsablePositions() const
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return 0;
    const int nShown = pMain->GetExtra();
    return nShown - std::max(0, GetFirstLine() + nShown - GetLineCount());
}

BOOL CTATLBObj::MoveAnchor(CStockKey* pKey, int nChart, int nCharts, CRect rcChart, const CToolPoint* pIn,
    CToolPoint* pOut, int nBars, int nPixels, CAnchorMoveFlags* pFlags, BOOL bLog)
{
    *pFlags = CAnchorMoveFlags();
    pFlags->nNextChart = nChart;
    const int nUsable = UsablePositions();
    if (m_arLineBars.empty() || m_arLines.empty() || nUsable <= 0 || nChart < 0 || nChart >= CHART_COUNT)
        return FALSE;
    *pOut = *pIn;
    // *pOut already holds the input, so this early TRUE hands back the anchor at its old position.
    if (IsAnchorMoveAtEnd(pIn, nUsable - 1, nBars, pFlags))
        return TRUE;
    if (pIn->nPos + GetFirstLine() < 0)
        return FALSE;
    // A step too far stops at the edge: with 7 usable positions, nPos 5 moved by 3 ends at 6, and
    // bAtLast is then set.
    const int nPos = std::clamp(pIn->nPos + nBars, 0, nUsable - 1);
    const int nLine = std::min(GetFirstLine() + nPos, GetLineCount() - 1);
    pOut->nPos = nPos;
    TakeLine(pKey, nLine, pOut);
    pFlags->bAtLast = nPos == nUsable - 1;
    return FinishAnchorMove(nChart, nCharts, rcChart, pIn, pOut, nBars, nPixels,
        m_arLines[static_cast<size_t>(nLine)].lClose, pFlags, bLog);
}

BOOL CTATLBObj::DragAnchor(int nChart, int nBarLimit, CRect rcChart, UINT nGap, const CToolDragPoint* pIn,
    CToolDragPoint* pOut, POINT ptStart, POINT* pEnd, CAnchorMoveFlags* pFlags, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    *pFlags = CAnchorMoveFlags();
    // Set before the checks, so that a refused drag still returns fresh flags naming the current
    // chart.
    pFlags->nNextChart = nChart;
    // Sub-charts too: without indicators each steps on its own range.
    if (!pMain || m_arLines.empty() || pMain->GetExtra() <= 0 || nChart < 0 || nChart >= CHART_COUNT)
        return FALSE;
    return DragAnchorOver(nChart, nBarLimit, rcChart, nGap, pIn, pOut, ptStart, pEnd, pFlags, bLog);
}
