// CXMLParser_eHKBankBalance2NoResult: the follow-up a caller sends to end
// its polling without the balance: posted as the follow-up, answered as an
// empty success.
#pragma once

#include "connector/XMLParser_eHKBankBalance2.h"

class CXMLParser_eHKBankBalance2NoResult : public CXMLParser_eHKBankBalance2 {
public:
    CXMLParser_eHKBankBalance2NoResult() = default;
    ~CXMLParser_eHKBankBalance2NoResult() override = default;

    BOOL ParseBody(CTradeResult*) override { return TRUE; }
};
