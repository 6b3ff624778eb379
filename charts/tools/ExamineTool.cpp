#include "charts/tools/ExamineTool.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"

namespace {

const int kNoPixel = -32767;
const int kColorFirstPass = 20;
const int kColorLine = 273;

void DrawLines(CDC* pDC, const CRect& rc, CPoint pt, COLORREF cr)
{
    CPen pen(PS_SOLID, 1, cr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(pt.x, rc.top);
    pDC->LineTo(pt.x, rc.bottom);
    pDC->MoveTo(rc.left, pt.y);
    pDC->LineTo(rc.right, pt.y);
    pDC->SelectObject(pOld);
}

} // namespace

CInspectorTool::CInspectorTool() : m_ptParked(kNoPixel, kNoPixel), m_ptCrossLine(kNoPixel, kNoPixel)
{
    m_nSubChart = 0;
}

BOOL CInspectorTool::Init()
{
    SetInspectWnd(NULL);
    m_nSubChart = 0;
    return TRUE;
}

CToolPaneBase* CInspectorTool::GetHost(CWnd* pWnd) const
{
    return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()) ? dynamic_cast<CToolPaneBase*>(pWnd) : NULL;
}

CWnd* CInspectorTool::GetInspectWnd() const
{
    return m_hInspectWnd != NULL && ::IsWindow(m_hInspectWnd) ? CWnd::FromHandlePermanent(m_hInspectWnd) : NULL;
}

BOOL CInspectorTool::IsAttached(CWnd* pWnd)
{
    return pWnd != NULL && GetActiveWnd() == pWnd;
}

BOOL CInspectorTool::IsToolWnd(CWnd* pWnd)
{
    return GetInspectWnd() != NULL && GetInspectWnd() == pWnd;
}

// A cancelled drag leaves the line where it is, still inspecting.
void CInspectorTool::OnCancelMode(CWnd*) {}

void CInspectorTool::Activate(BOOL bActive)
{
    CToolPaneBase* pHost = GetHost(GetActiveWnd());
    if (!bActive && pHost != NULL) {
        CClientDC dc(pHost);
        EraseLine(pHost, &dc);
    }
    HideInspector();
}

void CInspectorTool::AttachWnd(CWnd* pHost, BOOL bAttach)
{
    if (bAttach && GetInspectWnd() != NULL && GetInspectWnd() != pHost)
        HideInspector();
}

void CInspectorTool::HideInspector()
{
    SetInspectWnd(NULL);
    // The line belonged to that window.
    m_bDrawn = FALSE;
}

int CInspectorTool::GetSubChart(CWnd* pWnd)
{
    CToolPaneBase* pHost = GetHost(pWnd);
    if (pHost == NULL)
        return -1;
    if (GetInspectWnd() == NULL)
        SetInspectWnd(pWnd);
    CToolArea area;
    int nSubChart = m_nSubChart;
    if (nSubChart < 0 || !pHost->GetSubChartScale(nSubChart, &area)) {
        nSubChart = -1;
        for (int i = 0; i < pHost->GetSubChartCount() && nSubChart < 0; ++i)
            if (pHost->GetSubChartScale(i, &area))
                nSubChart = i;
    }
    if (nSubChart >= 0)
        m_nSubChart = nSubChart;
    return nSubChart;
}

void CInspectorTool::Reposition(CWnd* pWnd, BOOL bMove, double dValue, int nDate, int nIndex)
{
    CToolPaneBase* pHost = GetHost(pWnd);
    if (pHost == NULL || !IsAttached(pWnd))
        return;
    if (GetInspectWnd() == NULL)
        SetInspectWnd(pWnd);
    CToolArea area;
    if (m_nSubChart < 0 || !pHost->GetSubChartScale(m_nSubChart, &area))
        m_nSubChart = pHost->GetDefaultSubChart();
    if (bMove) {
        // A drag in progress keeps its own point.
        if (pHost->IsToolCapturing()) {
            m_bRedrawPending = FALSE;
            return;
        }
        CClientDC dc(pHost);
        EraseLine(pHost, &dc);
        m_nDate = nDate;
        m_nIndex = nIndex;
        m_dValue = dValue;
    } else {
        CPoint pt;
        m_ptParked = MapInspected(pHost, &pt) ? pt : CPoint(kNoPixel, kNoPixel);
    }
    m_bRedrawPending = TRUE;
}

