// One symbol's computed cells in the field service's column order, with the
// symbol's related IDs. The service owns its rows; a row owns its cells.
#pragma once

#include "panes/option/calc/CalcFieldCell.h"
#include "platform/core/StringArray.h"

#include <map>
#include <vector>

class CCalcFieldService;
class CFieldTextCache;
class CStockKey;

// The caller's numbers and texts of fields 114 and 151 for one symbol.
struct CInnerTimeValues {
    long nNum114 = CCalcFieldCell::kNoValue;
    long nNum151 = CCalcFieldCell::kNoValue;
    CString strText114;
    CString strText151;
};

class CCalcFieldRow {
public:
    CCalcFieldRow() = default;
    virtual ~CCalcFieldRow() = default;

    int GetCellCount() const { return static_cast<int>(m_arrCells.size()); }
    // i below GetCellCount.
    CCalcFieldCell* GetCellPtr(int i) { return &m_arrCells[static_cast<size_t>(i)]; }
    const CCalcFieldCell* GetCellPtr(int i) const { return &m_arrCells[static_cast<size_t>(i)]; }
    // FALSE, cell untouched, when the service has no column of the field
    // inside this row.
    BOOL GetCellByField(const CCalcFieldService* pService, int nFieldID, CCalcFieldCell& cell) const;
    void RemoveAllCells() { m_arrCells.clear(); }
    void SetRowKey(int n) { m_nRowKey = n; }
    int GetRowKey() const { return m_nRowKey; }
    // Appends the key's related IDs (extended attribute 12 "V1"), each once.
    void SetRelatedIDs(CStockKey* pKey);
    void GetRelatedIDs(CStringArray& arr) const { arr.Copy(m_arrRelatedIDs); }
    // Quote-dependent cells read "--" again, without a number.
    void ResetQuoteCells();

    // The cells of an option series, one per column.
    void FillOptionRow(const std::map<int, int>& columns, CStockKey* pKey, CStockKey* pSpotKey,
        const CInnerTimeValues& values, double dUnderlying);
    // Forms the cells again (nFieldID above 0: only that field's) with the
    // stamp and keeps those unchanged; TRUE when one changed.
    BOOL UpdateOptionCells(CStockKey* pKey, CStockKey* pSpotKey, CFieldTextCache* pCache,
        const CInnerTimeValues& values, BOOL bTick, int nFieldID, double dUnderlying, CTime stamp);

private:
    // Puts the new cell in place of cell i when it differs by the option
    // rows' tests; TRUE then.
    BOOL TakeOptionCell(int i, const CCalcFieldCell& cell, CFieldTextCache* pCache, BOOL bTick);

    int m_nRowKey = 0;
    CStringArray m_arrRelatedIDs;
    std::vector<CCalcFieldCell> m_arrCells;
};
