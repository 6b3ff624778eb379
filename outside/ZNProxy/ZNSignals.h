// The signal streams: who listens, which alert identifiers are subscribed,
// and the thread that delivers their messages from first listener to last.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "platform/core/String.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class CZNSignals {
public:
    // The messages of one alert identifier from its record `nFrom` on, each
    // a whole class-1 message; `nFrom` advances past what was given.
    using CSource = std::function<void(const CString& strAlertID, int& nFrom, std::vector<std::vector<char>>& msgs)>;

    static CZNSignals& Get();
    CZNSignals();
    ~CZNSignals();

    BOOL AddCallBack(int nClass, ZNCALLBACKDATAPROC pfn);
    BOOL RemoveCallBack(int nClass, ZNCALLBACKDATAPROC pfn);
    BOOL Subscribe(LPCSTR pszIDs);
    BOOL Unsubscribe(LPCSTR pszIDs);
    // Starts the identifiers again from the day's first signal.
    BOOL Resend(LPCSTR pszIDs);
    void SetSource(CSource source);
    void Stop();
    // One delivery round on the calling thread; the signal thread runs it on a beat.
    void Deliver();

private:
    void Run();
    void StartLocked();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::set<ZNCALLBACKDATAPROC> m_callbacks;
    std::map<CString, int> m_counts;
    std::map<CString, int> m_next;
    CSource m_source;
    std::thread m_thread;
    bool m_bStop = false;
};
