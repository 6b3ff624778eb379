// CXMLParser_efCoverCall: the stocks held against sold calls, from
// "efCoverCall.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efCoverCall : public CXMLParser_RecordQuery {
public:
    CXMLParser_efCoverCall();
    ~CXMLParser_efCoverCall() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
