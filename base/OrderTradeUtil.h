// Lot arithmetic, the code tables that turn a symbol's or order's type into
// the trade side's numbers, the set-up of a trade bar for a service and the
// date the account queries start from.
#pragma once

#include "platform/afx.h"

class COrder;
class CTradeBar;
class CTradeBarCtxBase;
class CWnd;

// The shares beyond whole lots. The lot is the order's own unit; for order
// type 1 the market's unit of the symbol, for type 9 the trade manager's.
// 0 without an order; a lot of 0 leaves no lot, so all is odd.
int GetOddQuantity(const COrder* pOrder, int nQuantity);
// Whole lots; for type 1 of the order's own unit. 0 without an order or lot.
int GetLotCount(const COrder* pOrder, int nQuantity);
// COrder::MergeOptFutID of the order's market and ids; 105 without an order.
int MergeOrderOptFutID(const COrder* pOrder, CString& strOut, LPCTSTR lpszSeparator);

int MapOrderTypeCodeA(int nType);
int MapOrderTypeCodeB(int nType);
// 99 (Ex: 999) for a symbol that cannot be traded.
int MapSymbolTradeCode(int nSymbolType, int nSubType);
int MapSymbolTradeCodeEx(int nSymbolType, int nSubType);
// 1, 2 and 4; TRUE also without an application object.
BOOL IsTradeTypeSupported(int nTradeType);

// The bar gets its service, its layout handler (when lpszLayoutClass names
// one), the service's kinds and its mode, and is created on the parent.
BOOL SetupTradeBar(LPCTSTR lpszTSID, CTradeBar* pBar, CWnd* pParent, int nBarMode, BOOL bQuote,
    LPCTSTR lpszLayoutClass);
// *pbMarket: the order goes at the market, a price of 0 on a market-order
// page (modes 2 and 3) outside markets 3 and 6; the no-value price becomes 0
// and never counts as a market order. FALSE without order or page.
BOOL NormalizeOrderPrice(COrder* pOrder, const CTradeBarCtxBase* pWnd, BOOL* pbMarket);
// The rule under it: a zero price goes at the market (or is asked of the
// user) when the order is of no two-leg market kind (3, 6) and the state
// (a page's window mode, a connection's state) is 2 or 3; an unset price
// becomes 0 and never does.
BOOL TakeZeroPriceAtMarket(COrder* pOrder, int nState);
// Today nMonths back, the day brought down to the month's last; FALSE when
// no day of that month is left.
BOOL GetDateMonthsBack(int nMonths, COleDateTime& date);
