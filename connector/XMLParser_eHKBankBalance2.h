// CXMLParser_eHKBankBalance2: the follow-up of a Hong Kong bank balance
// request, posting "0" and the cookie of the last answer to
// "eHKBankBalance2.aspx". The balance rows come back without the market,
// type and settlement amounts and without the summary; a cookie row asks for
// the next poll.
#pragma once

#include "connector/XMLParser_eHKBankBalance.h"

class CXMLParser_eHKBankBalance2 : public CXMLParser_eHKBankBalance {
public:
    CXMLParser_eHKBankBalance2() = default;
    ~CXMLParser_eHKBankBalance2() override = default;

    CString GetPage() const override;
    // Exactly one row of two cells; any other rows are refused unsent.
    BOOL Prepare(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CTradeResult* pResult) override;
    BOOL ParseBody(CTradeResult* pResult) override;
};
