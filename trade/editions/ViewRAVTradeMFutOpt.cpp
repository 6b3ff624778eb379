/*
 * Runs the securities basket's machinery on futures, options and their combinations, with a column
 * set, pickers and quantity rules of its own. Orders enter through AddOrderRow, which turns other
 * deal kinds away. Clicks, choices and typed values then reach OnGridClick, OnCellChoice and
 * OnCellValueChanged, which write the row's cells back into its COrder. Quotes come in through
 * UpdateLegQuote, which recomputes the value shown for a two-leg row.
 */
#include "trade/editions/ViewRAVTradeMFutOpt.h"

#include "base/OrderKindText.h"
#include "base/FrameServices.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(CViewRAVTradeMFutOpt, CViewRAVTradeM)

namespace {

const int kFutOptAccountKind = 2;
const int kMarketPrice = 4;
const int kStrategyTradeType = 8;
const int kSpreadTradeType = 10;
const int kNotWholeError = -12;
const int kNotPositiveError = -3;
const int kAnyTradeType = 999;
const int kNoPickerKind = 255;
const int kDropPicker = -1;
// The day-trade box sets order kind 3 when checked, 2 when not.
const int kDayTradeBoxBase = 2;

// BuildColumns adds the columns in this order and recognises the quantity, price and open-close
// ones by item index, the same index the cell handlers switch on.
const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), FUTBASKET_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTBASKET_COL_DELETE, 37508, 38, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTBASKET_COL_ACCOUNT, 37502, 170, -1, true, 1, true, true, true},
    {RUNTIME_CLASS(CMutRepColBS), FUTBASKET_COL_SIDE, 37504, 100, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTBASKET_COL_SYMBOL, 61034, 216, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), FUTBASKET_COL_QUOTE, 37519, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), FUTBASKET_COL_QUANTITY, 37512, 96, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), FUTBASKET_COL_PRICE, 37520, 164, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), FUTBASKET_COL_OPENCLOSE, 37513, 70, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), FUTBASKET_COL_TIMEINFORCE, 37514, 60, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), FUTBASKET_COL_SEND, 37518, 38, -1, false, 1, false, true, false},
};

// Futures, options and their two-leg combinations.
BOOL IsFutOptDeal(int nDeal)
{
    // The gate AddOrderRow applies: a deal kind left out here never becomes a row through it.
    return nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
}

// Kind of volume picker for an order. Rows that AddOrderRow let in yield 2 for deals 1 and 6, and
// 4 for deals 2 and 3.
int EditionVolumePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 0:
        return order.m_nTradeType == 1 ? 1 : 0;
    case 1:
    case 6:
        return 2;
    case 2:
    case 3:
        return 4;
    case 4:
        return 6;
    case 5:
        return 7;
    default:
        return kNoPickerKind;
    }
}


}

CViewRAVTradeMFutOpt::CViewRAVTradeMFutOpt()
{
    // In the workspace the bar makes no window, yet its page's kind decides
    // which saved rows the basket takes back.
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_FUTOPT);
    m_wndTradeBar.ChangeTrade(MUT_TRADE_TYPE_FUTOPT);
    // Names this grid's own quote column, the cell UpdateLegQuote writes, because the column set
    // differs from the base class's.
    m_nQuoteColumn = FUTBASKET_COL_QUOTE;
}

