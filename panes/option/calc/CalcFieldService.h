// The computed quote cells of one list window: one row per symbol, found by
// the owner's row key, one cell per shown field, formed by the cell
// formatting and compared on every refresh so that the window repaints,
// marks and re-measures only what changed. Main thread only.
#pragma once

#include "base/TitleHolder.h"
#include "panes/option/calc/CalcFieldRow.h"
#include "panes/option/calc/FieldTextCache.h"
#include "quotedata/CalcInputCache.h"
#include "platform/afx.h"
#include "quotedata/QuoteCellValues.h"
#include "platform/core/Types.h"

#include <map>
#include <vector>

class CStockKey;
class CStockList;
class CStockTable;
class CStockkeyPoolMgr;

class CCalcFieldService final : public IQuoteCellValues {
public:
    CCalcFieldService() = default;
    CCalcFieldService(const CCalcFieldService&) = delete;
    CCalcFieldService& operator=(const CCalcFieldService&) = delete;
    virtual ~CCalcFieldService();

    // Deletes the rows and the columns; the row-index and symbol-ID maps
    // keep their entries until the next build.
    void Clear();
    void DeleteAllRows();
    // The owner's list, held by the fills for their time.
    void SetStockList(CStockList* pList) { m_pStockList = pList; }
    // Handed to the cell formatting, which does not read it.
    void SetUserData(void* p) { m_pUserData = p; }
    // The quote pane's list of its rows' underlyings and its index: fields 159
    // and 160 become the rows' value ratio over it from the next fill on (a
    // NULL list: "--"). The owner keeps both alive while the service lives.
    void SetUnderlyingList(CStockList* pList, const CStockTable* pIndex);

    // Columns: field id to the index of its cell in every row; a title's
    // first line's fields first, then the new ones of the lines below.
    void BuildColumnsFromTitle(CTitleHolder* pTitle);
    void BuildColumnsFromFields(const int* pFieldIDs, int nCount);
    void BuildColumnsFromList(const CUIntArray* pFieldIDs);
    void ClearColumns() { m_mapColumns.clear(); }
    int GetColumnCount() const { return static_cast<int>(m_mapColumns.size()); }
    BOOL LookupColumn(int nFieldID, int& nColumn) const;

    // Rows by the owner's key; a repeated key keeps its last position.
    int BuildRowIndex(const CUIntArray* pRowKeys);
    CCalcFieldRow* FindRow(int nRowKey) const;
    int GetRowCount() const override { return static_cast<int>(m_arrRows.size()); }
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
    // The row of a key that now shows pKey's symbol forgets what it computed
    // for the one before: its cells and related symbols are formed anew from
    // pKey and its spot's pSpotKey.
    void ForgetRowValues(int nRowKey, CStockKey* pKey, CStockKey* pSpotKey);

    // The no-value mark, strText untouched, for a key without a row; 0 and an
    // empty text for a field without a column.
    long GetFieldText(int nRowKey, int nFieldID, CString& strText) const override;
    // DBL_MIN for a key without a row; price fields times nMultiplier.
    double GetFieldNumber(int nRowKey, int nFieldID, int nMultiplier, CString& strText) const;
    // The no-value mark for a key without a row.
    int GetFieldChanged(int nRowKey, int nFieldID) const;
    int GetFieldHighlight(int nRowKey, int nFieldID) const;
    // The two marks the cell drawing frames or fills a cell by when both are
    // set: a change not yet expired and one to highlight.
    int IsFieldMarked(int nRowKey, int nFieldID) const { return GetFieldChanged(nRowKey, nFieldID); }
    int GetFieldMark(int nRowKey, int nFieldID) const { return GetFieldHighlight(nRowKey, nFieldID); }

    long GetMax79() const override { return m_nMax79; }
    long GetMin79() const override { return m_nMin79; }
    // Widens the range by the key's field 79; TRUE when it moved.
    BOOL UpdateRange79(CStockKey* pKey);

    long GetMax160() const override { return m_nMax160; }
    long GetMin160() const override { return m_nMin160; }
    void SetMax79(long n) { m_nMax79 = n; }
    void SetMin79(long n) { m_nMin79 = n; }
    void SetMax160(long n) { m_nMax160 = n; }
    void SetMin160(long n) { m_nMin160 = n; }
    // Both ends from 0 over the rows' field-161 cells (those that show field
    // 79), or their field-160 cells.
    void RecalcRange79() override;
    void RecalcRange160() override;
    // Raises the maximum to the key's field 160; TRUE when it moved.
    BOOL UpdateMax160(CStockKey* pKey);
    // Keeps the range of field 161's (field 79's) or field 160's bars for
    // IsGroupFieldChanged until the next BuildQuoteRows; other fields are
    // ignored.
    void CalcFieldGroup(int nField);
    // Whether the row's value of field 161 (the key's field 79) or its field-160
    // cell moved the kept range of that field, which takes it; FALSE for a
    // range not kept.
    BOOL IsGroupFieldChanged(int nField, int nRowKey, CStockKey* pKey);

