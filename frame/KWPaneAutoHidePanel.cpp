/*
 * Lays out an auto-hide panel that holds panes as a strip of zero thickness on its side, while an
 * empty panel gets the base class's layout. The rectangles are set on each pass, but the window is
 * made and placed only when the pass really moves windows, and a pane that has slid out is closed
 * then.
 */
#include "frame/KWPaneAutoHidePanel.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CKWPaneAutoHidePanel, CXTPDockingPaneAutoHidePanel)

void CKWPaneAutoHidePanel::OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout)
{
    if (IsEmpty()) {
        CXTPDockingPaneAutoHidePanel::OnSizeParent(pParent, rect, lpLayout);
        return;
    }
    // A copy: the layout's own rectangle is left unchanged, so the strip takes no room from what
    // is laid out next.
    const CRect rcLeft = reinterpret_cast<CRect&>(static_cast<AFX_SIZEPARENTPARAMS*>(lpLayout)->rect);
    CRect rcStrip = rcLeft;
    switch (m_direction) {
    case xtpPaneDockLeft:
        // On the left of (0, 0, 800, 600) the strip is (0, 0, 0, 600).
        rcStrip.right = rcStrip.left;
        break;
    case xtpPaneDockRight:
        rcStrip.left = rcStrip.right;
        break;
    case xtpPaneDockTop:
        rcStrip.bottom = rcStrip.top;
        break;
    default:
        rcStrip.top = rcStrip.bottom;
        break;
    }
    m_rcWindow = rcStrip;
    m_rcClient = rcLeft;
    if (!MovesWindows(lpLayout) || pParent == NULL)
        return;
    // Made on the first moving pass. After a failure m_hWnd is still NULL, so the next such pass
    // tries again.
    if (m_hWnd == NULL) {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
        if (!CWnd::Create(lpszClass, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rcStrip, pParent,
                XTP_IDW_DOCKINGPANE_CONTAINER)) {
            std::fprintf(stderr, "CKWPaneAutoHidePanel::OnSizeParent: the window could not be made\n");
            return;
        }
    }
    CloseActiveWindow();
    for (CXTPDockingPaneTabbedContainer* pContainer : m_containers)
        pContainer->ShowContainer(NULL, FALSE);
    SetWindowPos(NULL, rcStrip.left, rcStrip.top, rcStrip.Width(), rcStrip.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
