// CXMLParser_Command: a page of the service that has no endpoint of its
// own, named by the request's command text ("<command>.aspx"); the reply's
// Data element, as it stands, is the result's information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_Command : public CXMLParser {
public:
    CXMLParser_Command() = default;
    ~CXMLParser_Command() override = default;

    // A command of other than letters, digits and '_' names no page: it
    // could reach another address of the server.
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply's Result holds no Data element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
