/*
 * Swallows right-button presses: the handler does not call its base class, so CMUToolBar's own
 * handling never runs.
 */
#include "frame/HtmlToolBar.h"

IMPLEMENT_SERIAL(CHtmlToolBar, CMUToolBar, VERSIONABLE_SCHEMA | 18)

BEGIN_MESSAGE_MAP(CHtmlToolBar, CMUToolBar)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CHtmlToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
}
