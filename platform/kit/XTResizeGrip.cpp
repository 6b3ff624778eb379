/*
 * Draws the size grip as a child window that leaves the mouse to its parent. It is created empty
 * and not visible; the parent's layout later sizes, places and shows it.
 */
#include "platform/kit/XTResizeGrip.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

IMPLEMENT_DYNAMIC(CXTResizeGrip, CWnd)

BEGIN_MESSAGE_MAP(CXTResizeGrip, CWnd)
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

BOOL CXTResizeGrip::Create(CWnd* pParentWnd)
{
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    return CWnd::Create(cls, "", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pParentWnd, 0);
}

void CXTResizeGrip::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // Six dots in a triangle against the corner, each a highlight under a shadow.
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int row = 0; row < 3; ++row) {
        // The rows hold one, two and three dots. In a client area 17 wide, the last row starts its
        // dots at x = 5, 9 and 13.
        for (int col = 2 - row; col < 3; ++col) {
            int x = rect.right - 4 - (2 - col) * 4;
            int y = rect.bottom - 4 - (2 - row) * 4;
            dc.FillSolidRect(x + 1, y + 1, 2, 2, light);
            dc.FillSolidRect(x, y, 2, 2, shadow);
        }
    }
}

LRESULT CXTResizeGrip::OnNcHitTest(CPoint)
{
    // HTTRANSPARENT makes the system ask the window underneath, here the parent.
    return HTTRANSPARENT;
}
