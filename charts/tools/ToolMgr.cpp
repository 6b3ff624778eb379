/*
 * Owns the drawing tools of a main window and passes each chart's mouse, key, cursor and paint
 * calls to the current one. Init must succeed before the rest is of use, as it fills the map that
 * the other calls look tools up in. Two pieces of state steer everything: the current tool id and
 * the handle of the window the tool works in. Charts attach before they relay input and detach
 * when they let go, while the main window's idle time drives hovering. Placed records are the
 * exception, being drawn by the tool of their own id.
 */
#include "charts/tools/ToolMgr.h"

#include "charts/tools/ArrowTool.h"
#include "charts/tools/CircleTool.h"
#include "charts/tools/CommentTool.h"
#include "charts/tools/EraserTool.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/FibArcTool.h"
#include "charts/tools/FibFanTool.h"
#include "charts/tools/FibRetracementTool.h"
#include "charts/tools/FibSectionTool.h"
#include "charts/tools/GannTool.h"
#include "charts/tools/LRATool.h"
#include "charts/tools/LineTool.h"
#include "charts/tools/HorzTool.h"
#include "charts/tools/ModifyTool.h"
#include "charts/tools/ParallelTool.h"
#include "charts/tools/RateBlockTool.h"
#include "charts/tools/RectTool.h"
#include "charts/tools/TrendTool.h"
#include "charts/tools/VertTool.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"

#include <cstdio>

namespace {
const int kInspectorTool = 13;
// The keys a button press probes, in this order, for the tool to read as held.
const int kHeldKeys[] = {0x41, 0x61, 0x4C, 0x6C, 0x21, 0x5A, 0x7A, 0x3E, 0x22, 0x53, 0x73, 0x4B, 0x6B, 0x58, 0x78, 0x3C};
} // namespace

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
    m_mapTools[1] = std::make_shared<CTrendTool>();
    m_mapTools[12] = std::make_shared<CLineTool>();
    m_mapTools[2] = std::make_shared<CVertTool>();
    m_mapTools[3] = std::make_shared<CHorzTool>();
    m_mapTools[4] = std::make_shared<CParallelTool>();
    m_mapTools[5] = std::make_shared<CFibRetracementTool>();
    m_mapTools[6] = std::make_shared<CGannTool>();
    m_mapTools[7] = std::make_shared<CFibArcTool>();
    m_mapTools[8] = std::make_shared<CFibFanTool>();
    m_mapTools[9] = std::make_shared<CFibSectionTool>();
    m_mapTools[10] = std::make_shared<CRateBlockTool>();
    m_mapTools[11] = std::make_shared<CLRATool>();
    m_mapTools[kInspectorTool] = std::make_shared<CInspectorTool>();
    m_mapTools[14] = std::make_shared<CEraserTool>();
    // Ids 0 and 20 share a class but are separate objects, so neither sees the other's tracking
    // state.
    m_mapTools[20] = std::make_shared<CModifyTool>();
    m_mapTools[15] = std::make_shared<CArrowTool>(TRUE);
    m_mapTools[16] = std::make_shared<CArrowTool>(FALSE);
    m_mapTools[17] = std::make_shared<CRectTool>();
    m_mapTools[18] = std::make_shared<CCircleTool>();
    m_mapTools[19] = std::make_shared<CCommentTool>();
    // The map is ordered by id, so tools start in the order 0 to 20 whatever the order above. The
    // manager is set first, so that a tool can reach the main frame from its Init. After a failure
    // the map stays filled, but the tools with higher ids have not been started.
    for (auto& [nID, spTool] : m_mapTools) {
        spTool->SetMgr(this);
        if (!spTool->Init()) {
            std::fprintf(stderr, "CToolMgr::Init: Tool [%d] Initialization fail\n", nID);
            return FALSE;
        }
    }
    return TRUE;
}

int CToolMgr::GetCurrentToolID()
{
    // This is the id the tool reports of itself, not m_nCurToolID, which SetCurrentTool and
    // DetachWnd compare.
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL ? spTool->GetToolID() : 0;
}

BOOL CToolMgr::SetCurrentTool(int nToolID)
{
    if (nToolID == m_nCurToolID)
        return TRUE;
    // The id changes between the two calls, so the old tool is still current while it is
    // deactivated and the new one already is when it is activated. An id without a tool is
    // accepted too and leaves no current tool.
    if (std::shared_ptr<CTool> spOld = GetCurrentTool())
        spOld->Activate(FALSE);
    m_nCurToolID = nToolID;
    if (std::shared_ptr<CTool> spNew = GetCurrentTool())
        spNew->Activate(TRUE);
    return TRUE;
}

