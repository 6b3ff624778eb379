/*
 * Feeds grid events into the COrder behind a row, treating price and time condition as a pair: the
 * price paths hand both column indices to SetFutPriceType or TakeFutLimitPrice. A row's price kind
 * can change by a choice in the price cell, by a typed price, or by the price button, which acts
 * on the whole basket. The offset comes by two routes, a combo cell through OnCellValueChanged and
 * a check box through OnGridClick. Clicking a quantity or price cell first fits the column's
 * shared picker to that row's order.
 */
#include "trade/views/ViewTradeMFutOpt.h"

#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewTradeMFutOpt, CViewTradeM)

namespace {

const int kFutOptAccountKind = 2;
// These two are option values of the price cell's button as GetOption returns them; the limit
// value is also stored in m_nPriceType.
const int kLimitPrice = 0;
const int kMarketPrice = 4;
// Used for the volume and the price picker alike when the columns are built; a click may later
// change either to suit the row.
const int kFutOptPickerKind = 2;
// The day-trade box sets offset 3 when checked, 2 when not.
const int kDayTradeBoxBase = 2;

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), FUTOPTM_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTOPTM_COL_DELETE, 37508, 38, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTOPTM_COL_ACCOUNT, 37502, 170, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutRepColBS), FUTOPTM_COL_SIDE, 37504, 100, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTOPTM_COL_SYMBOL, 37515, 216, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), FUTOPTM_COL_QUOTE, 37519, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), FUTOPTM_COL_QUANTITY, 37512, 96, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), FUTOPTM_COL_PRICE, 37520, 164, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), FUTOPTM_COL_OFFSET, 37513, 70, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), FUTOPTM_COL_CONDITION, 37514, 60, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTOPTM_COL_SEND, 37518, 38, -1, false, 1, false, true, false},
};

// Deals 2 and 3 share kind 4 and deal 4 takes kind 6; the rest are left to the base basket's rule.
int FutOptVolumePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 2:
    case 3:
        return 4;
    case 4:
        return 6;
    default:
        return CViewTradeM::VolumePickerKind(order);
    }
}


}

CViewTradeMFutOpt::CViewTradeMFutOpt()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_FUTOPT);
    m_wndTradeBar.SetBarMode(1);
    m_nQuoteColumn = FUTOPTM_COL_QUOTE;
}

void CViewTradeMFutOpt::SetTradeType(int nTradeType)
{
    CViewTrade::SetTradeType(nTradeType);
}

BOOL CViewTradeMFutOpt::AcceptAccount(const TSAccountRecord* pAccount)
{
    // Two account types pass here, while FillDefaultAccount asks for kind 2 when an order needs an
    // account.
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

BOOL CViewTradeMFutOpt::FillDefaultAccount(COrder* pOrder)
{
    return AssignOrderAccount(kFutOptAccountKind, pOrder);
}

BOOL CViewTradeMFutOpt::AcceptIncomingOrder(COrder* pOrder)
{
    return AcceptIncomingFutOptOrder(pOrder);
}

void CViewTradeMFutOpt::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    TakeTradeConn(pszTSID, bConnected, TRUE);
}

BOOL CViewTradeMFutOpt::BuildColumns()
{
    return AddColumns(kColumns, std::size(kColumns), [this](CMutReportCol* pColumn, int nItem) {
        if (nItem == FUTOPTM_COL_QUANTITY) {
            SetDigitsVolumePicker(pColumn, kFutOptPickerKind);
        } else if (nItem == FUTOPTM_COL_PRICE) {
            // The price column gets limit and market choices besides its picker; OnCellChoice
            // receives what is picked from them.
            SetColumnPicker(pColumn, new CMutPricePicker2(kFutOptPickerKind));
            SetLimitMarketChoices(pColumn);
        }
    });
}

BOOL CViewTradeMFutOpt::UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord)
{
    return UpdateTwoLegQuote(pKey, pRecord, FUTOPTM_COL_QUOTE);
}

