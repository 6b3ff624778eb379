// One background symbol search: the quote server's searches for a typed
// text, run on a worker of the pool, answered by a post to the edit's window.
// The edit's pending list and the pool's task hold it together, so either
// may let go first; an edit that goes detaches its tasks, and a post that
// fails all the same deletes the answer here.
#pragma once

#include "platform/afx.h"

#include <memory>
#include <mutex>

class CMUSymbolListMgr;
class CSymbolTableMgr;

// The pool's task kind of symbol searches.
#define POOL_TASK_SYMBOL_SEARCH 100

class CSymbolSearchTask {
public:
    // nMax 0: no limit.
    CSymbolSearchTask(const CString& strText, CMUSymbolListMgr* pListMgr, CSymbolTableMgr* pTableMgr,
        HWND hwndTarget, int nMax);
    virtual ~CSymbolSearchTask();
    CSymbolSearchTask(const CSymbolSearchTask&) = delete;
    CSymbolSearchTask& operator=(const CSymbolSearchTask&) = delete;

    // Worker thread.
    virtual BOOL Run();

    const CString& GetText() const { return m_strText; }
    // The target is going: the answer is discarded from now on. Once this
    // returns, every answer for the target is in its queue or never will be.
    void Detach();

    // Queues the task on the program's pool; FALSE when the pool refuses it.
    static BOOL Queue(const std::shared_ptr<CSymbolSearchTask>& pTask);

private:
    void FreeRecords();
    // The symbol texts of the records into arr; with bLimit at most m_nMax + 1.
    void AppendRecords(CStringArray& arr, BOOL bLimit) const;
    void AppendRanked(CStringArray& arrResult);

    CString m_strText;
    char* m_pRecords;
    int m_nCount;
    CMUSymbolListMgr* m_pListMgr;
    CSymbolTableMgr* m_pTableMgr;
    std::mutex m_targetLock;
    HWND m_hwndTarget;
    int m_nMax;
};

// The pool's callback: FALSE for no task, else the task runs; TRUE.
BOOL RunSymbolSearchTask(int nKind, CSymbolSearchTask* pTask);
