// CXMLParser_eIExecute: sends a futures or options conditional order at once
// through "eIExecute.aspx", as the securities side does, its record in the
// mirror being a futures conditional order record.
#pragma once

#include "connector/XMLParser_IExecute.h"

class CXMLParser_eIExecute : public CXMLParser_IExecute {
public:
    CXMLParser_eIExecute() = default;
    ~CXMLParser_eIExecute() override = default;

    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
