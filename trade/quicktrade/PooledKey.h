// CPooledKey: a symbol's key in the trade side's pool for as long as the
// scope lasts.
#pragma once

#include "platform/afx.h"

class CStockKey;

class CPooledKey {
public:
    explicit CPooledKey(const CString& strSymbol);
    ~CPooledKey();
    CPooledKey(const CPooledKey&) = delete;
    CPooledKey& operator=(const CPooledKey&) = delete;
    // NULL when the pool refused the symbol.
    CStockKey* Get() const { return m_pKey; }

private:
    CString m_strSymbol;
    CStockKey* m_pKey = NULL;
};
