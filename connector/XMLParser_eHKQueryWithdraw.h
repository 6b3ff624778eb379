// CXMLParser_eHKQueryWithdraw: today's withdrawal applications of a Hong Kong securities
// account from "eHKQueryWithdraw.aspx", asked of the trade address.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKQueryWithdraw : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKQueryWithdraw();
    ~CXMLParser_eHKQueryWithdraw() override = default;

    CString GetPage() const override;
    BOOL IsTrade() const override { return TRUE; }
};
