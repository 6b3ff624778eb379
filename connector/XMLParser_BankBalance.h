// CXMLParser_BankBalance: the settlement account's dated deposits and withdrawals from
// "eBankBalance.aspx", with the entry's creation time split into date and
// time.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_BankBalance : public CXMLParser_RecordQuery {
public:
    CXMLParser_BankBalance();
    ~CXMLParser_BankBalance() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
