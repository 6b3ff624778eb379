#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "platform/afx.h"

#include <cfloat>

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
        OptionFormulaText(pKey, UnderlyingPrice(UnderlyingKeyOf(nItem)), nField, strText);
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
    DeleteAllRows();
    ClearColumns();
    for (std::vector<CCalcCell>& cells : m_rows)
        cells.clear();
    m_inputCache.Clear();
}

CCalcFieldService::~CCalcFieldService()
{
    DeleteAllRows();
}

void CCalcFieldService::DeleteAllRows()
{
    for (CCalcFieldRow* pRow : m_arrRows)
        delete pRow;
    m_arrRows.clear();
}

void CCalcFieldService::BuildColumnsFromFields(const int* pFieldIDs, int nCount)
{
    ClearColumns();
    for (int i = 0; pFieldIDs != NULL && i < nCount; ++i)
        m_mapColumns.emplace(pFieldIDs[i], i);
}

void CCalcFieldService::BuildColumnsFromList(const CUIntArray* pFieldIDs)
{
    ClearColumns();
    for (INT_PTR i = 0; pFieldIDs != NULL && i < pFieldIDs->GetSize(); ++i)
        m_mapColumns.emplace(static_cast<int>((*pFieldIDs)[i]), static_cast<int>(i));
}

BOOL CCalcFieldService::LookupColumn(int nFieldID, int& nColumn) const
{
    const auto it = m_mapColumns.find(nFieldID);
    if (it == m_mapColumns.end())
        return FALSE;
    nColumn = it->second;
    return TRUE;
}

int CCalcFieldService::BuildRowIndex(const CUIntArray* pRowKeys)
{
    m_mapRowIndex.clear();
    for (INT_PTR i = 0; pRowKeys != NULL && i < pRowKeys->GetSize(); ++i)
        m_mapRowIndex[static_cast<int>((*pRowKeys)[i])] = static_cast<int>(i);
    return pRowKeys != NULL ? static_cast<int>(pRowKeys->GetSize()) : 0;
}

CCalcFieldRow* CCalcFieldService::FindRow(int nRowKey) const
{
    const auto it = m_mapRowIndex.find(nRowKey);
    if (it == m_mapRowIndex.end() || it->second < 0 || it->second >= GetRowCount())
        return NULL;
    return m_arrRows[static_cast<size_t>(it->second)];
}

BOOL CCalcFieldService::LookupNumber(const CString& strID, double* pValue, const std::map<CString, double>* pMap)
{
    *pValue = kNoValueDouble;
    if (pMap == NULL)
        return FALSE;
    const auto it = pMap->find(strID);
    if (it == pMap->end())
        return FALSE;
    *pValue = it->second;
    return TRUE;
}

void CCalcFieldService::BuildOptionRows(CStockkeyPoolMgr* pSeriesPool, CStockkeyPoolMgr* pSpotPool,
    const CStringArray* pSymbols, const CUIntArray* pFieldIDs, const CUIntArray* pRowKeys,
    const std::vector<CInnerTimeValues>* pValues, BYTE bReset, double dUnderlying)
{
    if (pSymbols == NULL || pRowKeys == NULL || pSymbols->GetSize() == 0 || pSymbols->GetSize() != pRowKeys->GetSize())
        return;
    if (bReset) {
        DeleteAllRows();
        m_mapRowIndex.clear();
        m_mapIDToRowKey.clear();
    }
    BuildColumnsFromList(pFieldIDs);
    for (INT_PTR i = 0; i < pSymbols->GetSize(); ++i) {
        CStockKey* pKey = pSeriesPool != NULL ? pSeriesPool->GetPoolStockKey((*pSymbols)[i]) : NULL;
        CString strID;
        if (pKey == NULL)
            continue;
        pKey->GetID(strID, 0);
        if (strID.IsEmpty())
            continue;
        CCalcFieldRow* pRow = NULL;
        const auto held = m_mapIDToRowKey.find(strID);
        if (held != m_mapIDToRowKey.end()) {
            pRow = FindRow(static_cast<int>(held->second));
            if (pRow == NULL)
                continue;
        } else {
            const int nRowKey = static_cast<int>((*pRowKeys)[i]);
            m_mapRowIndex[nRowKey] = GetRowCount();
            m_mapIDToRowKey[strID] = nRowKey;
            pRow = new CCalcFieldRow;
            pRow->SetRowKey(nRowKey);
            m_arrRows.push_back(pRow);
        }
        pRow->SetRelatedIDs(pKey);
        const size_t nAt = static_cast<size_t>(i);
        const CInnerTimeValues values = pValues != NULL && nAt < pValues->size() ? (*pValues)[nAt] : CInnerTimeValues();
        CString strSpot;
        pKey->GetSpotID(strSpot, 0);
        CStockKey* pSpotKey = pSpotPool != NULL && !strSpot.IsEmpty() ? pSpotPool->GetPoolStockKey(strSpot) : NULL;
        pRow->FillOptionRow(m_mapColumns, pKey, pSpotKey, values, dUnderlying);
    }
}

