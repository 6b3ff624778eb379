/*
 * Routes three window messages for an account view: a data-changed broadcast may run its query
 * callback, a quote notice goes to its onQuote callback and a trade notice to the view itself. Two
 * helpers first decide whether a broadcast or a quote concerns the view.
 */
#include "trade/editions/ViewNotices.h"

#include "base/MainWindow.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/workspace/MutView.h"

namespace {
const int kTradeWorkspaceChild = 2;
}

BOOL IsRequeryBroadcast(CWnd* pView, WPARAM wParam, LPARAM lParam, int nKind)
{
    // One zero is enough: a sender without a kind, or a kind without a sender, also re-queries.
    if (wParam == 0 || lParam == 0)
        return TRUE;
    auto* pOwner = dynamic_cast<CMutView*>(pView->GetOwner());
    // The view's own broadcast is refused too, or it would query again in answer to itself.
    if (pOwner == nullptr || pOwner->GetActiveWnd() != pView->GetSafeHwnd()
        || reinterpret_cast<HWND>(wParam) == pView->GetSafeHwnd() || lParam != nKind)
        return FALSE;
    IMainWindow* pFrame = GetMainWindowOf(pView);
    return pFrame == nullptr || pFrame->GetActiveChildID() == kTradeWorkspaceChild;
}

LPCTSTR GetQuoteNoticeSymbol(WPARAM wParam, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
    // An empty string counts as no symbol, so a non-null result has at least one character.
    return wParam >= 3 && wParam <= 6 && pszSymbol != nullptr && *pszSymbol != '\0' ? pszSymbol : nullptr;
}

BOOL HandleAccountViewNotice(CViewTitleBase* pView, const AccountViewNotices& notices, UINT message, WPARAM wParam,
    LPARAM lParam, LRESULT& lResult)
{
    switch (message) {
    case VIEWTITLE_WM_ACCOUNT_CHANGED:
        if (IsRequeryBroadcast(pView, wParam, lParam, notices.nDataKind)) {
            pView->SetUserQuery(FALSE);
            notices.query();
        }
        // A broadcast that does not concern this view still counts as handled.
        lResult = 1;
        return TRUE;
    case MUT_WM_QUOTE_NOTIFY:
        if (LPCTSTR pszSymbol = GetQuoteNoticeSymbol(wParam, lParam))
            notices.onQuote(pszSymbol);
        lResult = 1;
        return TRUE;
    case MUT_WM_TRADE_NOTIFY:
        pView->OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), 5);
        lResult = 0;
        return TRUE;
    default:
        return FALSE;
    }
}
