// CXMLParser_efIQuery: the user's futures and options conditional orders
// from "efIQuery.aspx", newest first, with the orders each has placed:
// result records, and a conditional order record per row in the proxy's
// mirror with its placed orders under it. Several accounts may be asked at
// once.
#pragma once

#include "connector/RowRecordIndex.h"
#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efIQuery : public CXMLParser_RecordQuery {
public:
    CXMLParser_efIQuery();
    ~CXMLParser_efIQuery() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

private:
    CRowRecordIndex m_rowRecords;
};
