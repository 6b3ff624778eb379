// CXMLParser_UnGains: the unrealised gains per holding from "eUnGains.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_UnGains : public CXMLParser_RecordQuery {
public:
    CXMLParser_UnGains();
    ~CXMLParser_UnGains() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
