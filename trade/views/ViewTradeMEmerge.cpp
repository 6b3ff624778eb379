/*
 * Keeps a basket grid whose rows each stand for a COrder, and carries cell edits, choices and
 * clicks into that order. The handlers look the order up with RowOrder, do nothing for a row
 * without one, then branch on the item index from the column table. Pickers and drop-down lists
 * belong to a column, not a row, so OnGridClick refits them to the clicked row's order. Orders
 * hold shares while a board-lot row shows lots, so TradingUnit takes part where one is turned into
 * the other.
 */
#include "trade/views/ViewTradeMEmerge.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "platform/kit.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewTradeMEmerge, CViewTradeM)

namespace {

// Serves both as the bar's trade type in the constructor and as the m_nDeal value tested in
// VolumePickerKind and OnGridClick.
const int kEmergeTrade = 5;
const int kEmergeVolumeKind = 9;
const int kEmergePriceKind = 7;
const int kConvertedVolumeKind = 6;

// The second field is the item index. BuildColumns chooses a column's set-up by it and the
// handlers compare nItem with it, so it has to match the position at which a row holds that cell.
const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), EMERGE_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_DELETE, 37508, 38, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_ACCOUNT, 37502, 170, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutRepColOT), EMERGE_COL_TRADETYPE, 37517, 80, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), EMERGE_COL_ORDERTYPE, 37503, 80, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColBS), EMERGE_COL_SIDE, 37504, 100, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_SYMBOL, 37505, 180, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_QUOTE, 37519, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), EMERGE_COL_QUANTITY, 59107, 170, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), EMERGE_COL_PRICE, 37520, 110, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_BROKER, 61038, 240, -1, false, 1, true, false, false},
    {RUNTIME_CLASS(CMutReportCol), EMERGE_COL_SEND, 37518, 38, -1, false, 1, false, true, false},
};


}

CViewTradeMEmerge::CViewTradeMEmerge()
{
    m_wndTradeBar.SetTrade(kEmergeTrade);
    m_wndTradeBar.SetBarMode(1);
    m_nQuoteColumn = EMERGE_COL_QUOTE;
}

void CViewTradeMEmerge::SetTradeType(int nTradeType)
{
    CViewTrade::SetTradeType(nTradeType);
    // GetDlgItem needs a window, so before creation just the bar's part is done and the button
    // waits for a later call.
    if (CWnd* pLimit = m_hWnd != nullptr ? GetDlgItem(BASKET_LIMITPRICE_ID) : nullptr) {
        pLimit->ShowWindow(SW_HIDE);
        pLimit->EnableWindow(FALSE);
    }
}

void CViewTradeMEmerge::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    TakeTradeConn(pszTSID, bConnected, TRUE);
}

BOOL CViewTradeMEmerge::BuildColumns()
{
    return AddColumns(kColumns, std::size(kColumns), [this](CMutReportCol* pColumn, int nItem) {
        // The order type list starts out filled for credit type 1; OnGridClick fills it again for
        // the clicked row's account.
        if (nItem == EMERGE_COL_QUANTITY)
            SetDigitsVolumePicker(pColumn, kEmergeVolumeKind);
        else if (nItem == EMERGE_COL_PRICE)
            SetColumnPicker(pColumn, new CMutPricePicker2(kEmergePriceKind));
        else if (nItem == EMERGE_COL_ORDERTYPE)
            FillOrderTypeList(pColumn, 1);
        else if (nItem == EMERGE_COL_TRADETYPE)
            FillTradeTypeList(pColumn);
    });
}

BOOL CViewTradeMEmerge::AddOrders(const CPtrArray* pOrders)
{
    // A null list is turned away before the rows are removed, so it leaves the basket as it was,
    // while an empty list clears it.
    if (pOrders == nullptr)
        return FALSE;
    RemoveAllRows();
    return AddOrderCopies(pOrders, FALSE);
}

