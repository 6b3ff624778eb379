// The answer of one background symbol search, posted to the search edit
// (message 0x649, wParam this); made by the worker, deleted by the receiver.
#pragma once

#include "platform/afx.h"

#define WM_SYMBOL_SEARCH_RESULT 0x649

struct CSymbolSearchResult {
    CString m_strText;
    CStringArray m_arrSymbols;
};
