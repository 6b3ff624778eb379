// History download jobs: the ZNObj side of the history-data scheduler.
#include "outside/ZNProxy/ZNBackHistJob.h"
#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNServer.h"

#include "outside/MULog/MULog.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace {

const CMULog s_log("ZN");

// Handles are numbers never given twice, so that an abort racing the job's
// release, or a stale handle, finds nothing instead of freed memory.
struct CJobTable {
    std::mutex m_lock;
    std::map<uintptr_t, std::shared_ptr<CZNBackHistJob>> m_jobs;
    uintptr_t m_nLast = 0;
};

CJobTable& Jobs()
{
    static CJobTable table;
    return table;
}

std::shared_ptr<CZNBackHistJob> FindJob(void* pJob)
{
    CJobTable& table = Jobs();
    std::lock_guard<std::mutex> guard(table.m_lock);
    const auto found = table.m_jobs.find(reinterpret_cast<uintptr_t>(pJob));
    return found != table.m_jobs.end() ? found->second : nullptr;
}

// Empty: every sub type; else its number (ZN_SUBTYPE_*, 0 the plain one).
BOOL ParseSubType(const char* pszSubType, int& nSubType)
{
    nSubType = -1;
    if (pszSubType == nullptr || *pszSubType == '\0')
        return TRUE;
    char* pEnd = nullptr;
    const long value = strtol(pszSubType, &pEnd, 10);
    if (*pEnd != '\0' || value < 0 || value > 99)
        return FALSE;
    nSubType = static_cast<int>(value);
    return TRUE;
}

// The market's codes of the class, in its order; FALSE when the market is not open.
BOOL ClassCodes(int nExch, int nType, int nSubType, std::vector<CString>& codes)
{
    codes.clear();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    const CSimMarket& market = server.Feed().Market();
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        if (ZNExchangeNumber(instrument.m_strExchange) == nExch && ZNSymbolTypeOf(instrument) == nType
            && (nSubType < 0 || ZNSubTypeOf(instrument) == nSubType))
            codes.push_back(instrument.m_strCode);
    }
    return TRUE;
}

} // namespace

int ZNNewBackHistObj(int nExch, int nType, int nEntry, int nFreq, const char* pszExtra, void** ppJob, int& nCount,
    const char* pszSubType)
{
    nCount = 0;
    if (ppJob == nullptr)
        return 0;
    *ppJob = nullptr;
    const int nKind = CZNBackHistJob::KindOfFrequency(nFreq);
    int nSubType = -1;
    if (nKind == 0 || !ParseSubType(pszSubType, nSubType)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZNNewBackHistObj() - no such class or frequency: %d,%d,%d [%s]", nExch, nType,
            nFreq, pszSubType != nullptr ? pszSubType : "");
        return 0;
    }
    std::vector<CString> codes;
    if (!ClassCodes(nExch, nType, nSubType, codes))
        return 0;
    const CZNBackHistKey key {nExch, nType, nEntry, nFreq, pszExtra != nullptr ? pszExtra : ""};
    auto job = std::make_shared<CZNBackHistJob>(key, nKind, std::move(codes));
    CJobTable& table = Jobs();
    std::lock_guard<std::mutex> guard(table.m_lock);
    const uintptr_t handle = ++table.m_nLast;
    nCount = job->GetCount();
    table.m_jobs.emplace(handle, std::move(job));
    *ppJob = reinterpret_cast<void*>(handle);
    return 1;
}

int ZNBackHistExec(void* pJob, int nItem)
{
    // The job is held for the fetch, so a release meanwhile frees it only after.
    const std::shared_ptr<CZNBackHistJob> job = FindJob(pJob);
    return job && job->Exec(nItem) ? 1 : 0;
}

int ZNReleaseBackHistObj(int nExch, int nType, int nEntry, int nFreq, const char* pszExtra, void* pJob)
{
    const CZNBackHistKey key {nExch, nType, nEntry, nFreq, pszExtra != nullptr ? pszExtra : ""};
    CJobTable& table = Jobs();
    std::lock_guard<std::mutex> guard(table.m_lock);
    const auto found = table.m_jobs.find(reinterpret_cast<uintptr_t>(pJob));
    if (found == table.m_jobs.end() || !(found->second->GetKey() == key))
        return 0;
    table.m_jobs.erase(found);
    return 1;
}

int ZNBackHistAbort(void* pJob)
{
    const std::shared_ptr<CZNBackHistJob> job = FindJob(pJob);
    if (!job)
        return 0;
    job->Abort();
    return 1;
}
