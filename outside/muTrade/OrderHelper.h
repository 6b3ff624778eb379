// COrderHelper: the fee and tax rates of the logged-in user, as the login
// server gives them, for the order views' cost estimates.
#pragma once

#include "platform/core/String.h"

class COrderHelper {
public:
    static void SetFeeSpec(LPCTSTR lpszSpec);
    static void SetTaxSpec(LPCTSTR lpszSpec);
    static CString GetFeeSpec();
    static CString GetTaxSpec();
};
