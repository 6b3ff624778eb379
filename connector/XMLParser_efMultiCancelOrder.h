// CXMLParser_efMultiCancelOrder: cancels several futures or options orders in
// one post to "efMultiCancelOrder.aspx". Each row sent becomes a futures order
// record in the proxy's mirror; reply row i completes record i or gives it
// the row's error.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_efMultiCancelOrder : public CXMLParser {
public:
    CXMLParser_efMultiCancelOrder() = default;
    ~CXMLParser_efMultiCancelOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL WantsPassword(int nPwdLevel) const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL SendsRowList() const override { return TRUE; }
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    // Records the row; a cancellation's cells are sent as they come.
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    BOOL IsOrder() const override { return TRUE; }

private:
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
