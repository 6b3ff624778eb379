// CXMLParser_efOrder: one new futures or options order, posted to
// "efOrder.aspx". The row sent becomes a futures order record in the proxy's
// mirror; reply row i completes record i.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CXMLParser_efOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_efOrder();
    ~CXMLParser_efOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString RefuseRow(const CStringArray& row) const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;

private:
    void RecordOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const;
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
