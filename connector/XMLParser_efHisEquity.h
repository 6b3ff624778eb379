// CXMLParser_efHisEquity: the equity history of a futures and options
// account from "efHisEquity.aspx", a record per day and currency; the
// reply's own "F1" to "F11" land one field higher.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efHisEquity : public CXMLParser_RecordQuery {
public:
    CXMLParser_efHisEquity();
    ~CXMLParser_efHisEquity() override = default;

    CString GetPage() const override;
};
