#include "outside/ZNProxy/ZNBackHistJob.h"

#include "outside/ZNProxy/ZNServer.h"

#include <condition_variable>
#include <mutex>

namespace {

struct CHold {
    std::mutex m_lock;
    std::condition_variable m_changed;
    BOOL m_bHold = FALSE;
    int m_nWaiting = 0;
};

CHold& Hold()
{
    static CHold hold;
    return hold;
}

} // namespace

bool CZNBackHistKey::operator==(const CZNBackHistKey& other) const
{
    return nExch == other.nExch && nType == other.nType && nEntry == other.nEntry && nFreq == other.nFreq
        && strExtra == other.strExtra;
}

CZNBackHistJob::CZNBackHistJob(const CZNBackHistKey& key, int nKind, std::vector<CString> codes)
    : m_key(key)
    , m_nKind(nKind)
    , m_codes(std::move(codes))
{
}

int CZNBackHistJob::KindOfFrequency(int nFreq)
{
    if (nFreq == 1)
        return ZN_HIST_TICKS;
    if ((nFreq >= 2 && nFreq <= 7) || nFreq == 14)
        return ZN_HIST_MINUTES;
    if ((nFreq >= 8 && nFreq <= 13) || (nFreq >= 15 && nFreq <= 17))
        return ZN_HIST_DAYS;
    return 0;
}

BOOL CZNBackHistJob::Exec(int nItem)
{
    if (nItem < 0 || nItem >= GetCount() || m_bAborted)
        return FALSE;
    const std::unique_ptr<CZNHistory> history = CZNServer::Get().History(GetCode(nItem));
    return history && history->VisitDays(m_nKind, [this](const std::vector<ZNHistBar>&) { return Pass(); });
}

void CZNBackHistJob::Abort()
{
    CHold& hold = Hold();
    {
        std::lock_guard<std::mutex> guard(hold.m_lock);
        m_bAborted = true;
    }
    hold.m_changed.notify_all();
}

BOOL CZNBackHistJob::Pass() const
{
    CHold& hold = Hold();
    std::unique_lock<std::mutex> lock(hold.m_lock);
    if (hold.m_bHold && !m_bAborted) {
        ++hold.m_nWaiting;
        hold.m_changed.notify_all();
        hold.m_changed.wait(lock, [&] { return !hold.m_bHold || m_bAborted; });
        --hold.m_nWaiting;
    }
    return !m_bAborted;
}

void CZNBackHistJob::SetHold(BOOL bHold)
{
    CHold& hold = Hold();
    {
        std::lock_guard<std::mutex> guard(hold.m_lock);
        hold.m_bHold = bHold;
    }
    hold.m_changed.notify_all();
}

int CZNBackHistJob::GetHeldCount()
{
    CHold& hold = Hold();
    std::lock_guard<std::mutex> guard(hold.m_lock);
    return hold.m_nWaiting;
}
