#include "outside/ZNProxy/ZNSim.h"

#include "outside/ZNProxy/ZNServer.h"

void ZNSimConfigure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    CZNServer::Get().Configure(nSeed, nStartUtcMillis, dSpeed);
}

void ZNSimAdvance(LONGLONG nMillis)
{
    CZNServer::Get().Advance(nMillis);
}

void ZNSimInjectEvent(const CSimEvent& event)
{
    CZNServer::Get().Inject(event);
}

void ZNSimPostMsgEvent(int nType, const void* pData, int nLen)
{
    CZNServer::Get().PostMsgEvent(nType, pData, nLen);
}

void ZNSimSync()
{
    CZNServer::Get().Sync();
}

int ZNSimFindSymbol(LPCSTR pszCode)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Symbols().FindSymbol(pszCode);
}

int ZNSimGetPendingCount()
{
    return CZNServer::Get().Notifier().GetPendingCount();
}

DWORD ZNSimGetThreadId()
{
    return CZNServer::Get().GetThreadId();
}
