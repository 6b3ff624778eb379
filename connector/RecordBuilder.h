// CRecordBuilder: turns the Row elements of an endpoint's reply into
// numbered fields, asking the endpoint about every row, and writes the
// accepted rows as the Records or Summary text of the result XML.
#pragma once

#include "connector/FieldMapEntry.h"
#include "connector/GrowBuffer.h"
#include "connector/RowCallback.h"
#include "connector/RowComparator.h"
#include "platform/afx.h"

#include <pugixml.hpp>
#include <vector>

class CRowAttributes;
class CTradeResult;

#define RECORDBUILDER_MODE_NONE 0
#define RECORDBUILDER_MODE_RECORDS 1
#define RECORDBUILDER_MODE_SUMMARY 2

class CRecordBuilder {
public:
    explicit CRecordBuilder(BOOL bText);
    CRecordBuilder(const CRecordBuilder&) = delete;
    CRecordBuilder& operator=(const CRecordBuilder&) = delete;
    virtual ~CRecordBuilder() = default;

    virtual void SetField(int nIndex, LPCTSTR lpszText);
    virtual CString GetField(int nIndex) const;
    virtual CString GetExtra(int nIndex) const;
    virtual void SetDetailField(int nIndex, LPCTSTR lpszText);
    virtual CString GetDetailField(int nIndex) const;
    virtual CString GetDetailExtra(int nIndex) const;
    virtual void Log(int nLevel, LPCTSTR lpszFormat, ...) const;
    virtual CTradeResult* GetResult() const { return m_pResult; }
    virtual void CopyFields(CStringArray& list) const;

    void SetResult(CTradeResult* pResult) { m_pResult = pResult; }
    // nOrder 1 ascending, -1 descending; any other order leaves rows as they are.
    void SetSort(IRowComparator* pComparator, BOOL bSort, int nOrder);

    BOOL Parse(pugi::xml_node root, const FieldMapEntry* pMap, IRowCallback* pCallback, int nMode,
        const FieldMapEntry* pDetailMap);
    BOOL ParseNode(pugi::xml_node node, const FieldMapEntry* pMap, IRowCallback* pCallback, int nContext, int nMode,
        const FieldMapEntry* pDetailMap);
    // The text written so far.
    LPCTSTR GetText() { return m_text.GetText(); }

private:
    static void HighestIndexes(const FieldMapEntry* pMap, int& nRecord, int& nExtra);
    static void SizeAndEmpty(CStringArray& list, int nHighest);
    BOOL Rows(const std::vector<pugi::xml_node>& rows, const FieldMapEntry* pMap, CRowAttributes& values,
        IRowCallback* pCallback, int nContext, const FieldMapEntry* pDetailMap, CRowAttributes& detailValues);
    BOOL Summary(const std::vector<pugi::xml_node>& rows, const FieldMapEntry* pMap, CRowAttributes& values,
        IRowCallback* pCallback, int nContext);
    BOOL OneRow(pugi::xml_node row, const FieldMapEntry* pMap, CRowAttributes& values, IRowCallback* pCallback,
        int nContext, int nRow, const FieldMapEntry* pDetailMap, CRowAttributes* pDetailValues);
    void Details(pugi::xml_node row, IRowCallback* pCallback, int nContext, int nRow, const FieldMapEntry* pDetailMap,
        CRowAttributes& detailValues);
    void Sort(std::vector<pugi::xml_node>& rows, int nContext);

    CStringArray m_rowExtras;
    CStringArray m_rowFields;
    CStringArray m_detailExtras;
    CStringArray m_detailFields;
    BOOL m_bText;
    CGrowBuffer m_text;
    CGrowBuffer m_row;
    CGrowBuffer m_detail;
    CTradeResult* m_pResult = NULL;
    BOOL m_bNoDetailYet = TRUE;
    BOOL m_bSort = FALSE;
    int m_nOrder = -1;
    IRowComparator* m_pComparator = NULL;
};
