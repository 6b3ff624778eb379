// CXMLParser_eHKModifyOrder: a change of a Hong Kong securities order, posted to
// "eHKModifyOrder.aspx"; the side is the row's cell 6.
#pragma once

#include "connector/HKOrderRequest.h"

class CXMLParser_eHKModifyOrder : public CHKOrderRequest {
public:
    CXMLParser_eHKModifyOrder();
    ~CXMLParser_eHKModifyOrder() override = default;

    CString GetPage() const override;

protected:
    explicit CXMLParser_eHKModifyOrder(const FieldMapEntry* pMap);
};