void CCalcFieldService::UpdateOptionRow(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey, CFieldTextCache* pCache,
    long nNum114, long nNum151, const CString& strText114, const CString& strText151, BOOL bTick, int nFieldID,
    double dUnderlying)
{
    if (pKey == NULL)
        return;
    if (CCalcFieldRow* pRow = FindRow(nRowKey)) {
        const CInnerTimeValues values {nNum114, nNum151, strText114, strText151};
        pRow->UpdateOptionCells(pKey, pSpotKey, pCache, values, bTick, nFieldID, dUnderlying,
            CTime::GetCurrentTime() + CTimeSpan(1));
    }
    UpdateRange79(pKey);
}

void CCalcFieldService::ResetQuoteCells()
{
    for (CCalcFieldRow* pRow : m_arrRows)
        pRow->ResetQuoteCells();
}

void CCalcFieldService::SetRowChanged(int nRowKey, BOOL bChanged)
{
    CCalcFieldRow* pRow = FindRow(nRowKey);
    for (int i = 0; pRow != NULL && i < pRow->GetCellCount(); ++i)
        pRow->GetCellPtr(i)->SetChanged(bChanged);
}

const CCalcFieldCell* CCalcFieldService::CellOf(int nRowKey, int nFieldID, BOOL* pRowFound) const
{
    const CCalcFieldRow* pRow = FindRow(nRowKey);
    *pRowFound = pRow != NULL;
    int nColumn = -1;
    if (pRow == NULL || !LookupColumn(nFieldID, nColumn) || nColumn < 0 || nColumn >= pRow->GetCellCount())
        return NULL;
    return pRow->GetCellPtr(nColumn);
}

long CCalcFieldService::GetFieldText(int nRowKey, int nFieldID, CString& strText) const
{
    BOOL bRow = FALSE;
    const CCalcFieldCell* pCell = CellOf(nRowKey, nFieldID, &bRow);
    if (!bRow)
        return CCalcFieldCell::kNoValue;
    strText = pCell != NULL ? pCell->Text() : CString();
    return pCell != NULL ? pCell->GetValue() : 0;
}

double CCalcFieldService::GetFieldNumber(int nRowKey, int nFieldID, int nMultiplier, CString& strText) const
{
    BOOL bRow = FALSE;
    const CCalcFieldCell* pCell = CellOf(nRowKey, nFieldID, &bRow);
    if (!bRow)
        return DBL_MIN;
    strText = pCell != NULL ? pCell->Text() : CString();
    double d = pCell != NULL ? static_cast<double>(pCell->GetValue()) : 0.0;
    const BOOL bPrice = nFieldID == 13 || nFieldID == 16 || nFieldID == 51 || nFieldID == 52
        || (nFieldID >= 61 && nFieldID <= 65) || nFieldID == 96;
    if (nMultiplier > 0 && d >= 0 && bPrice)
        d *= nMultiplier;
    return d;
}

int CCalcFieldService::GetFieldChanged(int nRowKey, int nFieldID) const
{
    BOOL bRow = FALSE;
    const CCalcFieldCell* pCell = CellOf(nRowKey, nFieldID, &bRow);
    if (!bRow)
        return static_cast<int>(CCalcFieldCell::kNoValue);
    return pCell != NULL ? pCell->GetChanged() : 0;
}

int CCalcFieldService::GetFieldHighlight(int nRowKey, int nFieldID) const
{
    BOOL bRow = FALSE;
    const CCalcFieldCell* pCell = CellOf(nRowKey, nFieldID, &bRow);
    if (!bRow)
        return static_cast<int>(CCalcFieldCell::kNoValue);
    return pCell != NULL ? pCell->GetHighlight() : 0;
}

BOOL CCalcFieldService::UpdateRange79(CStockKey* pKey)
{
    const int nValue = pKey != NULL ? pKey->GetField(79) : static_cast<int>(CCalcFieldCell::kNoValue);
    if (nValue == static_cast<int>(CCalcFieldCell::kNoValue))
        return FALSE;
    if (nValue > m_nMax79) {
        m_nMax79 = nValue;
        return TRUE;
    }
    if (nValue < m_nMin79) {
        m_nMin79 = nValue;
        return TRUE;
    }
    return FALSE;
}
