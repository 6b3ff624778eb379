// CXMLParser_CAStatusCheck: the status of the user's certificates from "eCAStatusCheck.aspx":
// each Data/CA element with a Type goes into the information block.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_CAStatusCheck : public CXMLParser {
public:
    CXMLParser_CAStatusCheck() = default;
    ~CXMLParser_CAStatusCheck() override = default;

    CString GetPage() const override;
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsXmlReply() const override { return TRUE; }
    // FALSE when the reply holds no Data/CA element.
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
