/*
 * Answers WM_PAINT by validating the update area, without drawing a thing.
 */
#include "panes/level2/BidAskChildWnd.h"

IMPLEMENT_DYNCREATE(CBidAskChildWnd, CToolPaneBase)

BEGIN_MESSAGE_MAP(CBidAskChildWnd, CToolPaneBase)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CBidAskChildWnd::OnPaint()
{
    CPaintDC dc(this);
}
