// CXMLParser_IOrderCancel: cancels one of the service's conditional orders through
// "eIOrderCancel.aspx"; it keeps no record.
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_IOrderCancel : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_IOrderCancel();
    ~CXMLParser_IOrderCancel() override = default;

    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
