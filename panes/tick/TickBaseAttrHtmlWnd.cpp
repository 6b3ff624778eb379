/*
 * Ties the attribute page to its parent CTickChildWnd, from which it takes its key, font size and
 * owner pane. The parent is looked up at each call and nothing is cached, so a parent of another
 * class just gives no key and the base's font size.
 */
#include "panes/tick/TickBaseAttrHtmlWnd.h"

#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

IMPLEMENT_DYNCREATE(CTickBaseAttrHtmlWnd, CBaseAttrHtmlWnd)

BEGIN_MESSAGE_MAP(CTickBaseAttrHtmlWnd, CBaseAttrHtmlWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CStockKey* CTickBaseAttrHtmlWnd::GetStockKey()
{
    auto* pHolder = dynamic_cast<CTickChildWnd*>(GetParent());
    return pHolder != NULL ? pHolder->GetStockKey() : NULL;
}

int CTickBaseAttrHtmlWnd::GetFontSize()
{
    auto* pHolder = dynamic_cast<CTickChildWnd*>(GetParent());
    CTickModeData* pData = pHolder != NULL ? pHolder->GetModeData() : NULL;
    return pData != NULL ? pData->GetFontSize() : CBaseAttrHtmlWnd::GetFontSize();
}

void CTickBaseAttrHtmlWnd::RefreshPage()
{
    CBaseAttrHtmlWnd::RefreshPage();
    auto* pHolder = dynamic_cast<CTickChildWnd*>(GetParent());
    CWnd* pPane = pHolder != NULL ? pHolder->GetOwnerPane() : NULL;
    // The frame is looked up only for a pane that was found; a hidden pane or an inactive frame
    // leaves the focus where it is.
    CPaneFrame* pFrame = pPane != NULL ? CPaneWnd::GetPaneFrameOf(pPane) : NULL;
    if (pPane != NULL && pPane->IsWindowVisible() && pFrame != NULL && pFrame->IsActivePaneFrame())
        pPane->SetFocus();
}

void CTickBaseAttrHtmlWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    // The click's point is in this page's client coordinates, so it goes through screen
    // coordinates into the parent's before it is posted.
    ClientToScreen(&point);
    pParent->ScreenToClient(&point);
    pParent->PostMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}
