// The notices the edition's account views answer alike: another view's
// broadcast that the account's data changed, and the stock manager's quote
// notices.
#pragma once

#include "platform/core/Types.h"

class CWnd;

// Whether the view queries again on a broadcast (sender window, kind):
// another view's broadcast of nKind reaches only the trade view's shown
// tab while the trade workspace shows; a plain (0, 0) always.
BOOL IsRequeryBroadcast(CWnd* pView, WPARAM wParam, LPARAM lParam, int nKind);
// The symbol of a quote notice of kinds 3 to 6; NULL for any other.
LPCTSTR GetQuoteNoticeSymbol(WPARAM wParam, LPARAM lParam);
