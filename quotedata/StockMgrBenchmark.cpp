#include "quotedata/StockMgr.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstring>

// The quote server's benchmark of a symbol: the code of its first benchmark.

BOOL CStockMgr::GetBenchmarkSymbol(CString strCode, CString& strBench)
{
    char szCode[20] = {};
    std::strncpy(szCode, strCode, sizeof szCode - 1);
    const ZNHANDLE hSymbol = ZNGetSymbol(szCode);
    if (hSymbol == 0)
        return FALSE;
    char* pRecords = NULL;
    int nCount = 0;
    BOOL bFound = FALSE;
    if (ZNGetSymbolBenchmark(hSymbol, &pRecords, &nCount) && pRecords != NULL && nCount > 0) {
        const char* pszCode = reinterpret_cast<const ZNBenchmark*>(pRecords)->m_info.m_szCode;
        strBench = CString(pszCode, static_cast<int>(strnlen(pszCode, sizeof(ZNSymbolInfo::m_szCode))));
        bFound = TRUE;
    }
    ZNFreeBuffer(pRecords);
    ZNReleaseSymbol(hSymbol);
    return bFound;
}
