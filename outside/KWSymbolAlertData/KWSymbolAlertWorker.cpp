#include "outside/KWSymbolAlertData/KWSymbolAlertWorker.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kBatchEndState = 2;

BOOL InTab(const SymbolAlertRecord& record, int nTab)
{
    return nTab == 0 || record.m_nDirection == nTab;
}

} // namespace

CKWSymbolAlertWorker::CKWSymbolAlertWorker()
    : m_thread([this] { Run(); })
{
}

CKWSymbolAlertWorker::~CKWSymbolAlertWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CKWSymbolAlertWorker::Queue(CTask task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_all();
}

BOOL CKWSymbolAlertWorker::Push(SymbolAlertRecordPtr pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pRecord->m_nSequence = m_nNextSequence++;
    }
    CTask task;
    task.pRecord = std::move(pRecord);
    Queue(std::move(task));
    return TRUE;
}

BOOL CKWSymbolAlertWorker::AddSink(ISymbolAlertSink* pSink)
{
    if (pSink == nullptr)
        return FALSE;
    CTask task;
    task.nKind = TASK_ADD_SINK;
    task.pSink = pSink;
    Queue(std::move(task));
    return TRUE;
}

BOOL CKWSymbolAlertWorker::RemoveSink(ISymbolAlertSink* pSink)
{
    if (pSink == nullptr)
        return FALSE;
    Forget(pSink);
    // The batch under way ends first; it may have added the sink again.
    std::lock_guard<std::recursive_mutex> wait(m_deliverMutex);
    Forget(pSink);
    return TRUE;
}

void CKWSymbolAlertWorker::Forget(ISymbolAlertSink* pSink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), pSink), m_sinks.end());
    m_liveFrom.erase(pSink);
    for (auto it = m_requests.begin(); it != m_requests.end();)
        it = it->second == pSink ? m_requests.erase(it) : std::next(it);
    for (CTask& task : m_tasks)
        if (task.pSink == pSink)
            task.pSink = nullptr;
}

int CKWSymbolAlertWorker::RequestHistory(ISymbolAlertSink* pSink)
{
    if (pSink == nullptr)
        return 0;
    CTask task;
    task.nKind = TASK_HISTORY;
    task.pSink = pSink;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        task.nValue = m_nNextHandle++;
        m_requests[task.nValue] = pSink;
    }
    const int nHandle = task.nValue;
    Queue(std::move(task));
    return nHandle;
}

BOOL CKWSymbolAlertWorker::CancelRequest(int nHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.erase(nHandle) > 0;
}

void CKWSymbolAlertWorker::Resend()
{
    CTask task;
    task.nKind = TASK_RESEND;
    Queue(std::move(task));
}

void CKWSymbolAlertWorker::Reset()
{
    CTask task;
    task.nKind = TASK_RESET;
    Queue(std::move(task));
}

void CKWSymbolAlertWorker::Announce(int nState)
{
    CTask task;
    task.nKind = TASK_STATE;
    task.nValue = nState;
    Queue(std::move(task));
}

int CKWSymbolAlertWorker::CountOf(LPCTSTR lpszSymbol, int nTab) const
{
    if (lpszSymbol == NULL || *lpszSymbol == '\0' || nTab < 0 || nTab > 2)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_day.begin(), m_day.end(), [lpszSymbol, nTab](const SymbolAlertRecordPtr& p) {
        return p->m_strSymbol.CompareNoCase(lpszSymbol) == 0 && InTab(*p, nTab);
    }));
}

int CKWSymbolAlertWorker::AlertsOf(LPCTSTR lpszSymbol, SymbolAlertRecordList& records) const
{
    records.clear();
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::copy_if(m_day.begin(), m_day.end(), std::back_inserter(records),
        [lpszSymbol](const SymbolAlertRecordPtr& p) { return p->m_strSymbol.CompareNoCase(lpszSymbol) == 0; });
    return static_cast<int>(records.size());
}

int CKWSymbolAlertWorker::GetDayCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_day.size());
}

void CKWSymbolAlertWorker::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_tasks.empty() && !m_bBusy; });
}

std::vector<ISymbolAlertSink*> CKWSymbolAlertWorker::Sinks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sinks;
}

void CKWSymbolAlertWorker::Run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || !m_tasks.empty(); });
            if (m_bStop)
                return;
        }
        {
            // Taken before the batch, so that a removal waits for all of it.
            std::lock_guard<std::recursive_mutex> deliver(m_deliverMutex);
            std::deque<CTask> batch;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                batch.swap(m_tasks);
                m_bBusy = true;
            }
            RunBatch(batch);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bBusy = false;
        }
        m_idle.notify_all();
    }
}

void CKWSymbolAlertWorker::RunBatch(const std::deque<CTask>& batch)
{
    // A run of alerts ends with state 2 before any other work is done.
    BOOL bBatchOpen = FALSE;
    const auto endBatch = [this, &bBatchOpen] {
        if (!bBatchOpen)
            return;
        bBatchOpen = FALSE;
        for (ISymbolAlertSink* pSink : Sinks())
            pSink->OnServiceState(kBatchEndState);
    };
    for (const CTask& task : batch) {
        if (task.nKind == TASK_ALERT) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_day.push_back(task.pRecord);
            }
            for (ISymbolAlertSink* pSink : Sinks())
                pSink->OnAlert(task.pRecord);
            bBatchOpen = TRUE;
            continue;
        }
        if (task.nKind == TASK_STATE && task.nValue == kBatchEndState && bBatchOpen) {
            endBatch();
            continue;
        }
        endBatch();
        RunTask(task);
    }
    endBatch();
}

void CKWSymbolAlertWorker::RunTask(const CTask& task)
{
    switch (task.nKind) {
    case TASK_ADD_SINK: {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (task.pSink == nullptr)
            break;
        if (std::find(m_sinks.begin(), m_sinks.end(), task.pSink) == m_sinks.end())
            m_sinks.push_back(task.pSink);
        m_liveFrom[task.pSink] = m_day.size();
        break;
    }
    case TASK_HISTORY: {
        SymbolAlertRecordList records;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Cancelled, or its sink removed.
            if (m_requests.erase(task.nValue) == 0 || task.pSink == nullptr)
                break;
            // What the sink heard live is not told again.
            const auto live = m_liveFrom.find(task.pSink);
            const size_t nEnd = live != m_liveFrom.end() ? std::min(live->second, m_day.size()) : m_day.size();
            records.assign(m_day.begin(), m_day.begin() + static_cast<std::ptrdiff_t>(nEnd));
        }
        task.pSink->OnHistory(task.nValue, records);
        break;
    }
    case TASK_RESET:
    case TASK_RESEND: {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (task.nKind == TASK_RESET)
                m_day.clear();
            // A told sink drops what it heard and asks again: the answer
            // holds the whole day so far.
            for (auto& live : m_liveFrom)
                live.second = m_day.size();
        }
        for (ISymbolAlertSink* pSink : Sinks())
            pSink->OnServiceReset();
        break;
    }
    case TASK_STATE:
        for (ISymbolAlertSink* pSink : Sinks())
            pSink->OnServiceState(task.nValue);
        break;
    case TASK_ALERT:
        break;
    }
}
