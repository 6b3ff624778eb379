// The text of a price that may lie between two of the symbol's prices, as
// the tick charts show a cursor's or a tool's price.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

// One decimal more than the step at the price shows; nothing without a symbol.
void FormatSpreadPrice(CStockAttr* pAttr, double dValue, CString& strText);
// The finer text, or the symbol's own text of the whole price when the
// finer digit tells nothing more.
void FormatFinePrice(CStockAttr* pAttr, double dValue, CString& strText);
