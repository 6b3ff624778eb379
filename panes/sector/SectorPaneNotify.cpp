/*
 * Brings incoming data notices, refresh requests and changes of pane activity to the grid and the
 * summary. OnZNDataNotify rebuilds the pane when exchanges or groups change, then passes quote and
 * tick notices to the member list and the base keys. A member notice updates one row, a base
 * notice all of them. Rebuilds that arrive while the pane is hidden are kept in m_bRebuildPending
 * until SetPaneActive, and drawing can be put off through SetDirty.
 */
#include "panes/sector/SectorPaneWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "panes/sector/SectorModeData.h"
#include "quotedata/StockList.h"

#include <cstring>

namespace {

const int kKindQuote = 3;
const int kKindInfoChange = 11;
const int kTradesList = 1;

// Both ends of the range count. IsNoticeForSymbol relies on this test before it reads the record
// as a ZNSymbolNotify.
BOOL IsMemberRecordKind(int nKind)
{
    return nKind >= kKindQuote && nKind <= ZNS_SymbolTickListChange;
}

} // namespace

// Tells whether a notice concerns this key and data the pane shows: any quote, or a tick notice
// touching list kTradesList.
BOOL CSectorPaneWnd::IsNoticeForSymbol(int nKind, const void* pRecord, CStockKey* pKey) const
{
    if (pKey == NULL || pRecord == NULL || !IsMemberRecordKind(nKind))
        return FALSE;
    const auto* pNotice = static_cast<const ZNSymbolNotify*>(pRecord);
    // The code field may fill its array without a terminating zero, so the length is bounded by
    // the field's size.
    const CString strCode(pNotice->m_szCode, static_cast<int>(strnlen(pNotice->m_szCode, sizeof(pNotice->m_szCode))));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    // The notice may carry either form of the ID; matching one is enough.
    if (strCode.CompareNoCase(strID) != 0 && strCode.CompareNoCase(strReadID) != 0)
        return FALSE;
    if (nKind == kKindQuote)
        return TRUE;
    if (nKind == ZNS_SymbolTickListChange)
        return pNotice->m_rebuilt.m_nList == kTradesList;
    // A notice that names no lists is taken to concern them all.
    if (pNotice->m_lists.m_nCount == 0)
        return TRUE;
    // The count comes from the record, so it is capped before it is used as an index limit. Lists
    // 4 and 1 give TRUE, list 4 alone gives FALSE.
    const int nCount = std::min(pNotice->m_lists.m_nCount, static_cast<int>(ZN_TICKLIST_MAX));
    for (int i = 0; i < nCount; ++i) {
        if (pNotice->m_lists.m_nLists[i] == kTradesList)
            return TRUE;
    }
    return FALSE;
}

