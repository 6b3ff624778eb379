// CXMLParser_AccountStatusHtm: the account status page of "eAccountStatusHtm.aspx", whose text
// the proxy shows as it stands.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_AccountStatusHtm : public CXMLParser {
public:
    CXMLParser_AccountStatusHtm() = default;
    ~CXMLParser_AccountStatusHtm() override = default;

    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
