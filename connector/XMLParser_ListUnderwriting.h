// CXMLParser_ListUnderwriting: the public offerings open for subscription from
// "eListUnderwriting.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_ListUnderwriting : public CXMLParser_RecordQuery {
public:
    CXMLParser_ListUnderwriting();
    ~CXMLParser_ListUnderwriting() override = default;

    CString GetPage() const override;
};
