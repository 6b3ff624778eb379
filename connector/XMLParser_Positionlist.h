// CXMLParser_Positionlist: the position list of "ePositionlist.aspx" (small l): quantities,
// rents, fees, interest and margin calls per position.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_Positionlist : public CXMLParser_RecordQuery {
public:
    CXMLParser_Positionlist();
    ~CXMLParser_Positionlist() override = default;

    CString GetPage() const override;
};
