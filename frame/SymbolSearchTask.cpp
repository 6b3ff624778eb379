/*
 * Turns a typed text into a list of symbols on a worker thread and posts it to the target window.
 * Run picks the server's search by where the point stands in the text, copies the record buffer
 * into strings, and frees the buffer before the next search. An answer is built even when nothing
 * was found, so the receiver can release the task. The target handle is shared with Detach under
 * m_targetLock.
 */
#include "frame/SymbolSearchTask.h"

#include "base/ThreadPool.h"
#include "frame/SymbolRanking.h"
#include "frame/SymbolSearchResult.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"

#include <cstdlib>

namespace {
const int kLookUpID = 1;
const int kSymbolTextOffset = 2;
// The simplified-Chinese names are not searched: the market's names are one set.
const BOOL kSearchCN = FALSE;

// What the pool carries: its own hold on the task.
struct CPoolHold {
    std::shared_ptr<CSymbolSearchTask> pTask;
};

BOOL RunPooled(int nKind, void* pParam)
{
    // Frees the hold when the run ends; if the edit has let go by then, the task is destroyed here
    // on the worker.
    std::unique_ptr<CPoolHold> pHold(static_cast<CPoolHold*>(pParam));
    return RunSymbolSearchTask(nKind, pHold->pTask.get());
}
}

CSymbolSearchTask::CSymbolSearchTask(const CString& strText, CMUSymbolListMgr* pListMgr, CSymbolTableMgr* pTableMgr,
    HWND hwndTarget, int nMax)
    : m_strText(strText), m_pRecords(NULL), m_nCount(0), m_pListMgr(pListMgr), m_pTableMgr(pTableMgr),
      m_hwndTarget(hwndTarget), m_nMax(nMax)
{
}

CSymbolSearchTask::~CSymbolSearchTask()
{
    FreeRecords();
}

void CSymbolSearchTask::FreeRecords()
{
    if (m_pRecords != NULL)
        ZNFreeBuffer(m_pRecords);
    // The count is left alone: Run still reads it after the buffer is gone.
    m_pRecords = NULL;
}

void CSymbolSearchTask::AppendRecords(CStringArray& arr, BOOL bLimit) const
{
    for (int i = 0; i < m_nCount && m_pRecords != NULL; ++i) {
        // Record i begins at i * ZN_FINDSYMBOL_SIZE and its text two bytes in; strnlen keeps a
        // text without a terminator inside its record.
        const char* pRecord = m_pRecords + static_cast<size_t>(i) * ZN_FINDSYMBOL_SIZE + kSymbolTextOffset;
        arr.Add(CString(pRecord, static_cast<int>(strnlen(pRecord, ZN_FINDSYMBOL_SIZE - kSymbolTextOffset))));
        if (bLimit && i >= m_nMax)
            break;
    }
}

void CSymbolSearchTask::AppendRanked(CStringArray& arrResult)
{
    CStringArray arrFound;
    AppendRecords(arrFound, FALSE);
    SortSearchResults(arrFound, arrResult, NormalizeTypedText(m_strText));
    FreeRecords();
}

BOOL CSymbolSearchTask::Run()
{
    FreeRecords();
    m_nCount = 0;
    CStringArray arrResult;
    // ".2330" looks up "2330" through ZNEX2KWID2, while a lone "." searches nothing and answers
    // empty.
    if (!m_strText.IsEmpty() && m_strText[0] == '.') {
        CString strRest = m_strText.Mid(1);
        if (!strRest.IsEmpty() && ZNEX2KWID2(-1, strRest, &m_pRecords, &m_nCount))
            AppendRanked(arrResult);
        FreeRecords();
    } else if (!m_strText.IsEmpty()) {
        int nDot = m_strText.Find('.');
        if (nDot > 0) {
            // "2330.TW" has its point at 4 and the suffix "TW"; the server is asked for that one
            // symbol only if the table finds it.
            CString strSuffix = m_strText.Mid(nDot + 1);
            CString strID;
            if (!strSuffix.IsEmpty() && m_pTableMgr != NULL
                && m_pTableMgr->LookUpSymbolGetString(kLookUpID, m_strText, strSuffix, strID)
                && ZNGetSymbolInfos(m_strText, &m_pRecords, &m_nCount) && m_nCount > 0)
                AppendRanked(arrResult);
            FreeRecords();
        }
        // A count above zero from the exact search skips the general one.
        if (m_nCount == 0) {
            int nLimit = m_nMax != 0 ? m_nMax : -1;
            CUIntArray arrExch;
            if (m_pListMgr != NULL && m_pListMgr->GetDefExchOrder(arrExch) && arrExch.GetSize() > 0) {
                int nTotal = 0;
                for (INT_PTR i = 0; i < arrExch.GetSize(); ++i) {
                    CString strExch;
                    strExch.Format("%d", arrExch[i]);
                    m_nCount = 0;
                    CStringArray arrExchFound;
                    if (ZNFindSymbol2(m_strText, strExch, &m_pRecords, &m_nCount, NULL, kSearchCN, nLimit))
                        AppendRecords(arrExchFound, TRUE);
                    nTotal += static_cast<int>(arrExchFound.GetSize());
                    arrResult.Append(arrExchFound);
                    FreeRecords();
                    // The limit is tested between exchanges: with 51, a first exchange giving 50
                    // still lets the next one be asked. These results keep the exchange order and
                    // are not ranked.
                    if (m_nMax != 0 && nTotal >= m_nMax)
                        break;
                }
            } else if (ZNFindSymbol(m_strText, &m_pRecords, &m_nCount, NULL, kSearchCN, nLimit)) {
                AppendRanked(arrResult);
            }
            FreeRecords();
        }
    }
    auto* pResult = new CSymbolSearchResult;
    pResult->m_strText = m_strText;
    pResult->m_arrSymbols.Copy(arrResult);
    // Test and post share the lock, so Detach cannot return between them.
    std::lock_guard<std::mutex> guard(m_targetLock);
    if (m_hwndTarget == NULL
        || !::PostMessage(m_hwndTarget, WM_SYMBOL_SEARCH_RESULT, reinterpret_cast<WPARAM>(pResult), 0))
        delete pResult;
    return TRUE;
}

void CSymbolSearchTask::Detach()
{
    std::lock_guard<std::mutex> guard(m_targetLock);
    m_hwndTarget = NULL;
}

BOOL CSymbolSearchTask::Queue(const std::shared_ptr<CSymbolSearchTask>& pTask)
{
    if (pTask == NULL || g_pThreadPool == NULL)
        return FALSE;
    auto* pHold = new CPoolHold{pTask};
    PoolTask task = {POOL_TASK_SYMBOL_SEARCH, RunPooled, pHold};
    if (g_pThreadPool->AddTask(&task))
        return TRUE;
    // A refused task does not reach RunPooled, so its hold is freed here.
    delete pHold;
    return FALSE;
}

BOOL RunSymbolSearchTask(int nKind, CSymbolSearchTask* pTask)
{
    (void)nKind;
    if (pTask == NULL)
        return FALSE;
    pTask->Run();
    return TRUE;
}
