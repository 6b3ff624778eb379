#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/calc/QuoteCellFormat.h"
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

namespace {

// A field the quote data has no value of for these lists.
constexpr int kNoValueField = 121;

} // namespace

BOOL CCalcFieldService::BuildRows(CStockkeyPoolMgr* pPool, const std::vector<CString>& symbols,
    const CUIntArray& fields, const CUIntArray& rowKeys)
{
    m_pPool = pPool;
    m_arrFields.Copy(fields);
    m_rowSymbols.clear();
    for (INT_PTR i = 0; i < rowKeys.GetSize(); ++i) {
        const size_t nAt = rowKeys[i];
        m_rowSymbols.push_back(nAt < symbols.size() ? symbols[nAt] : CString());
    }
    SetGroupCount(static_cast<int>(m_rowSymbols.size()));
    if (pPool == NULL)
        return FALSE;
    CalcSymbolFields();
    return TRUE;
}

BOOL CCalcFieldService::CalcSymbolFields()
{
    BOOL bChanged = FALSE;
    for (int i = 0; i < static_cast<int>(m_rowSymbols.size()); ++i)
        bChanged = CalcSymbolFields(i) || bChanged;
    return bChanged;
}

BOOL CCalcFieldService::CalcSymbolFields(int nItem)
{
    if (m_pPool == NULL || nItem < 0 || nItem >= static_cast<int>(m_rowSymbols.size()))
        return FALSE;
    CStockKey* pKey = m_pPool->GetPoolStockKey(m_rowSymbols[static_cast<size_t>(nItem)]);
    BOOL bChanged = FALSE;
    for (INT_PTR c = 0; c < m_arrFields.GetSize(); ++c) {
        const int nField = static_cast<int>(m_arrFields[c]);
        bChanged = CalcSymbolFields(nField == kNoValueField ? NULL : pKey, nItem, static_cast<int>(c), nField)
            || bChanged;
    }
    return bChanged;
}

double CCalcFieldService::GetFieldValue(int nItem, int nField, CString& strText) const
{
    strText.Empty();
    if (nItem < 0 || nItem >= static_cast<int>(m_rowSymbols.size()))
        return 0.0;
    for (INT_PTR c = 0; c < m_arrFields.GetSize(); ++c) {
        if (static_cast<int>(m_arrFields[c]) == nField) {
            if (const CString* pText = GetFieldText(nItem, static_cast<int>(c)))
                strText = *pText;
            break;
        }
    }
    CStockKey* pKey = m_pPool != NULL ? m_pPool->GetPoolStockKey(m_rowSymbols[static_cast<size_t>(nItem)]) : NULL;
    if (pKey == NULL || nField == kNoValueField)
        return 0.0;
    CString strRaw;
    return pKey->GetDoubleFieldString(nField, strRaw);
}

BOOL CCalcFieldService::CalcSymbolFields(CStockKey* pKey, int nItem, int nCol, int nField)
{
    CCalcCell* pCell = CellAt(nItem, nCol);
    if (pCell == NULL)
        return FALSE;
    CString strText = "--";
    if (pKey != NULL && IsOptionFormulaField(nField))
        FormatOptionField(pKey, UnderlyingKeyOf(nItem), nField, strText);
    else if (pKey != NULL)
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

void CCalcFieldService::SetRowUnderlyings(CStockkeyPoolMgr* pPool, const std::vector<CString>& symbols)
{
    m_pUnderlyingPool = pPool;
    m_rowUnderlyings = symbols;
}

CStockKey* CCalcFieldService::UnderlyingKeyOf(int nItem) const
{
    if (m_pUnderlyingPool == NULL || nItem < 0 || static_cast<size_t>(nItem) >= m_rowUnderlyings.size()
        || m_rowUnderlyings[static_cast<size_t>(nItem)].IsEmpty())
        return NULL;
    return m_pUnderlyingPool->GetPoolStockKey(m_rowUnderlyings[static_cast<size_t>(nItem)]);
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
    m_inputCache.Clear();
}
