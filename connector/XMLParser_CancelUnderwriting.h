// CXMLParser_CancelUnderwriting: cancels a public offering subscription through
// "eCancelUnderwriting.aspx".
#pragma once

#include "connector/XMLParser_UnderwritingOrder.h"

class CXMLParser_CancelUnderwriting : public CXMLParser_UnderwritingOrder {
public:
    CXMLParser_CancelUnderwriting() = default;
    ~CXMLParser_CancelUnderwriting() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
