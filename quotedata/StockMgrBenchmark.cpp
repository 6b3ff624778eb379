#include "quotedata/StockMgr.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockAttr.h"
#include "quotedata/StockList.h"

#include <cstring>
#include <functional>

// The quote server's benchmarks of a symbol.

namespace {

// pfnUse sees the server's records of the symbol; FALSE when it has none.
BOOL WithBenchmarks(const CString& strCode, const std::function<BOOL(const char*, int)>& pfnUse)
{
    char szCode[20] = {};
    std::strncpy(szCode, strCode, sizeof szCode - 1);
    const ZNHANDLE hSymbol = ZNGetSymbol(szCode);
    if (hSymbol == 0)
        return FALSE;
    char* pRecords = NULL;
    int nCount = 0;
    BOOL bDone = FALSE;
    if (ZNGetSymbolBenchmark(hSymbol, &pRecords, &nCount) && pRecords != NULL && nCount > 0)
        bDone = pfnUse(pRecords, nCount);
    ZNFreeBuffer(pRecords);
    ZNReleaseSymbol(hSymbol);
    return bDone;
}

} // namespace

BOOL CStockMgr::GetBenchmarkSymbol(CString strCode, CString& strBench)
{
    return WithBenchmarks(strCode, [&](const char* pRecords, int) {
        const char* pszCode = reinterpret_cast<const ZNBenchmark*>(pRecords)->m_info.m_szCode;
        strBench = CString(pszCode, static_cast<int>(strnlen(pszCode, sizeof(ZNSymbolInfo::m_szCode))));
        return TRUE;
    });
}

BOOL CStockMgr::CreateBenchmarkList(CStockAttr* pAttr, CStockList** ppList)
{
    CString strCode;
    if (ppList == NULL || pAttr == NULL || pAttr->GetID(strCode, 0) == 0)
        return FALSE;
    return WithBenchmarks(strCode, [&](const char* pRecords, int nCount) {
        auto* pList = new CStockList;
        if (!pList->LoadBenchmarks(pRecords, nCount)) {
            pList->Release();
            return FALSE;
        }
        *ppList = pList;
        return TRUE;
    });
}
