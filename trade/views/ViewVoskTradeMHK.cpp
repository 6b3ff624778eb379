/*
 * Gives the Hong Kong basket its own columns, row layout, price choices and way of taking orders.
 * The trade command is caught in WindowProc before the base classes see it, and an added order
 * goes through a copy, a symbol check and AddOrderRow. A row's price type changes either by a
 * choice in its price cell or, for all rows at once, by the price button.
 */
#include "trade/views/ViewVoskTradeMHK.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "platform/kit.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeMessages.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CViewVoskTradeMHK, CViewTradeMHK)

namespace {

// These three repeat kHKPickerKind, kHKMarketPriceType and kCheckFlags of ViewTradeMPrivate.h,
// which is not included here; a change there has to be made here as well.
const int kHKPickerKind = 6;
const int kMarketPrice = 4;
const DWORD kCheckFlags = 16;

// The columns are added in the order of the table. The second field is the item index that the
// setup in BuildColumns tests.
const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), HKM_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_DELETE, 37508, 76, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_ACCOUNT, 37502, 170, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutRepColBS), HKM_COL_SIDE, 37504, 100, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_ORDERTYPE, 37510, 100, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_SYMBOL, 37505, 216, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_QUOTE, 37509, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), HKM_COL_QUANTITY, 37506, 96, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), HKM_COL_PRICE, 37507, 164, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_TEXT, 37511, 70, -1, true, 0, false, true, false},
};

}

BOOL CViewVoskTradeMHK::BuildColumns()
{
    // The price column needs both a picker and the two choices, whose value OnCellChoice reads
    // back through GetOption.
    return AddColumns(kColumns, std::size(kColumns), [this](CMutReportCol* pColumn, int nItem) {
        if (nItem == HKM_COL_QUANTITY) {
            SetDigitsVolumePicker(pColumn, kHKPickerKind);
        } else if (nItem == HKM_COL_PRICE) {
            SetColumnPicker(pColumn, new CMutPricePicker2(kHKPickerKind));
            SetLimitMarketChoices(pColumn);
        }
    });
}

DWORD CViewVoskTradeMHK::GetRowLayout() const
{
    return MUT_EK_AUCTION;
}

void CViewVoskTradeMHK::ArrangeButtons()
{
    // With the setting on, the button stays in place and OnCommand answers its click.
    if (!IsHKPriceSet())
        CViewTradeMHK::ArrangeButtons();
}

void CViewVoskTradeMHK::PrepareRowOrder(COrder& order)
{
    // An order whose service is not known keeps the exchange name it came with.
    if (const RUVServiceInfo* pInfo = GetTSServiceInfo(order.GetTSID()))
        pInfo->ApplyExchangeName(&order);
}

LRESULT CViewVoskTradeMHK::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pPrice = nItem == HKM_COL_PRICE ? dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem)) : nullptr;
    if (pOrder == nullptr || pPrice == nullptr)
        return CViewTradeMHK::OnCellChoice(pRecord, nItem);
    CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->m_strSymbol);
    // Option 0 is the limit: the price is taken afresh from the quote, or becomes 0 without a key,
    // and is written to both the order and the cell.
    if (pPrice->GetOption() == 0) {
        pOrder->m_nPriceType = 0;
        pOrder->m_dPrice = pKey != nullptr ? COrderUtil::GetFitPrice(pKey, 'S') : 0;
        pPrice->SetNumber(pOrder->m_dPrice);
        return 0;
    }
    // At the market the cell's number is not touched, so the typed price stays there.
    pPrice->SetOption(kMarketPrice);
    pOrder->m_nPriceType = kMarketPrice;
    if (pKey != nullptr)
        pOrder->CalcPricePT4HK(pKey, pOrder->m_dPrice, pOrder->m_nBS == 'B');
    return 1;
}

BOOL CViewVoskTradeMHK::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != BASKET_LIMITPRICE_ID)
        return CViewTradeMHK::OnCommand(wParam, lParam);
    // Sets every row to the market, ticked or not.
    for (int i = 0; i < GetOrderCount(); ++i)
        SetMarketPrice(GetRecordAt(i), TRUE);
    m_wndReport.Populate();
    return TRUE;
}

LRESULT CViewVoskTradeMHK::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_TRADECOMMAND)
        return OnVoskTradeCommand(wParam, lParam);
    return CViewTradeMHK::WindowProc(message, wParam, lParam);
}

LRESULT CViewVoskTradeMHK::OnVoskTradeCommand(WPARAM wParam, LPARAM lParam)
{
    // The qualified call goes straight to CViewTrade, past whatever the classes between do with
    // the command.
    if (static_cast<int>(wParam) != BASKET_TRADECMD_ADD)
        return CViewTrade::OnTradeCommand(wParam, lParam);
    const auto* pIncoming = reinterpret_cast<const COrder*>(lParam);
    if (pIncoming == nullptr)
        return 0;
    // The sender's order is left as it was; flags, date and tick are set on the copy, which is
    // freed if the check ends the matter.
    auto pCopy = std::make_unique<COrder>(*pIncoming);
    pCopy->m_dwFlags = kCheckFlags;
    DealMgr()->GetOrderTDate(pCopy.get());
    const BOOL bTwoLeg = pCopy->m_nDeal == 3 || pCopy->m_nDeal == 6;
    // The second symbol counts for m_nDeal 3 and 6 alone; other orders are checked with an empty
    // one, even if theirs is filled.
    const int nCheck = CheckSymbol(*pCopy, pCopy->m_strSymbol, bTwoLeg ? pCopy->m_strSymbol2 : CString());
    if (!AskAfterFailedCheck(nCheck, pCopy->m_strSymbol))
        return 0;
    // Reset before the row is added, so that an earlier sort does not move the new row away from
    // the end.
    m_wndReport.GetColumns()->ResetSortOrder();
    pCopy->m_bSelected = TRUE;
    if (!AddOrderRow(pCopy.release()))
        return 0;
    m_wndReport.Populate();
    return 1;
}
