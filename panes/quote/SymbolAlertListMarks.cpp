// The alert marks beside the names of the by-symbol rows: the view keeps the
// symbols it registered, the alert manager keeps their squares and draws them.
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/ModeData.h"
#include "tools/AlertTextPane.h"

#include <algorithm>
#include <functional>

// The marks sit in the symbol name column, which is column 1 when the ID column is shown and
// column 0 otherwise. Without pane data or with the name column hidden, *pCol is left at -1 and
// the result is FALSE.
BOOL CSymbolAlertListWnd::GetAlertMarkColumn(int* pCol)
{
    *pCol = -1;
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || pData->GetShowSymbolNameField() == 0)
        return FALSE;
    *pCol = pData->GetShowSymbolIDField() != 0 ? 1 : 0;
    return TRUE;
}

// Squares need more than a column: they are off in borderless full screen and while m_btnSorted is
// unchecked. *pCol may hold a valid column even when the result is FALSE.
BOOL CSymbolAlertListWnd::ShowsAlertMarks(int* pCol)
{
    if (!GetAlertMarkColumn(pCol))
        return FALSE;
    return !IsBorderlessFullScreenOf(this) && m_btnSorted.GetCheck() != 0;
}

// An inspector whose window does not exist counts as none, so callers need to test a single
// pointer.
IAlertInspectSink* CSymbolAlertListWnd::GetAlertInspector()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pInspector = pMain != nullptr ? pMain->GetAlertInspector() : nullptr;
    return pInspector != nullptr && pInspector->GetSafeHwnd() != NULL ? pInspector : nullptr;
}

// Builds the mark afresh from the row and column. If the row is empty, the marks are off or the
// column is out of range, the mark carries the symbol but its rectangle stays as constructed.
CSymbolAlertMark CSymbolAlertListWnd::MakeAlertMark(const CString& strSymbol, const CRect* pRow, int nCol)
{
    CSymbolAlertMark mark;
    mark.m_strID = strSymbol;
    int nMarkCol = -1;
    if (pRow == nullptr || pRow->IsRectEmpty() || !ShowsAlertMarks(&nMarkCol) || nCol < 0 || nCol >= GetColumnCount())
        return mark;
    const int nRight = GetColumnRect(nCol).right - 1;
    // The square is as wide as the row is high and sits against the column's right edge. A row
    // from 100 to 120 in a column ending at 81 gives nRight 80, then 60 to 80 across, and 61 to 79
    // by 101 to 119 once deflated.
    mark.m_rect.SetRect(nRight - pRow->Height(), pRow->top, nRight, pRow->bottom);
    mark.m_rect.DeflateRect(1, 1);
    return mark;
}

// The pointer leads into m_alertMarks, so use it before anything is added to or cleared from that
// vector.
CSymbolAlertMark* CSymbolAlertListWnd::FindAlertMark(const CString& strSymbol)
{
    auto it = std::find_if(m_alertMarks.begin(), m_alertMarks.end(),
        [&strSymbol](const CSymbolAlertMark& mark) { return mark.m_strID.CompareNoCase(strSymbol) == 0; });
    return it != m_alertMarks.end() ? &*it : nullptr;
}

// Registers marks for the tab in view; a call for another tab changes nothing.
BOOL CSymbolAlertListWnd::AddAlertMark(CDC*, const CString& strSymbol, CRect* pRow, int nCol, int nTab)
{
    if (nTab != m_nCurTab || m_pAlertMgr == nullptr || GetSafeHwnd() == NULL)
        return FALSE;
    const CSymbolAlertMark mark = MakeAlertMark(strSymbol, pRow, nCol);
    m_alertMarks.push_back(mark);
    IAlertInspectSink* pInspector = GetAlertInspector();
    if (pInspector == nullptr)
        return FALSE;
    return m_pAlertMgr->RegisterMarks(GetSafeHwnd(), {mark}, 0, pInspector, m_pToolTip.get());
}

// A symbol absent from m_alertMarks is still passed to the manager, but is not added here. A null
// pDC updates the manager without drawing, which HideVisibleMarks relies on.
BOOL CSymbolAlertListWnd::UpdateAlertMark(CDC* pDC, const CString& strSymbol, CRect* pRow, int nCol, int)
{
    if (m_pAlertMgr == nullptr || GetSafeHwnd() == NULL)
        return FALSE;
    const CSymbolAlertMark mark = MakeAlertMark(strSymbol, pRow, nCol);
    if (CSymbolAlertMark* pKnown = FindAlertMark(strSymbol))
        *pKnown = mark;
    const std::vector<CSymbolAlertMark> marks{mark};
    const BOOL bUpdated = m_pAlertMgr->UpdateMarks(GetSafeHwnd(), marks, 1, m_nCurTab);
    if (bUpdated && pDC != nullptr)
        m_pAlertMgr->DrawMarks(GetSafeHwnd(), pDC, marks, 0);
    return bUpdated;
}

