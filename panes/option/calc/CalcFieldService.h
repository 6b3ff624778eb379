// The formatted cells of a quote table, by list item and column: the text
// last formatted for each, and the marks of a change (with its time) and of a
// highlight, which the table reads to redraw only changed cells and to clear
// the marks a second later. Main thread only.
#pragma once

#include "panes/option/calc/FieldTextCache.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CStockKey;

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

private:
    CCalcCell* CellAt(int nItem, int nCol);
    void RecordLongestText(int nField, const CString& strText);

    std::vector<std::vector<CCalcCell>> m_rows;
    CFieldTextCache m_textCache;
};
