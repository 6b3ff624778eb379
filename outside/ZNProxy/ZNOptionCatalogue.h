// The quote server's option catalogue (the quote library's information
// table 17): one row for each catalogued option product of the market.
#pragma once

#include "platform/core/String.h"

#include <vector>

struct CZNCatalogueRow {
    // The exchange's text as its ZNGetExch record gives it at offset 5.
    CString m_strExchange;
    CString m_strGroup;
    CString m_strSubgroup;
    CString m_strName;
    // The product's own symbol: its code, "00" and the exchange suffix.
    CString m_strProductID;
};

// FALSE before the market is open or without a catalogued product.
BOOL ZNGetOptionCatalogue(std::vector<CZNCatalogueRow>& rows);
