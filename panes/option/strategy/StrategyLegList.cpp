/*
 * Keeps two parallel stores, the list of leg objects and the array of calculator items, where
 * index i in one belongs to index i in the other. AddLeg and RemoveLeg change both together; the
 * refresh and price methods find the leg first and then write the item at the same index. FillItem
 * derives an item from the order and the symbol tables. The orders are borrowed, while legs and
 * items are owned here. The colour palette is shared by all lists in the process, with a use count
 * for each colour.
 */
#include "panes/option/strategy/StrategyLegList.h"

#include "outside/muTrade/FutOptSymbolArray.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace {

struct CLegColour {
    COLORREF crColor;
    int nUsed;
};

// Shared by every panel: a leg holds its colour until it goes.
CLegColour s_palette[] = {{RGB(1, 241, 1), 0}, {RGB(0, 173, 239), 0}, {RGB(240, 110, 169), 0},
    {RGB(140, 98, 57), 0}, {RGB(188, 140, 191), 0}, {RGB(0, 166, 80), 0}, {RGB(0, 0, 255), 0},
    {RGB(255, 0, 255), 0}, {RGB(198, 156, 109), 0}, {RGB(102, 45, 145), 0}, {RGB(141, 198, 63), 0},
    {RGB(0, 106, 180), 0}, {RGB(200, 31, 102), 0}, {RGB(249, 157, 28), 0}, {RGB(193, 49, 251), 0},
    {RGB(0, 94, 32), 0}, {RGB(0, 198, 156), 0}, {RGB(248, 180, 180), 0}, {RGB(236, 112, 23), 0},
    {RGB(158, 0, 93), 0}, {RGB(123, 131, 239), 0}, {RGB(140, 217, 247), 0}, {RGB(236, 0, 140), 0},
    {RGB(232, 203, 66), 0}, {RGB(202, 103, 165), 0}, {RGB(176, 153, 62), 0}, {RGB(71, 144, 153), 0},
    {RGB(208, 65, 81), 0}, {RGB(117, 76, 36), 0}, {RGB(57, 125, 243), 0}};

} // namespace

COLORREF PickLegColour()
{
    // A free colour ends the search at once. When all thirty are used once, the strict comparison
    // keeps the first entry, so the thirty-first leg gets that colour and its count becomes 2.
    CLegColour* pLeast = &s_palette[0];
    for (CLegColour& colour : s_palette) {
        if (colour.nUsed == 0) {
            pLeast = &colour;
            break;
        }
        if (colour.nUsed < pLeast->nUsed)
            pLeast = &colour;
    }
    ++pLeast->nUsed;
    return pLeast->crColor;
}

void ReturnLegColour(COLORREF crColour)
{
    for (CLegColour& colour : s_palette) {
        // The count check keeps a surplus return from driving the count below zero, which would
        // make the colour look least used.
        if (colour.crColor == crColour && colour.nUsed > 0) {
            --colour.nUsed;
            return;
        }
    }
}

CStrategyLegList::CStrategyLegList() : CPtrList(10)
{
    srand(static_cast<unsigned>(time(nullptr)));
    m_curve.m_nWidth = 2;
    m_curve.m_crColor = RGB(255, 0, 0);
}

CStrategyLegList::~CStrategyLegList()
{
    // Deleting through DeleteLeg also returns the colours, since the palette outlives this list.
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        DeleteLeg(static_cast<CStrategyLeg*>(GetNext(pos)));
    RemoveAll();
    delete[] m_pItems;
}

int CStrategyLegList::LegKindOf(const COrder* pOrder)
{
    return pOrder->m_nDeal;
}

double CStrategyLegList::CurrentPriceOf(const COrder* pOrder)
{
    return pOrder->m_dPrice2;
}

CStrategyLeg* CStrategyLegList::GetLeg(int i) const
{
    const POSITION pos = i >= 0 ? FindIndex(i) : NULL;
    return pos != NULL ? static_cast<CStrategyLeg*>(GetAt(pos)) : nullptr;
}

BOOL CStrategyLegList::AddLeg(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    auto* pLeg = new CStrategyLeg(pOrder);
    pLeg->m_curve.m_nWidth = 1;
    pLeg->m_crPalette = PickLegColour();
    pLeg->m_curve.m_crColor = pLeg->m_crPalette;
    AddTail(pLeg);
    // The array grows by exactly one, and the trailing parentheses zero the new item. The count
    // has to rise before FillItem, which rejects an index not below it.
    auto* pItems = new COptionCalcEng::Item[m_nItemCount + 1]();
    std::copy(m_pItems, m_pItems + m_nItemCount, pItems);
    delete[] m_pItems;
    m_pItems = pItems;
    ++m_nItemCount;
    return FillItem(pOrder, m_nItemCount - 1);
}

void CStrategyLegList::DeleteLeg(CStrategyLeg* pLeg)
{
    ReturnLegColour(pLeg->m_crPalette);
    delete pLeg;
}

int CStrategyLegList::FindLeg(const COrder* pOrder, int nHint) const
{
    // If the same order was added twice, the hint decides which of its legs is meant; without a
    // match there, the scan returns the first.
    const CStrategyLeg* pHinted = GetLeg(nHint);
    if (pHinted == nullptr)
        return -1;
    if (pHinted->m_pOrder == pOrder)
        return nHint;
    int i = 0;
    for (POSITION pos = GetHeadPosition(); pos != NULL; ++i) {
        if (static_cast<const CStrategyLeg*>(GetNext(pos))->m_pOrder == pOrder)
            return i;
    }
    return -1;
}