void CInspectorTool::FinishOperation(CWnd* pWnd, BOOL bMove)
{
    CToolPaneBase* pHost = GetHost(pWnd);
    if (pHost == NULL || !IsAttached(pWnd))
        return;
    CClientDC dc(pHost);
    if (bMove) {
        if (m_bRedrawPending) {
            EraseLine(pHost, &dc);
            DrawLineAtInspected(pHost, &dc);
        }
    } else {
        // The line keeps its pixel and inspects what comes under it.
        CToolPoint point;
        const POINT ptParked = m_ptParked;
        const BOOL bFound = m_ptParked.x != kNoPixel && pHost->PixelToToolPoint(m_nSubChart, &ptParked, &point);
        EraseLine(pHost, &dc);
        if (bFound) {
            m_nDate = point.nDate;
            m_nIndex = point.nTime;
            m_dValue = point.dValue;
            DrawLineAtInspected(pHost, &dc);
        } else {
            m_ptParked = CPoint(kNoPixel, kNoPixel);
            m_nDate = -1;
        }
    }
    m_bRedrawPending = FALSE;
}

void CInspectorTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = GetHost(pWnd);
    if (pHost == NULL || pDC == NULL || !IsAttached(pWnd))
        return;
    if (bErase)
        EraseLine(pHost, pDC);
    else
        // A paint: the chart under the line is new.
        DrawLineAtInspected(pHost, pDC);
}

BOOL CInspectorTool::MapInspected(CToolPaneBase* pHost, CPoint* pPoint)
{
    if (m_nDate == -1 || m_nSubChart < 0)
        return FALSE;
    CToolPoint point;
    BOOL bExact = FALSE;
    if (!pHost->FindToolPoint(m_nSubChart, m_nDate, m_nIndex, m_dValue, &point, &bExact))
        return FALSE;
    POINT pt = {0, 0};
    const BOOL bShown = pHost->ToolPointToPixel(m_nSubChart, &point, &pt);
    *pPoint = pt;
    return bShown;
}

void CInspectorTool::EraseLine(CToolPaneBase* pHost, CDC* pDC)
{
    if (m_bDrawn)
        DrawCrossLine(pHost, pDC, m_ptCrossLine);
    m_bDrawn = FALSE;
    m_ptCrossLine = CPoint(kNoPixel, kNoPixel);
}

void CInspectorTool::DrawLineAtInspected(CToolPaneBase* pHost, CDC* pDC)
{
    CPoint pt;
    m_bDrawn = MapInspected(pHost, &pt) && DrawCrossLine(pHost, pDC, pt);
    m_ptCrossLine = m_bDrawn ? pt : CPoint(kNoPixel, kNoPixel);
}

BOOL CInspectorTool::DrawCrossLine(CToolPaneBase* pHost, CDC* pDC, CPoint pt)
{
    CRect rc;
    CColorSet* pColors = GetColorSetOf(pHost);
    if (pHost == NULL || pDC == NULL || pColors == NULL || !pHost->GetChartRect(&rc, -1) || !rc.PtInRect(pt))
        return FALSE;
    const int nOldRop = pDC->SetROP2(pDC->IsPrinting() ? R2_COPYPEN : R2_XORPEN);
    // On the chart's background the two inverted passes leave the line's colour.
    if (!pDC->IsPrinting())
        DrawLines(pDC, rc, pt, pColors->GetColor(kColorFirstPass));
    DrawLines(pDC, rc, pt, pColors->GetColor(kColorLine));
    pDC->SetROP2(nOldRop);
    return TRUE;
}
