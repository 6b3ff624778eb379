// CXMLParser_QueryHisOrder: past securities orders from
// "eQueryHisOrder.aspx" as plain records, newest first; one account.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_QueryHisOrder : public CXMLParser_RecordQuery {
public:
    CXMLParser_QueryHisOrder();
    ~CXMLParser_QueryHisOrder() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
