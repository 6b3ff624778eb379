/*
 * Turns a click, or Enter or Space at the cursor, into an erase at one point. Both ways lead
 * through EraseAt, which must find a sub-chart under the point before the pane's EraseTools
 * removes anything. The arrow keys only move the system cursor, so the next key press reads its
 * position anew.
 */
#include "charts/tools/EraserTool.h"

#include "charts/tools/ToolPaneBase.h"

#include <algorithm>

int CEraserTool::EraseAt(CWnd* pWnd, CPoint pt)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    m_nSubChart = pHost->HitTestSubChart(&pt, NULL, FALSE);
    if (m_nSubChart < 0)
        return TOOL_NOTHANDLED;
    pHost->EraseTools(m_nSubChart, pt);
    return TOOL_HANDLED;
}

int CEraserTool::OnMouseMessage(CWnd* pHost, UINT nMsg, UINT, int x, int y)
{
    return nMsg == WM_LBUTTONDOWN ? EraseAt(pHost, CPoint(x, y)) : TOOL_NOTHANDLED;
}

// Pixels, not bars as the other tools' keys move.
int CEraserTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT, UINT)
{
    const BOOL bArrow = nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN;
    if (!bArrow && nChar != VK_RETURN && nChar != VK_SPACE)
        return TOOL_NOTHANDLED;
    // The key-down has done the work; its character is swallowed so that nothing else acts on it.
    if (nMsg == WM_CHAR)
        return TOOL_HANDLED;
    if (nMsg != WM_KEYDOWN)
        return TOOL_NOTHANDLED;
    CToolPaneBase* pHost = AsHost(pWnd);
    CRect rcChart;
    if (pHost == NULL || !pHost->GetChartRect(&rcChart, -1))
        return TOOL_HANDLED;
    CPoint pt = CursorIn(pHost);
    if (!rcChart.PtInRect(pt))
        return TOOL_HANDLED;
    if (!bArrow) {
        EraseAt(pHost, pt);
        return TOOL_HANDLED;
    }
    const int nStep = ::GetAsyncKeyState(VK_CONTROL) < 0 ? 3 : 1;
    pt.x += nChar == VK_LEFT ? -nStep : nChar == VK_RIGHT ? nStep : 0;
    pt.y += nChar == VK_UP ? -nStep : nChar == VK_DOWN ? nStep : 0;
    // PtInRect leaves out the right and bottom edges, hence the -1: with right at 400, a step of 3
    // from 399 stays at 399 and the next key still works.
    pt.x = std::clamp<int>(pt.x, rcChart.left, rcChart.right - 1);
    pt.y = std::clamp<int>(pt.y, rcChart.top, rcChart.bottom - 1);
    pHost->ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    return TOOL_HANDLED;
}
