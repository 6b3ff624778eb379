// CXMLParser_Caveator: the caveator list of "eCaveator.aspx", the reply's Data element as
// the result's information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_Caveator : public CXMLParser {
public:
    CXMLParser_Caveator() = default;
    ~CXMLParser_Caveator() override = default;

    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply's Result holds no Data element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
