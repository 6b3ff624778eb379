// CXMLParser_efQueryMargin: the margin per contract from
// "efQueryMargin.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efQueryMargin : public CXMLParser_RecordQuery {
public:
    CXMLParser_efQueryMargin();
    ~CXMLParser_efQueryMargin() override = default;

    CString GetPage() const override;
};
