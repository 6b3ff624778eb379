/*
 * Creates a child window without a background brush and fills its background itself in the
 * system's button face colour.
 */
#include "platform/kit/XTPStatusBarPaneWnd.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPStatusBarPaneWnd, CWnd)

BEGIN_MESSAGE_MAP(CXTPStatusBarPaneWnd, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CXTPStatusBarPaneWnd::CXTPStatusBarPaneWnd() = default;

BOOL CXTPStatusBarPaneWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CXTPStatusBarPaneWnd::Create: no parent window\n");
        return FALSE;
    }
    // With no brush in the class, OnEraseBkgnd does the whole fill; CS_DBLCLKS lets the window
    // receive double clicks.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(lpszClass, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CXTPStatusBarPaneWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    // TRUE tells Windows that the background is done.
    return TRUE;
}
