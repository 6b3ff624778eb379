// CXMLParser_eHKCancelPreDelete: the cancellation of a Hong Kong order that
// still waits as a pre-order, posted to "eHKCancelPreDelete.aspx". It is the
// order change with another page and a reply without the order type.
#pragma once

#include "connector/XMLParser_eHKModifyOrder.h"

class CXMLParser_eHKCancelPreDelete : public CXMLParser_eHKModifyOrder {
public:
    CXMLParser_eHKCancelPreDelete();
    ~CXMLParser_eHKCancelPreDelete() override = default;

    CString GetPage() const override;
};
