// CZKReportWatcher: the trading server's side of the order and fill
// reports of one logged-in service. Its own thread asks the service every
// "ReportPoll" seconds of its list entry (2 by default, 0 none) for the
// orders and fills of the object's securities, futures and options and Hong
// Kong accounts (a Hong Kong one's reported as securities ones), keeps them
// in the proxy's book, and for each change posts 0x496 through ZKPPostNotify: kind 4 with
// the ids of the orders that changed, kind 5 with the numbers of an order
// that filled. Each report also joins the account's simulated message
// records, and each fill and cancellation goes to the message channel as a
// dynamic report (kind 3 securities, 4 futures and options). The first round of an account only fills the book. It never
// touches a window; it stops at logout and is joined by ZKPFini.
#pragma once

#include "outside/ZKProxy2/ZKTSObject.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class CZKReportWatcher {
public:
    CZKReportWatcher(CZKTSObject* pObject, int nPollSeconds);
    ~CZKReportWatcher();
    CZKReportWatcher(const CZKReportWatcher&) = delete;
    CZKReportWatcher& operator=(const CZKReportWatcher&) = delete;

    void Start();
    // Asks the thread to end after what it is doing; Join waits for it.
    void RequestStop();
    void Join();
    BOOL IsRunning() const { return m_thread.joinable() && !m_bStop; }

    // One round over the object's accounts, on the caller's thread.
    void RunRound();

    // The seconds between rounds of a service's entry.
    static int PollSeconds(const CZKTradeService& service);
    // A watcher for a logged-in object, unless it has one or polls never.
    static void StartFor(CZKTSObject* pObject);
    static void StopFor(CZKTSObject* pObject);
    // Stops and joins every watcher.
    static void JoinAll();
    // Whether an object's watcher runs, and how many rounds it finished.
    static BOOL IsWatching(CZKTSObject* pObject);
    static int RoundsOf(CZKTSObject* pObject);

private:
    void Run();
    void WatchAccount(const ZKP_ACCOUNT_INFO& account);

    CTSPtr<CZKTSObject> m_object;
    const int m_nPollSeconds;
    std::atomic<bool> m_bStop { false };
    std::atomic<int> m_nRounds { 0 };
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::thread m_thread;
    // The accounts whose first round is done: their later changes are reports.
    std::set<std::string> m_seen;
};
