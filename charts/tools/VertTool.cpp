#include "charts/tools/VertTool.h"

#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

#include <cstdlib>

namespace {
const int kColorLine = 262;
}

BOOL CVertTool::DrawVertLine(CDC* pDC, int x, int, const CRect& rc, BOOL bXor)
{
    if (pDC == NULL || rc.IsRectEmpty())
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rc);
    if (bXor)
        pDC->SetROP2(R2_NOT);
    pDC->MoveTo(x, rc.top);
    pDC->LineTo(x, rc.bottom + 1);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CVertTool::DrawShape(CWnd* pHost, CToolRecord*, CDC* pDC, int x1, int y1, int, int, CRect* pClip, BOOL bXor)
{
    CToolPaneBase* pWnd = AsHost(pHost);
    CRect rcChart;
    if (pWnd == NULL || pDC == NULL || !pWnd->GetChartRect(&rcChart, -1))
        return FALSE;
    if (!bXor)
        return DrawVertLine(pDC, x1, y1, rcChart, FALSE);
    CPen pen(PS_SOLID, 1, GetColor(pHost, kColorLine));
    CPen* pOld = pDC->SelectObject(&pen);
    DrawVertLine(pDC, x1, y1, rcChart, TRUE);
    pDC->SelectObject(pOld);
    return TRUE;
}

void CVertTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPoint pt;
    int nShown = 0;
    CRect rcChart;
    if (pHost == NULL || pDC == NULL || pRec == NULL
        || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, TRUE) || !nShown
        || pHost->FindSubChart(pRec->strSubChart, TRUE) < 0 || !pHost->GetChartRect(&rcChart, -1))
        return;
    CToolPen pen(pDC, pRec->style);
    DrawVertLine(pDC, pt.x, pt.y, rcChart, FALSE);
}

BOOL CVertTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pRec == NULL)
        return FALSE;
    CToolArea area;
    CRect rcChart;
    if (!FindRecordArea(pHost, pRec, bFindFlag, &area) || !pHost->GetChartRect(&rcChart, -1))
        return FALSE;
    const BOOL bAll = pPt->x == -1 && pPt->y == -1;
    if (!bAll) {
        if (!bAnyFreq && pRec->nFrequency != area.m_nFrequency)
            return FALSE;
        CPoint pt;
        int nShown = 0;
        if (!MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, FALSE) || !nShown
            || rcChart.IsRectEmpty() || !rcChart.PtInRect(*pPt) || std::abs(pPt->x - pt.x) >= 3)
            return FALSE;
    }
    CRect rcRedraw = bAll ? CRect() : rcChart;
    if (pRec->nFrequency == area.m_nFrequency && !rcRedraw.IsRectEmpty())
        RedrawRecord(pHost, pRec, &rcRedraw, FALSE);
    return TRUE;
}

