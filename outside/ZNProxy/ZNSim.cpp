#include "outside/ZNProxy/ZNSim.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNBackHistJob.h"
#include "outside/ZNProxy/ZNRefreshHold.h"
#include "outside/ZNProxy/ZNServer.h"

void ZNSimConfigure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    CZNServer::Get().Configure(nSeed, nStartUtcMillis, dSpeed);
}

BOOL ZNSimConnect(ULONGLONG nSeed, LONGLONG nStartUtcMillis)
{
    ZNSimConfigure(nSeed, nStartUtcMillis, 0);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    return ZNInit(nullptr, "", "ZN", "1") && ZNRTConnect(&info);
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

BOOL ZNSimSetTickList(LPCSTR pszCode, int nList, const ZNListRow* pRows, int nCount, BOOL bWhole)
{
    if (nCount < 0 || (nCount > 0 && pRows == nullptr))
        return FALSE;
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    return server.Book().SetList(server.Symbols().FindSymbol(pszCode), nList,
        std::vector<ZNListRow>(pRows, pRows + nCount), bWhole);
}

int ZNSimGetPendingCount()
{
    return CZNServer::Get().Notifier().GetPendingCount();
}

DWORD ZNSimGetThreadId()
{
    return CZNServer::Get().GetThreadId();
}

void ZNSimHoldFeed(BOOL bHold)
{
    CZNServer& server = CZNServer::Get();
    {
        auto lock = server.Lock();
        server.SessionNotices().SetFeedHeld(bHold, server.Notifier());
    }
    server.Sync();
}

void ZNSimHoldRefresh(BOOL bHold)
{
    CZNRefreshHold::Get().SetHold(bHold);
}

int ZNSimGetHeldRefreshCount()
{
    return CZNRefreshHold::Get().GetWaiting();
}

void ZNSimHoldBackHist(BOOL bHold)
{
    CZNBackHistJob::SetHold(bHold);
}

int ZNSimGetHeldBackHistCount()
{
    return CZNBackHistJob::GetHeldCount();
}
