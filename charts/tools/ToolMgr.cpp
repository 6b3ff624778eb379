#include "charts/tools/ToolMgr.h"

#include "charts/tools/ExamineTool.h"
#include "charts/tools/ModifyTool.h"

namespace {
const int kInspectorTool = 13;
}

CToolMgr::~CToolMgr() = default;

BOOL CToolMgr::Init(CWnd* pFrame)
{
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()))
        return FALSE;
    m_pFrame = pFrame;
    m_nCurToolID = 0;
    m_hActiveWnd = NULL;
    m_mapTools.clear();
    m_mapTools[0] = std::make_shared<CModifyTool>();
    m_mapTools[kInspectorTool] = std::make_shared<CInspectorTool>();
    for (auto& [nID, spTool] : m_mapTools) {
        spTool->SetMgr(this);
        if (!spTool->Init())
            return FALSE;
    }
    return TRUE;
}

int CToolMgr::GetCurrentToolID()
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL ? spTool->GetToolID() : 0;
}

BOOL CToolMgr::SetCurrentTool(int nToolID)
{
    if (nToolID == m_nCurToolID)
        return TRUE;
    if (std::shared_ptr<CTool> spOld = GetCurrentTool())
        spOld->Activate(FALSE);
    m_nCurToolID = nToolID;
    if (std::shared_ptr<CTool> spNew = GetCurrentTool())
        spNew->Activate(TRUE);
    return TRUE;
}

void CToolMgr::SelectTool(int nToolID)
{
    SetCurrentTool(nToolID == kInspectorTool ? kInspectorTool : 0);
}

std::shared_ptr<CTool> CToolMgr::GetCurrentTool() const
{
    return GetTool(m_nCurToolID);
}

std::shared_ptr<CTool> CToolMgr::GetTool(int nToolID) const
{
    auto it = m_mapTools.find(nToolID);
    return it != m_mapTools.end() ? it->second : std::shared_ptr<CTool>();
}

void CToolMgr::AttachToolWnd(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL || pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    spTool->AttachWnd(pWnd, TRUE);
    if (GetActiveWnd() == NULL)
        SetActiveWnd(pWnd);
}

void CToolMgr::DetachWnd(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL || pWnd == NULL)
        return;
    if (::IsWindow(pWnd->GetSafeHwnd())) {
        spTool->AttachWnd(pWnd, FALSE);
        CClientDC dc(pWnd);
        spTool->DrawTracking(pWnd, &dc, TRUE);
        if (::GetCapture() == pWnd->GetSafeHwnd())
            spTool->EndDrag();
    }
    m_hActiveWnd = NULL;
}

BOOL CToolMgr::IsToolWnd(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL && spTool->IsToolWnd(pWnd);
}

void CToolMgr::DrawTool(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    if (std::shared_ptr<CTool> spTool = GetCurrentTool())
        spTool->DrawTracking(pWnd, pDC, bErase);
}

void CToolMgr::RepositionTool(CWnd* pWnd, BOOL bMove, double dValue, int nDate, int nIndex)
{
    if (std::shared_ptr<CTool> spTool = GetCurrentTool())
        spTool->Reposition(pWnd, bMove, dValue, nDate, nIndex);
}

void CToolMgr::FinishToolOperation(CWnd* pWnd, BOOL bMove)
{
    if (std::shared_ptr<CTool> spTool = GetCurrentTool())
        spTool->FinishOperation(pWnd, bMove);
}

CWnd* CToolMgr::GetActiveWnd() const
{
    return m_hActiveWnd != NULL && ::IsWindow(m_hActiveWnd) ? CWnd::FromHandlePermanent(m_hActiveWnd) : NULL;
}

int CToolMgr::GetToolSubChart(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL ? spTool->GetSubChart(pWnd) : -1;
}

// A tool whose window went is no longer in use.
void CToolMgr::IdleStep()
{
    if (m_pFrame != NULL && !::IsWindow(m_pFrame->GetSafeHwnd())) {
        m_hActiveWnd = NULL;
        SetCurrentTool(0);
    }
}
