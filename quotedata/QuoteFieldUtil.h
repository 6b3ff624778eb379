// Small routines the quote windows share besides the cell builders: the
// columns that identify a symbol, a key's multi-valued extended attribute, and
// the symbols of a grid's list without their exchange suffix.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"

#include <vector>

class CStockKey;

// Fields 1, 2, 155, 156, 157 and 164.
BOOL IsSymbolField(int nFieldID);
// Appends the distinct items of the key's attribute "V1" of group 12; an item
// already found inside the items taken so far is left out.
void GetExtAttrValues(CStockKey* pKey, CStringArray* pValues);
// The splitting step of GetExtAttrValues over a comma-separated text.
void AppendDistinctValues(const CString& strText, CStringArray* pValues);
// Trailing white space is cut; with bNoExch the text from the last '.' goes
// (a text that starts with its only '.' becomes empty).
void StripExchangeSuffix(CString* pSymbol, BOOL bNoExch);
// Nothing for an index outside the array.
void GetListSymbol(CString* pSymbol, const std::vector<CString>& symbols, int nIndex, BOOL bNoExch);
