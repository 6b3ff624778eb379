// CFutOptSymbolArray: the futures or option products the trade side has
// met, by product id; the frame manager cleans both arrays at exit.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CFutOptSymbolArray {
public:
    // No duplicates.
    void Add(LPCTSTR lpszProductID);
    BOOL Contains(LPCTSTR lpszProductID) const;
    int GetCount() const { return static_cast<int>(m_products.size()); }
    void Clean() { m_products.clear(); }

private:
    std::vector<CString> m_products;
};
