// CXMLParser_eHKRtPosition: a Hong Kong securities account's current
// positions per stock from "eHKRtPosition.aspx", as result records sorted
// by symbol: the previous quantity, the net quantity, the bought and sold
// ordered and filled quantities, currency, name, trade type and the
// stopped quantity.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_eHKRtPosition : public CXMLParser {
public:
    CXMLParser_eHKRtPosition() = default;
    ~CXMLParser_eHKRtPosition() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
};
