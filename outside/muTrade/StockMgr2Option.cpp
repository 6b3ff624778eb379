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
