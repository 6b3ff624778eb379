/*
 * Keeps a square table of currency rates. Row 0 and column 0 hold quoted mid rates, and the inner
 * cells are quotients of two row 0 cells, so row 0 has to be computed first. Build sizes and fills
 * the table; UpdateCurrency then recomputes one currency's column and row and marks the cells
 * whose text changed, until the caller clears the marks.
 */
#include "tools/FXRateTable.h"

#include "outside/muStock/StockKey.h"

#include <cstdlib>

namespace {
const int kFieldBid = 49;
const int kFieldAsk = 50;
const int kFieldLast = 6;

BOOL IsValidRate(double dValue)
{
    return dValue > 0 && dValue != CFXRateCell::kNoValue;
}

double FieldNumber(CStockKey* pKey, int nField)
{
    CString strText;
    pKey->GetFieldString(nField, strText, 0);
    return atof(strText);
}

// One side of the quote, the last price standing in for a side without one.
double QuoteSide(CStockKey* pKey, int nField)
{
    double dValue = FieldNumber(pKey, nField);
    return IsValidRate(dValue) ? dValue : FieldNumber(pKey, kFieldLast);
}

// Table index 0 has no key; index k finds its key, and likewise its flag, at position k - 1.
CStockKey* KeyOf(CPtrArray* pKeys, int nIndex)
{
    if (pKeys == NULL || nIndex < 1 || nIndex > pKeys->GetSize())
        return NULL;
    return static_cast<CStockKey*>(pKeys->GetAt(nIndex - 1));
}

BOOL FlagIs(CStringArray* pFlags, int nIndex, LPCSTR pszFlag)
{
    return pFlags != NULL && nIndex >= 1 && nIndex <= pFlags->GetSize() && pFlags->GetAt(nIndex - 1) == pszFlag;
}
} // namespace

// n counts index 0 too, so n - 1 keys fill the table. A NULL key array keeps the old table.
void CFXRateTable::Build(CPtrArray* pKeys, CStringArray* pFlags, int n)
{
    if (pKeys == NULL)
        return;
    m_nSize = n < 0 ? 0 : n;
    m_rows.assign(static_cast<size_t>(m_nSize), CFXRateRow());
    for (CFXRateRow& row : m_rows)
        row.m_cells.assign(static_cast<size_t>(m_nSize), CFXRateCell());
    ComputeAll(pKeys, pFlags);
}

void CFXRateTable::ComputeAll(CPtrArray* pKeys, CStringArray* pFlags)
{
    for (int r = 0; r < m_nSize; ++r) {
        for (int c = 0; c < m_nSize; ++c) {
            CFXRateCell& cell = m_rows[static_cast<size_t>(r)].m_cells[static_cast<size_t>(c)];
            cell.m_dValue = ComputeCell(pKeys, r, c, cell.m_strText, pFlags);
        }
    }
}

// With bid 7.10, no ask and last 7.12 the result is 7.11. With no usable price it can return 0
// rather than kNoValue, so callers test it with IsValidRate.
double CFXRateTable::GetMidRate(CStockKey* pKey)
{
    if (pKey == NULL)
        return CFXRateCell::kNoValue;
    double a = QuoteSide(pKey, kFieldBid);
    double b = QuoteSide(pKey, kFieldAsk);
    if (!(a > 0))
        return b;
    if (!(b > 0))
        return a;
    return (a + b) / 2;
}

double CFXRateTable::ComputeCell(CPtrArray* pKeys, int r, int c, CString& strText, CStringArray* pFlags) const
{
    strText = "--";
    // Tested before the diagonal, so a currency without a key shows "--" even against itself,
    // while cell (0, 0) is 1.
    if ((r >= 1 && KeyOf(pKeys, r) == NULL) || (c >= 1 && KeyOf(pKeys, c) == NULL))
        return CFXRateCell::kNoValue;
    if (r == c) {
        strText = "1";
        return 1.0;
    }
    double dValue = 0;
    if (r == 0) {
        dValue = GetMidRate(KeyOf(pKeys, c));
        // Flag "f" inverts the quote in row 0, flag "t" in column 0. For a mid rate of 8, "f"
        // gives 0.125 in row 0 and 8 in column 0; "t" gives the reverse.
        if (IsValidRate(dValue) && FlagIs(pFlags, c, "f"))
            dValue = 1 / dValue;
    } else if (c == 0) {
        dValue = GetMidRate(KeyOf(pKeys, r));
        if (IsValidRate(dValue) && FlagIs(pFlags, r, "t"))
            dValue = 1 / dValue;
    } else {
        // Row 0 values of 2 for c and 8 for r give 0.25. If either is invalid, dValue stays 0 and
        // the cell has no value.
        const CFXRateCell* pX = FindCell(0, c);
        const CFXRateCell* pY = FindCell(0, r);
        if (pX != NULL && pY != NULL && IsValidRate(pX->m_dValue) && IsValidRate(pY->m_dValue))
            dValue = pX->m_dValue / pY->m_dValue;
    }
    if (!IsValidRate(dValue))
        return CFXRateCell::kNoValue;
    strText.Format("%.4f", dValue);
    return dValue;
}

