// CXMLParser_efModifyOrder: one change of a working futures or options order,
// posted to "efModifyOrder.aspx". The row sent becomes a futures order record
// in the proxy's mirror; reply row i completes record i.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CXMLParser_efModifyOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_efModifyOrder();
    ~CXMLParser_efModifyOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;

private:
    void RecordOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const;
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
