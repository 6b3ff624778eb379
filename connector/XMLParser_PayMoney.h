// CXMLParser_PayMoney: the net amounts to pay or receive by settlement date from
// "ePayMoney.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_PayMoney : public CXMLParser_RecordQuery {
public:
    CXMLParser_PayMoney();
    ~CXMLParser_PayMoney() override = default;

    CString GetPage() const override;
};
