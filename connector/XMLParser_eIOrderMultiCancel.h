// CXMLParser_eIOrderMultiCancel: cancels several futures or options
// conditional orders in one post to "eIOrderMultiCancel.aspx", as the
// securities side does, each row's record in the mirror being a futures
// conditional order record.
#pragma once

#include "connector/XMLParser_IOrderMultiCancel.h"

class CXMLParser_eIOrderMultiCancel : public CXMLParser_IOrderMultiCancel {
public:
    CXMLParser_eIOrderMultiCancel() = default;
    ~CXMLParser_eIOrderMultiCancel() override = default;

    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
