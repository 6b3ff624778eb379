/*
 * Makes, places and paints one bar, and turns a left press on it into a call to the container with
 * the bar's own index; no drag state is kept here. The window is made at the first Place, and
 * later calls only move it, changing its parent first when that differs.
 */
#include "platform/kit/XTPDockingPaneSplitterWnd.h"

#include "platform/gdi/SysColors.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPanePaintManager.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPDockingPaneSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CXTPDockingPaneSplitterWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CXTPDockingPaneSplitterWnd::CXTPDockingPaneSplitterWnd(CXTPDockingPaneSplitterContainer* pContainer, int nIndex)
    : m_pContainer(pContainer), m_nIndex(nIndex)
{
}

CXTPDockingPaneSplitterWnd::~CXTPDockingPaneSplitterWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CXTPDockingPaneSplitterWnd::Place(CWnd* pParent, const CRect& rect, BOOL bHoriz)
{
    if (m_hWnd == nullptr) {
        // The cursor belongs to the window class, so bHoriz counts only when the window is made.
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, bHoriz ? IDC_SIZEWE : IDC_SIZENS));
        if (!CWnd::Create(lpszClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS, rect, pParent, XTP_IDW_DOCKINGPANE_CONTAINER)) {
            std::fprintf(stderr, "CXTPDockingPaneSplitterWnd::Place: the window could not be made\n");
            return FALSE;
        }
        // Below everything: only a pane slid out of its panel may lie over it.
        ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else if (::GetParent(m_hWnd) != pParent->m_hWnd) {
        SetParent(pParent);
    }
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

void CXTPDockingPaneSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CXTPDockingPaneManager* pManager = m_pContainer->GetDockingPaneManager();
    if (pManager != nullptr) {
        pManager->GetPaintManager()->DrawSplitter(&dc, this);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, ::GetSysColor(COLOR_3DFACE));
}

// OnPaint covers the bar, so erasing first would only flicker.
BOOL CXTPDockingPaneSplitterWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPDockingPaneSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    // The bar itself moves during the drag, so the container is given screen coordinates, which do
    // not shift with it.
    ClientToScreen(&point);
    m_pContainer->TrackSplitter(m_nIndex, point);
}
