// CXMLParser_efPosition2: the open positions of "efPosition.aspx" for
// sub-command 43: every field, always sorted futures first, then by contract.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efPosition2 : public CXMLParser_RecordQuery {
public:
    CXMLParser_efPosition2();
    ~CXMLParser_efPosition2() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
