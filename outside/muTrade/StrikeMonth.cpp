/*
 * Files the contracts of one product and finds them again by position, month or id. Add stores
 * each record in m_records, which owns it, and puts a bare pointer to it among the futures or in
 * the list of its option month. Nothing here removes a record, so the pointers handed out stay
 * valid as long as the CStrikeMonth that holds them.
 */
#include "outside/muTrade/StrikeMonth.h"

#include <algorithm>

CStrikeMonth::CStrikeMonth(LPCTSTR lpszTargetID, LPCTSTR lpszProduct, int nUnit)
    : m_strTargetID(lpszTargetID != nullptr ? lpszTargetID : ""),
      m_strProduct(lpszProduct != nullptr ? lpszProduct : ""),
      m_nUnit(nUnit)
{
}

COptSymbolList* CStrikeMonth::GetMonth(int i) const
{
    return i >= 0 && i < GetMonthCount() ? m_months[static_cast<size_t>(i)].get() : nullptr;
}

COptSymbolList* CStrikeMonth::GetStrikeListOnMonth(int nYear, int nMonth) const
{
    for (const auto& pList : m_months) {
        if (pList->GetYear() == nYear && pList->GetMonth() == nMonth)
            return pList.get();
    }
    return nullptr;
}

CSymbolInfoFutOpt* CStrikeMonth::GetFutures(int i) const
{
    return i >= 0 && i < GetFuturesCount() ? m_futures[static_cast<size_t>(i)] : nullptr;
}

CSymbolInfoFutOpt* CStrikeMonth::Add(std::unique_ptr<CSymbolInfoFutOpt> pInfo)
{
    if (pInfo == nullptr)
        return nullptr;
    // Taken before the move below, which leaves pInfo empty.
    CSymbolInfoFutOpt* p = pInfo.get();
    m_records.push_back(std::move(pInfo));
    // Year and month fold into one number for comparing: December 2024 is 202412 and comes before
    // January 2025, 202501.
    const auto earlier = [](int y1, int m1, int y2, int m2) { return y1 * 100 + m1 < y2 * 100 + m2; };
    if (!p->IsOption()) {
        // upper_bound lands behind contracts of the same month, so equals keep the order in which
        // they were added.
        auto at = std::upper_bound(m_futures.begin(), m_futures.end(), p, [&](const auto* a, const auto* b) {
            return earlier(a->m_nYear, a->m_nMonth, b->m_nYear, b->m_nMonth);
        });
        m_futures.insert(at, p);
        return p;
    }
    COptSymbolList* pList = GetStrikeListOnMonth(p->m_nYear, p->m_nMonth);
    if (pList == nullptr) {
        // Finds the first month later than the new one, or the end, so inserting there keeps the
        // months sorted.
        auto at = std::find_if(m_months.begin(), m_months.end(), [&](const auto& pMonth) {
            return earlier(p->m_nYear, p->m_nMonth, pMonth->GetYear(), pMonth->GetMonth());
        });
        pList = m_months.insert(at, std::make_unique<COptSymbolList>(p->m_nYear, p->m_nMonth))->get();
    }
    pList->Insert(p);
    return p;
}

CSymbolInfoFutOpt* CStrikeMonth::Find(LPCTSTR lpszSymbolID) const
{
    const CString strID = lpszSymbolID != nullptr ? lpszSymbolID : "";
    for (const auto& pInfo : m_records) {
        if (pInfo->GetSymbolID() == strID)
            return pInfo.get();
    }
    return nullptr;
}
