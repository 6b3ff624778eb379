/*
 * Maps the rows the grid shows to entries of the sector list and puts them in sort order. Sorting
 * moves only m_rows; the list, m_listKeys and m_arrDisplayNames stay in list order, so lookups by
 * row go through nListIndex first. BuildRows has to fill the table before SortRows can order it,
 * and the grid's computed values must match the current row order when SortRows reads them. A
 * header click runs that whole cycle and stores the outcome in the mode data.
 */
#include "panes/sector/SectorPaneWnd.h"

#include "outside/muStock/muStockConstants.h"
#include "panes/sector/SectorModeData.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const int kShareColumn = 6;
const int kMeasureColumn = 9;
// The lowest volume ShareKey accepts: -10000 passes unchanged, while -10001 gives 0.
const int kNoTotal = -10000;

// A missing or implausible volume counts for nothing in the total.
double ShareKey(int nVolume)
{
    return nVolume == INT_MIN || nVolume < kNoTotal ? 0 : static_cast<double>(nVolume);
}

} // namespace

int CSectorPaneWnd::GetSectorCount() const
{
    if (m_pSectorList == NULL)
        return 0;
    // The extra reference keeps the list alive while its count is read.
    m_pSectorList->AddRef();
    const int nCount = m_pSectorList->GetCount();
    m_pSectorList->Release();
    return nCount;
}

// Turns a display row into a position in the sector list, or -1 outside the table. After a sort,
// row 0 may well hold list index 7.
int CSectorPaneWnd::GetRowListIndex(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(nRow)].nListIndex : -1;
}

// The reverse of GetRowListIndex, by linear search, as a sort leaves nListIndex in no usable
// order.
int CSectorPaneWnd::FindRowOfListIndex(int nListIndex) const
{
    if (nListIndex < 0 || nListIndex >= GetSectorCount())
        return -1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].nListIndex == nListIndex)
            return static_cast<int>(i);
    }
    return -1;
}

// The size check on m_listKeys is separate from the row check because keys and rows are filled by
// different methods and may differ in length.
CStockKey* CSectorPaneWnd::GetRowStockKey(int nRow) const
{
    const int nIndex = GetRowListIndex(nRow);
    if (m_pSectorList == NULL || nIndex < 0 || nIndex >= static_cast<int>(m_listKeys.size()))
        return NULL;
    return m_listKeys[static_cast<size_t>(nIndex)];
}

// Pushes one key per list entry, whatever the pool returns, so that a position in m_listKeys
// equals the position in the list.
void CSectorPaneWnd::BuildListKeys()
{
    m_listKeys.clear();
    if (m_pSectorList == NULL)
        return;
    for (int i = 0; i < m_pSectorList->GetCount(); ++i) {
        CString strSymbol;
        m_pSectorList->GetSymbolStr(i, strSymbol, FALSE);
        m_listKeys.push_back(m_memberPool.GetPoolStockKey(strSymbol));
    }
}

CStockKey* CSectorPaneWnd::GetBaseIndexKey(int i) const
{
    return i == 0 || i == 1 ? m_pBaseKeys[i] : NULL;
}

// Type 1 asks for the key of the grid's selected row, type 2 for the active key of m_idxInfoFI;
// other types give NULL.
CStockKey* CSectorPaneWnd::GetInfoStockKey(int nType) const
{
    if (nType == 1)
        return GetRowStockKey(m_grid.GetSelectedRow());
    if (nType == 2)
        return const_cast<CSectorIdxInfoFI&>(m_idxInfoFI).GetActiveStockKey();
    return NULL;
}

// FALSE means only that there is no list. A row outside the table returns TRUE with an empty
// string, so a caller must look at the string too.
BOOL CSectorPaneWnd::GetRowSymbol(int nRow, CString& strSymbol) const
{
    strSymbol.Empty();
    if (m_pSectorList == NULL)
        return FALSE;
    const int nIndex = GetRowListIndex(nRow);
    if (nIndex >= 0 && nIndex < m_pSectorList->GetCount())
        m_pSectorList->GetSymbolStr(nIndex, strSymbol, FALSE);
    return TRUE;
}

