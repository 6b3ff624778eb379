// CXMLParser_Credit: the account's credit figures from "eCredit.aspx" as the result's
// summary, written only when the reply holds exactly one row.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_Credit : public CXMLParser {
public:
    CXMLParser_Credit() = default;
    ~CXMLParser_Credit() override = default;

    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
