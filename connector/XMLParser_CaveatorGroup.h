// CXMLParser_CaveatorGroup: the caveator groups of "eCaveatorGroup.aspx", the reply's Data
// element as the result's information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_CaveatorGroup : public CXMLParser {
public:
    CXMLParser_CaveatorGroup() = default;
    ~CXMLParser_CaveatorGroup() override = default;

    CString GetPage() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply's Result holds no Data element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
