// CXMLParser_QueryUnderwriting: the user's public offering subscriptions and their state from
// "eQueryUnderwriting.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_QueryUnderwriting : public CXMLParser_RecordQuery {
public:
    CXMLParser_QueryUnderwriting();
    ~CXMLParser_QueryUnderwriting() override = default;

    CString GetPage() const override;
};
