#include "outside/ZNProxy/ZNSignals.h"

#include "outside/ZNProxy/ZNSignalSource.h"

#include <chrono>

static std::vector<CString> SplitIDs(LPCSTR pszIDs)
{
    std::vector<CString> ids;
    if (pszIDs == nullptr)
        return ids;
    CString text(pszIDs);
    int nPos = 0;
    for (CString id = text.Tokenize(",", nPos); nPos >= 0; id = text.Tokenize(",", nPos)) {
        id.Trim();
        if (!id.IsEmpty())
            ids.push_back(id);
    }
    return ids;
}

CZNSignals& CZNSignals::Get()
{
    static CZNSignals s_signals;
    return s_signals;
}

CZNSignals::CZNSignals()
    : m_source(ZNCollectSignals)
{
}

CZNSignals::~CZNSignals()
{
    Stop();
}

void CZNSignals::StartLocked()
{
    if (m_thread.joinable() || m_callbacks.empty())
        return;
    m_bStop = false;
    m_thread = std::thread(&CZNSignals::Run, this);
}

BOOL CZNSignals::AddCallBack(int nClass, ZNCALLBACKDATAPROC pfn)
{
    if (nClass != 1 || pfn == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    m_callbacks.insert(pfn);
    StartLocked();
    return TRUE;
}

BOOL CZNSignals::RemoveCallBack(int nClass, ZNCALLBACKDATAPROC pfn)
{
    if (nClass != 1)
        return FALSE;
    bool bLast = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        bLast = m_callbacks.erase(pfn) > 0 && m_callbacks.empty();
    }
    if (bLast)
        Stop();
    return TRUE;
}

BOOL CZNSignals::Subscribe(LPCSTR pszIDs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const CString& id : SplitIDs(pszIDs))
        if (m_counts[id]++ == 0)
            m_next[id] = 0;
    m_wake.notify_all();
    return TRUE;
}

BOOL CZNSignals::Unsubscribe(LPCSTR pszIDs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const CString& id : SplitIDs(pszIDs)) {
        auto found = m_counts.find(id);
        if (found != m_counts.end() && --found->second <= 0) {
            m_counts.erase(found);
            m_next.erase(id);
        }
    }
    return TRUE;
}

BOOL CZNSignals::Resend(LPCSTR pszIDs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const CString& id : SplitIDs(pszIDs))
        if (m_next.count(id))
            m_next[id] = 0;
    m_wake.notify_all();
    return TRUE;
}

void CZNSignals::SetSource(CSource source)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_source = std::move(source);
}

void CZNSignals::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bStop = true;
        m_wake.notify_all();
        thread.swap(m_thread);
    }
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    else if (thread.joinable())
        thread.detach();
}

void CZNSignals::Deliver()
{
    std::vector<std::vector<char>> msgs;
    std::vector<ZNCALLBACKDATAPROC> callbacks;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_source)
            return;
        for (auto& [id, nFrom] : m_next)
            m_source(id, nFrom, msgs);
        callbacks.assign(m_callbacks.begin(), m_callbacks.end());
    }
    for (const std::vector<char>& msg : msgs)
        for (ZNCALLBACKDATAPROC pfn : callbacks)
            pfn(1, msg.data());
}

void CZNSignals::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_bStop) {
        lock.unlock();
        Deliver();
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_bStop; });
    }
}

BOOL ZNAddCallBackDataEvent(int nClass, ZNCALLBACKDATAPROC pfn)
{
    return CZNSignals::Get().AddCallBack(nClass, pfn);
}

BOOL ZNRemoveCallBackDataEvent(int nClass, ZNCALLBACKDATAPROC pfn)
{
    return CZNSignals::Get().RemoveCallBack(nClass, pfn);
}

BOOL ZNAddCallBackData(int nClass, LPCSTR pszAlertIDs)
{
    return nClass == 1 && CZNSignals::Get().Subscribe(pszAlertIDs);
}

BOOL ZNRemoveCallBackData(int nClass, LPCSTR pszAlertIDs)
{
    return nClass == 1 && CZNSignals::Get().Unsubscribe(pszAlertIDs);
}
