// CXMLParser_IQuery: the user's conditional orders from "eIQuery.aspx",
// newest first, with their action lines: result records, and a conditional
// order record per row in the proxy's mirror with its actions under it.
// Several accounts may be asked at once.
#pragma once

#include "connector/RowRecordIndex.h"
#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_IQuery : public CXMLParser_RecordQuery {
public:
    CXMLParser_IQuery();
    ~CXMLParser_IQuery() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

private:
    CRowRecordIndex m_rowRecords;
};
