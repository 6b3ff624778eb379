/*
 * Builds a table of computed cells and answers reads from it by row key and field ID. A build
 * method sets up the columns, the key-to-position index and the rows; a refresh then finds one row
 * by its key, gathers the inputs and lets the row form and compare its cells. Reads take the same
 * two lookups, key to row and field to column, so both maps must match the order of the rows and
 * of their cells. The value ranges of fields 79 and 160 are kept beside the rows: refreshes only
 * widen them, and a recalculation over the cells is what narrows them again.
 */
#include "panes/option/calc/CalcFieldService.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "platform/afx.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <cfloat>
#include <memory>

void CCalcFieldService::Clear()
{
    DeleteAllRows();
    ClearColumns();
    m_inputCache.Clear();
}

CCalcFieldService::~CCalcFieldService()
{
    DeleteAllRows();
}

void CCalcFieldService::DeleteAllRows()
{
    // The vector holds owning raw pointers, so every pointer got from FindRow is dead after this.
    for (CCalcFieldRow* pRow : m_arrRows)
        delete pRow;
    m_arrRows.clear();
}

void CCalcFieldService::BuildColumnsFromTitle(CTitleHolder* pTitle)
{
    ClearColumns();
    if (pTitle == NULL || pTitle->GetColumnCount() == 0)
        return;
    for (int nLine = 0; nLine < pTitle->GetLineCount(); ++nLine) {
        // emplace keeps an entry that is already there, and the count is taken before the
        // insertion, so a repeated field uses up no index. With a first line of 13, 16 and a
        // second of 16, 51 the map is 13 to 0, 16 to 1, 51 to 2.
        for (int nColumn = 0; nColumn < pTitle->GetColumnCount(); ++nColumn)
            m_mapColumns.emplace(pTitle->GetFieldID(nLine, nColumn), GetColumnCount());
    }
}

void CCalcFieldService::BuildColumnsFromFields(const int* pFieldIDs, int nCount)
{
    ClearColumns();
    // The index is the position in the list, since BuildRows fills cell i from pFieldIDs[i]. A
    // repeated field keeps its first position but still takes up one: 13, 13, 16 gives 13 to 0 and
    // 16 to 2.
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
    // Assignment overwrites, unlike the emplace used for columns: keys 7, 9, 7 leave 7 at position
    // 2 and 9 at position 1. The return value is still the list's size, 3 here, not the number of
    // distinct keys.
    for (INT_PTR i = 0; pRowKeys != NULL && i < pRowKeys->GetSize(); ++i)
        m_mapRowIndex[static_cast<int>((*pRowKeys)[i])] = static_cast<int>(i);
    return pRowKeys != NULL ? static_cast<int>(pRowKeys->GetSize()) : 0;
}

CCalcFieldRow* CCalcFieldService::FindRow(int nRowKey) const
{
    const auto it = m_mapRowIndex.find(nRowKey);
    // The index can hold positions without a row, as after DeleteAllRows, which leaves the map
    // alone; such a key counts as not found.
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
    // Symbols and row keys are parallel arrays, so a difference in size means no pairing can be
    // relied on and the held rows stay as they are.
    if (pSymbols == NULL || pRowKeys == NULL || pSymbols->GetSize() == 0 || pSymbols->GetSize() != pRowKeys->GetSize())
        return;
    // The three go together: the ID map leads to row keys and the row index leads to positions in
    // the row vector, so entries left from deleted rows would lead nowhere.
    if (bReset) {
        DeleteAllRows();
        m_mapRowIndex.clear();
        m_mapIDToRowKey.clear();
    }
    // The columns are replaced even without bReset, while rows whose series is not in pSymbols
    // keep the cells of their last fill. An incremental call therefore needs the same field order
    // as the build before it.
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
            // A held series is found by the row key it was first given; the key passed for it in
            // this call is not used. The map stores keys as doubles, which hold every 32-bit int
            // exactly, so the cast gives back the same key.
            pRow = FindRow(static_cast<int>(held->second));
            if (pRow == NULL)
                continue;
        } else {
            const int nRowKey = static_cast<int>((*pRowKeys)[i]);
            // Must come before the push_back, while the row count is still the new row's position.
            // The loop index would not do, because skipped series add no row: if the second of
            // three is skipped, the third sits at position 1, not 2.
            m_mapRowIndex[nRowKey] = GetRowCount();
            m_mapIDToRowKey[strID] = nRowKey;
            pRow = new CCalcFieldRow;
            pRow->SetRowKey(nRowKey);
            m_arrRows.push_back(pRow);
        }
        pRow->SetRelatedIDs(pKey);
        const size_t nAt = static_cast<size_t>(i);
        // A series past the end of pValues gets the default values: both numbers are the no-value
        // mark and both texts are empty.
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
        // Filled by position, so the order has to follow the members of CInnerTimeValues: both
        // numbers, then both texts.
        const CInnerTimeValues values {nNum114, nNum151, strText114, strText151};
        pRow->UpdateOptionCells(pKey, pSpotKey, pCache, values, bTick, nFieldID, dUnderlying,
            CTime::GetCurrentTime() + CTimeSpan(1));
    }
    // Runs even when the key has no row, so the range can take in a value that no cell shows.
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

