/*
 * Builds rows for Hong Kong orders and keeps each COrder in step with its cells. AddOrderRow takes
 * ownership of an order, settles its condition and layout bits, and hands it to the new row; later
 * events reach it again through RowOrder. SetMarketPrice is the common path for price choices: it
 * sets the price type, works out the price and writes the cell from the order. The order type
 * column works on the price as well, since an auction order has none. Picker kinds depend on the
 * order's deal, with -1 standing for no kind.
 */
#include "trade/views/ViewTradeMHK.h"

#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CViewTradeMHK, CViewTradeM)

namespace {

const int kHKAccountType = 3;
const int kHKPickerKind = 6;
const int kMarketPrice = 4;
// Order type 10 locks the price cell at 0; type 12 is the other choice offered in the column.
const int kAuctionOrderType = 10;
const int kLimitOrderType = 12;

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), HKM_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_DELETE, 37508, 76, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_ACCOUNT, 37502, 170, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutRepColBS), HKM_COL_SIDE, 37504, 100, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), HKM_COL_ORDERTYPE, 37579, 64, -1, false, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_SYMBOL, 37515, 216, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_QUOTE, 37509, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), HKM_COL_QUANTITY, 37553, 96, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), HKM_COL_PRICE, 37507, 164, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HKM_COL_TEXT, 37511, 70, -1, true, 0, true, true, false},
};

}

CViewTradeMHK::CViewTradeMHK()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_HK);
    m_wndTradeBar.SetBarMode(1);
    m_nQuoteColumn = HKM_COL_QUOTE;
}

void CViewTradeMHK::SetTradeType(int nTradeType)
{
    CViewTrade::SetTradeType(nTradeType);
}

BOOL CViewTradeMHK::AcceptAccount(const TSAccountRecord* pAccount)
{
    // A null account is refused, as is one of a type other than 3.
    return pAccount != nullptr && pAccount->m_nType == kHKAccountType;
}

BOOL CViewTradeMHK::BuildColumns()
{
    return AddColumns(kColumns, std::size(kColumns), [this](CMutReportCol* pColumn, int nItem) {
        if (nItem == HKM_COL_QUANTITY) {
            SetDigitsVolumePicker(pColumn, kHKPickerKind);
        } else if (nItem == HKM_COL_PRICE) {
            SetColumnPicker(pColumn, new CMutPricePicker2(kHKPickerKind));
            // The price column is given an empty choice list, unlike the order type column, which
            // gets its two choices below.
            SetColumnChoices(pColumn, {});
        } else if (nItem == HKM_COL_ORDERTYPE) {
            SetColumnChoices(pColumn, {{59582, kLimitOrderType}, {59580, kAuctionOrderType}});
        }
    });
}

DWORD CViewTradeMHK::GetRowLayout() const
{
    // Two places depend on this value. AddOrderRow clears the LOTS and AUCTION bits of a deal 4
    // order and sets this one, leaving other bits alone, and OnCellValueChanged takes order type
    // changes just while it equals MUT_EK_LOTS.
    return MUT_EK_LOTS;
}

BOOL CViewTradeMHK::AddOrderRow(COrder* pOrder)
{
    // Ownership is taken before the checks, so a return of FALSE has already deleted the order and
    // the caller must not touch it again.
    std::unique_ptr<COrder> pOwned(pOrder);
    if (pOrder == nullptr || m_wndReport.GetRecords() == nullptr)
        return FALSE;
    PrepareRowOrder(*pOrder);
    // A blank condition becomes 'R'; one that is already set is kept.
    if (pOrder->m_nCondition == ' ')
        pOrder->m_nCondition = 'R';
    // The row lays its cells out under these columns only in the basket's
    // own Hong Kong layout.
    if (pOrder->m_nDeal == 4)
        pOrder->m_dwEntryKind = (pOrder->m_dwEntryKind & ~static_cast<DWORD>(MUT_EK_LOTS | MUT_EK_AUCTION)) | GetRowLayout();
    // After release the row holds the order, so pOrder stays usable in the next call, although
    // pOwned is now empty.
    auto* pRow = new CStockTradeRec(pOrder->m_bSelected, BothRowButtons(), pOwned.release(), nullptr);
    AppendOrderRow(pRow, *pOrder);
    m_wndReport.Populate();
    FitColumns(HKM_COL_SYMBOL, 60);
    return TRUE;
}

BOOL CViewTradeMHK::AddOrders(const CPtrArray* pOrders)
{
    // Unlike the emerging basket, this does not remove the present rows first.
    return AddOrderCopies(pOrders, FALSE);
}

void CViewTradeMHK::ArrangeButtons()
{
    CloseUpButtons({BASKET_SELECTALL_ID, BASKET_UNSELECTALL_ID, BASKET_LIMITPRICE_ID, BASKET_DELETE_ID, BASKET_SEND_ID,
                       BASKET_KEEPORDER_ID, BASKET_LOAD_ID, BASKET_SAVE_ID},
        TRUE);
}

BOOL CViewTradeMHK::UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord)
{
    return UpdateTwoLegQuote(pKey, pRecord, HKM_COL_QUOTE);
}

