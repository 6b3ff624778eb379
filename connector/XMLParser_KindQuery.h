// CXMLParser_KindQuery: the queries whose one answer carries a Data element
// per kind of record, named by its Type, each kind read through its own
// field map and sorted its own way. The rows are kept in the proxy's mirror
// only: the result XML carries no records, and without a mirror nothing is
// kept.
#pragma once

#include "connector/RowRecordIndex.h"
#include "connector/XMLParser.h"

class CXMLParser_KindQuery : public CXMLParser {
public:
    struct Kind {
        const FieldMapEntry* pMap;
        const FieldMapEntry* pDetailMap;
        BOOL bSort;
        // 1 ascending, -1 descending.
        int nSortOrder;
    };

    CXMLParser_KindQuery() = default;
    ~CXMLParser_KindQuery() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

protected:
    // How the Data element of type nType is read; FALSE for a type the page
    // does not read.
    virtual BOOL GetKind(int nType, Kind& kind) const = 0;
    // A row of the Data element of type nType, with a mirror to keep it in.
    virtual void OnKindRowEnd(int nType, int nRow, CRecordBuilder& builder) = 0;

    // The order record each row of the orders' Data element made, so its
    // actions hang under it whatever the list held before or the reply sent
    // first.
    CRowRecordIndex m_orderRecords;
};
