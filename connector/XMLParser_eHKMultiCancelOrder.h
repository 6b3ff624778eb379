// CXMLParser_eHKMultiCancelOrder: several Hong Kong securities orders cancelled at once,
// posted to "eHKMultiCancelOrder.aspx" as a row list; the side is each row's
// cell 6.
#pragma once

#include "connector/HKOrderRequest.h"

class CXMLParser_eHKMultiCancelOrder : public CHKOrderRequest {
public:
    CXMLParser_eHKMultiCancelOrder();
    ~CXMLParser_eHKMultiCancelOrder() override = default;

    CString GetPage() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL SendsRowList() const override { return TRUE; }
};
