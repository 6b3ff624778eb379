// CXMLParser_Iavg: "eIavg.aspx", whose reply rows carry only an error code
// and message, with the row's status before them.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_Iavg : public CXMLParser_RecordQuery {
public:
    CXMLParser_Iavg();
    ~CXMLParser_Iavg() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
