// CXMLParser_efMatch: today's futures and options fills from "efMatch.aspx",
// newest first, with a fill record per row for the mirror; several accounts
// may be asked at once.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efMatch : public CXMLParser_RecordQuery {
public:
    CXMLParser_efMatch();
    ~CXMLParser_efMatch() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

    // The order of two fill rows by "TDate" and then "MatchTime": 1 when the
    // first is later, -1 when earlier, 0 when the same.
    static int CompareFillTimes(pugi::xml_node first, pugi::xml_node second);
};
