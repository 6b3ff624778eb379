// Texts of symbol type 12, whose formats and units the stock library keeps.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

// The printf format of a field's value for symbol type 12; empty for other types.
CString GetEMGFormat(CStockAttr* pAttr, int nField, double dValue);
// The unit text of symbol type 12; empty for other types and without attributes.
CString GetEMGTitleUnit(CStockAttr* pAttr);
