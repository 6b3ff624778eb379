// CXMLParser_IExecute: sends one of the service's conditional orders at once through
// "eIExecute.aspx".
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_IExecute : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_IExecute();
    ~CXMLParser_IExecute() override = default;

    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
