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
class CStockList;
class CStockTable;

// The caller's numbers and texts of fields 114 and 151 for one symbol.
struct CInnerTimeValues {
    long nNum114 = CCalcFieldCell::kNoValue;
    long nNum151 = CCalcFieldCell::kNoValue;
    CString strText114;
    CString strText151;
};

// What one refresh forms a row's cells from.
struct CCellInputs {
    CStockKey* pKey = NULL;
    CStockKey* pSpotKey = NULL;
    CStockKey* pRelKey = NULL;
    CStockList* pList = NULL;
    void* pUserData = NULL;
    CInnerTimeValues values;
    double dUnderlying = -2147483648.0;
    CTime stamp;
    // Set by an owner that shows the value ratio: fields 159 and 160 are then
    // its share over this list of related symbols (NULL: none, "--").
    BOOL bTurnoverShare = FALSE;
    CStockList* pRelatedList = NULL;
    const CStockTable* pRelatedIndex = NULL;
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

    // The cells of a quote-pane row, one per column; a visible row's texts
    // widen pWidest's.
    void FillFromColumns(const std::map<int, int>& columns, const CCellInputs& in, std::map<int, CString>* pWidest,
        BOOL bVisible);
    // Cell i of field pFieldIDs[i], its spot the key's inner key.
    void FillFromFieldList(CStockKey* pKey, const int* pFieldIDs, int nCount, CStockList* pList, void* pUserData);
    // The general and the quote pane's refreshes (nFieldID above 0: that
    // field's cell only); TRUE when a cell changed.
    BOOL UpdateCells(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, int nFieldID);
    BOOL UpdateQuoteCells(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, int nFieldID);
    // The quote refresh of every cell whose field is among fields, in one
    // pass; each field whose cell changed is added to changed.
    void UpdateQuoteCellsOf(const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, const std::vector<int>& fields,
        std::vector<int>& changed);
    // The cells of an option series, one per column.
    void FillOptionRow(const std::map<int, int>& columns, CStockKey* pKey, CStockKey* pSpotKey,
        const CInnerTimeValues& values, double dUnderlying);
    // Forms the cells again (nFieldID above 0: only that field's) with the
    // stamp and keeps those unchanged; TRUE when one changed.
    BOOL UpdateOptionCells(CStockKey* pKey, CStockKey* pSpotKey, CFieldTextCache* pCache,
        const CInnerTimeValues& values, BOOL bTick, int nFieldID, double dUnderlying, CTime stamp);

    // Which refresh's formatters and change tests apply.
    enum class ERefreshKind { General, Quote, Option };

private:
    BOOL RefreshCells(ERefreshKind kind, const CCellInputs& in, CFieldTextCache* pCache, BOOL bTick, int nFieldID);
    // Puts the new cell in place of cell i when it differs by the refresh's
    // tests; TRUE then.
    BOOL TakeCell(ERefreshKind kind, int i, CCalcFieldCell&& cell, CStockKey* pKey, CFieldTextCache* pCache,
        BOOL bTick);

    int m_nRowKey = 0;
    CStringArray m_arrRelatedIDs;
    std::vector<CCalcFieldCell> m_arrCells;
};
