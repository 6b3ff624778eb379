/*
 * Answers WM_PAINT by validating the window, so an undrawn paint isn't repeated.
 */
#include "pages/views/ChildPaneSplitWnd.h"

IMPLEMENT_DYNCREATE(CChildPaneSplitWnd, CWnd)

BEGIN_MESSAGE_MAP(CChildPaneSplitWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CChildPaneSplitWnd::OnPaint()
{
    ValidateRect(NULL);
}