void CToolMgr::SelectTool(int nToolID)
{
    // Any other id falls back to 0; SelectTool(5), for example, selects tool 0.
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

int CToolMgr::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT nFlags, int x, int y)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL)
        return 0;
    if (nMsg == WM_LBUTTONDOWN || nMsg == WM_LBUTTONUP || nMsg == WM_RBUTTONDOWN) {
        for (const int nKey : kHeldKeys) {
            // A negative result has the top bit set, which means the key is down now. The first
            // key found in list order wins, so at most one is reported.
            if (::GetAsyncKeyState(nKey) < 0) {
                spTool->SetHeldKey(nKey);
                break;
            }
        }
    }
    const int nResult = spTool->OnMouseMessage(pWnd, nMsg, nFlags, x, y);
    // While a window has the mouse captured, the cursor is left to the tool's own message
    // handling.
    if (::GetCapture() == NULL)
        spTool->OnSetCursor(pWnd, HTCLIENT, nMsg);
    // The held key counts for this one message; without the reset a later move would still see it.
    spTool->SetHeldKey(0);
    return nResult;
}

int CToolMgr::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL ? spTool->OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags) : 0;
}

void CToolMgr::OnCancelMode(CWnd* pWnd)
{
    if (std::shared_ptr<CTool> spTool = GetCurrentTool())
        spTool->OnCancelMode(pWnd);
}

BOOL CToolMgr::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMsg)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL && spTool->OnSetCursor(pWnd, nHitTest, nMsg);
}

void CToolMgr::AttachToolWnd(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL || pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    // The tool hears of every window that attaches, but the working window changes only when there
    // is none. Points of an earlier window are dropped first, as they are pixels in that window's
    // coordinates.
    spTool->AttachWnd(pWnd, TRUE);
    if (GetActiveWnd() == NULL) {
        spTool->ResetPoints();
        SetActiveWnd(pWnd);
    }
}

void CToolMgr::SetToolWnd(CWnd* pWnd, BOOL bAttach)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL || pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CClientDC dc(pWnd);
    if (bAttach) {
        // Attaching clears the old points before anything is drawn.
        spTool->ResetPoints();
        SetActiveWnd(pWnd);
    }
    spTool->AttachWnd(pWnd, bAttach);
    // On detaching, the tool erases what it shows here while its points are still set; resetting
    // them earlier would lose where it was drawn.
    spTool->DrawTracking(pWnd, &dc, !bAttach);
    if (!bAttach) {
        m_hActiveWnd = NULL;
        spTool->ResetPoints();
    }
}

void CToolMgr::DetachWnd(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    if (spTool == NULL || pWnd == NULL)
        return;
    SetToolWnd(pWnd, FALSE);
    // SetToolWnd returns early for a window that is already destroyed, so the handle is cleared
    // here as well.
    m_hActiveWnd = NULL;
    // The drag is ended only if this window holds the capture, so a drag in another chart goes on.
    if (::IsWindow(pWnd->GetSafeHwnd()) && ::GetCapture() == pWnd->GetSafeHwnd())
        spTool->EndDrag();
    if (m_nCurToolID == kInspectorTool)
        if (auto* pMain = dynamic_cast<CMainFrame*>(m_pFrame))
            pMain->HideInspectFrame(0);
}

void CToolMgr::DrawToolRecord(int nToolID, CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn* pClip)
{
    // The record's own id picks the tool, so a placed line is still painted while another tool is
    // current.
    if (std::shared_ptr<CTool> spTool = GetTool(nToolID))
        spTool->DrawRecord(pWnd, pDC, pRec, pClip);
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
    // Only a CWnd the program itself attached to the handle is returned, never a temporary
    // wrapper, so callers can cast it to their own class.
    return m_hActiveWnd != NULL && ::IsWindow(m_hActiveWnd) ? CWnd::FromHandlePermanent(m_hActiveWnd) : NULL;
}

int CToolMgr::GetToolSubChart(CWnd* pWnd)
{
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    return spTool != NULL ? spTool->GetSubChart(pWnd) : -1;
}

void CToolMgr::IdleStep()
{
    // Once the main window is gone, the tool is put back to 0 and no hover is reported.
    if (m_pFrame != NULL && !::IsWindow(m_pFrame->GetSafeHwnd())) {
        m_hActiveWnd = NULL;
        SetCurrentTool(0);
        return;
    }
    OnIdle();
}

void CToolMgr::OnIdle()
{
    auto* pHost = dynamic_cast<CToolPaneBase*>(GetActiveWnd());
    std::shared_ptr<CTool> spTool = GetCurrentTool();
    // No hover is reported during a drag, when the tool gets its mouse messages through the
    // capture.
    if (pHost == NULL || spTool == NULL || pHost->IsToolCapturing())
        return;
    CPoint pt;
    ::GetCursorPos(&pt);
    // The cursor comes in screen coordinates, and the tool expects those of its host.
    pHost->ScreenToClient(&pt);
    spTool->OnIdle(pHost, &pt);
}
