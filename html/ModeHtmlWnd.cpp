#include "html/ModeHtmlWnd.h"

#include "platform/user/Input.h"

IMPLEMENT_DYNCREATE(CModeHtmlWnd, CMUHtmlCtrl)

namespace {
BOOL IsCtrlHeld()
{
    return (::GetAsyncKeyState(VK_LCONTROL) & 0x8000) != 0 || (::GetAsyncKeyState(VK_RCONTROL) & 0x8000) != 0;
}
} // namespace

BOOL CModeHtmlWnd::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pParent = GetParent();
    if (pMsg != NULL && pParent != NULL) {
        switch (pMsg->message) {
        case WM_CONTEXTMENU:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            if (!IsCtrlHeld()) {
                pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
            break;
        default:
            break;
        }
    }
    return CMUHtmlCtrl::PreTranslateMessage(pMsg);
}
