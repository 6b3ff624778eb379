/*
 * Passes the page's action notice up to the bar's parent and draws the bar into a caller's DC for
 * printing. Printing draws the background first, then each visible item in index order, with the
 * selected item's client window drawn just before that item.
 */
#include "html/user/UserShortcutBar.h"

#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/mfc/DC.h"

namespace {

// WM_PRINT's client, children and owned windows.
const LPARAM kPrintAll = 0x04 | 0x10 | 0x20;

} // namespace

BEGIN_MESSAGE_MAP(CUserShortcutBar, CXTPShortcutBar)
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnUserAction)
END_MESSAGE_MAP()

LRESULT CUserShortcutBar::OnUserAction(WPARAM, LPARAM)
{
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_MUHTML_USER_ACTION, 0, 0);
    return 1;
}

void CUserShortcutBar::Printing(CDC* pDC, int nScale)
{
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(pDC, rc);
    for (int i = 0; i < GetItemCount(); ++i) {
        CXTPShortcutBarItem* pItem = GetItem(i);
        if (!pItem->IsVisible() || pItem->IsHidden())
            continue;
        CWnd* pClient = pItem == GetSelectedItem() ? pItem->GetClientWindow() : nullptr;
        if (pClient != nullptr && pClient->GetSafeHwnd() != nullptr) {
            const CRect rcClient = GetClientPaneRect();
            // SetViewportOrg returns the previous origin, so (0, 0) is a throwaway value used to
            // read it. From origin (10, 20), a pane at (5, 30) and scale 4 give (30, 140).
            const CPoint ptOld = pDC->SetViewportOrg(0, 0);
            pDC->SetViewportOrg(ptOld.x + rcClient.left * nScale, ptOld.y + rcClient.top * nScale);
            if (auto* pHtml = dynamic_cast<CMUHtmlCtrl*>(pClient))
                pHtml->Printing(pDC, nScale);
            else
                pClient->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), kPrintAll);
            pDC->SetViewportOrg(ptOld.x, ptOld.y);
        }
        DrawItem(pDC, pItem);
    }
}
