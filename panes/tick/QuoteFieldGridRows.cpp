/*
 * Fills the grid's rows from the field service, orders them by one column and keeps the selection
 * on the same data row while its position changes. Releasing the button over a header picks
 * m_nSortCol, and SortByHeaderClick reads the rows, steps that column's state, saves it and sorts.
 * RefreshRows reads and sorts again with the state unchanged. BuildRows must run before SortRows,
 * because it reads a number for the sort column only and the comparison uses nothing else. The
 * last sorted column is one static shared by all grids.
 */
#include "panes/tick/QuoteFieldGrid.h"

#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The one field compared by its text; a sort on another field compares dValues.
constexpr int kNameField = 2;

// The column the last header click of any grid sorted by.
int s_nLastSortCol = -2;

} // namespace

// State 1 sorts descending, 2 ascending, and any other state returns the rows to data index order.
// Equal values must give false both ways round, since std::sort requires a strict ordering. A
// column out of range makes all rows equal.
bool CQuoteGridRowLess::operator()(const CQuoteGridRow& a, const CQuoteGridRow& b) const
{
    if (m_nCol < 0 || m_nCol >= QUOTEGRID_MAX_COLUMNS)
        return false;
    if (m_nDir == 1 || m_nDir == 2) {
        const bool bDescending = m_nDir == 1;
        if (m_bNumeric) {
            const double x = a.dValues[m_nCol];
            const double y = b.dValues[m_nCol];
            return bDescending ? x > y : x < y;
        }
        const int nOrder = std::strcmp(a.strTexts[m_nCol], b.strTexts[m_nCol]);
        return bDescending ? nOrder > 0 : nOrder < 0;
    }
    return a.nDataIndex < b.nDataIndex;
}

// Fields 48 and 158 take their number from the cell's text, where atof stops at the first
// character that is not part of a number: "12.5%" gives 12.5 and an empty text gives 0. Field 121
// is held at zero or above.
BOOL CQuoteFieldGrid::AdjustFieldValue(int nField, double* pValue, const CString& strText)
{
    if (nField <= 0 || pValue == NULL)
        return FALSE;
    if (nField == 48 || nField == 158)
        *pValue = std::atof(strText);
    else if (nField == 121 && *pValue <= 0)
        *pValue = 0;
    return TRUE;
}

void CQuoteFieldGrid::BuildRows()
{
    if (m_pService == NULL)
        return;
    const int nCount = m_pService->GetRowCount();
    const int nColumns = std::min(static_cast<int>(m_arrFields.GetSize()), QUOTEGRID_MAX_COLUMNS);
    if (nCount <= 0 || nColumns <= 0)
        return;
    // With an unchanged count the rows are reused in their last sorted order, which does no harm
    // because the loop rewrites each one, data index included.
    if (static_cast<int>(m_rows.size()) != nCount)
        m_rows.assign(static_cast<size_t>(nCount), CQuoteGridRow());
    // Only the sort column is compared: its value is the one worth reading
    // from the key.
    const int nValueCol = m_nSortCol >= 0 && m_nSortCol < nColumns ? m_nSortCol : -1;
    for (int i = 0; i < nCount; ++i) {
        CQuoteGridRow& row = m_rows[static_cast<size_t>(i)];
        row.nDataIndex = m_pService->GetRowKeyAt(i);
        CStockKey* pKey = KeyOfDataIndex(row.nDataIndex);
        for (int j = 0; j < nColumns; ++j) {
            const int nField = static_cast<int>(m_arrFields[j]);
            row.nFields[j] = nField;
            row.dValues[j] = 0.0;
            row.strTexts[j].Empty();
            m_pService->GetFieldText(row.nDataIndex, nField, row.strTexts[j]);
            if (j == nValueCol) {
                // The key's own number orders finer than the cell's.
                CString strRaw;
                row.dValues[j] = pKey != NULL ? pKey->GetDoubleFieldString(nField, strRaw) : 0.0;
                // Must follow GetFieldText, as the value may be parsed from the text just read.
                AdjustFieldValue(nField, &row.dValues[j], row.strTexts[j]);
            }
        }
    }
}

void CQuoteFieldGrid::CycleSortState()
{
    // -2 means no click yet. Taking the current column as the last one lets the first click step
    // on from a loaded state, so 2 goes to 0 instead of starting again at 1.
    if (s_nLastSortCol == -2)
        s_nLastSortCol = m_nSortCol;
    if (m_nSortCol < 0 || m_nSortCol >= QUOTEGRID_MAX_COLUMNS)
        return;
    int& nState = m_nColumnStates[m_nSortCol];
    if (s_nLastSortCol == m_nSortCol) {
        // Repeated clicks on a column go 0, 1, 2 and back to 0; a click on a different column
        // starts it at 1.
        nState = nState == 0 ? 1 : nState == 1 ? 2 : 0;
    } else {
        s_nLastSortCol = m_nSortCol;
        nState = 1;
    }
    m_nSortState = nState;
}