BOOL CFXRateTable::UpdateCurrency(CPtrArray* pKeys, int k, CStringArray* pFlags)
{
    return UpdateCurrency(pKeys, k, pFlags, CTime::GetCurrentTime());
}

BOOL CFXRateTable::UpdateCurrency(CPtrArray* pKeys, int k, CStringArray* pFlags, const CTime& now)
{
    const CTime expiry = now + CTimeSpan(0, 0, 0, 1);
    // The column goes first because r = 0 refreshes the row 0 cell that the other quotients of
    // currency k read.
    for (int r = 0; r < m_nSize; ++r)
        RecomputeCell(pKeys, r, k, pFlags, expiry);
    for (int c = 0; c < m_nSize; ++c)
        RecomputeCell(pKeys, k, c, pFlags, expiry);
    return TRUE;
}

BOOL CFXRateTable::RecomputeCell(CPtrArray* pKeys, int r, int c, CStringArray* pFlags, const CTime& expiry)
{
    CFXRateCell* pCell = FindCell(r, c);
    if (pCell == NULL)
        return FALSE;
    CString strText;
    double dValue = ComputeCell(pKeys, r, c, strText, pFlags);
    // Compared as text, so a move from 1.23451 to 1.23454 is no change: both read 1.2345, and the
    // stored value stays the earlier one.
    if (strText == pCell->m_strText)
        return FALSE;
    pCell->m_strText = strText;
    pCell->m_dValue = dValue;
    pCell->m_bChanged = TRUE;
    pCell->m_expiry = expiry;
    return TRUE;
}

const CFXRateCell* CFXRateTable::FindCell(int r, int c) const
{
    if (r < 0 || r >= static_cast<int>(m_rows.size()))
        return NULL;
    const std::vector<CFXRateCell>& cells = m_rows[static_cast<size_t>(r)].m_cells;
    return c >= 0 && c < static_cast<int>(cells.size()) ? &cells[static_cast<size_t>(c)] : NULL;
}

CFXRateCell* CFXRateTable::FindCell(int r, int c)
{
    return const_cast<CFXRateCell*>(static_cast<const CFXRateTable*>(this)->FindCell(r, c));
}

double CFXRateTable::GetCellText(int r, int c, CString& strText) const
{
    const CFXRateCell* pCell = FindCell(r, c);
    if (pCell == NULL) {
        strText = "--";
        return CFXRateCell::kNoValue;
    }
    strText = pCell->m_strText;
    return pCell->m_dValue;
}

BOOL CFXRateTable::IsCellChanged(int r, int c) const
{
    const CFXRateCell* pCell = FindCell(r, c);
    return pCell != NULL && pCell->m_bChanged;
}

CTime CFXRateTable::GetCellExpiry(int r, int c) const
{
    const CFXRateCell* pCell = FindCell(r, c);
    return pCell != NULL ? pCell->m_expiry : CTime();
}

void CFXRateTable::ClearCellChanged(int r, int c)
{
    if (CFXRateCell* pCell = FindCell(r, c))
        pCell->m_bChanged = FALSE;
}

// Keeps the table's size, unlike Clear, after which FindCell finds no cell until the next Build.
int CFXRateTable::ResetCells()
{
    for (CFXRateRow& row : m_rows)
        for (CFXRateCell& cell : row.m_cells)
            cell = CFXRateCell();
    return m_nSize;
}

void CFXRateTable::Clear()
{
    m_rows.clear();
    m_nSize = 0;
}
