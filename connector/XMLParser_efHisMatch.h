// CXMLParser_efHisMatch: the futures and options fills of earlier days from
// "efHisMatch.aspx", newest first.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efHisMatch : public CXMLParser_RecordQuery {
public:
    CXMLParser_efHisMatch();
    ~CXMLParser_efHisMatch() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
