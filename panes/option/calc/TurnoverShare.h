// The value ratio of fields 159 and 160: a symbol's stock value over the
// summed total volume of its related symbols that the owner's underlying
// list holds.
#pragma once

#include "platform/afx.h"

class CStockKey;
class CStockList;
class CStockTable;

// The key's related symbols (its extended attribute 12), each once, in order.
void GetRelatedSymbols(CStockKey* pKey, CStringArray& arr);

// The share in millionths with its text share / 10000 as "%.4f"; the no-value
// mark and "--" without a key, a list, a positive stock value or related
// volume, and for a share no int holds.
int GetTurnoverShare(CStockList* pRelatedList, const CStockTable* pIndex, CStockKey* pKey, CString& strText);
