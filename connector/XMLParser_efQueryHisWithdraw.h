// CXMLParser_efQueryHisWithdraw: past withdrawal applications of a futures and
// options account, with the bank's name, from "efQueryHisWithdraw.aspx" in the reply's order.
#pragma once

#include "connector/XMLParser_efWithdrawList.h"

class CXMLParser_efQueryHisWithdraw : public CXMLParser_efWithdrawList {
public:
    CXMLParser_efQueryHisWithdraw();
    ~CXMLParser_efQueryHisWithdraw() override = default;

    CString GetPage() const override;
};
