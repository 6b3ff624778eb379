/*
 * Keeps the focus, the set of selected keys and the anchor that Shift ranges start from. Both
 * SetFocusedRow overloads turn a row into its index and hand it to MoveFocus, which rewrites the
 * selection, unless the caller asked to leave the selection alone. The set holds the values
 * SelectionKey makes, so code that reads or changes it has to go through that function. Changes
 * end in RedrawControl, and drawing asks IsRowSelected.
 */
#include "platform/kit/XTPReportControl.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportInplaceEdit.h"
#include "platform/kit/XTPReportInplaceList.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

#include <algorithm>

// Focus and selection ---------------------------------------------------------

CXTPReportRow* CXTPReportControl::GetFocusedRow() const
{
    return m_pRows->GetAt(m_nFocusedRow);
}

// In virtual mode the index is the key, so row 7 has key 7. Otherwise the key is the record's
// address, which stays the same when the record's row moves to another index; a row without a
// record uses its own address.
uintptr_t CXTPReportControl::SelectionKey(int nRowIndex) const
{
    if (IsVirtualMode())
        return static_cast<uintptr_t>(nRowIndex);
    CXTPReportRow* pRow = m_pRows->GetAt(nRowIndex);
    if (pRow == nullptr)
        return 0;
    return pRow->GetRecord() != nullptr ? reinterpret_cast<uintptr_t>(pRow->GetRecord()) : reinterpret_cast<uintptr_t>(pRow);
}

BOOL CXTPReportControl::IsRowSelected(const CXTPReportRow* pRow) const
{
    // A row with a negative index has no place in the list, so it counts as unselected and no key
    // is made for it.
    return pRow != nullptr && pRow->GetIndex() >= 0 && m_selected.count(SelectionKey(pRow->GetIndex())) != 0;
}

void CXTPReportControl::SelectRow(CXTPReportRow* pRow, BOOL bSelected)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    // Cells may unmark their row while it is drawn: only a change redraws.
    uintptr_t key = SelectionKey(pRow->GetIndex());
    // Both sides become true or false before they are compared, because a BOOL may hold any
    // nonzero value.
    if ((m_selected.count(key) != 0) == (bSelected != FALSE))
        return;
    if (bSelected)
        m_selected.insert(key);
    else
        m_selected.erase(key);
    RedrawControl();
}

// The focused row and the anchor stay, so a later Shift move still extends from the old anchor.
void CXTPReportControl::ClearSelection()
{
    m_selected.clear();
    RedrawControl();
}

std::vector<int> CXTPReportControl::GetSelectedRowIndexes() const
{
    std::vector<int> indexes;
    if (IsVirtualMode()) {
        for (uintptr_t key : m_selected)
            indexes.push_back(static_cast<int>(key));
        return indexes;
    }
    // An address can't be turned back into an index, so all rows are tested; the result is
    // ascending, and a selected record without a row is left out.
    for (int i = 0; i < m_pRows->GetCount(); ++i)
        if (m_selected.count(SelectionKey(i)) != 0)
            indexes.push_back(i);
    return indexes;
}

void CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    MoveFocus(pRow->GetIndex(), bShiftKey, bControlKey);
}

// With bIgnoreSelection only the focus moves, and bEnsureVisible decides about scrolling. Without
// it, bEnsureVisible has no effect, since MoveFocus scrolls to the row in any case.
void CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bSelectBlock, BOOL bIgnoreSelection, BOOL bEnsureVisible)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    if (bIgnoreSelection) {
        m_nFocusedRow = pRow->GetIndex();
        if (bEnsureVisible)
            EnsureVisible(pRow);
        RedrawControl();
        return;
    }
    MoveFocus(pRow->GetIndex(), bSelectBlock, FALSE);
}

// With the anchor at 3, Shift to 6 selects 3 to 6, and Shift to 1 then selects 1 to 3, because a
// Shift move leaves the anchor in place. Control toggles one row and moves the anchor there, even
// when it unselects that row.
void CXTPReportControl::MoveFocus(int nIndex, BOOL bShift, BOOL bControl)
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0)
        return;
    // Callers may step past either end: with 10 rows, -1 becomes 0 and 12 becomes 9. The empty
    // list has to be gone by now, as clamp needs a lower bound no greater than the upper one.
    nIndex = std::clamp(nIndex, 0, nCount - 1);
    if (!m_bMultipleSelection || (!bShift && !bControl) || m_nSelectionAnchor < 0) {
        m_selected.clear();
        m_selected.insert(SelectionKey(nIndex));
        m_nSelectionAnchor = nIndex;
    } else if (bShift) {
        // Shift with Control adds the range to what is already selected.
        if (!bControl)
            m_selected.clear();
        for (int i = std::min(m_nSelectionAnchor, nIndex); i <= std::max(m_nSelectionAnchor, nIndex); ++i)
            m_selected.insert(SelectionKey(i));
    } else {
        uintptr_t key = SelectionKey(nIndex);
        if (m_selected.count(key) != 0)
            m_selected.erase(key);
        else
            m_selected.insert(key);
        m_nSelectionAnchor = nIndex;
    }
    m_nFocusedRow = nIndex;
    EnsureVisible(m_pRows->GetAt(nIndex));
    RedrawControl();
}
