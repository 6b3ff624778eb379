/*
 * Ties an MDI child window to a page slot and keeps the main window informed of it. The slot
 * number is taken from the document template during creation; the frame then registers itself,
 * reports its activation under that number and signs off when destroyed. Its title is put together
 * from the document's title and the state of the page inside the view.
 */
#include "pages/windows/ChildFrame.h"

#include "base/MainWindow.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "trade/viewbase/ViewBase.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {
const UINT kFirstModeName = 36001;
}

CChildFrame::CChildFrame() : m_nSlotID(-1) {}

IMainWindow* CChildFrame::GetMainFrame() const
{
    return dynamic_cast<IMainWindow*>(GetMDIFrame());
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    // Replaces the style instead of adding to it, so the frame has no caption or border of its
    // own.
    cs.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return TRUE;
}

// The slot comes from the template that is creating the frame.
int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // An MDI child receives its parameters wrapped: they point to an MDICREATESTRUCT whose lParam
    // holds the creation context. Reading them as the context directly would misread memory.
    if ((lpCreateStruct->dwExStyle & WS_EX_MDICHILD) != 0 && lpCreateStruct->lpCreateParams != NULL)
        pContext = reinterpret_cast<const CCreateContext*>(
            static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams)->lParam);
    if (pContext != NULL)
        if (auto* pTemplate = dynamic_cast<CPageDocTemplate*>(pContext->m_pNewDocTemplate))
            m_nSlotID = pTemplate->m_nNewSlotID;
    // The slot number is already set here, so it is known while the base class creates the view
    // and when AddChildFrame is called.
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (IMainWindow* pMain = GetMainFrame())
        pMain->AddChildFrame(this);
    return 0;
}

void CChildFrame::ActivateFrame(int)
{
    // The requested show state is ignored: a page frame is always activated maximized.
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}

void CChildFrame::OnDestroy()
{
    if (IMainWindow* pMain = GetMainFrame())
        pMain->RemoveChildFrame(this);
    CMDIChildWnd::OnDestroy();
}

// A page frame neither cycles nor closes by the system menu or its keys.
void CChildFrame::OnSysCommand(UINT nID, LPARAM)
{
    // Windows uses the low four bits of the command internally, so they are masked off before
    // comparing.
    const UINT nCommand = nID & 0xFFF0;
    if (nCommand == SC_NEXTWINDOW || nCommand == SC_PREVWINDOW || nCommand == SC_CLOSE)
        return;
    Default();
}

void CChildFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    if (m_nSlotID >= 0) {
        if (IMainWindow* pMain = GetMainFrame()) {
            if (bActivate)
                pMain->SetActiveChildID(m_nSlotID);
            else if (pMain->GetActiveChildID() == m_nSlotID)
                pMain->SetActiveChildID(-1);
        }
    }
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
}

void CChildFrame::OnUpdateFrameTitle(BOOL)
{
    UpdateTitle(FALSE);
}

// "Page" with level 2 and mode "Chart" becomes "Page**-Chart"; level 0 and an empty mode add
// nothing.
CString CChildFrame::BuildTitle(const CString& strTitle, int nModifiedLevel, const CString& strMode)
{
    CString strText = strTitle;
    if (nModifiedLevel == 1)
        strText += "*";
    else if (nModifiedLevel == 2)
        strText += "**";
    if (!strMode.IsEmpty())
        strText += "-" + strMode;
    return strText;
}

void CChildFrame::UpdateTitle(BOOL bWithMode)
{
    CDocument* pDoc = GetActiveDocument();
    if (pDoc == NULL)
        return;
    auto* pView = dynamic_cast<CmuView*>(GetActiveView());
    auto* pPage = pView != NULL ? dynamic_cast<CPageViewWnd*>(pView->GetContentWnd()) : NULL;
    CString strMode;
    if (bWithMode && pPage != NULL) {
        const int nMode = pPage->GetActivePaneMode();
        // Mode 0 is string 36001, mode 3 is 36004. A mode without a string leaves the title
        // without a suffix, as does a negative one.
        if (nMode >= 0 && !strMode.LoadString(kFirstModeName + nMode))
            strMode.Empty();
    }
    SetWindowText(BuildTitle(pDoc->GetTitle(), pPage != NULL ? pPage->GetModifiedLevel() : 0, strMode));
}

void CChildFrame::ActivateViewFrame(BOOL bActive)
{
    if (auto* pView = dynamic_cast<CViewBase*>(GetActiveView()))
        pView->OnFrameActivate(bActive);
}
