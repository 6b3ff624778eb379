// CXMLParser_efEquity: the account equity of a futures and options account
// from "efEquity.aspx", as the service formats it.
#pragma once

#include "connector/XMLParser_efTextStatement.h"

class CXMLParser_efEquity : public CXMLParser_efTextStatement {
public:
    CXMLParser_efEquity() = default;
    ~CXMLParser_efEquity() override = default;

    CString GetPage() const override;
};
