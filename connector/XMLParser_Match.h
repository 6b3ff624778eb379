// CXMLParser_Match: today's securities fills from "eMatch.aspx", newest
// first, with a fill record per row for the mirror; several accounts may be
// asked at once.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_Match : public CXMLParser_RecordQuery {
public:
    CXMLParser_Match();
    ~CXMLParser_Match() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
    // The rows' (TDate, MatchTime) pairs as numbers, date first.
    static int CompareMatchTimes(pugi::xml_node first, pugi::xml_node second);
};
