// CXMLParser_efWithdrawCancel: cancels a withdrawal application of a
// futures and options account through "efWithdrawCancel.aspx".
#pragma once

#include "connector/XMLParser_efWithdrawRequest.h"

class CXMLParser_efWithdrawCancel : public CXMLParser_efWithdrawRequest {
public:
    CXMLParser_efWithdrawCancel() = default;
    ~CXMLParser_efWithdrawCancel() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
};
