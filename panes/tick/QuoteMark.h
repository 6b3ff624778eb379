// The tick chart's small helpers: whether a symbol trades odd lots in
// sessions of their own, and its quote state mark with the mark's tip.
#pragma once

#include "platform/mfc.h"

class CColorSet;
class CStockAttr;
class CStockKey;

BOOL HasOddTradeTime(CStockAttr* pAttr);
// The same for a symbol by its code; FALSE for one the quote hub can't key.
BOOL SymbolHasOddTradeTime(const CString& strSymbol);
// Draws the mark at the left of *pRect and moves its left edge past it;
// nothing when the mark does not fit or the symbol has none.
void DrawQuoteMark(CDC* pDC, CRect* pRect, CStockKey* pKey, CColorSet* pColorSet);
BOOL GetQuoteMarkTipText(char chState, char chFlag, CString& strTip);
