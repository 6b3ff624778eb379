// CXMLParser_UnderwritingOrder: what the requests that place and cancel a
// public offering subscription share. They are signed trade requests sent
// with the password of levels 0 and 1; the reply's text is handed on as it
// stands, where a query's records would be.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_UnderwritingOrder : public CXMLParser {
public:
    ~CXMLParser_UnderwritingOrder() override = default;

    BOOL WantsPassword(int nPwdLevel) const override { return nPwdLevel == 0 || nPwdLevel == 1; }
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
};
