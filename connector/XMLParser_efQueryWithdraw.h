// CXMLParser_efQueryWithdraw: today's withdrawal applications of a futures and
// options account, from "efQueryWithdraw.aspx" in the reply's order.
#pragma once

#include "connector/XMLParser_efWithdrawList.h"

class CXMLParser_efQueryWithdraw : public CXMLParser_efWithdrawList {
public:
    CXMLParser_efQueryWithdraw();
    ~CXMLParser_efQueryWithdraw() override = default;

    CString GetPage() const override;
};
