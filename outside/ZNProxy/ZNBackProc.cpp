// Back-processing jobs over the quote book.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServer.h"

#include <atomic>

namespace {

std::atomic<int> s_nLastJob {0};

} // namespace

int ZNBackProcAllItems(LPCSTR pszCodes)
{
    CZNServer& server = CZNServer::Get();
    if (!server.IsInit() || pszCodes == nullptr)
        return 0;
    auto lock = server.Lock();
    const int nCount = static_cast<int>(server.Symbols().ParseCodes(pszCodes).size());
    if (nCount == 0 || !server.Notifier().HasWindow())
        return 0;
    const int nJob = ++s_nLastJob;
    if (nCount > 99) {
        const ZNBackProcStatus running {nCount, 0, nJob, 0};
        server.Notifier().Post(ZNS_BackProcStatus, &running, sizeof(running));
    }
    const ZNBackProcStatus finished {nCount, nCount, nJob, 1};
    server.Notifier().Post(ZNS_BackProcStatus, &finished, sizeof(finished));
    return nJob;
}

BOOL ZNBackProcAbort(int nJobID)
{
    return nJobID > 0;
}
