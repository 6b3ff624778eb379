// CXMLParser_efWithdrawApply: applies for a withdrawal from a futures and
// options account through "efWithdrawApply.aspx".
#pragma once

#include "connector/XMLParser_efWithdrawRequest.h"

class CXMLParser_efWithdrawApply : public CXMLParser_efWithdrawRequest {
public:
    CXMLParser_efWithdrawApply() = default;
    ~CXMLParser_efWithdrawApply() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
