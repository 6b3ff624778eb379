// CXMLParser_efMultiOrder: several new futures or options orders in one post
// to "efMultiOrder.aspx". Each row sent becomes a futures order record in the
// proxy's mirror; reply row i completes record i or gives it the row's error.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CXMLParser_efMultiOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_efMultiOrder();
    ~CXMLParser_efMultiOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString RefuseRow(const CStringArray& row) const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;

private:
    BOOL CompleteOrder(int nRow, CRecordBuilder& builder) const;
};
