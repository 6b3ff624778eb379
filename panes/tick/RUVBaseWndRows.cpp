/*
 * Merges two tick lists into the one sequence the table shows. A row number carries its list in
 * its sign: trade i is i and extra entry i is ~i, which GetRowField and GetRowFieldString undo.
 * RebuildRows sorts the extra entries into marks and rows, merges the latter, and lets
 * AppendDisplayRows add those with a time to m_aryDisplayRows. The last merge is kept, so that new
 * ticks at the end only extend the display.
 */
#include "panes/tick/RUVBaseWnd.h"

#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>

// The rows: the trades with the extra list's own rows merged in before the
// trade whose position they name; the extra entries that only mark a trade.

namespace {

const UINT kMarkA = 39146;
const UINT kMarkB = 39147;

BOOL IsShownTime(int nTime)
{
    return nTime != MU_NOVALUE && nTime != 0;
}

} // namespace

// ~ maps -1 to entry 0 and -4 to entry 3, so entry 0 has a negative number as well, which a plain
// minus sign could not give it.
int RUVBaseWnd::GetRowField(int nRow, int nField)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    return nRow >= 0 ? pKey->GetTickField(MU_TICKLIST_TRADES, nRow, nField)
                     : pKey->GetTickField(RUV_EXTRA_SERIES, ~nRow, nField);
}

// Without a key the result is 0 and strText keeps what it held.
int RUVBaseWnd::GetRowFieldString(int nRow, int nField, CString& strText, int nOption)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    return nRow >= 0 ? pKey->GetTickFieldString(MU_TICKLIST_TRADES, nRow, nField, strText, nOption)
                     : pKey->GetTickFieldString(RUV_EXTRA_SERIES, ~nRow, nField, strText, nOption);
}

// TRUE means that the update was asked for, not that entries have arrived.
BOOL RUVBaseWnd::UpdateExtraTicks(CStockKey* pKey, BOOL bNeeded)
{
    if (!bNeeded || pKey == NULL)
        return FALSE;
    pKey->UpdateTick(RUV_EXTRA_SERIES, 0, 0);
    return TRUE;
}

BOOL RUVBaseWnd::HasExtraTicks(CStockAttr* pAttr)
{
    if (pAttr == NULL || pAttr->GetSymbolType() != 16)
        return FALSE;
    const int nSub = pAttr->GetSubType();
    return nSub == 2 || (nSub >= 201 && nSub <= 204) || (nSub >= 301 && nSub <= 304);
}

void RUVBaseWnd::RebuildRows(BOOL bReset)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    // Loaded before the loop because the entries are recognised by comparing their type with these
    // texts.
    m_strMarkA = CStrUtil::LoadResourceString(kMarkA);
    m_strMarkB = CStrUtil::LoadResourceString(kMarkB);
    m_setMarkA.clear();
    m_setMarkB.clear();
    std::vector<std::pair<int, int>> aryTickExPriceIndex;
    const int nExtra = pKey->GetTickCurrentIndex(RUV_EXTRA_SERIES);
    for (int i = 0; i < nExtra; ++i) {
        CString strType;
        pKey->GetTickFieldString(RUV_EXTRA_SERIES, i, MU_FIELD_TICKMARK, strType);
        const int nPos = pKey->GetTickField(RUV_EXTRA_SERIES, i, MU_FIELD_TICKPOS);
        if (strType == m_strMarkA)
            m_setMarkA.insert(nPos);
        else if (strType == m_strMarkB)
            m_setMarkB.insert(nPos);
        else if (pKey->GetTickField(RUV_EXTRA_SERIES, i, MU_FIELD_TIME) > 0)
            aryTickExPriceIndex.emplace_back(nPos, i);
    }
    // Orders by position, then by entry index. Inserting from the back keeps that order for equal
    // positions: entries 0 and 1 both at position 1 of trades 0, 1, 2 give 0, ~0, ~1, 1, 2.
    std::sort(aryTickExPriceIndex.begin(), aryTickExPriceIndex.end());
    if (bReset)
        m_aryOriTickIndex.clear();
    const int nMain = std::max(0, pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES));
    // After this and the loop below the vector holds 0 to nMain - 1, whether the list grew or
    // shrank.
    if (nMain < static_cast<int>(m_aryOriTickIndex.size()))
        m_aryOriTickIndex.resize(static_cast<size_t>(nMain));
    m_aryOriTickIndex.reserve(static_cast<size_t>(nMain));
    for (int i = static_cast<int>(m_aryOriTickIndex.size()); i < nMain; ++i)
        m_aryOriTickIndex.push_back(i);
    std::vector<int> merged(m_aryOriTickIndex);
    // Highest position first: an insertion never moves a later insertion point.
    for (int k = static_cast<int>(aryTickExPriceIndex.size()) - 1; k >= 0; --k) {
        const int nPos = aryTickExPriceIndex[static_cast<size_t>(k)].first;
        const int i = aryTickExPriceIndex[static_cast<size_t>(k)].second;
        // A position equal to the size is still valid and means the end. A negative or larger one
        // is appended and logged, so the entry is not lost.
        if (nPos < 0 || static_cast<size_t>(nPos) > merged.size()) {
            merged.push_back(~i);
            CMULog()(256).Write("RUVBaseWnd: aryOriTickMergePriceIndex.size = %d, i = %d, aryTickExPriceIndex[i].first = "
                                "%d, aryTickExPriceIndex[i].second = %d",
                static_cast<int>(merged.size()), k, nPos, i);
        } else {
            merged.insert(merged.begin() + nPos, ~i);
        }
    }
    // A shown part that moved (an entry past the trades, now behind a new
    // trade) is shown again whole: appending would drop that trade.
    if (bReset || aryOriTickMergePriceIndex.size() > merged.size()
        || !std::equal(aryOriTickMergePriceIndex.begin(), aryOriTickMergePriceIndex.end(), merged.begin())) {
        aryOriTickMergePriceIndex.clear();
        m_aryDisplayRows.clear();
    }
    // Starts at the old size, so it must precede the move below. With 5 entries before and 7 now,
    // only 5 and 6 are looked at; after a clear, all are.
    AppendDisplayRows(static_cast<int>(aryOriTickMergePriceIndex.size()), static_cast<int>(merged.size()), merged);
    aryOriTickMergePriceIndex = std::move(merged);
}

// Entries without a time are left out, so an index into m_aryDisplayRows is not an index into the
// merged list.
void RUVBaseWnd::AppendDisplayRows(int nFrom, int nTo, const std::vector<int>& list)
{
    nTo = std::min(nTo, static_cast<int>(list.size()));
    for (int k = std::max(nFrom, 0); k < nTo; ++k) {
        const int v = list[static_cast<size_t>(k)];
        if (IsShownTime(GetRowField(v, MU_FIELD_TIME)))
            m_aryDisplayRows.push_back(v);
    }
}
