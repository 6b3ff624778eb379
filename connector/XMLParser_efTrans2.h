// CXMLParser_efTrans2: the transaction statement of a futures and
// options account from "efTrans.aspx" as rows, the side of "F3" as its
// number.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efTrans2 : public CXMLParser_RecordQuery {
public:
    CXMLParser_efTrans2();
    ~CXMLParser_efTrans2() override = default;

    CString GetPage() const override;
};
