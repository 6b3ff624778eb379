/*
 * Asks the quote proxy for a symbol's base attributes and reads the exchange from the first two
 * bytes, copied out because the buffer need not be aligned for a short.
 */
#include "base/SymbolExch.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <cstring>

namespace {
const int kLastExchange = 35;
}

int GetSymbolExch(LPCTSTR pszSymbol)
{
    char* pRecords = NULL;
    int nCount = 0;
    if (pszSymbol == NULL || !ZNGetBaseAttrs(pszSymbol, &pRecords, &nCount, FALSE) || pRecords == NULL)
        return 0;
    int nExch = 0;
    if (nCount > 0) {
        short nValue = 0;
        std::memcpy(&nValue, pRecords, sizeof(nValue));
        if (nValue >= 0 && nValue <= kLastExchange)
            nExch = nValue;
    }
    ZNFreeBuffer(pRecords);
    return nExch;
}
