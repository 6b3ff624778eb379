// The computed quote cells of one list window: one row per symbol, found by
// the owner's row key, one cell per shown field, formed by the cell
// formatting and compared on every refresh so that the window repaints,
// marks and re-measures only what changed. The item and column cells below
// them are the quote pane's and the tick grid's. Main thread only.
#pragma once

#include "panes/option/calc/CalcFieldRow.h"
#include "panes/option/calc/FieldTextCache.h"
#include "quotedata/CalcInputCache.h"
#include "platform/afx.h"
#include "platform/core/Types.h"

#include <map>
#include <vector>

class CStockKey;
class CStockkeyPoolMgr;

struct CCalcCell {
    CString strText;
    BOOL bFormatted = FALSE;
    BOOL bChanged = FALSE;
    BOOL bHighlight = FALSE;
    // Seconds since 1970 of the last change.
    LONGLONG tChanged = 0;
};

class CCalcFieldService {
public:
    CCalcFieldService() = default;
    CCalcFieldService(const CCalcFieldService&) = delete;
    CCalcFieldService& operator=(const CCalcFieldService&) = delete;
    virtual ~CCalcFieldService();

    void DeleteAllRows();

    // Columns: field id to the index of its cell in every row.
    void BuildColumnsFromFields(const int* pFieldIDs, int nCount);
    void BuildColumnsFromList(const CUIntArray* pFieldIDs);
    void ClearColumns() { m_mapColumns.clear(); }
    int GetColumnCount() const { return static_cast<int>(m_mapColumns.size()); }
    BOOL LookupColumn(int nFieldID, int& nColumn) const;

    // Rows by the owner's key; a repeated key keeps its last position.
    int BuildRowIndex(const CUIntArray* pRowKeys);
    CCalcFieldRow* FindRow(int nRowKey) const;
    int GetRowCount() const { return static_cast<int>(m_arrRows.size()); }
    // nRow below GetRowCount.
    int GetRowKeyAt(int nRow) const { return m_arrRows[static_cast<size_t>(nRow)]->GetRowKey(); }
    void GetRelatedIDs(int nRow, CStringArray& arr) const { m_arrRows[static_cast<size_t>(nRow)]->GetRelatedIDs(arr); }
    BOOL HasSymbolID(const CString& strID) const { return m_mapIDToRowKey.count(strID) != 0; }
    // *pValue the mapped number, else the no-value double and FALSE.
    static BOOL LookupNumber(const CString& strID, double* pValue, const std::map<CString, double>* pMap);

    // One side of the option pane: a row per series under its row key, the
    // fields 114 and 151 from pValues (an entry per symbol; a missing one is
    // no value). Without bReset a series already held is refilled in place
    // and a new one appended. Nothing when the symbols and keys differ in
    // number.
    void BuildOptionRows(CStockkeyPoolMgr* pSeriesPool, CStockkeyPoolMgr* pSpotPool, const CStringArray* pSymbols,
        const CUIntArray* pFieldIDs, const CUIntArray* pRowKeys, const std::vector<CInnerTimeValues>* pValues,
        BYTE bReset, double dUnderlying);
    // Forms the row's cells again (nFieldID above 0: that field's only);
    // bTick counts the last price as changed. Widens the field-79 range.
    void UpdateOptionRow(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey, CFieldTextCache* pCache, long nNum114,
        long nNum151, const CString& strText114, const CString& strText151, BOOL bTick, int nFieldID,
        double dUnderlying);
    // Quote cells read "--" until the window's quote data is back.
    void ResetQuoteCells();
    void SetRowChanged(int nRowKey, BOOL bChanged);

