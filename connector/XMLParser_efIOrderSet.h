// CXMLParser_efIOrderSet: sets up a futures or options conditional order
// through "efIOrderSet.aspx": its record keeps the request's contract,
// sides, quantity and trigger as sent; the sides and the condition are
// posted as their letters.
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_efIOrderSet : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_efIOrderSet();
    ~CXMLParser_efIOrderSet() override = default;

    // The request log names this request by its page's whole name.
    CString GetApiName() const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
