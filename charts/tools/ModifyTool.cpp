#include "charts/tools/ModifyTool.h"

#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"

namespace {
// Half the side of a selection handle.
const int kHandle = 4;
const int kHandleColor = 21;

BOOL HasMenu(int nToolID)
{
    return nToolID != 15 && nToolID != 16 && nToolID != 19;
}

BOOL IsOneAnchor(int nToolID)
{
    return nToolID == 2 || nToolID == 3 || nToolID == 9 || nToolID == 15 || nToolID == 16;
}

} // namespace

BOOL CModifyTool::Init()
{
    CBaseTool::Init();
    m_bShowGuides = 1;
    return TRUE;
}

CPaneItem* CModifyTool::SelectedItem(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    return pItem != NULL && m_nSelected >= 0 && m_nSelected < pItem->GetToolCount() ? pItem : NULL;
}

void CModifyTool::ClearSelection()
{
    m_nSelected = -1;
}

int CModifyTool::FindToolAt(CWnd* pWnd, CPoint pt)
{
    ClearSelection();
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || m_pMgr == NULL)
        return -1;
    m_nSubChart = pHost->HitTestSubChart(&pt, NULL, FALSE);
    CString strName;
    if (m_nSubChart < 0 || !pHost->GetSubChartName(m_nSubChart, &strName))
        return -1;
    pHost->NormalizeSubChartName(&strName);
    const std::vector<CToolRecord>& tools = pItem->GetToolList();
    for (int i = static_cast<int>(tools.size()) - 1; i >= 0; --i) {
        CToolRecord rec = tools[static_cast<size_t>(i)];
        std::shared_ptr<CTool> spTool = m_pMgr->GetTool(rec.nToolID);
        CString strSub = rec.strSubChart;
        pHost->NormalizeSubChartName(&strSub);
        if (spTool == NULL || strSub.CompareNoCase(strName) != 0)
            continue;
        CPoint ptHit = pt;
        if (spTool->HitTestRecord(pHost, &ptHit, &rec, FALSE, TRUE)) {
            m_nSelected = i;
            return i;
        }
    }
    return -1;
}

int CModifyTool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT nFlags, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pHost->GetPaneItem() == NULL || m_pMgr == NULL)
        return TOOL_NOTHANDLED;
    if (nMsg == WM_MOUSEMOVE) {
        // The cursor follows the mouse here, not the window's cursor query.
        CBaseTool::OnSetCursor(pWnd, HTCLIENT, nMsg);
        return CBaseTool::OnMouseMessage(pWnd, nMsg, nFlags, x, y);
    }
    if (nMsg != WM_LBUTTONDOWN && nMsg != WM_RBUTTONUP)
        return TOOL_NOTHANDLED;
    const BOOL bHad = m_nSelected >= 0;
    const int nFound = FindToolAt(pHost, CPoint(x, y));
    if (nFound < 0) {
        if (bHad)
            pHost->Invalidate(FALSE);
        return TOOL_NOTHANDLED;
    }
    pHost->Invalidate(FALSE);
    m_rec = pHost->GetPaneItem()->GetToolList()[static_cast<size_t>(nFound)];
    if (nMsg == WM_LBUTTONDOWN)
        return TOOL_HANDLED;
    CMenu menu;
    CMenu* pPopup = HasMenu(m_rec.nToolID) && menu.LoadMenu(MENU_ID) ? menu.GetSubMenu(0) : NULL;
    if (pPopup != NULL) {
        CPoint pt(x, y);
        pHost->ClientToScreen(&pt);
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, pHost);
    }
    return TOOL_HANDLED;
}

int CModifyTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT, UINT)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || nChar != VK_DELETE || (nMsg != WM_KEYDOWN && nMsg != WM_KEYUP))
        return TOOL_NOTHANDLED;
    if (CPaneItem* pItem = SelectedItem(pHost)) {
        const int nIndex = m_nSelected;
        pItem->RemoveTools(&nIndex, 1);
        ClearSelection();
    }
    pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
    return TOOL_NOTHANDLED;
}

void CModifyTool::OnCancelMode(CWnd* pHost)
{
    ClearSelection();
    CBaseTool::OnCancelMode(pHost);
}

void CModifyTool::Activate(BOOL bActive)
{
    ClearSelection();
    if (CWnd* pWnd = GetActiveWnd())
        pWnd->Invalidate(FALSE);
    CBaseTool::Activate(bActive);
}

void CModifyTool::EndDrag()
{
    ClearSelection();
    ::ReleaseCapture();
}

void CModifyTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord*, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = SelectedItem(pWnd);
    if (pItem == NULL || pDC == NULL || m_pMgr == NULL || m_pMgr->GetTool(0).get() != this)
        return;
    CToolRecord rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    CToolArea area;
    const int nSubChart = pHost->FindSubChart(rec.strSubChart, TRUE);
    if (nSubChart < 0 || !pHost->GetSubChartScale(nSubChart, &area))
        return;
    const int nAnchors = IsOneAnchor(rec.nToolID) ? 1 : 2;
    CPoint pts[2];
    for (int i = 0; i < nAnchors; ++i) {
        int nShown = 0;
        if (!MapRecordPoint(pHost, &rec, &rec.anchors[i], &pts[i], &nShown, FALSE) || !nShown)
            return;
    }
    const COLORREF clr = GetColor(pHost, kHandleColor);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&area.m_rcArea);
    CBrush frame(clr);
    for (int i = 0; i < nAnchors; ++i) {
        const CRect rc(pts[i].x - kHandle, pts[i].y - kHandle, pts[i].x + kHandle, pts[i].y + kHandle);
        pDC->FrameRect(&rc, static_cast<HBRUSH>(frame.GetSafeHandle()));
    }
    pDC->RestoreDC(nSaved);
}

BOOL CModifyTool::GetSelectedStyle(CWnd* pHost, CToolLineStyle* pStyle, int* pToolID)
{
    CPaneItem* pItem = SelectedItem(pHost);
    if (pItem == NULL)
        return FALSE;
    m_rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    if (pStyle != NULL)
        *pStyle = m_rec.style;
    if (pToolID != NULL)
        *pToolID = m_rec.nToolID;
    return TRUE;
}

BOOL CModifyTool::SetSelectedStyle(CWnd* pHost, const CToolLineStyle& style)
{
    CPaneItem* pItem = SelectedItem(pHost);
    if (pItem == NULL)
        return FALSE;
    CToolRecord rec = pItem->GetToolList()[static_cast<size_t>(m_nSelected)];
    rec.style = style;
    pItem->ReplaceTool(m_nSelected, rec);
    m_rec = rec;
    pHost->Invalidate(FALSE);
    return TRUE;
}

COLORREF CModifyTool::GetDefaultLineColor(CWnd* pHost, int nToolID)
{
    if (nToolID >= 1 && nToolID <= 12)
        return GetColor(pHost, 260 + nToolID);
    if (nToolID == 17 || nToolID == 18)
        return GetColor(pHost, nToolID == 17 ? 280 : 281);
    return static_cast<COLORREF>(-1);
}

COLORREF CModifyTool::GetDefaultFillColor(CWnd* pHost, int nToolID)
{
    if (nToolID == 17 || nToolID == 18)
        return GetColor(pHost, nToolID == 17 ? 284 : 283);
    return static_cast<COLORREF>(-1);
}
