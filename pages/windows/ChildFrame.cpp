#include "pages/windows/ChildFrame.h"

#include "frame/MainFrame.h"
#include "pages/document/PageDocTemplate.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() : m_nChildID(-1) {}

CMainFrame* CChildFrame::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(GetMDIFrame());
}

// The slot comes from the template that is creating the frame.
int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if ((lpCreateStruct->dwExStyle & WS_EX_MDICHILD) != 0 && lpCreateStruct->lpCreateParams != NULL)
        pContext = reinterpret_cast<const CCreateContext*>(
            static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams)->lParam);
    if (pContext != NULL)
        if (auto* pTemplate = dynamic_cast<CPageDocTemplate*>(pContext->m_pNewDocTemplate))
            m_nChildID = pTemplate->m_nNewSlotID;
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CMainFrame* pMain = GetMainFrame())
        pMain->AddChildFrame(this);
    return 0;
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    CMDIChildWnd::ActivateFrame(nCmdShow == -1 ? SW_SHOWMAXIMIZED : nCmdShow);
}

void CChildFrame::OnDestroy()
{
    if (CMainFrame* pMain = GetMainFrame())
        pMain->RemoveChildFrame(this);
    CMDIChildWnd::OnDestroy();
}

void CChildFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (bActivate)
        if (CMainFrame* pMain = GetMainFrame())
            pMain->SetActiveChildID(m_nChildID);
}
