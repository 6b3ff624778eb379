// One entry of a stock list: the symbol's record from the symbol lists and,
// once quotes are wanted, the key that holds its live quote.
#pragma once

#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/afx.h"

class CStockKey;

class CStockListEntry {
public:
    CStockListEntry();
    virtual ~CStockListEntry();
    CStockListEntry(const CStockListEntry&) = delete;
    CStockListEntry& operator=(const CStockListEntry&) = delete;

    // Deletes the key with the symbol data it was made for.
    void ResetKey(CStockKey* pKey = NULL);
    // The code field as the list spells it: at most 19 bytes, trailing blanks cut.
    CString GetCode() const;

    // Exchange, the three texts and the value at 91 equal.
    static BOOL IsSameInfo(const SymbolInfo& a, const SymbolInfo& b);

    SymbolInfo m_info;
    int m_nTag;
    CStockKey* m_pKey;
};
