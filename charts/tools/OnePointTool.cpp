/*
 * Hands mouse, key and tracking work to shared one-point routines, which all work on the same
 * m_ptAnchor, and looks through the pane's list for a record already on the same bar.
 */
#include "charts/tools/OnePointTool.h"

#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"

int COnePointTool::OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y)
{
    return PlaceOnePoint(pHost, nMsg, nFlags, x, y, &m_ptAnchor, this, IsWholeChart());
}

int COnePointTool::OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return KeyOnePoint(pHost, nMsg, nChar, nRepCnt, nFlags, &m_ptAnchor, this, IsWholeChart());
}

void COnePointTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    DrawOnePointTracking(pWnd, pDC, bErase, &m_ptAnchor);
}

BOOL COnePointTool::IsDuplicate(CWnd* pWnd, CToolRecord* pRec)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || pRec == NULL)
        return FALSE;
    // The value is not compared: two records on one bar at different heights still count as
    // duplicates.
    for (const CToolRecord& rec : pItem->GetToolList())
        if (rec.nToolID == GetToolID() && rec.nFrequency == pRec->nFrequency
            && rec.anchors[0].nDate == pRec->anchors[0].nDate && rec.anchors[0].nTime == pRec->anchors[0].nTime)
            return TRUE;
    return FALSE;
}
