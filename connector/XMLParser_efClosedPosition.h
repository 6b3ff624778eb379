// CXMLParser_efClosedPosition: the futures and options positions closed, from
// "efClosedPosition.aspx", each with the deals it closed as detail records.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efClosedPosition : public CXMLParser_RecordQuery {
public:
    CXMLParser_efClosedPosition();
    ~CXMLParser_efClosedPosition() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
};
