// CXMLParser_QueryTrade: one answer of the day's orders with their actions,
// fills and positions from "eQueryTrade.aspx", kept in the proxy's mirror
// only: a Data element per kind, each sorted its own way. The result XML
// carries no records.
#pragma once

#include "connector/XMLParser.h"
#include "platform/core/PtrArray.h"

class CXMLParser_QueryTrade : public CXMLParser {
public:
    CXMLParser_QueryTrade() = default;
    ~CXMLParser_QueryTrade() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

private:
    void OrderRowEnd(CRecordBuilder& builder, int nRow);
    void FillRowEnd(CRecordBuilder& builder) const;
    void PositionRowEnd(CRecordBuilder& builder) const;

    // The order record each row of the orders' Data element made, by the
    // row's index, so its actions hang under it.
    CPtrArray m_orderRecords;
};
