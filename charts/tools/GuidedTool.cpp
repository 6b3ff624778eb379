/*
 * Turns the guides on at construction and again in Init, and draws the picture of a one-point line
 * from the anchor of m_rec while the host is capturing.
 */
#include "charts/tools/GuidedTool.h"

#include "charts/tools/ToolPaneBase.h"

CGuidedTool::CGuidedTool()
{
    m_bShowGuides = 1;
}

BOOL CGuidedTool::Init()
{
    CBaseTool::Init();
    m_bShowGuides = 1;
    return TRUE;
}

void CGuidedTool::EndDrag()
{
    ::ReleaseCapture();
}

void CGuidedTool::DrawOnePointTracking(CWnd* pWnd, CDC* pDC, BOOL bErase, CPoint* pAnchor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || !pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    m_bSuspended = bErase ? 1 : 0;
    int nShown = 0;
    // pAnchor is filled here, and the guides and the shape below are drawn at that pixel.
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], pAnchor, &nShown, TRUE) || !nShown)
        return;
    if (ShowsGuides(pHost)) {
        DrawGuidesAt(pHost, pDC, pAnchor);
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[0], bErase || m_bSuspended);
    }
    DrawShape(pHost, &m_rec, pDC, pAnchor->x, pAnchor->y, 0, 0, NULL, TRUE);
}