void CSectorPaneWnd::GetRowDisplayName(int nRow, CString& strName) const
{
    strName.Empty();
    const int nIndex = GetRowListIndex(nRow);
    if (nIndex >= 0 && nIndex < m_arrDisplayNames.GetSize())
        strName = m_arrDisplayNames[nIndex];
}

// Stores the row's symbol as the active one without moving the grid's selection. A row outside the
// table stores an empty symbol.
void CSectorPaneWnd::SelectSectorRow(int nRow)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    CString strSymbol;
    GetRowSymbol(nRow, strSymbol);
    pData->SetActiveSymbolID(0, strSymbol);
    SetPageModified(2);
}

void CSectorPaneWnd::SetActiveSector(const CString& strSymbol)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // The symbol is stored before it is applied, because ApplyActiveSymbol reads it back from the
    // mode data. Case differences do not count as a change.
    if (pData->GetActiveSymbolID(0).CompareNoCase(strSymbol) != 0) {
        pData->SetActiveSymbolID(0, strSymbol);
        ApplyActiveSymbolIfChanged();
    }
    m_grid.RelocateSelection();
}

void CSectorPaneWnd::BroadcastSectorSymbol(const CString& strSymbol, int)
{
    BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
}

// Puts the rows back into list order, so row i is list entry i. An empty list leaves the table
// empty and the sort direction as it was.
void CSectorPaneWnd::BuildRows()
{
    FreeRows();
    const int nCount = GetSectorCount();
    if (nCount < 1)
        return;
    m_rows.resize(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        m_rows[static_cast<size_t>(i)].nListIndex = i;
    // The direction is shared by the sector panes, and a caller that wants a sorted table must set
    // it again after this call.
    s_nSortDirection = 0;
}

// Works out one key per row, then sorts on the stored keys. The keys have to be complete before
// any row moves, since GetRowStockKey and GetComputedValue are asked by current row number.
void CSectorPaneWnd::SortRows(int nColumn)
{
    CSectorModeData* pData = GetSectorModeData();
    if (m_pSectorList == NULL || m_rows.empty() || pData == NULL)
        return;
    // Column 9 follows the mode's type: type 2 sorts by volume share like column 6, type 1 by
    // change percent, others by computed value 2.
    const BOOL bShare = nColumn == kShareColumn || (nColumn == kMeasureColumn && pData->GetType() == 2);
    double dTotal = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        CSectorRow& row = m_rows[r];
        const int nRow = static_cast<int>(r);
        CStockKey* pKey = GetRowStockKey(nRow);
        // Clears what an earlier sort left; a row without a stock key is sorted with 0.
        row.dKey = 0;
        if (nColumn == 0)
            row.strName = pKey != NULL ? pKey->GetName() : CString();
        if (pKey == NULL)
            continue;
        if (bShare) {
            row.dKey = ShareKey(pKey->GetField(MU_FIELD_TOTALVOL));
            dTotal += row.dKey;
            continue;
        }
        switch (nColumn) {
        case 1: row.dKey = pKey->GetField(MU_FIELD_TIME); break;
        case 2: row.dKey = pKey->GetField(MU_FIELD_LAST); break;
        case 3: row.dKey = pKey->GetField(MU_FIELD_CHANGE); break;
        case 4: row.dKey = pKey->GetField(MU_FIELD_CHANGEPCT); break;
        case 5: row.dKey = pKey->GetField(MU_FIELD_TOTALVOL); break;
        case 7: row.dKey = m_grid.GetComputedValue(1, nRow); break;
        case 8: row.dKey = m_grid.GetComputedValue(2, nRow); break;
        case kMeasureColumn:
            row.dKey = pData->GetType() == 1 ? pKey->GetField(MU_FIELD_CHANGEPCT) : m_grid.GetComputedValue(2, nRow);
            break;
        default: break;
        }
    }
    // Turns volumes into percentages of the total: 300 and 100 become 75 and 25. A total of 0
    // would divide by zero, so the keys then stay as they are.
    if (bShare && dTotal != 0) {
        for (CSectorRow& row : m_rows)
            row.dKey = row.dKey / dTotal * 100;
    }
    // Direction 1 sorts descending and any other value ascending, so the callers here test for 0
    // before they sort.
    const int nDirection = s_nSortDirection;
    if (nColumn == 0) {
        // The stable sort keeps equal names in their previous order. Names compare by strcmp, so
        // upper and lower case differ.
        std::stable_sort(m_rows.begin(), m_rows.end(), [nDirection](const CSectorRow& a, const CSectorRow& b) {
            const int n = strcmp(a.strName, b.strName);
            return nDirection == 1 ? n > 0 : n < 0;
        });
    } else {
        std::stable_sort(m_rows.begin(), m_rows.end(), [nDirection](const CSectorRow& a, const CSectorRow& b) {
            return nDirection == 1 ? a.dKey > b.dKey : a.dKey < b.dKey;
        });
    }
}

