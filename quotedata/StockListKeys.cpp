// What a stock list answers from its entries' keys and the quote server's
// extended attributes.
#include "quotedata/StockList.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockListEntry.h"

#include <cstring>
#include <memory>

namespace {

const int kSeriesOne = 1;
// The changed tick lists of a quote record: a count, then the series numbers.
const int kListsOffset = 20;

// The server's extended-attribute kind and value version of a quote field.
int ExtendAttrKindOf(int nField, const char*& pszVersion)
{
    pszVersion = "V1";
    switch (nField) {
    case 152:
        return 11;
    case 153:
        return 9;
    case 154:
        pszVersion = "V2";
        return 9;
    case 159:
    case 160:
        return 12;
    case 162:
        pszVersion = "V3";
        return 9;
    default:
        return -1;
    }
}

}

BOOL CStockList::GetExtendAttrs(int nField, CStringArray* pValues) const
{
    const char* pszVersion = NULL;
    const int nKind = ExtendAttrKindOf(nField, pszVersion);
    std::unique_ptr<char[]> pCodes(GetCodeString(NULL));
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetExtendAttr(pCodes != NULL ? pCodes.get() : "", nKind, &pRecords, &nCount)) {
        ZNFreeBuffer(pRecords);
        return FALSE;
    }
    for (int i = 0; i < nCount; ++i) {
        const ZNExtendAttr* pAttr = reinterpret_cast<const ZNExtendAttr*>(pRecords) + i;
        CString strText(pAttr->m_szValue, static_cast<int>(strnlen(pAttr->m_szValue, sizeof(pAttr->m_szValue))));
        if (strText.IsEmpty())
            strText = "--";
        CString strValue;
        CStockKey::ParseExtAttr(strText, pszVersion, strValue);
        if (pValues != NULL)
            pValues->Add(strValue);
    }
    ZNFreeBuffer(pRecords);
    return TRUE;
}

int CStockList::GetRelationID(CString& strID, int nIndex) const
{
    CStockKey* pKey = GetStockKey(nIndex);
    return pKey != NULL ? pKey->GetRelationID(strID) : 0;
}

int CStockList::GetSpotID(CString& strID, int nIndex) const
{
    CStockKey* pKey = GetStockKey(nIndex);
    return pKey != NULL ? pKey->GetSpotID(strID, 0) : 0;
}

BOOL CStockList::HasSeriesOneUpdate(int nIndex, const void* pRecord) const
{
    CStockKey* pKey = GetStockKey(nIndex);
    if (pRecord == NULL || pKey == NULL || pKey->GetTickCount() <= 0 || !pKey->IsDefaultTickUpdated())
        return FALSE;
    const BYTE* pLists = static_cast<const BYTE*>(pRecord) + kListsOffset;
    int nCount = 0;
    memcpy(&nCount, pLists, sizeof(nCount));
    // The record has room for so many series; a larger count is not read past it.
    for (int i = 0; i < nCount && i < ZN_TICKLIST_MAX; ++i) {
        short nSeries = 0;
        memcpy(&nSeries, pLists + sizeof(int) + i * sizeof(short), sizeof(nSeries));
        if (nSeries == kSeriesOne)
            return TRUE;
    }
    return FALSE;
}

int CStockList::NotifyOtherKeys(int nKind, int nValue)
{
    for (int i = 0; i < GetCount(); ++i) {
        CStockKey* pKey = GetStockKey(i);
        if (pKey != NULL && pKey->IsQuoteValid())
            pKey->OnOtherKeyZNSDataNotify(nKind, nValue);
    }
    return GetCount();
}
