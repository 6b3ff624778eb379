// CXMLParser_PositionList: the position list of "ePositionList.aspx" (capital L), another
// page than "ePositionlist.aspx": credit and debit quantities and amounts.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_PositionList : public CXMLParser_RecordQuery {
public:
    CXMLParser_PositionList();
    ~CXMLParser_PositionList() override = default;

    CString GetPage() const override;
};