void CCalcFieldService::ForgetRowValues(int nRowKey, CStockKey* pKey, CStockKey* pSpotKey)
{
    CCalcFieldRow* pRow = FindRow(nRowKey);
    if (pRow == NULL)
        return;
    pRow->SetRelatedIDs(pKey);
    // Neither a related key nor an underlying price is at hand here, so the cells are formed
    // without them until a refresh brings them.
    CCellInputs in = InputsOf(pKey, pSpotKey, NULL, kNoValueDouble);
    in.stamp = CTime(0);
    pRow->FillFromColumns(m_mapColumns, in, NULL, TRUE);
}

// Tells two failures apart for the readers: no row clears *pRowFound, while a row without a cell
// for the field sets it and returns NULL. The readers answer the first with their no-value mark
// and the second with 0.
const CCalcFieldCell* CCalcFieldService::CellOf(int nRowKey, int nFieldID, BOOL* pRowFound) const
{
    const CCalcFieldRow* pRow = FindRow(nRowKey);
    *pRowFound = pRow != NULL;
    int nColumn = -1;
    // The cell count is checked as well as the column, since the column map can be rebuilt without
    // the rows being refilled.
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
    // Only prices of 0 or more are scaled, and a multiplier of 0 or less means no scaling. With
    // multiplier 100, a value of 250 becomes 25000 for field 13 and stays 250 for field 58; -1
    // stays -1 for both. The text is not scaled.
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
    // The mark is tested first because it is an ordinary number to WidenRange and would be taken
    // in as an end of the range.
    return nValue != static_cast<int>(CCalcFieldCell::kNoValue) && WidenRange(nValue, &m_nMin79, &m_nMax79);
}

// With the minimum not above the maximum, a value can lie outside one end at most, so the first
// move ends the work. From 0 to 0, a 5 gives 0 to 5, then -3 gives -3 to 5, and a 2 returns FALSE.
BOOL CCalcFieldService::WidenRange(long nValue, long* pMin, long* pMax)
{
    if (nValue > *pMax) {
        *pMax = nValue;
        return TRUE;
    }
    if (nValue < *pMin) {
        *pMin = nValue;
        return TRUE;
    }
    return FALSE;
}

// Starting at 0 keeps 0 inside the range: cells of 5 and 8 give 0 to 8, not 5 to 8. A field
// without a column leaves 0 to 0. It reads the cells and not the stock keys, so the rows must be
// refreshed before it is called.
void CCalcFieldService::RecalcRange(int nCellField, long* pMin, long* pMax) const
{
    *pMin = 0;
    *pMax = 0;
    int nColumn = -1;
    if (!LookupColumn(nCellField, nColumn))
        return;
    for (const CCalcFieldRow* pRow : m_arrRows) {
        if (nColumn < 0 || nColumn >= pRow->GetCellCount())
            continue;
        const long nValue = pRow->GetCellPtr(nColumn)->GetValue();
        if (nValue == CCalcFieldCell::kNoValue)
            continue;
        *pMin = std::min(*pMin, nValue);
        *pMax = std::max(*pMax, nValue);
    }
}

void CCalcFieldService::RecalcRange79()
{
    // Field 161 is the cell that shows field 79.
    RecalcRange(161, &m_nMin79, &m_nMax79);
}

void CCalcFieldService::RecalcRange160()
{
    RecalcRange(160, &m_nMin160, &m_nMax160);
}

BOOL CCalcFieldService::UpdateMax160(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    CString strIgnored;
    const double d = pKey->GetDoubleFieldString(160, strIgnored);
    // The value is checked before the cast, because converting a double that does not fit a long
    // is undefined. The bounds lie one past each end of a 32-bit long since the cast drops the
    // fraction: 2147483647.9 still fits as 2147483647. NaN fails both comparisons and becomes the
    // no-value mark.
    const long nValue = d > -2147483649.0 && d < 2147483648.0 ? static_cast<long>(d) : CCalcFieldCell::kNoValue;
    if (nValue == CCalcFieldCell::kNoValue || nValue <= m_nMax160)
        return FALSE;
    m_nMax160 = nValue;
    return TRUE;
}