LRESULT CSectorPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    int nKind = static_cast<int>(wParam);
    void* pRecord = reinterpret_cast<void*>(lParam);
    const BOOL bVisible = IsWindowVisible();
    // An exchange change rebuilds everything, even when a list exists. A hidden pane just notes it
    // for SetPaneActive.
    if (nKind == ZNS_ExchChange || nKind == ZNS_ExchSymbolChage) {
        if (bVisible) {
            StartAndBuild();
            BuildRows();
            SetupGrid();
            RefreshSummary();
            m_grid.SetSortColumn(m_nSortColumn);
            ApplyActiveSymbolIfChanged();
            RedrawChildren();
        } else {
            m_bRebuildPending = TRUE;
        }
    }
    // An explicit list of codes reloads as it stands: only a pane without
    // one builds anew.
    BOOL bReload = nKind == ZNS_GropTypeChange || nKind == ZNS_GroupChange;
    if (nKind == kKindInfoChange) {
        if (pRecord == NULL) {
            bReload = TRUE;
        } else if (*static_cast<const short*>(pRecord) == MU_INFO_MONEYFLOW) {
            // New money-flow records replace the group data. An existing list keeps its members
            // and gets new display names; without a list a full build is needed.
            InitInfoGroupData();
            if (m_pSectorList != NULL)
                BuildDisplayNames();
            else
                bReload = TRUE;
        }
    }
    if (bReload) {
        if (!bVisible) {
            // A visible pane that already has its list takes no action on a reload.
            m_bRebuildPending = TRUE;
        } else if (m_pSectorList == NULL) {
            BuildSectorList();
            SetupBaseIndices();
            BuildRows();
            SetupGrid();
            RefreshSummary();
            ApplyActiveSymbolIfChanged();
            RecalcLayoutToClient();
            RedrawChildren();
            Invalidate();
        }
    }
    LRESULT nResult = 0;
    // Member notices are processed once there is a list and either a first base key or the
    // national mode, which works without one.
    if (m_pSectorList != NULL && (m_pBaseKeys[0] != NULL || m_bNational) && IsMemberRecordKind(nKind)) {
        nResult = m_pSectorList->OnDataNotify(nKind, pRecord, NULL, NULL);
        m_memberPool.DoZNSDataNotify(nKind, pRecord);
        if (nResult != 0) {
            // The high word of the result is the list index: 0x00050001 gives 5. It is checked
            // against m_listKeys before use, as the two can differ in size while keys are cleared.
            const int nListIndex = static_cast<int>(nResult >> 16);
            CStockKey* pKey = nListIndex >= 0 && nListIndex < static_cast<int>(m_listKeys.size())
                ? m_listKeys[static_cast<size_t>(nListIndex)] : NULL;
            if (IsNoticeForSymbol(nKind, pRecord, pKey)) {
                if (nKind == kKindQuote)
                    pKey->UpdateQuote();
                else
                    m_grid.LoadValue177();
                UpdateMemberRow(nListIndex);
            }
        }
    }
    for (CStockKey* pBase : m_pBaseKeys) {
        if (pBase == NULL)
            continue;
        // Overwrites the member result, so with base keys present the method returns the answer of
        // the last one.
        nResult = pBase->OnZNSDataNotify(nKind, pRecord);
        if (!IsNoticeForSymbol(nKind, pRecord, pBase))
            continue;
        if (nKind == kKindQuote) {
            pBase->UpdateQuote();
            pBase->UpdateTick(1, 0, 0);
        }
        OnBaseNotice(nKind);
    }
    return nResult;
}

// Updates every row and the summary after a base index notice. A quote also reloads values,
// recalculates columns and applies the sort column again.
void CSectorPaneWnd::OnBaseNotice(int nKind)
{
    const BOOL bDeferred = IsRedrawDeferred();
    if (nKind == kKindQuote) {
        // The scroll position is read before the update and put back after sorting. A position
        // outside the list goes to the top: with 12 sectors, 12 becomes 0.
        int nTop = m_grid.GetTopRow();
        m_grid.LoadValue177();
        m_grid.UpdateAll(FALSE);
        m_grid.RecalcColumns();
        m_summary.Recalc();
        if (nTop < 0 || nTop >= GetSectorCount())
            nTop = 0;
        m_grid.SetSortColumn(m_nSortColumn);
        m_grid.SetTopRow(nTop);
        m_grid.UpdateScrollInfo();
    } else {
        m_grid.UpdateAll(FALSE);
        m_summary.Recalc();
    }
    // The figures are already up to date here; just the flashing and painting are left for later.
    if (bDeferred) {
        SetDirty(TRUE);
        return;
    }
    for (int nRow = 0; nRow < m_grid.GetRowCount(); ++nRow) {
        m_grid.FlashCells(nRow, 6);
        m_grid.FlashCells(nRow, 8);
        // Column 7 flashes for quotes alone, columns 6 and 8 for every base notice.
        if (nKind == kKindQuote)
            m_grid.FlashCells(nRow, 7);
    }
    m_summary.Invalidate();
}

