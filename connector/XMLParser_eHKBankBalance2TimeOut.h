// CXMLParser_eHKBankBalance2TimeOut: the follow-up a caller sends when it has
// polled long enough: posted as the follow-up, answered as error 8200
// "Time Out".
#pragma once

#include "connector/XMLParser_eHKBankBalance2.h"

class CXMLParser_eHKBankBalance2TimeOut : public CXMLParser_eHKBankBalance2 {
public:
    CXMLParser_eHKBankBalance2TimeOut() = default;
    ~CXMLParser_eHKBankBalance2TimeOut() override = default;

    BOOL ParseBody(CTradeResult* pResult) override;
};