// Repeated clicks on one column go through descending (1), ascending (2) and list order (0). The
// third click sets the sort column to -1, so a fourth counts as a new column and starts at
// descending again.
void CSectorPaneWnd::OnHeaderClick(int nColumn)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // For a new column the rows return to list order, which sets the direction to 0 so that the
    // step below gives 1. The grid is reloaded as well, because SortRows reads its computed values
    // by row.
    if (nColumn != m_nSortColumn) {
        BuildRows();
        m_grid.LoadValue177();
        m_grid.UpdateAll(TRUE);
        m_summary.Recalc();
    }
    s_nSortDirection = (s_nSortDirection + 1) % 3;
    m_nSortColumn = s_nSortDirection != 0 ? nColumn : -1;
    m_grid.SetSortColumn(m_nSortColumn);
    pData->SetSortType(s_nSortDirection);
    pData->SetSortColumn(m_nSortColumn);
    if (s_nSortDirection != 0)
        SortRows(m_nSortColumn);
    else
        BuildRows();
    // The rows have moved, so what the grid and the summary hold by row is worked out again before
    // the repaint.
    m_grid.LoadValue177();
    m_grid.UpdateAll(TRUE);
    m_summary.Recalc();
    m_grid.Invalidate();
    m_summary.Invalidate();
}

void CSectorPaneWnd::SetupGrid()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    m_grid.ShowHeader(pData->GetShowHeader());
    m_grid.SetTopRow(0);
    m_grid.SetRowCount(GetSectorCount());
    m_grid.UpdateRowHeight();
    m_grid.UpdateScrollInfo();
    // Matches the unsorted state BuildRows leaves; InitialUpdate sets a saved sort column
    // afterwards.
    m_grid.SetSortColumn(-1);
    m_grid.LoadValue177();
    m_grid.UpdateAll(TRUE);
    m_grid.RecalcColumns();
    m_grid.ApplyCycleSettings();
}

void CSectorPaneWnd::RefreshSummary()
{
    m_summary.Recalc();
}

void CSectorPaneWnd::ApplyActiveSymbol()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData != NULL)
        m_grid.RestoreSelection(pData->GetActiveSymbolID(0));
}

// Makes no comparison itself; SetActiveSector compares the symbols before it calls this.
void CSectorPaneWnd::ApplyActiveSymbolIfChanged()
{
    ApplyActiveSymbol();
}

void CSectorPaneWnd::ConfigureIndexInfo()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // The cast gives both entries the same pointer type, which the braced list needs for its
    // element type to be deduced.
    for (CSectorIdxInfo* pInfo : {static_cast<CSectorIdxInfo*>(&m_idxInfoFI), &m_idxInfo}) {
        pInfo->SetShowHeader(pData->GetShowHeader());
        pInfo->SetShowUpDownSymbol(pData->GetShowUpDownSymbol());
    }
    m_idxInfoFI.SetColumnSet(pData->GetFITabType());
    m_idxInfo.SetColumnSet(pData->GetCSTabType());
    m_idxInfoFI.ShowTabs(TRUE);
    m_idxInfo.ShowTabs(TRUE);
    // Both index windows get their settings even when hidden, but are reset only when index info
    // is switched on.
    if (pData->GetShowIdxInfo() != 0) {
        m_idxInfoFI.Reset(TRUE);
        m_idxInfo.Reset(TRUE);
    }
}
