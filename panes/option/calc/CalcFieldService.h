// The formatted cells of a quote table, by list item and column: the text
// last formatted for each, and the marks of a change (with its time) and of a
// highlight, which the table reads to redraw only changed cells and to clear
// the marks a second later. Main thread only.
#pragma once

#include "panes/option/calc/FieldTextCache.h"
#include "quotedata/CalcInputCache.h"
#include "platform/afx.h"
#include "platform/core/Types.h"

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
    CCalcCell* CellAt(int nItem, int nCol);
    void RecordLongestText(int nField, const CString& strText);
    CStockKey* UnderlyingKeyOf(int nItem) const;

    std::vector<std::vector<CCalcCell>> m_rows;
    CStockkeyPoolMgr* m_pPool = NULL;
    std::vector<CString> m_rowSymbols;
    CStockkeyPoolMgr* m_pUnderlyingPool = NULL;
    std::vector<CString> m_rowUnderlyings;
    CUIntArray m_arrFields;
    CFieldTextCache m_textCache;
    CCalcInputCache m_inputCache;
};
