// CXMLParser_Trans: the transaction lines from "eTrans.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_Trans : public CXMLParser_RecordQuery {
public:
    CXMLParser_Trans();
    ~CXMLParser_Trans() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
