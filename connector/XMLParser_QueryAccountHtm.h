// CXMLParser_QueryAccountHtm: the account information page of "eQueryAccountHtm.aspx", whose
// text the proxy shows as it stands.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_QueryAccountHtm : public CXMLParser {
public:
    CXMLParser_QueryAccountHtm() = default;
    ~CXMLParser_QueryAccountHtm() override = default;

    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
