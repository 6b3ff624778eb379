/*
 * Paints a centred one-line caption over the whole client area, in the colour set's colours when
 * the window has one. The two registered messages change nothing on screen: one is answered with
 * 0, the other stores a window pointer.
 */
#include "trade/workspace/MiniCaptionView.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"

namespace {
const UINT kQueryMessage = 0x563;
const UINT kMainFrameMessage = 0x5E0;
const int kBackColor = 20;
const int kTextColor = 21;
} // namespace

BEGIN_MESSAGE_MAP(CMiniCaptionView, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(kQueryMessage, OnQuery)
    ON_MESSAGE(kMainFrameMessage, OnMainFrame)
END_MESSAGE_MAP()

BOOL CMiniCaptionView::Create(CWnd* pParent)
{
    // The window starts with an empty rectangle and without WS_VISIBLE, so the code that creates
    // it must size and show it.
    return CWnd::Create(NULL, GetCaption(), WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent, 0);
}

CString CMiniCaptionView::GetCaption() const
{
    return LoadResString(m_nCaptionID);
}

void CMiniCaptionView::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    // OnEraseBkgnd erases nothing, so this fill must cover the whole client area or old pixels
    // would stay.
    dc.FillSolidRect(rc, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(pColors != NULL ? pColors->GetColor(kTextColor) : RGB(255, 255, 255));
    dc.DrawText(GetCaption(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT CMiniCaptionView::OnQuery(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CMiniCaptionView::OnMainFrame(WPARAM wParam, LPARAM)
{
    m_pMainFrame = reinterpret_cast<CWnd*>(wParam);
    return 0;
}
