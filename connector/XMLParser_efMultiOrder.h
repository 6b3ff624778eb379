// CXMLParser_efMultiOrder: several new futures or options orders in one post
// to "efMultiOrder.aspx". Each row sent becomes a futures order record in the
// proxy's mirror; reply row i completes record i or gives it the row's error.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_efMultiOrder : public CXMLParser {
public:
    CXMLParser_efMultiOrder() = default;
    ~CXMLParser_efMultiOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL WantsPassword(int nPwdLevel) const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL SendsRowList() const override { return TRUE; }
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    CString RefuseRow(const CStringArray& row) const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    BOOL IsOrder() const override { return TRUE; }

private:
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
