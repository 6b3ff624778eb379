// The unit label the charts put after a volume, by symbol type.
#pragma once

#include "platform/core/String.h"

class CStockAttr;

// Empty for the types that have none.
void GetSymbolTypeText(CStockAttr* pAttr, CString& strText);
