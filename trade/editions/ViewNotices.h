// The notices the edition's account views answer alike: another view's
// broadcast that the account's data changed, and the stock manager's quote
// and trade notices.
#pragma once

#include "platform/core/Types.h"

#include <functional>

class CWnd;
class CViewTitleBase;

// Whether the view queries again on a broadcast (sender window, kind):
// another view's broadcast of nKind reaches only the trade view's shown
// tab while the trade workspace shows; a plain (0, 0) always.
BOOL IsRequeryBroadcast(CWnd* pView, WPARAM wParam, LPARAM lParam, int nKind);
// The symbol of a quote notice of kinds 3 to 6; NULL for any other.
LPCTSTR GetQuoteNoticeSymbol(WPARAM wParam, LPARAM lParam);

// What an account view does with the notices.
struct AccountViewNotices {
    // The broadcast kind that re-queries the view.
    int nDataKind;
    std::function<void()> query;
    std::function<void(LPCTSTR)> onQuote;
};

// The account-changed broadcast (a re-query, not the user's), the quote
// notice and the trade notice; FALSE, with lResult untouched, for any other
// message.
BOOL HandleAccountViewNotice(CViewTitleBase* pView, const AccountViewNotices& notices, UINT message, WPARAM wParam,
    LPARAM lParam, LRESULT& lResult);
