#include "panes/tick/TickChartWnd.h"

// Mouse and keys go to the tool base as every sub-window's do: the chart has
// no cross line or tips of its own yet.

void CTickChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnLButtonDown(nFlags, point);
}

void CTickChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnMouseMove(nFlags, point);
}

void CTickChartWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!ForwardKeyToPane(nChar))
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
