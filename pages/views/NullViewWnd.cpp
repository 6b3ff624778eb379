/*
 * Fills the client area with one solid colour.
 */
#include "pages/views/NullViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

IMPLEMENT_DYNCREATE(CNullViewWnd, CChildViewWnd)

BEGIN_MESSAGE_MAP(CNullViewWnd, CChildViewWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
const int kBackgroundColor = 20;
}

// Without a main window there is no colour set: black.
void CNullViewWnd::OnPaint()
{
    // Constructing the paint DC validates the window; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(kBackgroundColor) : RGB(0, 0, 0));
}
