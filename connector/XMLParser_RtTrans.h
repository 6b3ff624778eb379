// CXMLParser_RtTrans: the transaction lines of the day from "eRtTrans.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_RtTrans : public CXMLParser_RecordQuery {
public:
    CXMLParser_RtTrans();
    ~CXMLParser_RtTrans() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
