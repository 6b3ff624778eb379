// The trade messages a main window takes, and the records they hand over:
// a record posted with one of them belongs to the window, which deletes it.
#pragma once

#include "platform/afx.h"

// wParam a negative code (TRADECODE_*), lParam as the code gives.
#define WM_ZUL_TRADECOMMAND 0x537
// An order (COrder*) for the active order view; wParam LOWORD group, HIWORD tab.
#define WM_ZUL_TRADEORDER 0x55F
// Option strategies (a CStrategyPackVector, its packs with it); wParam as above.
#define WM_ZUL_STRATEGYLEGS 0x560
// Orders for the multi-order view (CPtrArray of COrder*); wParam as above.
#define WM_ZUL_MULTIORDERS 0x561
// Selects group document wParam of the trade view.
#define WM_ZUL_SELECTGROUP 0x5C2
// Tell the trade view its group or group-and-tab changed.
#define WM_ZUL_GROUPSELECTED 0x5C3
#define WM_ZUL_GROUPCHANGED 0x5F3
// An account of the active trade service logged out / in; lParam its service ID.
#define WM_ZUL_TRADELOGGEDOUT 0x5B2
#define WM_ZUL_TRADELOGGEDIN 0x5B3
// To the frame manager: open its order window.
#define WM_ZUL_OPENORDERWND 0x5C4
// A symbol picked for the window's pages (lParam the symbol text).
#define WM_ZUL_SYMBOLCHANGE 0x601

#define TRADECODE_SYMBOL (-18)
#define TRADECODE_COMMAND (-15)
#define TRADECODE_RETURN (-14)
#define TRADECODE_ORDER (-11)
#define TRADECODE_VIEWKIND (-10)
#define TRADECODE_REFRESH (-9)
#define TRADECODE_RETURN2 (-2)

// TRADECODE_SYMBOL's record.
struct CTradeSymbolRecord {
    CString strSymbol;
};

// TRADECODE_VIEWKIND's record: a group kind and a view kind.
struct CTradeViewKind {
    int nGroupKind = 0;
    int nViewKind = 0;
};

class CStockKey;

// A quote handed to the trade view: the clicked field of a symbol, or
// orders (a CPtrArray of COrder*) for the multi-order view.
struct QuoteToTrade {
    CStockKey* pKey = nullptr;
    int nField = 0;
    BOOL bSetSymbol = FALSE;
    CString strValue;
    CPtrArray* pOrders = nullptr;
};

// Deletes a list of COrder* and every order in it.
void DeleteOrderList(CPtrArray* pOrders);
