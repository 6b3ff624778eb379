// CXMLParser_efWithdrawAmount: the amount a futures and options account
// may withdraw, from "efWithdrawAmount.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efWithdrawAmount : public CXMLParser_RecordQuery {
public:
    CXMLParser_efWithdrawAmount();
    ~CXMLParser_efWithdrawAmount() override = default;

    CString GetPage() const override;
};
