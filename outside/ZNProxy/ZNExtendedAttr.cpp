/*
 * Collects one symbol's attributes under the server's lock and hands them out as a buffer once the
 * lock is released.
 */
#include "outside/ZNProxy/ZNExtendedAttr.h"

#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstring>
#include <vector>

BOOL ZNGetExtendedAttr(LPCSTR pszSymbol, char** ppEntries, int* pnCount)
{
    // A comma would make this a list of symbols; one symbol is taken here.
    if (pszSymbol == nullptr || strchr(pszSymbol, ',') != nullptr)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    std::vector<ZNExtendAttr> attrs;
    {
        auto lock = server.Lock();
        const int symbol = server.Symbols().FindSymbol(pszSymbol);
        if (symbol < 0)
            return FALSE;
        server.Symbols().GetExtendAttrs(symbol, attrs);
    }
    return ZNHandOut(attrs, ppEntries, pnCount);
}
