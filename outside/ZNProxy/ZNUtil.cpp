// Spread rules and buffers: the ZNUtil side.
#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstring>

BOOL ZNGetSpreadRule(ZNSpreadRule** ppRules, int* pnCount)
{
    if (ppRules == nullptr || pnCount == nullptr)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    std::vector<ZNSpreadRule> rules;
    {
        auto lock = server.Lock();
        server.Symbols().GetSpreadRules(rules);
    }
    char* block = nullptr;
    if (rules.empty() || !ZNHandOut(rules, &block, pnCount))
        return FALSE;
    *ppRules = reinterpret_cast<ZNSpreadRule*>(block);
    return TRUE;
}

void ZNFreeBuffer(void* pBuffer)
{
    free(pBuffer);
}

int ZNUtil_gfnSplit(LPCSTR pszText, char cSeparator, CStringArray& parts, int nFlag)
{
    parts.RemoveAll();
    if (pszText == nullptr)
        return 0;
    const char* start = pszText;
    for (;;) {
        const char* end = cSeparator != '\0' ? strchr(start, cSeparator) : nullptr;
        const size_t length = end != nullptr ? static_cast<size_t>(end - start) : strlen(start);
        if (length > 0 || nFlag != 1)
            parts.Add(CString(start, static_cast<int>(length)));
        if (end == nullptr)
            break;
        start = end + 1;
    }
    return static_cast<int>(parts.GetSize());
}
