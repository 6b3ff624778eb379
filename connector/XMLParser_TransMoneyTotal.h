// CXMLParser_TransMoneyTotal: the settlement totals from "eTransMoney.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_TransMoneyTotal : public CXMLParser_RecordQuery {
public:
    CXMLParser_TransMoneyTotal();
    ~CXMLParser_TransMoneyTotal() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
