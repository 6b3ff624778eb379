// The square table of exchange rates behind the FX table window: index 0 of
// rows and columns is the base currency, index k the k-th listed currency,
// whose key is entry k - 1 of the key array and whose direction flag ("t":
// the quote is base units per currency unit, "f" the other way) is entry
// k - 1 of the flag array. Row 0 holds each currency's rate against the base,
// column 0 the reciprocals, any other cell (r, c) cell (0, c) over (0, r).
#pragma once

#include "platform/afx.h"

#include <vector>

class CStockKey;

class CFXRateCell {
public:
    CFXRateCell() = default;
    CFXRateCell(const CFXRateCell&) = default;
    CFXRateCell& operator=(const CFXRateCell&) = default;
    virtual ~CFXRateCell() = default;

    CString m_strText = "--";
    double m_dValue = kNoValue;
    BOOL m_bChanged = FALSE;
    CTime m_expiry;

    static constexpr double kNoValue = -2147483648.0;
};

class CFXRateRow {
public:
    std::vector<CFXRateCell> m_cells;
};

class CFXRateTable {
public:
    // Nothing without keys; otherwise n rows of n cells, all computed.
    void Build(CPtrArray* pKeys, CStringArray* pFlags, int n);
    // Every cell computed afresh, none marked changed.
    void ComputeAll(CPtrArray* pKeys, CStringArray* pFlags);
    // The rate of cell (r, c) and its text; cross rates read the stored row 0.
    double ComputeCell(CPtrArray* pKeys, int r, int c, CString& strText, CStringArray* pFlags) const;
    // The middle of the two quoted sides, each side falling back to the last
    // price; not above 0 when the quote gives no rate.
    static double GetMidRate(CStockKey* pKey);
    // Currency k's column, then its row: a cell whose text changes is marked
    // changed until now + 1 second. TRUE.
    BOOL UpdateCurrency(CPtrArray* pKeys, int k, CStringArray* pFlags);
    BOOL UpdateCurrency(CPtrArray* pKeys, int k, CStringArray* pFlags, const CTime& now);

    // r and c must lie in the table.
    double GetCellText(int r, int c, CString& strText) const;
    BOOL IsCellChanged(int r, int c) const;
    CTime GetCellExpiry(int r, int c) const;
    void ClearCellChanged(int r, int c);
    // Every cell back to "--"; the size.
    int ResetCells();
    void Clear();
    int GetSize() const { return m_nSize; }

private:
    const CFXRateCell* FindCell(int r, int c) const;
    CFXRateCell* FindCell(int r, int c);
    // TRUE when the text changed.
    BOOL RecomputeCell(CPtrArray* pKeys, int r, int c, CStringArray* pFlags, const CTime& expiry);

    std::vector<CFXRateRow> m_rows;
    int m_nSize = 0;
};
