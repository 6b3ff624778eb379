// CXMLParser_efTrans: the transaction statement of a futures and options account
// from "efTrans.aspx", as the service formats it.
#pragma once

#include "connector/XMLParser_efTextStatement.h"

class CXMLParser_efTrans : public CXMLParser_efTextStatement {
public:
    CXMLParser_efTrans() = default;
    ~CXMLParser_efTrans() override = default;

    CString GetPage() const override;
};
