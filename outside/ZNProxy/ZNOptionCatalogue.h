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

// The index of the catalogued option product whose own symbol is the code
// ("TXO00.TF"); -1 for any other code.
int ZNFindOptionProduct(LPCSTR pszCode);
// The symbols the product answers to, comma-separated: its underlying, then
// its series. FALSE for an index that names no catalogued product.
BOOL ZNGetOptionProductSymbols(int nProduct, CString& strSymbols);