void CCalcFieldService::CalcFieldGroup(int nField)
{
    if (nField == 160)
        m_bGroup160 = TRUE;
    else if (nField == 161)
        m_bGroup161 = TRUE;
}

// The test also moves the range, so asking twice gives different answers: with 0 to 40 kept, a
// value of 55 returns TRUE and makes it 0 to 55, and the same call again returns FALSE. Field 161
// is read from the key but field 160 from the row's cell, so for 160 the row has to be refreshed
// first.
BOOL CCalcFieldService::IsGroupFieldChanged(int nField, int nRowKey, CStockKey* pKey)
{
    if (nField == 161)
        return m_bGroup161 && UpdateRange79(pKey);
    if (nField != 160 || !m_bGroup160)
        return FALSE;
    BOOL bRowFound = FALSE;
    const CCalcFieldCell* pCell = CellOf(nRowKey, 160, &bRowFound);
    const long nValue = pCell != NULL ? pCell->GetValue() : CCalcFieldCell::kNoValue;
    return nValue != CCalcFieldCell::kNoValue && WidenRange(nValue, &m_nMin160, &m_nMax160);
}

void CCalcFieldService::BuildQuoteRows(CStockkeyPoolMgr* pSymbolPool, CStockkeyPoolMgr* pSpotPool,
    CStockkeyPoolMgr* pRelatedPool, CStockList* pList, CTitleHolder* pTitle, const CUIntArray* pIndexes,
    std::map<int, CString>* pWidest, const std::map<int, int>& visibleRows,
    const std::map<CString, double>* pSpotPrices, const std::map<CString, CString>* pRelatedSymbols, BYTE bSpot,
    BYTE bRelated)
{
    DeleteAllRows();
    // Dropping the flags leaves the ends of both ranges as they were; a new build does not start
    // them from 0.
    m_bGroup160 = FALSE;
    m_bGroup161 = FALSE;
    // Has to come before the loop, since each row's fill takes its cells from the column map.
    BuildColumnsFromTitle(pTitle);
    // Gives each entry its position in pIndexes, which holds because the loop below adds exactly
    // one row per entry, even when no stock key is found for it.
    BuildRowIndex(pIndexes);
    const INT_PTR nCount = pIndexes != NULL ? pIndexes->GetSize() : 0;
    // With the room reserved, push_back does not reallocate and so cannot throw after release has
    // given up the row's ownership.
    m_arrRows.reserve(static_cast<size_t>(nCount));
    for (INT_PTR i = 0; i < nCount; ++i) {
        const int k = static_cast<int>((*pIndexes)[i]);
        CString strSymbol;
        if (pList != NULL)
            pList->GetSymbolStr(k, strSymbol, FALSE);
        CStockKey* pKey = pSymbolPool != NULL && !strSymbol.IsEmpty() ? pSymbolPool->GetPoolStockKey(strSymbol) : NULL;
        auto pRow = std::make_unique<CCalcFieldRow>();
        pRow->SetRelatedIDs(pKey);
        double dPrice = kNoValueDouble;
        CStockKey* pSpotKey = NULL;
        CStockKey* pRelKey = NULL;
        // Either flag turns on the spot key, the spot price and the related key together. The
        // price is looked up by the spot's ID, the related symbol by the row's own symbol.
        if ((bSpot || bRelated) && pKey != NULL) {
            CString strSpot;
            pKey->GetSpotID(strSpot, 0);
            if (pSpotPool != NULL && !strSpot.IsEmpty())
                pSpotKey = pSpotPool->GetPoolStockKey(strSpot);
            LookupNumber(strSpot, &dPrice, pSpotPrices);
            if (pRelatedPool != NULL && pRelatedSymbols != NULL) {
                const auto related = pRelatedSymbols->find(strSymbol);
                if (related != pRelatedSymbols->end())
                    pRelKey = pRelatedPool->GetPoolStockKey(related->second);
            }
        }
        CCellInputs in = InputsOf(pKey, pSpotKey, pRelKey, dPrice);
        // Replaces the stamp from InputsOf, which lies a second past the present, so cells of a
        // first fill do not carry the time of a refresh.
        in.stamp = CTime(0);
        // Visibility is looked up by the list index k, not by the row's position i.
        pRow->FillFromColumns(m_mapColumns, in, pWidest, visibleRows.count(k) != 0);
        pRow->SetRowKey(k);
        m_arrRows.push_back(pRow.release());
    }
}

