// CXMLParser_OrderUnderwriting: places a public offering subscription through
// "eOrderUnderwriting.aspx".
#pragma once

#include "connector/XMLParser_UnderwritingOrder.h"

class CXMLParser_OrderUnderwriting : public CXMLParser_UnderwritingOrder {
public:
    CXMLParser_OrderUnderwriting() = default;
    ~CXMLParser_OrderUnderwriting() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
