/*
 * Fills the stock lists' trade-type combo, selects entries by their item data and tests a record's
 * type against the selected entry.
 */
#include "trade/queryviews/StockTradeTypes.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/QueryListView.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <iterator>

namespace {
const std::pair<UINT, int> kTradeTypes[] = { { 61071, STOCK_ALL_TRADETYPES }, { 61077, 0 }, { 61078, 2 }, { 38083, 11 },
    { 38084, 1 } };
const UINT kEmergingText = 58190;
const int kEmergingTrade = 0x20;
const int kOddLotGroup = 5;
const int kOddLotEntry = 3;
}

void FillStockTradeTypeCombo(CComboBox& combo, CWnd* pOwner)
{
    if (combo.m_hWnd == NULL)
        return;
    const int nKept = std::max(combo.GetCurSel(), 0);
    FillComboEntries(combo, kTradeTypes, std::size(kTradeTypes));
    auto* pView = dynamic_cast<CMutView*>(pOwner);
    // The emerging entry goes in last, so the positions of the five fixed entries do not shift.
    if (pView != nullptr && (pView->GetTradeBar()->GetSupportTrade() & kEmergingTrade) != 0)
        combo.SetItemData(combo.AddString(CStrUtil::LoadResourceString(kEmergingText)),
            static_cast<DWORD_PTR>(STOCK_EMERGING_TRADETYPE));
    // The kept index can be too high: 5 with the emerging entry present falls back to 0 when only
    // five entries remain.
    combo.SetCurSel(nKept < combo.GetCount() ? nKept : 0);
    if (pView != nullptr && pView->GetGroupDocIndex() == STOCK_EMERGING_GROUP) {
        // Stays in force when the combo has no emerging entry, since SelectComboData then changes
        // nothing.
        combo.SetCurSel(0);
        SelectComboData(combo, STOCK_EMERGING_TRADETYPE);
    } else if (pView != nullptr && pView->GetGroupDocIndex() == kOddLotGroup) {
        // Chosen by position: index 3 of kTradeTypes, the entry with data 11.
        combo.SetCurSel(kOddLotEntry);
    }
}

void SelectComboData(CComboBox& combo, int nData)
{
    for (int i = 0; i < combo.GetCount(); ++i)
        if (static_cast<int>(combo.GetItemData(i)) == nData)
            combo.SetCurSel(i);
}

BOOL PassesStockTradeType(const CComboBox& combo, int nTradeType)
{
    if (combo.m_hWnd == NULL)
        return TRUE;
    const int nIndex = combo.GetCurSel();
    if (nIndex == CB_ERR)
        return FALSE;
    const int nSelected = static_cast<int>(combo.GetItemData(nIndex));
    return nSelected == STOCK_ALL_TRADETYPES || nSelected == nTradeType;
}