void CCalcFieldService::BuildRows(CStockkeyPoolMgr* pPool, const CStringArray* pSymbols, const int* pFieldIDs,
    int nCount, const CUIntArray* pRowKeys)
{
    DeleteAllRows();
    const INT_PTR nRows = pRowKeys != NULL ? pRowKeys->GetSize() : 0;
    m_arrRows.reserve(static_cast<size_t>(nRows));
    for (INT_PTR i = 0; i < nRows; ++i) {
        const int k = static_cast<int>((*pRowKeys)[i]);
        // k is both the row's key and its index into pSymbols: with row keys 4, 2 the first row
        // shows pSymbols[4]. A k outside the symbols still gets a row, with a NULL key, so that
        // positions keep matching pRowKeys for BuildRowIndex.
        const BOOL bSymbol = pSymbols != NULL && k >= 0 && k < pSymbols->GetSize();
        CStockKey* pKey = pPool != NULL && bSymbol ? pPool->GetPoolStockKey((*pSymbols)[k]) : NULL;
        auto pRow = std::make_unique<CCalcFieldRow>();
        pRow->SetRowKey(k);
        pRow->FillFromFieldList(pKey, pFieldIDs, nCount, m_pStockList, m_pUserData);
        m_arrRows.push_back(pRow.release());
    }
    BuildColumnsFromFields(pFieldIDs, nCount);
    BuildRowIndex(pRowKeys);
}

CCellInputs CCalcFieldService::InputsOf(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey,
    double dUnderlying) const
{
    // Filled by position in the member order of CCellInputs, up to the stamp; the ratio members
    // after it are set by name below. A member inserted before the stamp would shift these values.
    CCellInputs in {pKey, pSpotKey, pRelKey, m_pStockList, m_pUserData, CInnerTimeValues(), dUnderlying,
        CTime::GetCurrentTime() + CTimeSpan(1)};
    in.bTurnoverShare = m_bTurnoverShare;
    in.pRelatedList = m_pRelatedList;
    in.pRelatedIndex = m_pRelatedIndex;
    return in;
}

void CCalcFieldService::SetUnderlyingList(CStockList* pList, const CStockTable* pIndex)
{
    // The flag and not the list turns the ratio on, so a NULL list still changes what fields 159
    // and 160 show. Cells already formed stay as they are until they are formed again.
    m_bTurnoverShare = TRUE;
    m_pRelatedList = pList;
    m_pRelatedIndex = pIndex;
}

BOOL CCalcFieldService::CalcSymbolFields(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey,
    double dUnderlying, void*, int nRowKey, CFieldTextCache* pCache, BOOL bTick, int nFieldID)
{
    CCalcFieldRow* pRow = pKey != NULL ? FindRow(nRowKey) : NULL;
    if (pRow == NULL)
        return FALSE;
    const BOOL bChanged = pRow->UpdateCells(InputsOf(pKey, pSpotKey, pRelKey, dUnderlying), pCache, bTick, nFieldID);
    // Read from the key whatever nFieldID is, so refreshing a single other field can widen this
    // range too. The NULL test above covers this use of pKey.
    const int n79 = pKey->GetField(79);
    if (n79 != static_cast<int>(CCalcFieldCell::kNoValue)) {
        m_nMax79 = std::max(m_nMax79, static_cast<long>(n79));
        m_nMin79 = std::min(m_nMin79, static_cast<long>(n79));
    }
    CCalcFieldCell cell;
    // Read after UpdateCells, so the maximum sees the cell as just refreshed. Without a column for
    // field 160 the maximum stays as it is; the minimum is not touched either way.
    if (pRow->GetCellByField(this, 160, cell))
        m_nMax160 = std::max(m_nMax160, cell.GetValue());
    return bChanged;
}

BOOL CCalcFieldService::UpdateQuoteRow(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey, void*,
    int nRowKey, CFieldTextCache* pCache, BOOL bTick, int nFieldID)
{
    CCalcFieldRow* pRow = pKey != NULL ? FindRow(nRowKey) : NULL;
    if (pRow == NULL)
        return FALSE;
    // Passes no underlying price and, unlike CalcSymbolFields, leaves both value ranges alone; on
    // this path IsGroupFieldChanged widens them afterwards.
    return pRow->UpdateQuoteCells(InputsOf(pKey, pSpotKey, pRelKey, kNoValueDouble), pCache, bTick, nFieldID);
}

void CCalcFieldService::UpdateQuoteRowFields(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey,
    CFieldTextCache* pCache, BOOL bTick, const std::vector<int>& fields, std::vector<int>& changed)
{
    CCalcFieldRow* pRow = pKey != NULL ? FindRow(nRowKey) : NULL;
    // The inputs are gathered once for all the fields, without a related key. When the key is NULL
    // or has no row, changed stays as the caller passed it; it is not emptied here.
    if (pRow != NULL)
        pRow->UpdateQuoteCellsOf(InputsOf(pKey, pSpotKey, NULL, kNoValueDouble), pCache, bTick, fields, changed);
}
