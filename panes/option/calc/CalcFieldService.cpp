#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"
#include "platform/afx.h"

void CCalcFieldService::SetGroupCount(int nCount)
{
    m_rows.assign(static_cast<size_t>(nCount > 0 ? nCount : 0), {});
}

CCalcCell* CCalcFieldService::CellAt(int nItem, int nCol)
{
    if (nItem < 0 || nItem >= GetGroupCount() || nCol < 0)
        return NULL;
    std::vector<CCalcCell>& cells = m_rows[static_cast<size_t>(nItem)];
    if (static_cast<size_t>(nCol) >= cells.size())
        cells.resize(static_cast<size_t>(nCol) + 1);
    return &cells[static_cast<size_t>(nCol)];
}

BOOL CCalcFieldService::CalcSymbolFields(CStockKey* pKey, int nItem, int nCol, int nField)
{
    CCalcCell* pCell = CellAt(nItem, nCol);
    if (pCell == NULL)
        return FALSE;
    CString strText = "--";
    if (pKey != NULL)
        pKey->GetFieldString(nField, strText, 1);
    if (pCell->bFormatted && pCell->strText == strText)
        return FALSE;
    RecordLongestText(nField, strText);
    pCell->strText = strText;
    pCell->bFormatted = TRUE;
    pCell->bChanged = TRUE;
    pCell->tChanged = CTime::GetCurrentTime().GetTime();
    return TRUE;
}

void CCalcFieldService::RecordLongestText(int nField, const CString& strText)
{
    // Lengths in bytes, as the window's column measure expects; the quote
    // pane clears the grown flag itself once it has measured.
    CString strLongest;
    m_textCache.LookupText(nField, strLongest);
    if (strText.GetLength() > strLongest.GetLength()) {
        m_textCache.SetText(nField, strText);
        m_textCache.SetTextGrown(TRUE);
    }
}

void CCalcFieldService::NoteDrawnText(int nItem, int nCol, const CString& strText)
{
    CCalcCell* pCell = CellAt(nItem, nCol);
    if (pCell != NULL && !pCell->bFormatted) {
        pCell->strText = strText;
        pCell->bFormatted = TRUE;
    }
}

void CCalcFieldService::SetHighlight(int nItem, int nCol)
{
    if (CCalcCell* pCell = CellAt(nItem, nCol)) {
        pCell->bHighlight = TRUE;
        pCell->tChanged = CTime::GetCurrentTime().GetTime();
    }
}

std::vector<CCalcCell>* CCalcFieldService::GetCells(int nItem)
{
    if (nItem < 0 || nItem >= GetGroupCount())
        return NULL;
    return &m_rows[static_cast<size_t>(nItem)];
}

const CString* CCalcFieldService::GetFieldText(int nItem, int nCol) const
{
    if (nItem < 0 || nItem >= GetGroupCount() || nCol < 0)
        return NULL;
    const std::vector<CCalcCell>& cells = m_rows[static_cast<size_t>(nItem)];
    if (static_cast<size_t>(nCol) >= cells.size() || !cells[static_cast<size_t>(nCol)].bFormatted)
        return NULL;
    return &cells[static_cast<size_t>(nCol)].strText;
}

void CCalcFieldService::ForgetItem(int nItem)
{
    if (std::vector<CCalcCell>* pCells = GetCells(nItem))
        pCells->clear();
}

void CCalcFieldService::Clear()
{
    for (std::vector<CCalcCell>& cells : m_rows)
        cells.clear();
}
