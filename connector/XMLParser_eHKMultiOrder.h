// CXMLParser_eHKMultiOrder: several new Hong Kong securities orders at once,
// posted to "eHKMultiOrder.aspx" as a row list; the side is each row's cell 4.
#pragma once

#include "connector/HKOrderRequest.h"

class CXMLParser_eHKMultiOrder : public CHKOrderRequest {
public:
    CXMLParser_eHKMultiOrder();
    ~CXMLParser_eHKMultiOrder() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL SendsRowList() const override { return TRUE; }
};
