// CXMLParser_IOrderMultiCancel: cancels several conditional orders in one post to
// "eIOrderMultiCancel.aspx", of one account or several. Reply row i
// updates record i: its error, and when it went through, its mode, id and
// date.
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_IOrderMultiCancel : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_IOrderMultiCancel();
    ~CXMLParser_IOrderMultiCancel() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL SendsRowList() const override { return TRUE; }
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
