// The unit label the charts and tables put after a volume, by symbol type.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

// Empty for the types that have none.
void GetSymbolTypeText(CStockAttr* pAttr, CString& strText);
// Chosen by the size of the value for the types counted in ten thousands or
// a hundred million; a NULL pAttr counts as type 0.
void GetSymbolTypeTextForValue(CStockAttr* pAttr, double dValue, CString& strText);
