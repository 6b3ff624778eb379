// CXMLParser_efWithdrawBankAccount: the bank accounts a futures and options
// account withdraws to, from "efWithdrawBankAccount.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efWithdrawBankAccount : public CXMLParser_RecordQuery {
public:
    CXMLParser_efWithdrawBankAccount();
    ~CXMLParser_efWithdrawBankAccount() override = default;

    CString GetPage() const override;
};
