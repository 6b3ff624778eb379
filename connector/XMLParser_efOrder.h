// CXMLParser_efOrder: one new futures or options order, posted to
// "efOrder.aspx". The row sent becomes a futures order record in the proxy's
// mirror; reply row i completes record i.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_efOrder : public CXMLParser {
public:
    CXMLParser_efOrder() = default;
    ~CXMLParser_efOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL WantsPassword(int nPwdLevel) const override;
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    CString RefuseRow(const CStringArray& row) const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    BOOL IsOrder() const override { return TRUE; }

private:
    void RecordOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const;
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