    // The quote pane: a row per list index of pIndexes, keyed by it, its
    // cells from the title's fields; the spot and related keys (with bSpot,
    // bRelated) from their pools; a visible row's texts widen pWidest's.
    void BuildQuoteRows(CStockkeyPoolMgr* pSymbolPool, CStockkeyPoolMgr* pSpotPool, CStockkeyPoolMgr* pRelatedPool,
        CStockList* pList, CTitleHolder* pTitle, const CUIntArray* pIndexes, std::map<int, CString>* pWidest,
        const std::map<int, int>& visibleRows, const std::map<CString, double>* pSpotPrices,
        const std::map<CString, CString>* pRelatedSymbols, BYTE bSpot, BYTE bRelated);
    // A fixed field list: a row per entry k of pRowKeys, keyed by k, for
    // the symbol pSymbols[k].
    void BuildRows(CStockkeyPoolMgr* pPool, const CStringArray* pSymbols, const int* pFieldIDs, int nCount,
        const CUIntArray* pRowKeys);
    // The general refresh of a row (nFieldID above 0: that field's cell);
    // bTick counts the last price as changed. TRUE when a cell changed;
    // widens the field-79 range and raises the field-160 maximum.
    BOOL CalcSymbolFields(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey, double dUnderlying,
        void* pIgnored, int nRowKey, CFieldTextCache* pCache, BOOL bTick, int nFieldID);
    // The quote pane's refresh: bTick counts field 228 as changed; the
    // text-grown flag is left to the pane.
    BOOL UpdateQuoteRow(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey, void* pIgnored, int nRowKey,
        CFieldTextCache* pCache, BOOL bTick, int nFieldID);
    // The same for every cell of the row whose field is among fields, in one
    // pass; each field whose cell changed is added to changed.
    void UpdateQuoteRowFields(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey, CFieldTextCache* pCache, BOOL bTick,
        const std::vector<int>& fields, std::vector<int>& changed);

    // Calculation groups (panes/option/calc/CalcFieldGroups.cpp): one per
    // row, keeping the row's list index and the symbols its cells are
    // computed over, the row's related IDs. nGroup below GetGroupCount.
    int GetGroupCount() const { return GetRowCount(); }
    void GetGroupSymbols(int nGroup, CStringArray& arr) const { GetRelatedIDs(nGroup, arr); }
    int GetGroupListIndex(int nGroup) const { return GetRowKeyAt(nGroup); }
    // A field computed over the row's group formed again (nFieldID above 0:
    // that field's cell); a change of field 58 counts as the group's trade.
    // TRUE when a cell changed.
    BOOL CalcGroupFields(CStockKey* pKey, CStockKey* pSpotKey, int nRowKey, CFieldTextCache* pCache,
        BOOL bField58Changed, int nFieldID);

    // The inputs each derived field was last computed with; emptied by Clear.
    CCalcInputCache* GetInputCache() { return &m_inputCache; }

private:
    // The row's cell of the field; NULL without a row or a column.
    const CCalcFieldCell* CellOf(int nRowKey, int nFieldID, BOOL* pRowFound) const;
    // The row's refresh inputs with the refresh's stamp.
    CCellInputs InputsOf(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey, double dUnderlying) const;
    void RecalcRange(int nCellField, long* pMin, long* pMax) const;
    // Moves the nearer end out to the value; TRUE when one moved.
    static BOOL WidenRange(long nValue, long* pMin, long* pMax);

    std::vector<CCalcFieldRow*> m_arrRows;
    std::map<int, int> m_mapColumns;
    std::map<int, int> m_mapRowIndex;
    std::map<CString, double> m_mapIDToRowKey;
    long m_nMax79 = 0;
    long m_nMin79 = 0;
    long m_nMax160 = 0;
    long m_nMin160 = 0;
    CStockList* m_pStockList = NULL;
    void* m_pUserData = NULL;
    BOOL m_bTurnoverShare = FALSE;
    CStockList* m_pRelatedList = NULL;
    const CStockTable* m_pRelatedIndex = NULL;
    BOOL m_bGroup160 = FALSE;
    BOOL m_bGroup161 = FALSE;
    CCalcInputCache m_inputCache;
};
