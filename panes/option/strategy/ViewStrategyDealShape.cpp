// The strategy trading view's commands that reshape every leg at once:
// option strikes one step up or down, quantities multiplied, all legs
// market or limit, one time in force for all.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPMenuBar.h"
#include "platform/kit/XTPPopupBar.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

namespace {

constexpr int kOptionLeg = 2;
constexpr int kPriceLimit = 0;
constexpr int kPriceMarket = 4;
constexpr UINT kMultiplierID = 744;
constexpr UINT kPriceMenuID = 753;
constexpr UINT kMultiplierMenuBarID = 7002;
constexpr UINT kMultiplierItemsID = 7005;
constexpr UINT kGalleryTrackFlags = TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_RIGHTBUTTON;

BOOL IsCall(const CSymbolInfoFutOpt* pInfo)
{
    // Reduces the flag to 0 or 1, so that two calls compare equal even if their flags hold
    // different nonzero values.
    return pInfo->m_nCallFlag != 0;
}

// The leg's month's strikes, or NULL for a leg that is no listed option.
const COptSymbolList* StrikesOf(const COrder* pOrder, CSymbolInfoFutOpt** ppInfo)
{
    // The leg's info is handed out through ppInfo before the list is checked, so a non-NULL return
    // means that *ppInfo is set; callers read it only in that case.
    CSymbolInfoFutOpt* pInfo = CStockMgr2::arrOption.GetFutOptSymbolInfo(pOrder->GetSymbol());
    CStrikeMonth* pMonth = CStockMgr2::arrOption.GetStrikeMonth(pOrder->GetSymbol());
    if (pInfo == nullptr || pMonth == nullptr)
        return nullptr;
    *ppInfo = pInfo;
    const COptSymbolList* pList = pMonth->GetStrikeListOnMonth(pInfo->m_nYear, pInfo->m_nMonth);
    return pList != nullptr && !pList->IsEmpty() ? pList : nullptr;
}

// The last strike of the leg's kind that way, or NULL.
const CSymbolInfoFutOpt* EndStrike(const COptSymbolList* pList, const CSymbolInfoFutOpt* pLeg, BOOL bUp)
{
    // Looks at just the two outermost entries, which is enough when each strike has a call and a
    // put side by side. With 100 call, 100 put, 110 call, 110 put, going up tries index 3 and then
    // 2, so a call leg gets the 110 call. In a list of one entry nSecond is -1 or 1, and the range
    // test drops it.
    const int nCount = pList->GetCount();
    const int nFirst = bUp ? nCount - 1 : 0;
    const int nSecond = bUp ? nCount - 2 : 1;
    for (int i : {nFirst, nSecond})
        if (i >= 0 && i < nCount && pList->GetAt(i) != nullptr && IsCall(pList->GetAt(i)) == IsCall(pLeg))
            return pList->GetAt(i);
    return nullptr;
}

// The next strike of the leg's kind above (bUp) or below its own, or NULL.
const CSymbolInfoFutOpt* NextStrike(const COptSymbolList* pList, const CSymbolInfoFutOpt* pLeg, BOOL bUp)
{
    // Strikes are compared as numbers, because as text "9900" would rank above "10000".
    const double dStrike = CStockMgr2::Str2Dbl(pLeg->m_strStrike);
    const int nCount = pList->GetCount();
    for (int n = 0; n < nCount; ++n) {
        // The walk starts at the far side from the target, so in a list sorted by rising strike
        // the first hit is the nearest one. With 100, 110, 120 and a leg at 110, going up passes
        // 100 and 110 and returns 120; going down starts at 120, passes 110 and returns 100.
        const CSymbolInfoFutOpt* pEntry = pList->GetAt(bUp ? n : nCount - 1 - n);
        if (pEntry == nullptr || IsCall(pEntry) != IsCall(pLeg))
            continue;
        const double dEntry = CStockMgr2::Str2Dbl(pEntry->m_strStrike);
        if (bUp ? dEntry > dStrike : dEntry < dStrike)
            return pEntry;
    }
    return nullptr;
}

} // namespace