BOOL CViewRAVTradeMFutOpt::AcceptAccount(const TSAccountRecord* pAccount)
{
    // A null account is refused, and of the account types only 0 and 2 pass.
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

BOOL CViewRAVTradeMFutOpt::FillDefaultAccount(COrder* pOrder)
{
    return AssignOrderAccount(kFutOptAccountKind, pOrder);
}

BOOL CViewRAVTradeMFutOpt::AcceptIncomingOrder(COrder* pOrder)
{
    return AcceptIncomingFutOptOrder(pOrder);
}

void CViewRAVTradeMFutOpt::SetTradeType(int nTradeType)
{
    // Calls CViewTrade's version by name, so any override in the classes between is passed over.
    CViewTrade::SetTradeType(nTradeType);
}

BOOL CViewRAVTradeMFutOpt::AddOrderRow(COrder* pOrder)
{
    // Takes ownership at once, so a refused order is deleted on return and the caller must not use
    // it again. An accepted one is released to the base class; a null order is simply refused.
    std::unique_ptr<COrder> pOwned(pOrder);
    if (pOrder == nullptr || !IsFutOptDeal(pOrder->m_nDeal))
        return FALSE;
    return CViewRAVTradeM::AddOrderRow(pOwned.release());
}

BOOL CViewRAVTradeMFutOpt::BuildColumns()
{
    for (const COLUMNDESC& desc : kColumns) {
        CMutReportCol* pColumn = MakeColumn(desc);
        if (pColumn == nullptr)
            return FALSE;
        // The pickers start as kind 2, the futures kind; OnGridClick changes them when a row of
        // another kind is clicked.
        if (desc.nItemIndex == FUTBASKET_COL_QUANTITY) {
            SetColumnPicker(pColumn, new CMutVolPicker(2));
        } else if (desc.nItemIndex == FUTBASKET_COL_PRICE) {
            SetColumnPicker(pColumn, new CMutPricePicker2(2));
            SetLimitMarketChoices(pColumn);
        } else if (desc.nItemIndex == FUTBASKET_COL_OPENCLOSE) {
            // The column names every kind a row's service may offer.
            CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
            // Walks the kinds by number, so those from MUT_OFFSET_AUTO to MUT_OFFSET_DAYTRADE must
            // stay consecutive, each with a name.
            for (int nKind = MUT_OFFSET_AUTO; nKind <= MUT_OFFSET_DAYTRADE; ++nKind)
                pOptions->AddConstraint(GetOrderKindName(nKind), static_cast<DWORD_PTR>(nKind));
        }
        m_wndReport.GetColumns()->Add(pColumn);
    }
    return TRUE;
}

void CViewRAVTradeMFutOpt::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    switch (nItem) {
    case FUTBASKET_COL_QUANTITY:
        OnQuantityEdited(pRecord, *pOrder);
        break;
    case FUTBASKET_COL_PRICE:
        TakeFutLimitPrice(pRecord, FUTBASKET_COL_PRICE, FUTBASKET_COL_TIMEINFORCE);
        break;
    case FUTBASKET_COL_ACCOUNT:
        ChooseRowAccount(pRecord, nItem, kFutOptAccountKind, *pOrder);
        break;
    case FUTBASKET_COL_OPENCLOSE:
        // A row may hold a check box here instead of a list. The cast then fails, the order is
        // left alone, and OnGridClick takes the box's state.
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nOpenClose = static_cast<int>(pCell->GetValue());
        break;
    case FUTBASKET_COL_TIMEINFORCE:
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nCondition = static_cast<int>(pCell->GetValue());
        break;
    default:
        break;
    }
}

void CViewRAVTradeMFutOpt::OnQuantityEdited(CXTPReportRecord* pRecord, COrder& order)
{
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(FUTBASKET_COL_QUANTITY));
    if (pCell == nullptr)
        return;
    // Typed in the order's own unit, with no conversion to shares. A quantity above the most is
    // refused and the old one shown again, where the securities basket would cut it down to the
    // most. Zero passes.
    const double dValue = pCell->GetNumber();
    // Checked before the cast: a value past the int range is no quantity.
    if (dValue != std::floor(dValue) || dValue < 0 || dValue > order.GetMaxVol(nullptr)) {
        const int nError = dValue > 0 ? kNotWholeError : kNotPositiveError;
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(nError, "", kAnyTradeType), this, MB_OK);
        pCell->SetNumber(order.m_nQty);
        return;
    }
    order.m_nQty = static_cast<int>(dValue);
}

LRESULT CViewRAVTradeMFutOpt::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == FUTBASKET_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        // Only selection 1 means sell; any other state, a missing side cell included, makes the
        // order a buy.
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    if (nItem != FUTBASKET_COL_PRICE)
        return 0;
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem));
    if (pPrice == nullptr)
        return 0;
    // Anything but option 4 counts as a limit price, so this column knows just two states.
    const BOOL bMarket = pPrice->GetOption() == kMarketPrice;
    SetFutPriceType(pRecord, bMarket, FUTBASKET_COL_PRICE, FUTBASKET_COL_TIMEINFORCE);
    return bMarket ? 1 : 0;
}

