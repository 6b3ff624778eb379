#include "panes/tick/TickF10ProfileView.h"

#include "outside/muUI/MUHtmlCtrl.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickF10ProfileView, CF10ProfileView)

BEGIN_MESSAGE_MAP(CTickF10ProfileView, CF10ProfileView)
    ON_WM_CREATE()
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnPageClick)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

int CTickF10ProfileView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CF10ProfileView::OnCreate(lpCreateStruct) == -1)
        return -1;
    GetOwnHtmlCtrl()->SetNoticeParent(TRUE);
    LoadPage();
    return 0;
}

BOOL CTickF10ProfileView::HandleKey(UINT nChar)
{
    if (nChar != VK_BACK && nChar != VK_SPACE && nChar != VK_UP)
        return FALSE;
    CTickPaneWnd* pPane = FindTickPane();
    if (pPane != NULL)
        pPane->HandleKey(nChar);
    return TRUE;
}

LRESULT CTickF10ProfileView::OnPageClick(WPARAM, LPARAM)
{
    CTickPaneWnd* pPane = FindTickPane();
    if (pPane != NULL)
        pPane->ActivatePaneFrame();
    return 1;
}

void CTickF10ProfileView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CMUHtmlCtrl* pHtml = GetOwnHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SendMessage(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
}
