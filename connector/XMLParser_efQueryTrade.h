// CXMLParser_efQueryTrade: the futures and options day in one answer of
// "efQueryTrade.aspx": orders with their actions, fills, open positions and
// a total per contract, kept in the proxy's mirror only, a Data element per
// kind, each sorted its own way. The result XML carries no records.
#pragma once

#include "connector/XMLParser.h"
#include "platform/core/PtrArray.h"

class CXMLParser_efQueryTrade : public CXMLParser {
public:
    CXMLParser_efQueryTrade() = default;
    ~CXMLParser_efQueryTrade() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

private:
    void OrderRowEnd(CRecordBuilder& builder, int nRow);
    static void FillRowEnd(CRecordBuilder& builder);
    static void PositionRowEnd(CRecordBuilder& builder);
    static void TotalRowEnd(CRecordBuilder& builder);

    // The order record each row of the orders' Data element made, by the
    // row's index, so its actions hang under it whatever the list held
    // before or the reply sent first.
    CPtrArray m_orderRecords;
};
