#include "trade/workspace/ParentKeyForwarder.h"

int CParentKeyForwarder::Forward(const MSG* pMsg) const
{
    CWnd* pParent = m_pDialog != nullptr && m_pDialog->GetSafeHwnd() != NULL ? m_pDialog->GetParent() : nullptr;
    if (pMsg == nullptr || pParent == nullptr)
        return -1;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_F5) {
            pParent->SendMessage(PARENTKEY_WM_REFRESH, 0, 0);
            return -1;
        }
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return FALSE;
    case WM_KEYUP:
    case WM_CHAR:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return FALSE;
    case WM_SYSKEYDOWN:
        if (pMsg->wParam != VK_F10)
            return -1;
        // Ctrl+F10 is the frame's key, which shows the menu bar.
        if (::GetKeyState(VK_CONTROL) < 0)
            return FALSE;
        pParent->SendMessage(WM_COMMAND, PARENTKEY_CMD_ZOOM, 0);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return -1;
    case WM_RBUTTONUP:
        pParent->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        return -1;
    }
}
