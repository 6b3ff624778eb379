/*
 * Runs the typed-text search from a repeating timer that starts when the edit gains the focus. A
 * tick compares the box's text with the last searched one; a difference fills the list from the
 * recent symbols at once and queues a task, whose posted answer fills the list later if no other
 * text was searched meanwhile. m_strLastSearch ties the two ends together, and m_pending holds the
 * tasks so that OnDestroy can detach them.
 */
#include "frame/SymbolSearchEdit.h"

#include "base/SysParam.h"
#include "frame/FAPSymbolComboBox.h"
#include "frame/LoginExchanges.h"
#include "frame/SymbolSearchResult.h"
#include "frame/SymbolSearchTask.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockMgr.h"

#include <memory>

IMPLEMENT_DYNAMIC(CSymbolSearchEdit, CSymbolComboEdit)

BEGIN_MESSAGE_MAP(CSymbolSearchEdit, CSymbolComboEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SYMBOL_SEARCH_RESULT, OnSearchResult)
END_MESSAGE_MAP()

namespace {
const UINT kSearchDelay = 500;
const int kMaxSymbols = 51;
}

void CSymbolSearchEdit::LoadExchangeOrder()
{
    CMUSymbolListMgr* pListMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pListMgr == NULL)
        return;
    CUIntArray arrExch;
    GetSysParam()->GetUserDefExch(arrExch);
    AddLoginExchanges(arrExch, arrExch.GetSize() == 0);
    pListMgr->LoadDefExchOrder(arrExch);
}

BOOL CSymbolSearchEdit::StartSearch(CXTPControlComboBox* pBox, CString strText)
{
    auto* pSearchBox = DYNAMIC_DOWNCAST(CFAPSymbolComboBox, pBox);
    if (pSearchBox == NULL)
        return FALSE;
    m_strLastSearch = strText;
    pSearchBox->FillFromRecent(strText);
    // The order is loaded before the task is queued, because the worker reads it back through
    // GetDefExchOrder.
    LoadExchangeOrder();
    CMUSymbolListMgr* pListMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    CSymbolTableMgr* pTableMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    auto pTask = std::make_shared<CSymbolSearchTask>(strText, pListMgr, pTableMgr, m_hWnd, kMaxSymbols);
    m_pending.push_back(pTask);
    CSymbolSearchTask::Queue(pTask);
    return TRUE;
}

void CSymbolSearchEdit::RestartSearchTimer()
{
    // Setting a running timer again starts its 500 ms anew.
    if (m_hWnd != NULL)
        SetTimer(SYMBOL_SEARCH_TIMER, kSearchDelay, NULL);
}

void CSymbolSearchEdit::OnSetFocus(CWnd* pOldWnd)
{
    if (TakeFocus(pOldWnd))
        RestartSearchTimer();
}

void CSymbolSearchEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (KeepFocusForListDrag())
        return;
    KillTimer(SYMBOL_SEARCH_TIMER);
    LoseFocus(pNewWnd);
}

void CSymbolSearchEdit::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != SYMBOL_SEARCH_TIMER) {
        CSymbolComboEdit::OnTimer(nIDEvent);
        return;
    }
    CSymbolComboBox* pBox = GetSymbolBox();
    if (pBox == NULL)
        return;
    CString strText = pBox->GetEditText();
    // Case does not count: after a search for "abc", "ABC" starts none. The remembered text begins
    // empty, so an untouched empty box starts none either.
    if (strText.CompareNoCase(m_strLastSearch) != 0)
        StartSearch(pBox, strText);
}

void CSymbolSearchEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    CSymbolComboEdit::OnLButtonUp(nFlags, point);
    SetSel(0, -1);
}

void CSymbolSearchEdit::OnDestroy()
{
    // Detach comes before the queue is drained; the other way round, a worker could post one more
    // answer after the loop and nobody would delete it.
    for (const auto& pTask : m_pending)
        pTask->Detach();
    m_pending.clear();
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_SYMBOL_SEARCH_RESULT, WM_SYMBOL_SEARCH_RESULT, PM_REMOVE))
        delete reinterpret_cast<CSymbolSearchResult*>(msg.wParam);
    CSymbolComboEdit::OnDestroy();
}

LRESULT CSymbolSearchEdit::OnSearchResult(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    std::unique_ptr<CSymbolSearchResult> pResult(reinterpret_cast<CSymbolSearchResult*>(wParam));
    if (pResult == NULL)
        return 0;
    auto* pBox = DYNAMIC_DOWNCAST(CFAPSymbolComboBox, GetSymbolBox());
    // An answer for "23" arriving after "233" was searched is dropped, and an empty answer leaves
    // the recent symbols showing.
    if (pBox != NULL && pResult->m_strText.CompareNoCase(m_strLastSearch) == 0 && pResult->m_arrSymbols.GetSize() > 0)
        pBox->FillWithResults(m_strLastSearch, pResult->m_arrSymbols);
    // A stale answer releases its task too, one entry per answer, matched by text.
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if ((*it)->GetText().CompareNoCase(pResult->m_strText) == 0) {
            m_pending.erase(it);
            break;
        }
    }
    return 1;
}