void CViewTradeMEmerge::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == EMERGE_COL_ORDERTYPE) {
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nOrderType = static_cast<int>(pCell->GetValue());
    } else if (nItem == EMERGE_COL_TRADETYPE) {
        TakeTradeType(pRecord, *pOrder);
    } else if (nItem == EMERGE_COL_QUANTITY) {
        // The last argument is the number of shares in one shown unit: the trading unit for a
        // board-lot trade type, 1 for the others.
        TakeWholeQuantity(pRecord, nItem, *pOrder, IsLotTradeType(pOrder->m_nTradeType) ? TradingUnit(*pOrder) : 1);
    } else if (nItem == EMERGE_COL_PRICE) {
        // A typed price makes this a price type 0 order, so the cell's option and m_nPriceType go
        // back to 0 together and cannot disagree.
        auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(nItem));
        if (auto* pKinds = dynamic_cast<CMutRecItemComboSpinButton*>(pCell))
            pKinds->SetOption(0);
        pOrder->m_nPriceType = 0;
        if (pCell != nullptr)
            pOrder->m_dPrice = pCell->GetNumber();
    } else if (nItem == EMERGE_COL_BROKER) {
        pOrder->m_strBroker.Empty();
        pOrder->m_strBroker2.Empty();
    }
}

int CViewTradeMEmerge::TradingUnit(const COrder& order)
{
    // The floor of 1 matters because TakeTradeType divides by this value; a lot size of 0 would
    // otherwise end in a division by zero.
    return std::max(DealMgr()->GetLotSize(order.m_strSymbol, nullptr), 1);
}

void CViewTradeMEmerge::TakeTradeType(CXTPReportRecord* pRecord, COrder& order)
{
    auto* pTypeCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(EMERGE_COL_TRADETYPE));
    if (pTypeCell == nullptr)
        return;
    const int nUnit = TradingUnit(order);
    // Convert first, since the cell below is written from the order's new type and quantity. With
    // a unit of 1000 and 3000 shares after conversion, a board-lot type shows 3 and another type
    // shows 3000.
    ConvertTradeTypeQuantity(order, static_cast<int>(pTypeCell->GetValue()), nUnit);
    if (auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(EMERGE_COL_QUANTITY)))
        pQuantity->SetNumber(order.m_nQty / (IsLotTradeType(order.m_nTradeType) ? nUnit : 1));
    // Trade type 2 locks the price cell. The flag is set on each type change, so leaving type 2
    // unlocks it again.
    if (CXTPReportRecordItem* pPrice = pRecord->GetItem(EMERGE_COL_PRICE))
        pPrice->SetEditable(order.m_nTradeType != 2);
}

LRESULT CViewTradeMEmerge::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr || nItem != EMERGE_COL_SIDE)
        return 0;
    auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
    // Selection 1 gives 'S'; another selection, or a cell of a different class, gives 'B'.
    pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
    return 1;
}

int CViewTradeMEmerge::VolumePickerKind(const COrder& order)
{
    // Deal 5 takes kind 6 if its symbol has a unit converter and kind 9 if not. Deals above 5 get
    // -1, and lower ones follow the base basket.
    if (order.m_nDeal == kEmergeTrade)
        return DealMgr()->GetTradeUnitConverter(order.m_strSymbol) != nullptr ? kConvertedVolumeKind : kEmergeVolumeKind;
    return order.m_nDeal > kEmergeTrade ? -1 : CViewTradeM::VolumePickerKind(order);
}

void CViewTradeMEmerge::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == EMERGE_COL_CHECK) {
        pOrder->m_bSelected = pRecord->GetItem(EMERGE_COL_CHECK)->IsChecked();
    } else if (nItem == EMERGE_COL_ORDERTYPE) {
        CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        // The list is shared by the rows of the column, so it is rebuilt from this order's
        // account; with no active service the credit type counts as 0.
        FillOrderTypeList(FindColumn(nItem), pService != nullptr ? pService->AccCreditType(pOrder->GetAccount()) : 0);
    } else if (nItem == EMERGE_COL_QUANTITY) {
        const int nKind = VolumePickerKind(*pOrder);
        CMutReportCol* pColumn = FindColumn(nItem);
        // A column that already has a picker of this kind keeps it, so a new one is built just
        // when the clicked row needs a different kind.
        if (nKind < 0 || pColumn == nullptr || PickerKindOf(pColumn) == nKind)
            return;
        auto* pPicker = new CMutVolPicker(nKind);
        if (nKind == kConvertedVolumeKind && pOrder->m_nDeal == kEmergeTrade)
            pPicker->SetMinLotSize(0);
        SetColumnPicker(pColumn, pPicker);
    } else if (nItem == EMERGE_COL_PRICE) {
        SetPricePickerKind(nItem, PricePickerKind(*pOrder));
    }
}