BOOL CSymbolAlertListWnd::DrawAlertMark(CDC* pDC, const CString& strSymbol, CRect* pRow, int nCol)
{
    if (m_pAlertMgr == nullptr || GetSafeHwnd() == NULL)
        return FALSE;
    const CSymbolAlertMark mark = MakeAlertMark(strSymbol, pRow, nCol);
    // A symbol that came into the tab after its marks were registered, or a
    // row that moved, is told to the manager before it draws.
    CSymbolAlertMark* pKnown = FindAlertMark(strSymbol);
    if (pKnown == nullptr) {
        if (!AddAlertMark(pDC, strSymbol, pRow, nCol, m_nCurTab))
            return FALSE;
    } else if (pKnown->m_rect != mark.m_rect) {
        // Only the rectangle is compared, so a row that has not moved costs a draw and no update.
        pKnown->m_rect = mark.m_rect;
        m_pAlertMgr->UpdateMarks(GetSafeHwnd(), {mark}, 1, m_nCurTab);
    }
    return m_pAlertMgr->DrawMarks(GetSafeHwnd(), pDC, {mark}, 0);
}

void CSymbolAlertListWnd::RemoveAllAlertMarks()
{
    if (m_pAlertMgr != nullptr && GetSafeHwnd() != NULL)
        m_pAlertMgr->RemoveMarks(GetSafeHwnd(), "");
    m_alertMarks.clear();
}

void CSymbolAlertListWnd::RegisterTabMarks()
{
    // Old marks go first, so registering again after a sort does not leave a symbol in
    // m_alertMarks twice.
    RemoveAllAlertMarks();
    int nCol = -1;
    // Only the column is asked for, not ShowsAlertMarks: symbols are registered even while the
    // squares are off, and get their rectangles when drawn or refreshed later.
    if (GetSafeHwnd() == NULL || !GetAlertMarkColumn(&nCol))
        return;
    CClientDC dc(this);
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    const SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] == nullptr)
            continue;
        CRect rcRow;
        // Rows outside the view are registered too. With m_nTopItem 5, item 3 is asked for as row
        // -2.
        GetRowRect(static_cast<int>(k) - m_nTopItem, &rcRow);
        AddAlertMark(&dc, rows[k]->m_strSymbol, &rcRow, nCol, m_nCurTab);
    }
}

// Calls visit with the screen row, not the list position, and skips null rows and rows past the
// end. The callback runs under m_itemLock, which is recursive, so it may call methods that take
// the lock again.
void CSymbolAlertListWnd::ForTopTabRows(int nRows, const std::function<void(int, const CString&)>& visit)
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    const SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
    for (int r = 0; r < nRows; ++r) {
        const int nPos = m_nTopItem + r;
        if (nPos >= 0 && nPos < static_cast<int>(rows.size()) && rows[static_cast<size_t>(nPos)] != nullptr)
            visit(r, rows[static_cast<size_t>(nPos)]->m_strSymbol);
    }
}

void CSymbolAlertListWnd::RefreshVisibleMarks()
{
    int nCol = -1;
    if (GetSafeHwnd() == NULL || !ShowsAlertMarks(&nCol))
        return;
    CClientDC dc(this);
    ForTopTabRows(RowFromY(0), [&](int r, const CString& strSymbol) {
        CRect rcRow;
        GetRowRect(r, &rcRow);
        UpdateAlertMark(&dc, strSymbol, &rcRow, nCol, m_nCurTab);
    });
}

// An empty rectangle makes MakeAlertMark leave out the square. Call this before the marks are
// switched off or full screen begins: afterwards ShowsAlertMarks fails and nothing is withdrawn.
void CSymbolAlertListWnd::HideVisibleMarks()
{
    int nCol = -1;
    if (GetSafeHwnd() == NULL || !ShowsAlertMarks(&nCol))
        return;
    // The row partly shown below the whole ones too.
    ForTopTabRows(RowFromY(0) + 1, [&](int, const CString& strSymbol) {
        CRect rcEmpty;
        UpdateAlertMark(nullptr, strSymbol, &rcEmpty, nCol, m_nCurTab);
    });
}
