/*
 * Keeps option records sorted by strike and finds one by type and strike. Insert places a pointer
 * by the order in Before, and the GetOptSymbolInfo overloads each hand a test to Find, which walks
 * from the front and returns the first match or null. The list deletes no record, so each must
 * outlive its entry.
 */
#include "outside/muTrade/OptSymbolList.h"

#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"

#include <algorithm>

namespace {

BOOL SameType(const CSymbolInfoFutOpt* pInfo, int nCallFlag)
{
    return (pInfo->m_nCallFlag != 0) == (nCallFlag != 0);
}

// Strike order, and the call first at one strike.
bool Before(const CSymbolInfoFutOpt* a, const CSymbolInfoFutOpt* b)
{
    // Strikes compare as numbers, because as text "10000" would come before "9000".
    const double da = CStockMgr2::Str2Dbl(a->m_strStrike);
    const double db = CStockMgr2::Str2Dbl(b->m_strStrike);
    if (da != db)
        return da < db;
    return a->m_nCallFlag != 0 && b->m_nCallFlag == 0;
}

} // namespace

CSymbolInfoFutOpt* COptSymbolList::GetAt(int i) const
{
    return i >= 0 && i < GetCount() ? m_entries[static_cast<size_t>(i)] : nullptr;
}

void COptSymbolList::Insert(CSymbolInfoFutOpt* pInfo)
{
    if (pInfo == nullptr)
        return;
    // Equal entries stay, the newer after the older. A strike or call flag changed after this
    // would break the order the search relies on.
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), pInfo, Before), pInfo);
}

template <typename Match>
CSymbolInfoFutOpt* COptSymbolList::Find(int nCallFlag, Match match) const
{
    for (CSymbolInfoFutOpt* pInfo : m_entries) {
        if (SameType(pInfo, nCallFlag) && match(*pInfo))
            return pInfo;
    }
    return nullptr;
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(double dStrike, int nYear, int nMonth, int nCallFlag) const
{
    return Find(nCallFlag, [&](const CSymbolInfoFutOpt& info) {
        // This is exact equality, so dStrike must be the very double Str2Dbl gives.
        return info.m_nYear == nYear && info.m_nMonth == nMonth && CStockMgr2::Str2Dbl(info.m_strStrike) == dStrike;
    });
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(double dStrike, int nCallFlag) const
{
    return Find(nCallFlag, [&](const CSymbolInfoFutOpt& info) { return CStockMgr2::Str2Dbl(info.m_strStrike) == dStrike; });
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(LPCTSTR lpszStrike, int nYear, int nMonth, int nCallFlag) const
{
    const CString strStrike = lpszStrike != nullptr ? lpszStrike : "";
    return Find(nCallFlag, [&](const CSymbolInfoFutOpt& info) {
        // Compared as text, "100" does not match "100.0".
        return info.m_nYear == nYear && info.m_nMonth == nMonth && info.m_strStrike == strStrike;
    });
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(LPCTSTR lpszStrike, int nCallFlag) const
{
    const CString strStrike = lpszStrike != nullptr ? lpszStrike : "";
    return Find(nCallFlag, [&](const CSymbolInfoFutOpt& info) { return info.m_strStrike == strStrike; });
}