void CViewTradeMHK::SetMarketPrice(CXTPReportRecord* pRecord, BOOL bMarket)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord != nullptr ? pRecord->GetItem(HKM_COL_PRICE) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    // The type goes to the order first and then to the button, so both agree even when the call
    // did not come from the button.
    pOrder->m_nPriceType = bMarket ? kMarketPrice : 0;
    if (auto* pKinds = dynamic_cast<CMutRecItemComboSpinButton*>(pCell))
        pKinds->SetOption(pOrder->m_nPriceType);
    const int nTradeType = pOrder->m_nTradeType;
    // Turning to market zeroes the price unless KeepsPriceAtMarket says otherwise. Turning back
    // works out a new price for trade types 5 and 6 from one symbol and for 8 and 10 from two
    // legs; other types keep the price they have.
    if (bMarket) {
        if (!KeepsPriceAtMarket())
            pOrder->m_dPrice = 0;
    } else if (nTradeType == 5 || nTradeType == 6) {
        CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->m_strSymbol);
        // A symbol with no key in the pool gives a price of 0.
        pOrder->m_dPrice = pKey != nullptr ? COrderUtil::GetFitPrice(pKey, pOrder->m_nBS) : 0;
    } else if (nTradeType == 8 || nTradeType == 10) {
        CStockMgr2* pStocks = StockMgr();
        pOrder->m_dPrice = TwoLegFitPrice(pOrder->m_nDeal, pStocks->GetPoolStockKey(pOrder->m_strSymbol),
            pStocks->GetPoolStockKey(pOrder->m_strSymbol2), pOrder->m_nBS, pOrder->m_anExt[5]);
    }
    pCell->SetCaption("");
    // Written last, from the order, so the cell shows the result of whichever branch ran.
    pCell->SetNumber(pOrder->m_dPrice);
}

void CViewTradeMHK::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == HKM_COL_QUANTITY) {
        TakeWholeQuantity(pRecord, nItem, *pOrder, 1);
    } else if (nItem == HKM_COL_PRICE) {
        auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(nItem));
        if (auto* pKinds = dynamic_cast<CMutRecItemComboSpinButton*>(pCell))
            pKinds->SetOption(0);
        // A typed price counts as price type 0, so a market choice made earlier is dropped along
        // with the button's option.
        pOrder->m_nPriceType = 0;
        if (pCell != nullptr)
            pOrder->m_dPrice = pCell->GetNumber();
    } else if (nItem == HKM_COL_ORDERTYPE && GetRowLayout() == MUT_EK_LOTS) {
        auto* pType = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem));
        auto* pPrice = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(HKM_COL_PRICE));
        // Both cells are needed, and the order is still untouched here, so a row lacking either
        // keeps its type and price.
        if (pType == nullptr || pPrice == nullptr)
            return;
        pOrder->m_nOrderType = static_cast<int>(pType->GetValue());
        const BOOL bAuction = pOrder->m_nOrderType == kAuctionOrderType;
        pPrice->SetEditable(!bAuction);
        // Auction sets the price to 0, and the other type brings it back from m_dPrice2. With
        // m_dPrice2 at 12.5, choosing 10 shows a locked 0 and choosing 12 shows an editable 12.5.
        pOrder->m_dPrice = bAuction ? 0 : pOrder->m_dPrice2;
        pPrice->SetNumber(pOrder->m_dPrice);
    }
}

LRESULT CViewTradeMHK::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == HKM_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    auto* pPrice = nItem == HKM_COL_PRICE ? dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem)) : nullptr;
    if (pPrice == nullptr)
        return 0;
    if (pPrice->GetOption() == 0) {
        pOrder->m_nPriceType = 0;
        SetMarketPrice(pRecord, FALSE);
        return 0;
    }
    // An option that is neither 0 nor 4 ends as limit: SetMarketPrice gets FALSE, sets the price
    // type to 0 and puts the button back to 0, yet 1 is returned.
    SetMarketPrice(pRecord, pPrice->GetOption() == kMarketPrice);
    return 1;
}

int CViewTradeMHK::HKVolumePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 5:
        return 7;
    case 6:
        return 2;
    default:
        // Deals 0 to 4 use the general rule, and values outside 0 to 6 have no kind, which
        // OnGridClick takes as leaving the picker alone.
        return order.m_nDeal < 0 || order.m_nDeal > 6 ? -1 : VolumePickerKind(order);
    }
}

// The result -1 is read in two ways by OnGridClick: for deals 3 and 6 it is passed on to the
// column, while for others, such as deal 5, the column is not touched.
int CViewTradeMHK::HKPricePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 4:
        return kHKPickerKind;
    default:
        return -1;
    }
}

void CViewTradeMHK::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == HKM_COL_CHECK) {
        pOrder->m_bSelected = pRecord->GetItem(HKM_COL_CHECK)->IsChecked();
    } else if (nItem == HKM_COL_QUANTITY) {
        // Kind -1 is filtered out here, so a deal without a volume kind leaves the picker of the
        // last clicked row in place.
        if (const int nKind = HKVolumePickerKind(*pOrder); nKind >= 0)
            SetVolumePickerKind(nItem, nKind);
    } else if (nItem == HKM_COL_PRICE) {
        const int nKind = HKPricePickerKind(*pOrder);
        // Two-leg orders drop the picker; another market keeps its own.
        if (nKind >= 0 || pOrder->m_nDeal == 3 || pOrder->m_nDeal == 6)
            SetPricePickerKind(nItem, nKind);
    }
}
