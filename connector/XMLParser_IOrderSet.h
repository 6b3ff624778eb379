// CXMLParser_IOrderSet: sets up a conditional order through "eIOrderSet.aspx": its
// record keeps the quantity in shares and the trigger; the side is posted as
// its letters.
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_IOrderSet : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_IOrderSet();
    ~CXMLParser_IOrderSet() override = default;

    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