    // The no-value mark, strText untouched, for a key without a row; 0 and an
    // empty text for a field without a column.
    long GetFieldText(int nRowKey, int nFieldID, CString& strText) const;
    // DBL_MIN for a key without a row; price fields times nMultiplier.
    double GetFieldNumber(int nRowKey, int nFieldID, int nMultiplier, CString& strText) const;
    // The no-value mark for a key without a row.
    int GetFieldChanged(int nRowKey, int nFieldID) const;
    int GetFieldHighlight(int nRowKey, int nFieldID) const;
    // The two marks the cell drawing frames or fills a cell by when both are
    // set: a change not yet expired and one to highlight.
    int IsFieldMarked(int nRowKey, int nFieldID) const { return GetFieldChanged(nRowKey, nFieldID); }
    int GetFieldMark(int nRowKey, int nFieldID) const { return GetFieldHighlight(nRowKey, nFieldID); }

    long GetMax79() const { return m_nMax79; }
    long GetMin79() const { return m_nMin79; }
    // Widens the range by the key's field 79; TRUE when it moved.
    BOOL UpdateRange79(CStockKey* pKey);

    // The items 0 to nCount - 1 are the rows the service keeps.
    void SetGroupCount(int nCount);
    int GetGroupCount() const { return static_cast<int>(m_rows.size()); }

    // One row per entry of rowKeys (an index into symbols), one cell per
    // field, formatted from the pool's keys; FALSE without a pool.
    BOOL BuildRows(CStockkeyPoolMgr* pPool, const std::vector<CString>& symbols, const CUIntArray& fields,
        const CUIntArray& rowKeys);
    // Every row built formatted again; TRUE when a cell changed.
    BOOL CalcSymbolFields();
    // The key of each row's underlying (by row, in the pool) that the option
    // formula fields are worked out against.
    void SetRowUnderlyings(CStockkeyPoolMgr* pPool, const std::vector<CString>& symbols);
    // Row nItem of the rows built again; TRUE when a cell changed.
    BOOL CalcSymbolFields(int nItem);
    // The value of a field of a row built, and its cell's text; the
    // no-value mark as -2147483648.0.
    double GetFieldValue(int nItem, int nField, CString& strText) const;
    // Formats the field of the key into the cell of the item's column and
    // marks it changed, with the time, when the text differs; TRUE then.
    BOOL CalcSymbolFields(CStockKey* pKey, int nItem, int nCol, int nField);
    // The text a cell was first drawn with, without a change mark.
    void NoteDrawnText(int nItem, int nCol, const CString& strText);
    // Marks the cell for a highlight without a change of text.
    void SetHighlight(int nItem, int nCol);
    std::vector<CCalcCell>* GetCells(int nItem);
    // NULL for a cell never formatted.
    const CString* GetFieldText(int nItem, int nCol) const;
    void ForgetItem(int nItem);
    void Clear();
    // The longest text formatted per field.
    CFieldTextCache* GetTextCache() { return &m_textCache; }
    // The inputs each derived field was last computed with; emptied by Clear.
    CCalcInputCache* GetInputCache() { return &m_inputCache; }

private:
    // The row's cell of the field; NULL without a row or a column.
    const CCalcFieldCell* CellOf(int nRowKey, int nFieldID, BOOL* pRowFound) const;
    CCalcCell* CellAt(int nItem, int nCol);
    void RecordLongestText(int nField, const CString& strText);
    CStockKey* UnderlyingKeyOf(int nItem) const;

    std::vector<CCalcFieldRow*> m_arrRows;
    std::map<int, int> m_mapColumns;
    std::map<int, int> m_mapRowIndex;
    std::map<CString, double> m_mapIDToRowKey;
    long m_nMax79 = 0;
    long m_nMin79 = 0;

    std::vector<std::vector<CCalcCell>> m_rows;
    CStockkeyPoolMgr* m_pPool = NULL;
    std::vector<CString> m_rowSymbols;
    CStockkeyPoolMgr* m_pUnderlyingPool = NULL;
    std::vector<CString> m_rowUnderlyings;
    CUIntArray m_arrFields;
    CFieldTextCache m_textCache;
    CCalcInputCache m_inputCache;
};
