// CXMLParser_eHKOrder: one new Hong Kong securities order, posted to "eHKOrder.aspx";
// the side is the row's cell 3.
#pragma once

#include "connector/HKOrderRequest.h"

class CXMLParser_eHKOrder : public CHKOrderRequest {
public:
    CXMLParser_eHKOrder();
    ~CXMLParser_eHKOrder() override = default;

    CString GetPage() const override;
};
