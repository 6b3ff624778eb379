// CXMLParser_TransMoneyByDate: the settlement by trade date from "eTransMoney.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_TransMoneyByDate : public CXMLParser_RecordQuery {
public:
    CXMLParser_TransMoneyByDate();
    ~CXMLParser_TransMoneyByDate() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
