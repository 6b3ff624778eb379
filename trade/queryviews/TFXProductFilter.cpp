/*
 * Offers the product kinds in the trade manager's numbering and translates the selected one to the
 * proxy's before records are tested against it.
 */
#include "trade/queryviews/TFXProductFilter.h"

#include "trade/ViewStateStore.h"
#include "trade/queryviews/QueryListView.h"
#include "trade/queryviews/StockTradeTypes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
const int kEveryKind = 7;
const int kOptionCombination = 8;
const int kProxyEveryKind = 8;
const int kProxyOptionCombination = 7;
const int kProxyFuturesCombination = 10;

// Every kind, futures, futures combinations, options, options combinations.
const std::pair<UINT, int> kProducts[] = {{61071, 7}, {61072, 5}, {61073, 10}, {61074, 6}, {61075, 8}};
}

int TransformTradeType(int nTradeType)
{
    // 7 becomes 8 and 8 becomes 7; 5, 6 and 10 come back unchanged.
    switch (nTradeType) {
    case kEveryKind:
        return kProxyEveryKind;
    case kOptionCombination:
        return kProxyOptionCombination;
    default:
        return nTradeType;
    }
}

BOOL IsTwoLegCode(int nCode)
{
    // Expects the proxy's codes, so an options combination is 7 here, not 8.
    return nCode == kProxyOptionCombination || nCode == kProxyFuturesCombination;
}

void FillProductCombo(CComboBox& combo)
{
    const int nKept = std::max(combo.GetCurSel(), 0);
    FillComboEntries(combo, kProducts, std::size(kProducts));
    combo.SetCurSel(nKept < static_cast<int>(std::size(kProducts)) ? nKept : 0);
}

BOOL IsProductSelected(const CComboBox& combo, int nCode)
{
    const int nIndex = combo.m_hWnd != NULL ? combo.GetCurSel() : CB_ERR;
    if (nIndex == CB_ERR)
        return FALSE;
    // The entry's data must be translated before the comparison: entry 8 turns into 7 and matches
    // records of code 7, entry 7 turns into 8 and passes every code.
    const int nSelected = TransformTradeType(static_cast<int>(combo.GetItemData(nIndex)));
    return nSelected == nCode || nSelected == kProxyEveryKind;
}

void KeepProductKind(const CComboBox& combo, CViewState* pState)
{
    const int nIndex = combo.m_hWnd != NULL ? combo.GetCurSel() : CB_ERR;
    // Kept untranslated, because SelectKeptProductKind looks for this same number in the entries'
    // item data.
    if (pState != nullptr && nIndex != CB_ERR)
        pState->m_nFilter = static_cast<int>(combo.GetItemData(nIndex));
}

void SelectKeptProductKind(CComboBox& combo, const CViewState* pState)
{
    if (pState != nullptr && pState->m_nFilter != CViewState::kNoFilter && combo.m_hWnd != NULL)
        SelectComboData(combo, pState->m_nFilter);
}
