// CXMLParser_eHKMatch: today's Hong Kong fills from "eHKMatch.aspx", newest
// first, with a fill record per row for the mirror.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKMatch : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKMatch();
    ~CXMLParser_eHKMatch() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
