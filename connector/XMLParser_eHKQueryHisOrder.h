// CXMLParser_eHKQueryHisOrder: past Hong Kong orders from
// "eHKQueryHisOrder.aspx", in the reply's order. The caller's first two
// cells are posted after a leading "0".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKQueryHisOrder : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKQueryHisOrder();
    ~CXMLParser_eHKQueryHisOrder() override = default;

    CString GetPage() const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
