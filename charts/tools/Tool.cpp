/*
 * Passes window questions on to the manager, answering NULL while no manager is set, and puts both
 * tracked pixels back to the NO_PIXEL value they start with.
 */
#include "charts/tools/Tool.h"

#include "charts/tools/ToolMgr.h"

BOOL CTool::IsToolWnd(CWnd* pWnd)
{
    return GetActiveWnd() != NULL && GetActiveWnd() == pWnd;
}

CWnd* CTool::GetActiveWnd() const
{
    return m_pMgr != NULL ? m_pMgr->GetActiveWnd() : NULL;
}

void CTool::SetActiveWnd(CWnd* pWnd)
{
    if (m_pMgr != NULL)
        m_pMgr->SetActiveWnd(pWnd);
}

CWnd* CTool::GetMainFrame() const
{
    return m_pMgr != NULL ? m_pMgr->GetMainFrame() : NULL;
}

void CTool::ResetPoints()
{
    m_ptTrack = m_ptTrackPrev = CPoint(NO_PIXEL, NO_PIXEL);
}
