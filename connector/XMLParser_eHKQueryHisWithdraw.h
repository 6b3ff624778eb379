// CXMLParser_eHKQueryHisWithdraw: past withdrawal applications of a Hong Kong securities
// account from "eHKQueryHisWithdraw.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKQueryHisWithdraw : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKQueryHisWithdraw();
    ~CXMLParser_eHKQueryHisWithdraw() override = default;

    CString GetPage() const override;
};
