#include "panes/index/IndexPaneRecord.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstring>

namespace {

const int kSymbolTextSize = 20;
const int kListCountOffset = 20;
const int kListsOffset = 24;
const int kMaxRecordLists = 25;

} // namespace

BOOL IndexRecordMatches(int nKind, const void* pRecord, CStockKey* pKey, int nList0, int nList1)
{
    if (pKey == NULL || pRecord == NULL)
        return FALSE;
    const char* pszText = static_cast<const char*>(pRecord);
    const CString strSymbol(pszText, static_cast<int>(strnlen(pszText, kSymbolTextSize)));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    if (strSymbol.CompareNoCase(strID) != 0 && strSymbol.CompareNoCase(strReadID) != 0)
        return FALSE;
    const BYTE* pBytes = static_cast<const BYTE*>(pRecord);
    auto names = [nList0, nList1](short nList) { return nList == nList0 || nList == nList1; };
    if (nKind == 3)
        return TRUE;
    if (nKind == 4 || nKind == 5) {
        int nCount = 0;
        memcpy(&nCount, pBytes + kListCountOffset, sizeof nCount);
        if (nCount == 0)
            return TRUE;
        // A count no record holds names nothing.
        if (nCount < 0 || nCount > kMaxRecordLists)
            return FALSE;
        for (int i = 0; i < nCount; ++i) {
            short nList = 0;
            memcpy(&nList, pBytes + kListsOffset + i * sizeof(short), sizeof nList);
            if (names(nList))
                return TRUE;
        }
        return FALSE;
    }
    if (nKind == 6) {
        short nList = 0;
        memcpy(&nList, pBytes + kListCountOffset, sizeof nList);
        return names(nList);
    }
    return FALSE;
}

int CutTextLength(const CString& strText, int nMax)
{
    int nLength = std::min(strText.GetLength(), nMax);
    while (nLength > 0 && nLength < strText.GetLength() && (static_cast<unsigned char>(strText[nLength]) & 0xC0) == 0x80)
        --nLength;
    return nLength;
}
