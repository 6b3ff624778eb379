#include "trade/views/ViewHRLTradeM.h"

#include "base/AppContext.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"
#include "trade/records/StockHRLTradeRec.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CViewHRLTradeM, CViewHKTradeM)

namespace {

const int kHKPickerKind = 6;
const int kCheckedPriceType = 5;

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), HRLM_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_DELETE, 37508, 76, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_ACCOUNT, 37502, 170, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutRepColOT), HRLM_COL_ORDERTYPE, 37503, 80, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColBS), HRLM_COL_SIDE, 37504, 100, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_EXCHANGE, 37510, 96, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_SYMBOL, 37505, 180, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_QUOTE, 37509, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), HRLM_COL_QUANTITY, 37506, 110, 10, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColPriceMK), HRLM_COL_PRICE, 37507, 100, 10, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), HRLM_COL_CURRENCY, 37511, 64, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutRepColCheck), HRLM_COL_PRICECHECK, 37516, 80, -1, true, 0, true, true, true},
};

}

CViewHRLTradeM::CViewHRLTradeM()
{
    // Quotes go to the current-price column, not to the volume under the
    // base basket's number.
    m_nQuoteColumn = HRLM_COL_QUOTE;
}

void CViewHRLTradeM::SetTradeType(int nTradeType)
{
    CViewTrade::SetTradeType(nTradeType);
    m_wndTradeBar.SetupMarketInfo(DealMgr(), GetFrameActServiceTSID(this));
    SetupMarketOption();
}

BOOL CViewHRLTradeM::BuildColumns()
{
    const int nKind = IsHKMode() ? kHKPickerKind : 0;
    return AddColumns(kColumns, std::size(kColumns), [this, nKind](CMutReportCol* pColumn, int nItem) {
        if (nItem == HRLM_COL_QUANTITY)
            SetDigitsVolumePicker(pColumn, nKind);
        else if (nItem == HRLM_COL_PRICE)
            SetColumnPicker(pColumn, new CMutPricePicker2(nKind));
    });
}

BOOL CViewHRLTradeM::AddOrderRow(COrder* pOrder)
{
    std::unique_ptr<COrder> pOwned(pOrder);
    if (pOrder == nullptr || m_wndReport.GetRecords() == nullptr)
        return FALSE;
    auto* pRow = new CStockHRLTradeRec(TRUE, BothRowButtons(), pOwned.release());
    AppendOrderRow(pRow, *pOrder);
    return TRUE;
}

void CViewHRLTradeM::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == HRLM_COL_PRICE) {
        if (auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(nItem)))
            pOrder->m_dPrice = pCell->GetNumber();
    } else if (nItem == HRLM_COL_ORDERTYPE) {
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nOrderType = static_cast<int>(pCell->GetValue());
    } else if (nItem == HRLM_COL_QUANTITY) {
        TakeWholeQuantity(pRecord, nItem, *pOrder, CStockHoldingDealRec::GetLineVolUnit(*pOrder));
    }
}

LRESULT CViewHRLTradeM::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == HRLM_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    if (nItem != HRLM_COL_PRICECHECK || !HasHKPriceCheck())
        return 0;
    CXTPReportRecordItem* pCheck = pRecord->GetItem(nItem);
    pOrder->m_nPriceType = pCheck != nullptr && pCheck->IsChecked() ? kCheckedPriceType : 0;
    return 1;
}

void CViewHRLTradeM::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == HRLM_COL_CHECK)
        pOrder->m_bSelected = pRecord->GetItem(HRLM_COL_CHECK)->IsChecked();
    else if (nItem == HRLM_COL_QUANTITY)
        SetVolumePickerKind(nItem, VolumePickerKind(*pOrder));
    else if (nItem == HRLM_COL_PRICE)
        SetPricePickerKind(nItem, PricePickerKind(*pOrder));
}

BOOL CViewHRLTradeM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == BASKET_LIMITPRICE_ID)
        return TRUE;
    return CViewHKTradeM::OnCommand(wParam, lParam);
}
