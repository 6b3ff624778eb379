// How typed text is matched against symbols, and the order matches are shown
// in. Safe on any thread: names come from the quote hub's symbol table, which
// takes its shared lock for its look-ups.
#pragma once

#include "platform/afx.h"

// "2330.TW" gives "2330TW" followed by the symbol's name when the quote hub
// knows one; a symbol without a point after its first character is its own
// match text.
CString MakeSymbolMatchText(const CString& strSymbol);
// The typed text, upper-cased and without its points, lies in the symbol's
// upper-cased match text.
BOOL SymbolMatchesText(const CString& strSymbol, const CString& strTyped);
// The typed text as matching compares it.
CString NormalizeTypedText(const CString& strTyped);
// Appends src to dst ordered by where strText stands in each match text
// (case-sensitive; absent first), ties by the match texts without case; FALSE
// and nothing appended for an empty src.
BOOL SortSearchResults(const CStringArray& src, CStringArray& dst, CString strText);
