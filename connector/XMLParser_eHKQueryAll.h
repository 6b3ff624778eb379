// CXMLParser_eHKQueryAll: the day's Hong Kong orders of one or several
// accounts from "eHKQueryAll.aspx", newest first, each also left in the
// mirror as a Hong Kong order record.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKQueryAll : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKQueryAll();
    ~CXMLParser_eHKQueryAll() override = default;

    CString GetPage() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
