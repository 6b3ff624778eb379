// CXMLParser_QueryHisOrder2: past securities orders from
// "eQueryHisOrder.aspx" with their actions as Detail elements, newest
// first; one account.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_QueryHisOrder2 : public CXMLParser_RecordQuery {
public:
    CXMLParser_QueryHisOrder2();
    ~CXMLParser_QueryHisOrder2() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
