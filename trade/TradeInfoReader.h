// Rows of a brokerage result's Info block: each child of /Info/Data (or of
// one section below it) is a row, and a caller's field table names the
// attributes taken, in order. Rows are heap-allocated CStringArrays the
// caller owns. With them, the conversions the views apply to row values.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"

namespace pugi {
class xml_node;
}

// One entry of a field table, which ends with an entry of empty name.
struct INFO_FIELD {
    int nIndex;
    char szName[256];
    int bAttribute;
    int bEnabled;
};
static_assert(sizeof(INFO_FIELD) == 268);

// FALSE, no row added, when the text does not parse or the node is missing.
BOOL ReadInfoData(LPCTSTR lpszXml, const INFO_FIELD* pFields, CPtrArray& rows);
BOOL ReadInfoDataSection(LPCTSTR lpszXml, const INFO_FIELD* pFields, CPtrArray& rows, LPCTSTR lpszSection);
// One row: an enabled field's attribute, or "" without it.
BOOL ReadInfoRow(const pugi::xml_node& row, const INFO_FIELD* pFields, CPtrArray& rows);

int InfoMarketNo(const CString& strText);
int InfoSmallCode(const CString& strText);
char InfoSide(const CString& strText);
BOOL InfoIsValidDate(int nDate);
// The terminal's symbol ID of a brokerage code; the code itself when the
// market has no such symbol.
CString InfoSymbolID(const CString& strCode, int nMarketNo);
