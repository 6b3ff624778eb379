/*
 * Fills the client area and then draws the page over it in one paint pass, while a click activates
 * the parent's pane before the base class sees it and focus goes straight to the parent.
 */
#include "panes/tick/HtmlTextCtrl.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/tick/TickHtmlSinkBaseWnd.h"

namespace {

const int kBackColor = 20;

} // namespace

BEGIN_MESSAGE_MAP(CHtmlTextCtrl, CMUHtmlCtrl)
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CHtmlTextCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    // A class registered with no brush has no background erase of its own, so the fill in OnPaint
    // has to cover the whole client area.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, NULL, NULL, NULL);
    return CMUHtmlCtrl::PreCreateWindow(cs);
}

BOOL CHtmlTextCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) {
        if (CWnd* pParent = GetParent())
            ActivateTickPaneOf(pParent);
    }
    return CMUHtmlCtrl::PreTranslateMessage(pMsg);
}

void CHtmlTextCtrl::FillBackground(CDC* pDC, CRect rect)
{
    // Without a colour set nothing is filled.
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL)
        pDC->FillSolidRect(&rect, pColors->GetColor(kBackColor));
}

void CHtmlTextCtrl::OnSetFocus(CWnd*)
{
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

void CHtmlTextCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    FillBackground(&dc, rc);
    // The page the window wrote is drawn over it.
    OnDraw(&dc);
}
