// CXMLParser_eHKWithdraw: a withdrawal from a Hong Kong securities account to the
// investor's bank, posted to "eHKWithdraw.aspx"; the reply's Code is the
// service's outcome.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKWithdraw : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKWithdraw();
    ~CXMLParser_eHKWithdraw() override = default;

    CString GetPage() const override;
};
