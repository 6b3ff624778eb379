// CKWSymbolAlertWorker: the alert data library's own thread. It keeps the
// day's alerts and tells the registered sinks of them, in the order the
// main thread queued the work; each batch of alerts ends with state 2.
#pragma once

#include "outside/KWSymbolAlertData/ISymbolAlertSink.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

class CKWSymbolAlertWorker {
public:
    CKWSymbolAlertWorker();
    ~CKWSymbolAlertWorker();
    CKWSymbolAlertWorker(const CKWSymbolAlertWorker&) = delete;
    CKWSymbolAlertWorker& operator=(const CKWSymbolAlertWorker&) = delete;

    // Gives the record its sequence number; FALSE for an empty one.
    BOOL Push(SymbolAlertRecordPtr pRecord);
    // Takes effect in queue order; from then on the sink hears every alert
    // live, and a history answer holds only what came before.
    BOOL AddSink(ISymbolAlertSink* pSink);
    // No call reaches the sink once this returns (unless made from inside one
    // of its own calls, which ends first).
    BOOL RemoveSink(ISymbolAlertSink* pSink);
    // The request's handle (from 1); 0 for no sink.
    int RequestHistory(ISymbolAlertSink* pSink);
    // FALSE when the request was answered or never made.
    BOOL CancelRequest(int nHandle);
    // Every sink is told to ask for the day's alerts again.
    void Resend();
    // The day's alerts go; every sink is told.
    void Reset();
    void Announce(int nState);
    // Tab 0 every alert of the symbol, 1 the rising, 2 the falling ones.
    int CountOf(LPCTSTR lpszSymbol, int nTab) const;
    // The day's alerts of the symbol, oldest first; their count.
    int AlertsOf(LPCTSTR lpszSymbol, SymbolAlertRecordList& records) const;
    int GetDayCount() const;
    // Waits until every queued job is done; not from a sink.
    void Flush();

private:
    enum TaskKind { TASK_ALERT, TASK_ADD_SINK, TASK_HISTORY, TASK_RESEND, TASK_RESET, TASK_STATE };
    struct CTask {
        TaskKind nKind = TASK_ALERT;
        SymbolAlertRecordPtr pRecord;
        ISymbolAlertSink* pSink = nullptr;
        int nValue = 0;
    };

    void Queue(CTask task);
    // The sink's registration, requests and queued work go.
    void Forget(ISymbolAlertSink* pSink);
    void Run();
    void RunBatch(const std::deque<CTask>& batch);
    void RunTask(const CTask& task);
    std::vector<ISymbolAlertSink*> Sinks() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<CTask> m_tasks;
    SymbolAlertRecordList m_day;
    std::vector<ISymbolAlertSink*> m_sinks;
    // Per sink, the first of m_day it heard live (since it was last added).
    std::map<ISymbolAlertSink*, size_t> m_liveFrom;
    // Handle to the sink that asked.
    std::map<int, ISymbolAlertSink*> m_requests;
    int m_nNextHandle = 1;
    LONGLONG m_nNextSequence = 1;
    bool m_bBusy = false;
    bool m_bStop = false;
    // Held while sinks are called, so that a removal waits for the call.
    std::recursive_mutex m_deliverMutex;
    std::thread m_thread;
};