BOOL CStrategyLegList::RemoveLeg(COrder* pOrder, int nHint)
{
    const int nIndex = FindLeg(pOrder, nHint);
    if (nIndex < 0)
        return FALSE;
    const POSITION pos = FindIndex(nIndex);
    DeleteLeg(static_cast<CStrategyLeg*>(GetAt(pos)));
    RemoveAt(pos);
    COptionCalcEng::Item* pItems = nullptr;
    if (m_nItemCount > 1) {
        // The gap is closed to keep the indices aligned with the list: removing index 1 of 4
        // copies item 0, then items 2 and 3 to places 1 and 2. Removing the last remaining leg
        // leaves a null array.
        pItems = new COptionCalcEng::Item[m_nItemCount - 1]();
        std::copy(m_pItems, m_pItems + nIndex, pItems);
        std::copy(m_pItems + nIndex + 1, m_pItems + m_nItemCount, pItems + nIndex);
    }
    delete[] m_pItems;
    m_pItems = pItems;
    --m_nItemCount;
    return TRUE;
}

BOOL CStrategyLegList::RefreshLeg(COrder* pOrder, int nHint)
{
    const int nIndex = FindLeg(pOrder, nHint);
    return nIndex >= 0 && FillItem(pOrder, nIndex);
}

BOOL CStrategyLegList::UpdateLegPrice(COrder* pOrder, int nHint)
{
    const int nIndex = FindLeg(pOrder, nHint);
    if (nIndex < 0 || nIndex >= m_nItemCount)
        return FALSE;
    m_pItems[nIndex].dPrice =
        pOrder->GetPriceType() == STRATEGY_PRICE_MARKET ? CurrentPriceOf(pOrder) : pOrder->GetPrice();
    return TRUE;
}

void CStrategyLegList::UpdateMarketPrices(LPCTSTR lpszSymbol)
{
    if (lpszSymbol == nullptr)
        return;
    int i = 0;
    // List position and array index advance together, also for legs that do not match, so the
    // price lands in the item of its own leg.
    for (POSITION pos = GetHeadPosition(); pos != NULL && i < m_nItemCount; ++i) {
        const COrder* pOrder = static_cast<const CStrategyLeg*>(GetNext(pos))->m_pOrder;
        if (pOrder->GetSymbol() == lpszSymbol && pOrder->GetPriceType() == STRATEGY_PRICE_MARKET)
            m_pItems[i].dPrice = StockMgr()->GetPriceNow(lpszSymbol, nullptr);
    }
}

BOOL CStrategyLegList::FillItem(COrder* pOrder, int nIndex)
{
    if (pOrder == nullptr || nIndex < 0 || nIndex >= m_nItemCount)
        return FALSE;
    const BOOL bFutures = LegKindOf(pOrder) == STRATEGY_LEG_FUTURES;
    CFutOptSymbolArray& symbols = bFutures ? CStockMgr2::arrFutures : CStockMgr2::arrOption;
    const CSymbolInfoFutOpt* pInfo = symbols.GetFutOptSymbolInfo(pOrder->GetSymbol());
    const CStrikeMonth* pMonth = pInfo != nullptr ? symbols.GetStrikeMonth(pInfo->GetSymbolID()) : nullptr;
    // A symbol the trade side does not list is still priced by its own key.
    CStockKey* pKey = StockMgr()->GetPoolStockKey(pInfo != nullptr ? pInfo->GetSymbolID() : pOrder->GetSymbol());

    COptionCalcEng::Item& item = m_pItems[nIndex];
    item.nKind = bFutures ? 1 : 2;
    item.nBuy = pOrder->GetSide() == 'B' ? 1 : 0;
    item.nQty = pOrder->GetQuantity();
    item.nDays = CStockMgr2::RemainDay(pKey);
    item.dPrice = pOrder->GetPriceType() == STRATEGY_PRICE_MARKET ? CStockMgr2::GetPriceNow(pKey, nullptr, "")
                                                                   : pOrder->GetPrice();
    // Reset first because RefreshLeg reuses the item: a futures leg or an unlisted symbol must not
    // keep option values from an earlier fill.
    item.nCall = 0;
    item.nStrike = 0;
    item.dDPS = 0.0;
    if (pInfo != nullptr && !bFutures) {
        item.nCall = pInfo->m_nCallFlag;
        item.nStrike = static_cast<int>(CStockMgr2::Str2Dbl(pInfo->m_strStrike));
        item.dDPS = CStockMgr2::GetOptionDPS("TXO", pInfo->m_nYear, pInfo->m_nMonth);
    }
    item.nMultiplier = pMonth != nullptr ? pMonth->GetContractUnit() : 1;
    return TRUE;
}

// Drops the results and keeps the legs and their items; m_ranges and the first and last price are
// left as they were.
void CStrategyLegList::ClearCurves()
{
    m_curve.RemoveAllPoints();
    for (POSITION pos = GetHeadPosition(); pos != NULL;)
        static_cast<CStrategyLeg*>(GetNext(pos))->m_curve.RemoveAllPoints();
    std::fill(std::begin(m_stats), std::end(m_stats), 0.0);
    m_breakEvens.RemoveAll();
}

int CStrategyLegList::GetMinRemainDays() const
{
    int nMin = INT_MAX;
    for (int i = 0; i < m_nItemCount; ++i)
        nMin = std::min(nMin, m_pItems[i].nDays);
    return nMin;
}

int CStrategyLegList::GetDays() const
{
    // 0 means that no days were chosen. With legs at 12 and 40 days, m_nDays 0 gives 12 and
    // m_nDays 20 gives 20.
    return m_nDays > 0 ? m_nDays : GetMinRemainDays();
}
