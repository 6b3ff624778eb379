/*
 * Floats one tabbed container in a popup window of its own and keeps the window's visibility, size
 * and caption buttons in step with the panes inside. RecalcLayout hands the client rectangle to
 * the container; the methods that change the container, the size or the visibility call it so that
 * the two stay matched. Collapse and Expand work as a pair through the collapsed flag and the
 * saved outer height. Until Create has made the window, layout and resizing do nothing.
 */
#include "platform/kit/XTPDockingPaneMiniWnd.h"

#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"

#include "platform/mfc/WndClass.h"
#include "platform/user/SystemMetrics.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPDockingPaneMiniWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneMiniWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CXTPDockingPaneMiniWnd::CXTPDockingPaneMiniWnd() : CXTPDockingPaneBase(xtpPaneTypeMiniWnd), m_pTopContainer(nullptr), m_dockDirection(xtpPaneDockLeft),
      m_bCollapsed(FALSE), m_nExpandedHeight(0)
{
}

CXTPDockingPaneMiniWnd::~CXTPDockingPaneMiniWnd()
{
    // Destroying the window here, while the object is still of this class, sends the last message
    // to the empty PostNcDestroy below, so the object is not deleted a second time.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPDockingPaneMiniWnd::Create(CWnd* pOwner, const CRect& rect)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    // WS_VISIBLE is left out, so the window stays hidden until UpdateVisibility or ToggleShown
    // shows it.
    if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, "", WS_POPUP | WS_THICKFRAME | WS_CLIPCHILDREN, rect, pOwner)) {
        std::fprintf(stderr, "CXTPDockingPaneMiniWnd::Create: the window could not be made\n");
        return FALSE;
    }
    return TRUE;
}

void CXTPDockingPaneMiniWnd::SetTopContainer(CXTPDockingPaneTabbedContainer* pContainer)
{
    m_pTopContainer = pContainer;
    if (pContainer != nullptr)
        pContainer->SetParentContainer(this);
    RecalcLayout();
}

BOOL CXTPDockingPaneMiniWnd::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    CXTPDockingPane* pPane = m_pTopContainer != nullptr ? m_pTopContainer->GetSelected() : nullptr;
    // With no selected pane the options count as 0: the close button shows and the menu button
    // does not.
    const DWORD dwOptions = pPane != nullptr ? pPane->GetOptions() : 0;
    switch (pButton->GetID()) {
    case XTP_IDS_DOCKINGPANE_CLOSE:
        return (dwOptions & xtpPaneNoCloseable) == 0;
    case XTP_IDS_DOCKINGPANE_MENU:
        return (dwOptions & xtpPaneHasMenuButton) != 0;
    case XTP_IDS_DOCKINGPANE_AUTOHIDE:
    case XTP_IDS_DOCKINGPANE_MAXIMIZE:
    case XTP_IDS_DOCKINGPANE_RESTORE:
        return FALSE;
    default:
        return TRUE;
    }
}

void CXTPDockingPaneMiniWnd::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton->GetID() == XTP_IDS_DOCKINGPANE_CLOSE)
        OnClose();
}

// The frame's default handling is not called, so WM_CLOSE closes panes and does not itself destroy
// the window. A pane marked xtpPaneNoCloseable stays open.
void CXTPDockingPaneMiniWnd::OnClose()
{
    if (m_pTopContainer == nullptr || m_pManager == nullptr)
        return;
    // Each open pane, each with its own say.
    const std::vector<CXTPDockingPane*> panes = m_pTopContainer->GetPanes();
    for (CXTPDockingPane* pPane : panes)
        if (!pPane->IsClosed() && (pPane->GetOptions() & xtpPaneNoCloseable) == 0)
            m_pManager->ClosePane(pPane);
}

void CXTPDockingPaneMiniWnd::UpdateVisibility()
{
    if (m_hWnd == nullptr)
        return;
    const BOOL bShow = !IsEmpty();
    if (bShow) {
        // Laid out before it is shown, so the container already has its place when the window
        // appears.
        RecalcLayout();
        if ((GetStyle() & WS_VISIBLE) == 0)
            ShowWindow(SW_SHOWNA);
    } else if ((GetStyle() & WS_VISIBLE) != 0) {
        ShowWindow(SW_HIDE);
    }
    if (m_pTopContainer != nullptr)
        m_pTopContainer->ShowContainer(this, bShow);
}

void CXTPDockingPaneMiniWnd::Collapse()
{
    if (m_hWnd == nullptr || m_bCollapsed || m_pTopContainer == nullptr)
        return;
    CRect rcWindow;
    CRect rcClient;
    GetWindowRect(&rcWindow);
    GetClientRect(&rcClient);
    const int nCaption = m_pTopContainer->GetCaptionRect().bottom;
    m_nExpandedHeight = rcWindow.Height();
    m_bCollapsed = TRUE;
    // Only the client part shrinks. A window 300 high with a client height of 280 and a caption
    // bottom of 20 becomes 40 high: 20 of frame plus the caption.
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() - rcClient.Height() + nCaption,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
}

void CXTPDockingPaneMiniWnd::Expand()
{
    if (m_hWnd == nullptr || !m_bCollapsed)
        return;
    m_bCollapsed = FALSE;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // The width is the current one, so a change of width made while collapsed is kept; only the
    // height goes back.
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), m_nExpandedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
}

void CXTPDockingPaneMiniWnd::ToggleShown()
{
    if (m_hWnd == nullptr)
        return;
    if ((GetStyle() & WS_VISIBLE) != 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    // Expanded first, so its whole height is kept on the work area; a top
    // this close to the area's bottom leaves the window out of reach.
    const int nBottomSlack = 2;
    Expand();
    CRect rcWork;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // With a work area ending at 1040, a window 300 high whose top is at 1038 moves up to 740; one
    // at 1037 stays.
    if (::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0) && rcWindow.top >= rcWork.bottom - nBottomSlack)
        SetWindowPos(nullptr, rcWindow.left, rcWork.bottom - rcWindow.Height(), 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

BOOL CXTPDockingPaneMiniWnd::IsEmpty() const { return m_pTopContainer == nullptr || m_pTopContainer->IsEmpty(); }

void CXTPDockingPaneMiniWnd::RemovePane(CXTPDockingPaneBase* pPane)
{
    if (pPane == m_pTopContainer) {
        m_pTopContainer = nullptr;
        pPane->SetParentContainer(nullptr);
    }
}

void CXTPDockingPaneMiniWnd::FindPanes(std::vector<CXTPDockingPane*>& panes) const
{
    if (m_pTopContainer != nullptr)
        m_pTopContainer->FindPanes(panes);
}

void CXTPDockingPaneMiniWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == nullptr || m_pTopContainer == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    AFX_SIZEPARENTPARAMS layout = {};
    // In MFC a null hDWP marks a pass that only measures. The 1 asks for a real layout, but it is
    // no handle from BeginDeferWindowPos.
    layout.hDWP = reinterpret_cast<HDWP>(1);
    layout.rect = rcClient;
    m_pTopContainer->OnSizeParent(this, rcClient, &layout);
}

// The manager's layout owns the object.
void CXTPDockingPaneMiniWnd::PostNcDestroy() {}
