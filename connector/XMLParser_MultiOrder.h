// CXMLParser_MultiOrder: several new securities orders in one post to "eMultiOrder.aspx".
// Each row sent becomes an order record in the proxy's mirror; reply row i
// updates record i.
#pragma once

#include "connector/XMLParser.h"

class CMirrorOrderStateRecord;

class CXMLParser_MultiOrder : public CXMLParser {
public:
    CXMLParser_MultiOrder() = default;
    ~CXMLParser_MultiOrder() override = default;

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
    void CacheOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const;
    BOOL UpdateCachedOrder(int nRow, CRecordBuilder& builder) const;
};
