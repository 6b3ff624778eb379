#include "frame/SymbolRanking.h"

#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const int kLookUpName = 2;
}

CString MakeSymbolMatchText(const CString& strSymbol)
{
    int nDot = strSymbol.Find('.');
    if (nDot <= 0)
        return strSymbol;
    CString strMatch = strSymbol;
    strMatch.Delete(nDot);
    // The whole symbol names its entry, exchange and all.
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    CString strName;
    if (pTable != NULL && pTable->LookUpSymbolGetString(kLookUpName, strSymbol, CString(), strName))
        strMatch += strName;
    return strMatch;
}

CString NormalizeTypedText(const CString& strTyped)
{
    CString strText = strTyped;
    strText.MakeUpper();
    strText.Remove('.');
    return strText;
}

BOOL SymbolMatchesText(const CString& strSymbol, const CString& strTyped)
{
    CString strMatch = MakeSymbolMatchText(strSymbol);
    strMatch.MakeUpper();
    return strMatch.Find(NormalizeTypedText(strTyped)) >= 0;
}

BOOL RankSymbolsByText(const CStringArray& src, CStringArray& dst, CString strText)
{
    int nCount = static_cast<int>(src.GetSize());
    if (nCount == 0)
        return FALSE;
    if (nCount == 1) {
        dst.Add(src[0]);
        return TRUE;
    }
    // Each match text folded once: the sort then compares plain bytes, in the
    // order a comparison without case gives.
    struct CKeyed {
        int nPos;
        CString strFolded;
        int nIndex;
    };
    std::vector<CKeyed> keyed;
    keyed.reserve(static_cast<size_t>(nCount));
    dst.SetSize(dst.GetSize(), nCount);
    for (int i = 0; i < nCount; ++i) {
        CString strMatch = MakeSymbolMatchText(src[i]);
        int nPos = strMatch.Find(strText);
        keyed.push_back({nPos, std::move(strMatch.MakeLower()), i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const CKeyed& a, const CKeyed& b) {
        if (a.nPos != b.nPos)
            return a.nPos < b.nPos;
        return a.strFolded.Compare(b.strFolded) < 0;
    });
    for (const CKeyed& k : keyed)
        dst.Add(src[k.nIndex]);
    return TRUE;
}
