#include "trade/reports/QueryLoginEdit.h"

#include "trade/reports/QueryLoginPanel.h"

BOOL CQueryLoginEdit::PreTranslateMessage(MSG* pMsg)
{
    auto* pPanel = dynamic_cast<CQueryLoginPanel*>(GetParent());
    if (pMsg->message == WM_KEYDOWN && pPanel != NULL) {
        if (pMsg->wParam == VK_RETURN) {
            pPanel->PreTranslateMessage(pMsg);
            return TRUE;
        }
        if (pMsg->wParam != VK_ESCAPE)
            pPanel->SetTyped();
    }
    return CEdit::PreTranslateMessage(pMsg);
}
