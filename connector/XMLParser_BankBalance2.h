// CXMLParser_BankBalance2: the balance per bank account from "eBankBalance.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_BankBalance2 : public CXMLParser_RecordQuery {
public:
    CXMLParser_BankBalance2();
    ~CXMLParser_BankBalance2() override = default;

    CString GetPage() const override;
};
