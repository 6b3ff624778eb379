#include "trade/editions/ViewNotices.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "trade/workspace/MutView.h"

namespace {
const int kTradeWorkspaceChild = 2;
}

BOOL IsRequeryBroadcast(CWnd* pView, WPARAM wParam, LPARAM lParam, int nKind)
{
    if (wParam == 0 || lParam == 0)
        return TRUE;
    auto* pOwner = dynamic_cast<CMutView*>(pView->GetOwner());
    if (pOwner == nullptr || pOwner->GetActiveWnd() != pView->GetSafeHwnd()
        || reinterpret_cast<HWND>(wParam) == pView->GetSafeHwnd() || lParam != nKind)
        return FALSE;
    CMainFrame* pFrame = GetMainFrameOf(pView);
    return pFrame == nullptr || pFrame->GetActiveChildID() == kTradeWorkspaceChild;
}

LPCTSTR GetQuoteNoticeSymbol(WPARAM wParam, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
    return wParam >= 3 && wParam <= 6 && pszSymbol != nullptr && *pszSymbol != '\0' ? pszSymbol : nullptr;
}
