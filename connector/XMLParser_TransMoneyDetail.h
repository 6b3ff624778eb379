// CXMLParser_TransMoneyDetail: the settlement per trade from "eTransMoney.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_TransMoneyDetail : public CXMLParser_RecordQuery {
public:
    CXMLParser_TransMoneyDetail();
    ~CXMLParser_TransMoneyDetail() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
