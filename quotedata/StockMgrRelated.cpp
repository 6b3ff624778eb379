// The hub's related-symbol lists: what the quote server named as related to a
// symbol, handed out as stock lists of their own.
#include "quotedata/StockMgr.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockAttr.h"
#include "quotedata/StockList.h"
#include "quotedata/StockListEntry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFirstRelation = 1;
constexpr int kLastRelation = 7;
// The server's ID records: blank-padded, without a terminator.
constexpr size_t kRelatedIDSize = 19;
// The relation the quote server answers as a list of its own.
constexpr int kServerListRelation = 6;

// A list filled from codes rather than from the symbol-list store.
class CRelatedList : public CStockList {
public:
    void Append(const CString& strCode)
    {
        auto* pEntry = new CStockListEntry;
        const size_t nLength = std::min(static_cast<size_t>(strCode.GetLength()), sizeof(pEntry->m_info.m_szCode) - 1);
        memcpy(pEntry->m_info.m_szCode, strCode.GetString(), nLength);
        pEntry->m_info.m_szCode[nLength] = '\0';
        AppendEntry(pEntry);
    }
};

} // namespace

void CStockMgr::SetRelatedSymbols(const CString& strSymbol, int nRelation, const std::vector<CString>& symbols)
{
    if (symbols.empty())
        m_mapRelated.erase({strSymbol, nRelation});
    else
        m_mapRelated[{strSymbol, nRelation}] = symbols;
}

BOOL CStockMgr::CreateRelatedList(CStockAttr* pAttr, int nRelation, CStockList** ppList)
{
    CString strSymbol;
    if (ppList == NULL || pAttr == NULL || nRelation < kFirstRelation || nRelation > kLastRelation
        || pAttr->GetID(strSymbol, 0) == 0)
        return FALSE;
    auto it = m_mapRelated.find({strSymbol, nRelation});
    std::vector<CString> codes;
    if (it != m_mapRelated.end()) {
        codes = it->second;
    } else {
        CStringArray ids;
        if (nRelation != kServerListRelation || !GetRelatedSymbolIDs(strSymbol, nRelation, &ids) || ids.GetSize() == 0)
            return FALSE;
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            codes.push_back(ids[i]);
    }
    auto* pList = new CRelatedList;
    for (const CString& strCode : codes)
        pList->Append(strCode);
    *ppList = pList;
    return TRUE;
}

BOOL CStockMgr::GetRelatedSymbolIDs(CString strCode, int nRelation, CStringArray* pIDs)
{
    if (nRelation < kFirstRelation || nRelation > kLastRelation || pIDs == NULL)
        return FALSE;
    pIDs->RemoveAll();
    if (strCode.IsEmpty())
        return FALSE;
    char szCode[20] = {};
    std::strncpy(szCode, strCode, sizeof szCode - 1);
    const ZNHANDLE hSymbol = ZNGetSymbol(szCode);
    if (hSymbol == 0)
        return FALSE;
    char* pIDBlock = NULL;
    int nCount = 0;
    const BOOL bAnswered = ZNGetSymbolRelationID(hSymbol, nRelation, &pIDBlock, &nCount);
    if (bAnswered && pIDBlock != NULL) {
        for (int i = 0; i < nCount; ++i) {
            const char* pID = pIDBlock + static_cast<size_t>(i) * kRelatedIDSize;
            if (*pID == ' ')
                continue;
            CString strID(pID, static_cast<int>(strnlen(pID, kRelatedIDSize)));
            pIDs->Add(strID.Trim());
        }
    }
    ZNFreeBuffer(pIDBlock);
    ZNReleaseSymbol(hSymbol);
    return bAnswered;
}
