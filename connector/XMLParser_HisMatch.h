// CXMLParser_HisMatch: the fills of past days from "eHisMatch.aspx", newest
// first, with the side number, the six-digit fill time and the amount.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_HisMatch : public CXMLParser_RecordQuery {
public:
    CXMLParser_HisMatch();
    ~CXMLParser_HisMatch() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
