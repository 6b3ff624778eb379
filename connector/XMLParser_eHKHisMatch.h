// CXMLParser_eHKHisMatch: past Hong Kong fills from "eHKHisMatch.aspx",
// newest first. The caller's first two cells are posted after a leading "0".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKHisMatch : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKHisMatch();
    ~CXMLParser_eHKHisMatch() override = default;

    CString GetPage() const override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
