#include "outside/muTrade/FutOptSymbolArray.h"

#include <algorithm>

void CFutOptSymbolArray::Add(LPCTSTR lpszProductID)
{
    if (lpszProductID != NULL && *lpszProductID != '\0' && !Contains(lpszProductID))
        m_products.emplace_back(lpszProductID);
}

BOOL CFutOptSymbolArray::Contains(LPCTSTR lpszProductID) const
{
    CString id = lpszProductID != NULL ? lpszProductID : "";
    return std::find(m_products.begin(), m_products.end(), id) != m_products.end();
}