void CSectorPaneWnd::UpdateMemberRow(int nListIndex)
{
    // Sorting moves rows, so a list index is not a row number and has to be looked up.
    const int nRow = FindRowOfListIndex(nListIndex);
    if (nRow < 0 || m_grid.IsRowUnchanged(GetRowStockKey(nRow), nRow))
        return;
    m_grid.UpdateRow(nRow, TRUE);
    // TRUE means the whole summary must be redrawn; otherwise repainting this row's bar is enough.
    const BOOL bWider = m_summary.Recalc();
    if (IsRedrawDeferred()) {
        SetDirty(TRUE);
        return;
    }
    m_grid.FlashCells(nRow, -1);
    if (bWider) {
        m_summary.Invalidate();
    } else {
        CRect rcBar;
        m_summary.GetBarRect(nRow, rcBar);
        m_summary.InvalidateRect(rcBar);
    }
    // Paints at once instead of waiting for the queue to run empty.
    m_summary.UpdateWindow();
}

// Reloads all base and member data on request, then resets and repaints the views. Returns 0 when
// the pane is not ready, 1 when done.
LRESULT CSectorPaneWnd::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const auto reload = [](CStockKey* pKey) {
        // The buffer is emptied first, so the updates that follow do not build on old data.
        pKey->ClearBuffer(1);
        pKey->UpdateQuote();
        pKey->UpdateTick(1, 0, 0);
        pKey->UpdateData(1);
    };
    for (CStockKey* pBase : m_pBaseKeys) {
        if (pBase != NULL)
            reload(pBase);
    }
    if (m_pSectorList != NULL) {
        for (INT_PTR i = 0; i < m_arrSymbols.GetSize(); ++i) {
            if (CStockKey* pKey = m_memberPool.GetPoolStockKey(m_arrSymbols[i]))
                reload(pKey);
        }
    }
    // Must be read before ResetRows, which would lose the position.
    int nTop = m_grid.GetTopRow();
    m_grid.ResetRows();
    m_summary.Reset();
    m_grid.RefreshNames();
    m_dynamic.SendMessage(WM_MU_REFRESH, wParam, lParam);
    if (nTop < 0 || nTop >= GetSectorCount())
        nTop = 0;
    m_grid.SetTopRow(nTop);
    m_grid.UpdateScrollInfo();
    for (CWnd* pWnd : {static_cast<CWnd*>(this), static_cast<CWnd*>(&m_grid), static_cast<CWnd*>(&m_summary)}) {
        pWnd->Invalidate();
        pWnd->UpdateWindow();
    }
    return 1;
}

// Showing the pane rebuilds what hiding it gave up; hiding it stops the timer and releases the
// keys and quotes.
void CSectorPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (bActive) {
        // A change noted while hidden calls for the complete InitialUpdate; otherwise rebuilding
        // list and rows is enough.
        if (m_bRebuildPending) {
            m_bRebuildPending = FALSE;
            InitialUpdate();
        } else if (CSectorModeData* pData = GetSectorModeData()) {
            StartAndBuild();
            BuildRows();
            // The grid's records follow the rows: put the kept order back.
            s_nSortDirection = pData->GetSortType();
            if (s_nSortDirection != 0)
                SortRows(m_nSortColumn);
            m_grid.LoadValue177();
            m_grid.UpdateAll(TRUE);
            m_summary.Recalc();
        }
    } else {
        // StartAndBuild sets the timer again when the pane is next shown.
        if (GetSafeHwnd() != NULL)
            KillTimer(SECTOR_ROTATE_TIMER);
        m_basePool.ClearPoolStockKey();
        m_pBaseKeys[0] = m_pBaseKeys[1] = NULL;
        // The pool lets the members' keys go with the list.
        m_listKeys.clear();
        // The list is emptied but its ID is kept, so BuildSectorList can fill the same quote list
        // again.
        if (m_dwQuoteList != 0)
            m_memberPool.UpdateQuoteListWithData(m_dwQuoteList, "", TRUE, FALSE);
    }
    if (m_dynamic.GetSafeHwnd() != NULL)
        m_dynamic.OnPaneShow(bActive);
}
