// CXMLParser_efMultiCancelOrder: cancels several futures or options orders in
// one post to "efMultiCancelOrder.aspx". Each row sent becomes a futures order
// record in the proxy's mirror; reply row i completes record i or gives it
// the row's error.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CXMLParser_efMultiCancelOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_efMultiCancelOrder();
    ~CXMLParser_efMultiCancelOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    // Records the row; a cancellation's cells are sent as they come.
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;

private:
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
