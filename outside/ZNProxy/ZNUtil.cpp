// Spread rules and buffers: the ZNUtil side.
#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNServer.h"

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
