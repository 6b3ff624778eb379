// CXMLParser_Quota: a symbol's quota from "eQuota.aspx"; the reply's Data
// element, as it stands, is the result's information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_Quota : public CXMLParser {
public:
    CXMLParser_Quota() = default;
    ~CXMLParser_Quota() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply's Result holds no Data element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