void CViewRAVTradeMFutOpt::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == FUTBASKET_COL_CHECK) {
        // The tick is copied into the order, which keeps its own selected flag apart from the
        // cell's.
        pOrder->m_bSelected = pRecord->GetItem(FUTBASKET_COL_CHECK)->IsChecked();
    } else if (nItem == FUTBASKET_COL_OPENCLOSE) {
        if (auto* pBox = dynamic_cast<CMutRecItemCheck*>(pRecord->GetItem(nItem)))
            pOrder->m_nOpenClose = kDayTradeBoxBase + (pBox->IsChecked() ? 1 : 0);
    } else if (nItem == FUTBASKET_COL_QUANTITY) {
        // The picker belongs to the column, not the row. After a futures row used kind 2, a click
        // on an option row of deal 2 has to switch it to 4.
        SetVolumePickerKind(nItem, EditionVolumePickerKind(*pOrder));
    } else if (nItem == FUTBASKET_COL_PRICE) {
        SetPricePickerKind(nItem, FutOptPricePickerKind(*pOrder));
    }
}

void CViewRAVTradeMFutOpt::FillMarketPrices()
{
    // Applies to all rows: there is no exception for fixed-price orders and no separate path for
    // simulated trading, unlike in the base class.
    for (int i = 0; i < GetOrderCount(); ++i)
        SetFutPriceType(GetRecordAt(i), TRUE, FUTBASKET_COL_PRICE, FUTBASKET_COL_TIMEINFORCE);
    m_wndReport.Populate();
}

BOOL CViewRAVTradeMFutOpt::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Futures rows fill at the market from either price button.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == BASKET_LIMITPRICE_ID) {
        FillMarketPrices();
        return TRUE;
    }
    // The market-price button is handled there and comes back to this class's FillMarketPrices,
    // which is virtual.
    return CViewRAVTradeM::OnCommand(wParam, lParam);
}

// TRUE only when the quote belongs to the row and its cell was rewritten. Keys are compared by
// address, so pKey must be the pool's own object.
BOOL CViewRAVTradeMFutOpt::UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(
        pRecord != nullptr ? pRecord->GetItem(FUTBASKET_COL_QUOTE) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pKey == nullptr)
        return FALSE;
    CStockMgr2* pStocks = StockMgr();
    // A spread is quoted as one product whose ID is built from both symbols, so a single price is
    // enough and goes into m_dPrice2.
    if (pOrder->m_nTradeType == kSpreadTradeType) {
        CString strProdID;
        if (!COrderUtil::MakeFutureMProdID(pOrder->m_strSymbol, pOrder->m_strSymbol2, strProdID)
            || pStocks->GetPoolStockKey(strProdID) != pKey)
            return FALSE;
        pOrder->m_dPrice2 = CStockMgr2::GetPriceNow(pKey, nullptr, "");
    } else if (pOrder->m_nTradeType == kStrategyTradeType) {
        // A quote of either leg is enough to recompute the pair; both legs are then read afresh.
        if (pStocks->GetPoolStockKey(pOrder->m_strSymbol) != pKey && pStocks->GetPoolStockKey(pOrder->m_strSymbol2) != pKey)
            return FALSE;
        // Each leg is read from a key held for the read alone, so that a
        // leg the row does not pool yet reads too.
        double adLeg[2] = {0, 0};
        const CString* apSymbol[2] = {&pOrder->m_strSymbol, &pOrder->m_strSymbol2};
        for (int i = 0; i < 2; ++i) {
            // Every successful add is paired with the delete below, so the pool ends as it began.
            // When the add fails, the delete is skipped too and the leg counts as 0.
            if (!pStocks->AddPoolStockKey(*apSymbol[i], 0))
                continue;
            if (CStockKey* pLeg = pStocks->GetPoolStockKey(*apSymbol[i])) {
                pLeg->UpdateQuote();
                adLeg[i] = CStockMgr2::GetPriceNow(pLeg, nullptr, "");
            }
            pStocks->DelPoolStockKey(*apSymbol[i]);
        }
        pOrder->m_dPrice1 = adLeg[0];
        pOrder->m_adExt[MUT_OI_LEG_PRICE] = adLeg[1];
    } else {
        return FALSE;
    }
    // Comes after the leg prices are stored, since the value is worked out from the order itself.
    ShowLegPrice(pCell, GetSpreadValue(*pOrder));
    return TRUE;
}
