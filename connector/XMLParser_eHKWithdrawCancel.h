// CXMLParser_eHKWithdrawCancel: the cancellation of a Hong Kong withdrawal,
// posted to "eHKWithdrawCancel.aspx"; its reply reads as the withdrawal's.
#pragma once

#include "connector/XMLParser_eHKWithdraw.h"

class CXMLParser_eHKWithdrawCancel : public CXMLParser_eHKWithdraw {
public:
    CXMLParser_eHKWithdrawCancel() = default;
    ~CXMLParser_eHKWithdrawCancel() override = default;

    CString GetPage() const override;
};