// Works in two passes over the same rows: the first only looks and may refuse, the second changes
// the legs. Merging them would leave some legs moved when a later one turns out to be at its end.
// The result is TRUE when at least one leg moved.
BOOL CViewStrategyDeal::ShiftOptionStrikes(BOOL bUp)
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
        CSymbolInfoFutOpt* pInfo = nullptr;
        const COptSymbolList* pList =
            pOrder != nullptr && pOrder->GetLegKind() == kOptionLeg ? StrikesOf(pOrder, &pInfo) : nullptr;
        const CSymbolInfoFutOpt* pEnd = pList != nullptr ? EndStrike(pList, pInfo, bUp) : nullptr;
        // One leg at the end of its strikes keeps the whole strategy where it is.
        if (pEnd != nullptr && pEnd->m_strStrike == pInfo->m_strStrike)
            return FALSE;
    }
    BOOL bMoved = FALSE;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
        CSymbolInfoFutOpt* pInfo = nullptr;
        const COptSymbolList* pList =
            pOrder != nullptr && pOrder->GetLegKind() == kOptionLeg ? StrikesOf(pOrder, &pInfo) : nullptr;
        const CSymbolInfoFutOpt* pNext = pList != nullptr ? NextStrike(pList, pInfo, bUp) : nullptr;
        // Passes over futures legs, options without a strike list and legs with no further strike
        // of their kind; they keep their symbol while the others move.
        if (pNext == nullptr)
            continue;
        const CString strSymbol = pNext->GetSymbolID();
        // The old symbol leaves the pool before SetSymbol, since afterwards the order would name
        // the new one.
        StockMgr()->DelPoolStockKey(pOrder->GetSymbol());
        pOrder->SetSymbol(strSymbol);
        pOrder->SetName(pNext->GetName());
        const int nHolds = SubscribeSymbol(strSymbol);
        CString strText;
        const double dPrice = StockMgr()->GetPriceNow(strSymbol, &strText);
        pOrder->SetCurrentPrice(dPrice);
        pOrder->SetPrice(dPrice);
        if (CXTPReportRecordItem* pSymbol = pRow->GetItem(COL_SYMBOL))
            pSymbol->SetCaption(pOrder->FormatSymbolString(0));
        // Only a limit leg shows its new price in the cell. A leg of another price type gets the
        // price in its order, but its cell keeps what it displayed.
        if (pOrder->GetPriceType() == kPriceLimit)
            if (auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(COL_PRICE))) {
                pCell->SetNumber(dPrice);
                pCell->SetCaption(strText);
            }
        // A hold count above 1 marks the row's price as initialised; at 1 the row is marked as
        // still waiting for it.
        pRow->SetPriceInitialised(nHolds > 1);
        // Called last, when the order and the cells already agree on the new symbol and price.
        LegChanged(pRow, FALSE);
        bMoved = TRUE;
    }
    GetReport()->RedrawControl();
    return bMoved;
}

void CViewStrategyDeal::MultiplyLegs(int nFactor)
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
        auto* pCell = pRow != nullptr ? dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(COL_QUANTITY)) : nullptr;
        if (pOrder == nullptr || pCell == nullptr)
            continue;
        // A factor of 1 is a reset to one lot, not a multiplication: 3 lots become 6 with factor 2
        // but 1 with factor 1. The product is taken in 64 bits so that a large quantity cannot
        // overflow before it is limited.
        const long long nWanted = nFactor == 1 ? 1 : static_cast<long long>(pOrder->GetQuantity()) * nFactor;
        // The quantity is kept within 1 and MAX_QUANTITY, so a leg of 0 lots comes out as 1
        // whatever the factor.
        const int nQuantity = static_cast<int>(std::clamp<long long>(nWanted, 1, MAX_QUANTITY));
        pOrder->SetQuantity(nQuantity);
        CString strText;
        strText.Format("%d", nQuantity);
        pCell->SetNumber(nQuantity);
        pCell->SetCaption(strText);
        LegChanged(pRow, FALSE);
    }
    GetReport()->Populate();
}

// Switches the legs between market and limit and brings their time in force into line. The result
// is TRUE only if some leg's price type changed, not merely its price. The analysis is given the
// legs here, but recalculating is left to the caller.
BOOL CViewStrategyDeal::SetAllLegPrices(BOOL bMarket)
{
    BOOL bChanged = FALSE;
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
        auto* pCell = pRow != nullptr ? dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(COL_PRICE)) : nullptr;
        if (pOrder == nullptr || pCell == nullptr)
            continue;
        CString strText;
        // Without a pool entry the leg keeps its price and time in force, though its price type is
        // still switched further down.
        if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->GetSymbol())) {
            if (bMarket) {
                const double dPrice = CStockMgr2::GetPriceNow(pKey, &strText, pOrder->GetSymbol());
                pOrder->SetCurrentPrice(dPrice);
                pOrder->SetPrice(dPrice);
                if (pOrder->GetTimeInForce() != 'I' && pOrder->GetTimeInForce() != 'F')
                    SetLegTimeInForce(pRow, 'I');
            } else {
                double dPrice = pOrder->GetPrice();
                pOrder->CalcPricePT4HK(pKey, dPrice, pOrder->GetSide() == 'B');
                pOrder->SetPrice(dPrice);
                strText.Format("%g", dPrice);
                if (pOrder->GetTimeInForce() != 'R')
                    SetLegTimeInForce(pRow, 'R');
            }
        }
        pCell->SetNumber(pOrder->GetPrice());
        pCell->SetCaption(strText);
        const int nType = bMarket ? kPriceMarket : kPriceLimit;
        // A leg that already has the wanted type is not counted, so choosing the same entry again
        // returns FALSE and OnAllPrices skips the recalculation.
        if (pOrder->GetPriceType() != nType) {
            bChanged = TRUE;
            pOrder->SetPriceType(nType);
            // The analysis is told only of legs that are checked in the grid.
            if (m_pAnalysis != nullptr && IsLegChecked(pRow))
                m_pAnalysis->UpdateLegPrice(pOrder);
        }
        pCell->SetOption(pOrder->GetPriceType());
    }
    GetReport()->Populate();
    return bChanged;
}

