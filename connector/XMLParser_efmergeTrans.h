// CXMLParser_efmergeTrans: the merged transaction statement of a futures and options account
// from "efmergeTrans.aspx", as the service formats it.
#pragma once

#include "connector/XMLParser_efTextStatement.h"

class CXMLParser_efmergeTrans : public CXMLParser_efTextStatement {
public:
    CXMLParser_efmergeTrans() = default;
    ~CXMLParser_efmergeTrans() override = default;

    CString GetPage() const override;
};
