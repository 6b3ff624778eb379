// CXMLParser_efTextStatement: the futures and options statements the
// service sends as formatted text rather than rows; the Result element's
// text comes back whole as character data where the records would be.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_efTextStatement : public CXMLParser {
public:
    CXMLParser_efTextStatement() = default;
    ~CXMLParser_efTextStatement() override = default;

    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
