// The names of the codes in the quote library's information lists 8
// (financial items), 10 and 24 (commodities) and 11 (options). In each entry
// item 2 is the code, item 0 a name and item 3 the second name.
#pragma once

#include "platform/afx.h"

// List 8: item 0 and item 3; the others: item 3; "Undefined" stands for a
// missing item 3. Empty when no entry has the code; the code itself without
// the list or for another list.
CString GetStockInfoName(const CString& strCode, int nInfoType);
CString GetStockInfoName8(const CString& strCode);
// The code of the list's first entry; empty without one.
CString GetFirstStockInfoCode(int nInfoType);
CString GetFirstStockInfoCode8();