void CQuoteFieldGrid::SortByHeaderClick()
{
    BuildRows();
    CycleSortState();
    SaveSortState(m_nKind);
    SortRows();
}

void CQuoteFieldGrid::RefreshRows()
{
    BuildRows();
    SortRows();
}

void CQuoteFieldGrid::SortRows()
{
    if (m_pService == NULL) {
        Invalidate(TRUE);
        return;
    }
    if (m_pService->GetRowCount() < 1 || m_rows.empty() || m_nSortCol < 0
        || m_nSortCol >= QUOTEGRID_MAX_COLUMNS)
        return;
    // BuildRows gives every row the same fields, so the first row answers for all.
    const BOOL bNumeric = m_rows[0].nFields[m_nSortCol] != kNameField;
    std::sort(m_rows.begin(), m_rows.end(), CQuoteGridRowLess(m_nSortCol, bNumeric, m_nSortState));
    // Sorting moves the rows, so the selected one has to be found again before the repaint.
    RestoreSelection();
    Invalidate(TRUE);
}

void CQuoteFieldGrid::ResetSortStates()
{
    std::fill(std::begin(m_nColumnStates), std::end(m_nColumnStates), 0);
}

void CQuoteFieldGrid::SaveSortState(int nKind)
{
    if (auto* pData = dynamic_cast<CTickModeData*>(GetModeData()))
        pData->SetGridSortState(m_nSortCol, m_nSortState, nKind);
}

void CQuoteFieldGrid::LoadSortState(int* pCol, int* pState, int nKind)
{
    // With mode data of another type, or none, both outputs stay untouched, so the caller must set
    // them beforehand.
    if (auto* pData = dynamic_cast<CTickModeData*>(GetModeData()))
        pData->GetGridSortState(pCol, pState, nKind);
}

// Stores the state for the column as well, so that the next click on it continues the cycle. It
// does not sort.
void CQuoteFieldGrid::SetSortState(int nCol, int nState)
{
    m_nSortCol = nCol;
    m_nSortState = nState;
    if (nCol >= 0 && nCol < QUOTEGRID_MAX_COLUMNS)
        m_nColumnStates[nCol] = nState;
}

void CQuoteFieldGrid::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (PtInHeader(point.x, point.y)) {
        int nCol = -1;
        if (HitTestHeader(point.x, point.y, &nCol, NULL))
            m_nSortCol = nCol;
    }
    CTableWndBase::OnLButtonUp(nFlags, point);
}

void CQuoteFieldGrid::RestoreSelection()
{
    if (m_rows.empty() || m_pService == NULL || m_nSelDataIndex < 0
        || m_nSelDataIndex >= m_pService->GetRowCount())
        return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].nDataIndex == m_nSelDataIndex) {
            m_nSelPosition = static_cast<int>(i);
            break;
        }
    }
    if (!IsSelectionInView()) {
        ScrollToSelection();
        return;
    }
    // m_nCurSel counts from the top row shown: position 12 with top row 10 gives 2.
    m_nCurSel = std::clamp(m_nSelPosition - m_nTopRow, 0, std::max(GetRowsInView() - 1, 0));
}

BOOL CQuoteFieldGrid::IsSelectionInView() const
{
    return m_nTopRow <= m_nSelPosition && m_nSelPosition <= m_nTopRow + GetRowsInView() - 1;
}

void CQuoteFieldGrid::ScrollToSelection()
{
    ClearAlertMarks();
    const int nInView = GetRowsInView();
    const int nPos = m_nSelPosition;
    int nTop = m_nTopRow;
    if (nPos > m_nTopRow + nInView - 1) {
        // Scrolls just far enough to make the selection the last row in view: position 17, top 10
        // and 5 rows in view give a new top of 13.
        nTop = m_nTopRow + std::max(nPos + 1 - m_nTopRow - nInView, 0);
        m_nCurSel = std::max(nInView - 1, 0);
    } else if (nPos < m_nTopRow) {
        nTop = std::max(m_nTopRow - std::max(m_nTopRow - nPos, 0), 0);
        m_nCurSel = 0;
    } else {
        return;
    }
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    Notify(QUOTEGRID_NOTIFY_SCROLL, nPos, -1, 0);
    // The parent does the scrolling; m_nTopRow is not written here.
    pParent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(nTop)), 0);
}