void CViewTradeMFutOpt::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    // The cast gives null for a cell that is not a combo, and the condition and offset branches
    // then change nothing. An offset shown as a check box is therefore handled in OnGridClick
    // instead.
    auto* pChoice = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem));
    if (nItem == FUTOPTM_COL_CONDITION && pChoice != nullptr) {
        pOrder->m_nCondition = static_cast<int>(pChoice->GetValue());
    } else if (nItem == FUTOPTM_COL_OFFSET && pChoice != nullptr) {
        pOrder->m_nOpenClose = static_cast<int>(pChoice->GetValue());
    } else if (nItem == FUTOPTM_COL_QUANTITY) {
        // The unit of 1 means the number shown is the order's quantity, with no lot conversion as
        // in the stock baskets.
        TakeWholeQuantity(pRecord, nItem, *pOrder, 1);
    } else if (nItem == FUTOPTM_COL_PRICE) {
        TakeFutLimitPrice(pRecord, FUTOPTM_COL_PRICE, FUTOPTM_COL_CONDITION);
    }
}

LRESULT CViewTradeMFutOpt::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == FUTOPTM_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    // For columns other than the price the pointer stays null, so the next test ends the call with
    // 0.
    auto* pPrice = nItem == FUTOPTM_COL_PRICE ? dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem)) : nullptr;
    if (pPrice == nullptr)
        return 0;
    // Going back to limit stores the price type here and returns 0, unlike the path below, which
    // returns 1.
    if (pPrice->GetOption() == kLimitPrice) {
        pOrder->m_nPriceType = kLimitPrice;
        SetFutPriceType(pRecord, FALSE, FUTOPTM_COL_PRICE, FUTOPTM_COL_CONDITION);
        return 0;
    }
    // Just option 4 means market: option 4 passes TRUE, while another nonzero option passes FALSE,
    // and both return 1.
    SetFutPriceType(pRecord, pPrice->GetOption() == kMarketPrice, FUTOPTM_COL_PRICE, FUTOPTM_COL_CONDITION);
    return 1;
}

void CViewTradeMFutOpt::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == FUTOPTM_COL_CHECK) {
        pOrder->m_bSelected = pRecord->GetItem(FUTOPTM_COL_CHECK)->IsChecked();
    } else if (nItem == FUTOPTM_COL_QUANTITY) {
        // The picker belongs to the column, so it must follow the clicked row: a deal 2 row asks
        // for kind 4, and a click on a deal 4 row then asks for kind 6.
        SetVolumePickerKind(nItem, FutOptVolumePickerKind(*pOrder));
    } else if (nItem == FUTOPTM_COL_PRICE) {
        SetPricePickerKind(nItem, FutOptPricePickerKind(*pOrder));
    } else if (nItem == FUTOPTM_COL_OFFSET) {
        // The conditional pins the sum to 2 or 3, whatever nonzero value IsChecked gives for a
        // checked box.
        if (auto* pBox = dynamic_cast<CMutRecItemCheck*>(pRecord->GetItem(nItem)))
            pOrder->m_nOpenClose = kDayTradeBoxBase + (pBox->IsChecked() ? 1 : 0);
    }
}

BOOL CViewTradeMFutOpt::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word holds the notification and the low word the control id; anything but a click
    // on this button goes on to the base basket.
    if (HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != BASKET_LIMITPRICE_ID)
        return CViewTradeM::OnCommand(wParam, lParam);
    // Despite the button's id, TRUE asks for the market price, and rows are turned whether or not
    // they are checked. The grid is repopulated once after the loop, not for each row, and TRUE is
    // returned so that the base does not handle the click too.
    for (int i = 0; i < GetOrderCount(); ++i)
        SetFutPriceType(GetRecordAt(i), TRUE, FUTOPTM_COL_PRICE, FUTOPTM_COL_CONDITION);
    m_wndReport.Populate();
    return TRUE;
}
