// CXMLParser_Gains: the realised gains per closed trade from "eGains.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_Gains : public CXMLParser_RecordQuery {
public:
    CXMLParser_Gains();
    ~CXMLParser_Gains() override = default;

    CString GetPage() const override;
};
