// CXMLParser_eHKBankID: the brokerage's and the investor's bank accounts of a Hong
// Kong securities account, from "eHKBankID.aspx".
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKBankID : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKBankID();
    ~CXMLParser_eHKBankID() override = default;

    CString GetPage() const override;
};
