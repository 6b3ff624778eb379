// CXMLParser_efPayBankAccount: the bank accounts a futures and options
// account is paid in from, from "efPayBankAccount.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efPayBankAccount : public CXMLParser_RecordQuery {
public:
    CXMLParser_efPayBankAccount();
    ~CXMLParser_efPayBankAccount() override = default;

    CString GetPage() const override;
};
