// CXMLParser_eHKTrans: a Hong Kong securities account's settled trades from
// "eHKTrans.aspx", in the reply's order.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKTrans : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKTrans();
    ~CXMLParser_eHKTrans() override = default;

    CString GetPage() const override;
};
