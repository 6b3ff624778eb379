#include "outside/muTrade/StockMgr2.h"

#include <cstdlib>

double CStockMgr2::Str2Dbl(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        return 0.0;
    char* pEnd = NULL;
    const double d = strtod(lpszText, &pEnd);
    return pEnd != lpszText ? d : 0.0;
}

CString CStockMgr2::ProductIndexID(LPCTSTR lpszProductID)
{
    CStrikeMonth* pProduct = arrOption.LookupFromTargetID(lpszProductID);
    if (pProduct == NULL)
        pProduct = arrFutures.LookupFromTargetID(lpszProductID);
    return pProduct != NULL ? pProduct->GetIndexID() : CString();
}

CString CStockMgr2::PooledCode(LPCTSTR lpszSymbol) const
{
    const auto product = m_productKeys.find(lpszSymbol);
    return product != m_productKeys.end() ? product->second : CString(lpszSymbol);
}