// Sets the code on each leg's order and cell. R also turns the other price types back into limit,
// the counterpart of SetAllLegPrices, which picks the time in force to suit the price type.
void CViewStrategyDeal::SetAllTimeInForce(char cTimeInForce)
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
        if (pOrder == nullptr)
            continue;
        SetLegTimeInForce(pRow, cTimeInForce);
        auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(COL_PRICE));
        if (cTimeInForce != 'R' || pOrder->GetPriceType() == kPriceLimit || pCell == nullptr)
            continue;
        // ROD is for limit orders: the leg goes back to the price its cell held.
        pCell->SetOption(kPriceLimit);
        pOrder->SetPriceType(kPriceLimit);
        pOrder->SetPrice(pCell->GetNumber());
        if (m_pAnalysis != nullptr && IsLegChecked(pRow)) {
            m_pAnalysis->UpdateLegPrice(pOrder);
            m_pAnalysis->Recalculate(FALSE);
        }
    }
    GetReport()->RedrawControl();
}

// The order receives the code even when the row has no combo cell to show it. The price type is
// not touched here, so callers must keep the two matching.
void CViewStrategyDeal::SetLegTimeInForce(CXTPReportRecord* pRecord, char cTimeInForce)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return;
    pRow->GetOrder()->SetTimeInForce(cTimeInForce);
    if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(COL_TIME_IN_FORCE)))
        pCell->SetValue(static_cast<DWORD>(cTimeInForce));
}

void CViewStrategyDeal::OnShiftStrikes(UINT nID)
{
    CWaitCursor wait;
    // 742 shifts up and any other id routed here shifts down.
    ShiftOptionStrikes(nID == 742);
    if (m_pAnalysis != nullptr)
        m_pAnalysis->Recalculate(FALSE);
}

void CViewStrategyDeal::OnMultiplier()
{
    // 0 stands for a dismissed or unavailable gallery, and the legs then stay as they are.
    const int nFactor = TrackMultiplierGallery(FrameMgrBars());
    if (nFactor <= 0)
        return;
    CWaitCursor wait;
    MultiplyLegs(nFactor);
}

// The id of the chosen gallery item is itself the factor, so an item with id 5 multiplies by 5.
// The items come with the menu bar resource, and 0 means no choice.
int CViewStrategyDeal::TrackMultiplierGallery(CXTPCommandBars* pCommandBars)
{
    CWnd* pButton = GetDlgItem(kMultiplierID);
    CXTPMenuBar menuBar;
    CXTPPopupBar* pPopup = pButton != nullptr ? LoadMenuBarPopup(menuBar, pCommandBars, kMultiplierMenuBarID) : nullptr;
    auto* pGallery = pPopup != nullptr ? DYNAMIC_DOWNCAST(CXTPControlGallery, pPopup->GetControl(0)) : nullptr;
    // A missing button or popup leaves pGallery NULL as well, so this one test covers them all and
    // pButton can be used below.
    if (pGallery == nullptr || pGallery->GetItems() == nullptr)
        return 0;
    CRect rc;
    pButton->GetWindowRect(&rc);
    if (CXTPCommandBars::TrackPopupMenu(pPopup, kGalleryTrackFlags, rc.right, rc.bottom + 1, this)
        != kMultiplierItemsID)
        return 0;
    const CXTPControlGalleryItem* pItem = pGallery->GetItems()->GetItem(pGallery->GetSelectedItem());
    return pItem != nullptr ? pItem->GetID() : 0;
}

void CViewStrategyDeal::OnPriceMenu()
{
    CWnd* pButton = GetDlgItem(kPriceMenuID);
    CMenu menu;
    if (pButton == nullptr || !menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, 745, CStrUtil::LoadResourceString(37494));
    menu.AppendMenu(MF_STRING, 746, CStrUtil::LoadResourceString(37495));
    menu.AppendMenu(MF_SEPARATOR, 0, "");
    menu.AppendMenu(MF_STRING, 747, CStrUtil::LoadResourceString(37279));
    menu.AppendMenu(MF_STRING, 748, CStrUtil::LoadResourceString(37283));
    menu.AppendMenu(MF_STRING, 749, CStrUtil::LoadResourceString(37282));
    CRect rc;
    pButton->GetWindowRect(&rc);
    // The choice is dispatched here, whichever window the menu would tell.
    const UINT nChoice = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_NONOTIFY, rc.right, rc.bottom + 1, this));
    // 0 means the menu was closed without a choice, so no command is sent.
    if (nChoice != 0)
        SendMessage(WM_COMMAND, nChoice);
}

void CViewStrategyDeal::OnAllPrices(UINT nID)
{
    // SetAllLegPrices has to stand first in the condition, so that the legs are changed even when
    // no analysis is open.
    if (SetAllLegPrices(nID == 746) && m_pAnalysis != nullptr)
        m_pAnalysis->Recalculate(FALSE);
}

void CViewStrategyDeal::OnAllTimeInForce(UINT nID)
{
    SetAllTimeInForce(nID == 747 ? 'R' : nID == 748 ? 'I' : 'F');
}
