#include "frame/SymbolRanking.h"

#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const int kLookUpName = 2;

// The symbol without its point, then its name; a symbol without a point
// after its first character is its own match text.
CString JoinMatchText(const CString& strSymbol, const CString& strName)
{
    int nDot = strSymbol.Find('.');
    if (nDot <= 0)
        return strSymbol;
    CString strMatch = strSymbol;
    strMatch.Delete(nDot);
    strMatch += strName;
    return strMatch;
}

CSymbolTableMgr* SymbolTable()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
}

} // namespace

CString MakeSymbolMatchText(const CString& strSymbol)
{
    // The whole symbol names its entry, exchange and all.
    CString strName;
    CSymbolTableMgr* pTable = SymbolTable();
    if (strSymbol.Find('.') > 0 && pTable != NULL)
        pTable->LookUpSymbolGetString(kLookUpName, strSymbol, CString(), strName);
    return JoinMatchText(strSymbol, strName);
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

BOOL SortSearchResults(const CStringArray& src, CStringArray& dst, CString strText)
{
    int nCount = static_cast<int>(src.GetSize());
    if (nCount == 0)
        return FALSE;
    if (nCount == 1) {
        dst.Add(src[0]);
        return TRUE;
    }
    // Each match text folded once, and only positions move while sorting:
    // the comparisons then read plain bytes, in the order a comparison
    // without case gives.
    std::vector<int> positions(static_cast<size_t>(nCount));
    std::vector<CString> folded(static_cast<size_t>(nCount));
    std::vector<int> order(static_cast<size_t>(nCount));
    // One hold of the table for every name: a look-up each costs more than
    // the sort.
    std::vector<CString> names;
    if (CSymbolTableMgr* pTable = SymbolTable())
        pTable->LookUpNames(src, names);
    names.resize(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        CString strMatch = JoinMatchText(src[i], names[static_cast<size_t>(i)]);
        positions[static_cast<size_t>(i)] = strMatch.Find(strText);
        folded[static_cast<size_t>(i)] = std::move(strMatch.MakeLower());
        order[static_cast<size_t>(i)] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int nPosA = positions[static_cast<size_t>(a)];
        const int nPosB = positions[static_cast<size_t>(b)];
        if (nPosA != nPosB)
            return nPosA < nPosB;
        return folded[static_cast<size_t>(a)].Compare(folded[static_cast<size_t>(b)]) < 0;
    });
    dst.SetSize(dst.GetSize(), nCount);
    for (int i : order)
        dst.Add(src[i]);
    return TRUE;
}
