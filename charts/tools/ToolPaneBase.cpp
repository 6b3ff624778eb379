#include "charts/tools/ToolPaneBase.h"

#include "charts/tools/Tool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "panes/PaneWnd.h"

IMPLEMENT_DYNCREATE(CToolPaneBase, CWnd)

CToolMgr* CToolPaneBase::GetToolMgr()
{
    return CPaneWnd::GetToolMgrOf(this);
}

int CToolPaneBase::GetWndType()
{
    return 0;
}

int CToolPaneBase::HitTestSubChart(CPoint)
{
    return -1;
}

void CToolPaneBase::SyncToDeal(int) {}

void CToolPaneBase::ActivateForTool(BOOL bActive)
{
    m_bToolActive = bActive;
}

BOOL CToolPaneBase::SelectTool(int nToolID)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return FALSE;
    const std::shared_ptr<CTool> spTool = nToolID == -1 ? pMgr->GetCurrentTool() : pMgr->GetTool(nToolID);
    return spTool != NULL && IsInActivePane(this)
        && AcceptsToolStyle(spTool->GetToolStyle(), static_cast<UINT>(GetWndType()));
}

BOOL CToolPaneBase::AcceptsToolStyle(UINT nStyle, UINT nWndType)
{
    const UINT nFamily = nStyle & 0x3400;
    BOOL bOk = TRUE;
    for (const UINT nBit : {0x1000u, 0x2000u, 0x400u})
        if (bOk && nFamily == nBit)
            bOk = (nWndType & nBit) != 0;
    return bOk && ((nStyle & 0xFF) & (nWndType & 0xFF)) == (nWndType & 0xFF);
}

void CToolPaneBase::AttachTool()
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->AttachToolWnd(this);
}

void CToolPaneBase::ReleaseTool()
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->DetachWnd(this);
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    m_bToolCapturing = 0;
}

void CToolPaneBase::RepositionTool(BOOL bMove, BOOL, double dValue, int nDate, int nIndex)
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->RepositionTool(this, bMove, dValue, nDate, nIndex);
}

void CToolPaneBase::FinishToolOperation(BOOL bMove, BOOL)
{
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->FinishToolOperation(this, bMove);
}

void CToolPaneBase::DrawCurrentTool(CDC* pDC)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr != NULL && pDC != NULL && !IsToolDrawingOff())
        pMgr->DrawTool(this, pDC, FALSE);
}

int CToolPaneBase::GetToolSubChart()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return -1;
    const int nSubChart = pMgr->GetToolSubChart(this);
    if (nSubChart >= 0)
        return nSubChart;
    CToolArea area;
    for (int i = 0; i < GetSubChartCount(); ++i)
        if (GetSubChartScale(i, &area))
            return i;
    return -1;
}

BOOL CToolPaneBase::SetToolAnchor(BOOL bAnchor)
{
    m_bToolAnchor = bAnchor ? 1 : 0;
    return m_bToolAnchor;
}

CWnd* CToolPaneBase::GetOwnerPane()
{
    return GetParent();
}

BOOL CToolPaneBase::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL)
        return FALSE;
    GetClientRect(pRect);
    return TRUE;
}

BOOL CToolPaneBase::IsInActivePane(CToolPaneBase* pHost)
{
    if (pHost == NULL || !::IsWindow(pHost->GetSafeHwnd()))
        return FALSE;
    // The active pane is the one holding the focus or an ancestor of it.
    HWND hFocus = ::GetFocus();
    for (CWnd* pWnd = pHost; pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (pWnd->GetSafeHwnd() == hFocus)
            return TRUE;
    }
    return hFocus != NULL && ::IsChild(pHost->GetSafeHwnd(), hFocus);
}
