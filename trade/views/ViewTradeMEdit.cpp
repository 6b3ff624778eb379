/*
 * Carries edits and quotes between the grid's cells and the orders behind the rows. A value typed
 * or a choice made in a cell arrives in OnCellValueChanged or OnCellChoice, which write the order
 * and set the cells that depend on it, so cell and order have to change together. A quote takes
 * the other way, from the pooled stock key through RefreshQuotePrice into the quote cells and
 * m_dPrice2. Pickers belong to columns, not rows, so OnGridClick fits them to the clicked row.
 */
#include "trade/views/ViewTradeM.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "trade/views/ViewTradeMPrivate.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>

namespace {

const int kCheckedPriceType = 5;

// The price a limit order of the side starts at: the pooled key's fitting
// price, 0 without a key.
double FitPrice(const COrder& order)
{
    CStockKey* pKey = StockMgr()->GetPoolStockKey(order.m_strSymbol);
    return pKey != nullptr ? COrderUtil::GetFitPrice(pKey, order.m_nBS) : 0;
}

const int kMostLotsFromShares = 499;

} // namespace

BOOL CViewTradeM::UpdateQuoteFor(LPCTSTR pszSymbol)
{
    BOOL bUpdated = FALSE;
    return RefreshQuotePrice(pszSymbol, m_nQuoteColumn, &m_wndReport, &bUpdated);
}

BOOL CViewTradeM::RefreshQuotePrice(LPCTSTR pszSymbol, int nItem, CMutReportCtrl* pReport, BOOL* pUpdated)
{
    if (pReport == nullptr || pszSymbol == nullptr || *pszSymbol == '\0' || nItem < 0)
        return FALSE;
    // Only the pool is searched; a symbol that is not pooled ends here with FALSE.
    CStockKey* pKey = StockMgr()->GetPoolStockKey(pszSymbol);
    if (pKey == nullptr)
        return FALSE;
    pKey->UpdateQuote();
    CString strText;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strText, "");
    CXTPReportRecords* pRecords = pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        COrder* pOrder = RowOrder(pRecord);
        auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(nItem));
        if (pOrder == nullptr || pCell == nullptr)
            continue;
        // These rows fill the cell through UpdateLegQuote. The base version changes nothing and
        // returns TRUE, so the order then just takes the value the cell already had.
        if (pOrder->m_nTradeType == 8 || pOrder->m_nTradeType == 10) {
            if (!UpdateLegQuote(pKey, pRecord))
                continue;
        } else {
            if (!pKey->IsMyID(pOrder->m_strSymbol))
                continue;
            pCell->SetCaption(strText);
            pCell->SetValue(dPrice);
        }
        // Read back from the cell, so the order holds the same price whichever branch set it.
        pOrder->m_dPrice2 = pCell->GetValue();
        // Set to TRUE and never cleared here, so the caller has to start it at FALSE. The return
        // value only says that a pooled key was found, not that a row changed.
        if (pUpdated != nullptr)
            *pUpdated = TRUE;
    }
    pReport->RedrawControl();
    return TRUE;
}

void CViewTradeM::SetPriceType(CXTPReportRecord* pRecord, int nItem, BOOL bBuy)
{
    SetPriceTypeEx(pRecord, nItem, bBuy ? 1 : 2);
}

void CViewTradeM::SetPriceTypeEx(CXTPReportRecord* pRecord, int nItem, int nKind)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    if (nKind < 0 || nKind > kHKMarketPriceType)
        nKind = 0;
    pCell->SetOption(nKind);
    pOrder->m_nPriceType = nKind;
    // Without a pooled key only the price type changes; the price stays in both the cell and the
    // order.
    if (StockMgr()->GetPoolStockKey(pOrder->m_strSymbol) != nullptr) {
        pOrder->m_dPrice = 0;
        pCell->SetCaption("");
        pCell->SetNumber(0);
    }
}

void CViewTradeM::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    switch (nItem) {
    case BASKET_COL_ORDERTYPE:
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nOrderType = static_cast<int>(pCell->GetValue());
        break;
    case BASKET_COL_TRADETYPE:
        OnTradeTypeChanged(pRecord, *pOrder);
        break;
    case BASKET_COL_ACCOUNT:
        ChooseRowAccount(pRecord, nItem, kStockAccountKind, *pOrder);
        break;
    case BASKET_COL_QUANTITY:
        OnQuantityEdited(pRecord, *pOrder);
        break;
    case BASKET_COL_PRICE:
        if (auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem))) {
            // A typed price turns the row into a limit order, option 0. In a Hong Kong basket with
            // the price check the type stays, since OnCellChoice may have set it to 5 from the
            // check column.
            if (!IsHKMode() || !HasHKPriceCheck()) {
                pCell->SetOption(0);
                pOrder->m_nPriceType = 0;
            }
            pOrder->m_dPrice = pCell->GetNumber();
        }
        break;
    default:
        break;
    }
}

void CViewTradeM::ChooseRowAccount(CXTPReportRecord* pRecord, int nItem, int nKind, COrder& order)
{
    auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem));
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (pCell == nullptr || pService == nullptr)
        return;
    // The service's list may have changed since the row was made.
    const std::vector<TSAccountRecord>& accounts = pService->GetAccounts();
    // The cell's value is an index into that list. If the list shrank to two accounts, a value of
    // 3 is dropped; an account of another kind is dropped as well, and the order keeps the account
    // it had.
    const size_t nChosen = pCell->GetValue();
    if (nChosen >= accounts.size() || accounts[nChosen].m_nType != nKind)
        return;
    const TSAccountRecord& account = accounts[nChosen];
    order.SetAccount(account.m_strID);
    order.m_strAccountName = account.GetDisplayName();
    order.m_strAccountText3 = account.m_strKey;
    pCell->SetCaption(order.m_strAccountName);
}

void CViewTradeM::OnTradeTypeChanged(CXTPReportRecord* pRecord, COrder& order)
{
    auto* pTypeCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(BASKET_COL_TRADETYPE));
    if (pTypeCell == nullptr)
        return;
    const int nNew = static_cast<int>(pTypeCell->GetValue());
    // The conversion also stores the new trade type, which GetQuantityUnit reads below. Going from
    // 3 lots, 3000 shares, to trade type 1, the volume becomes 3 and the unit 1, so the cell still
    // shows 3.
    ConvertTradeTypeQuantity(order, nNew, kSharesPerLot);
    if (auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(BASKET_COL_QUANTITY)))
        pQuantity->SetNumber(order.m_nQty / GetQuantityUnit(order));
    if (auto* pOrderType = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(BASKET_COL_ORDERTYPE))) {
        // Share orders are held at order type 0, so the cell is locked and an earlier choice is
        // cleared in both cell and order.
        pOrderType->SetEditable(nNew != kShareTradeType);
        if (nNew == kShareTradeType) {
            pOrderType->SetValue(0);
            order.m_nOrderType = 0;
        }
    }
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(BASKET_COL_PRICE));
    if (pPrice == nullptr)
        return;
    pPrice->SetEditable(nNew != kFixedPriceTradeType);
    if (nNew == kFixedPriceTradeType) {
        pPrice->SetOption(0);
        order.m_nPriceType = 0;
    }
    // A limit row whose cell can be edited starts again at the fitting price, which replaces one
    // typed before; with another price type or a locked cell the price is 0.
    order.m_dPrice = order.m_nPriceType != 0 || !pPrice->IsComboEditable() ? 0 : FitPrice(order);
    pPrice->SetNumber(order.m_dPrice);
}

BOOL CViewTradeM::IsLotTradeType(int nTradeType)
{
    return nTradeType == 0 || nTradeType == kFixedPriceTradeType;
}

void CViewTradeM::ConvertTradeTypeQuantity(COrder& order, int nNew, int nUnit)
{
    // The cap comes before the multiplication and so bounds the volume. With a unit of 1000, 300
    // shares become 300 lots or 300000, and 600 are cut to 499 lots or 499000.
    if (IsLotTradeType(nNew) && !IsLotTradeType(order.m_nTradeType))
        order.m_nQty = std::min(order.m_nQty, kMostLotsFromShares) * nUnit;
    else if (!IsLotTradeType(nNew) && IsLotTradeType(order.m_nTradeType))
        order.m_nQty /= nUnit;
    // Stored last, since both tests compare the new type with the old one. Types that count alike
    // leave the volume as it is.
    order.m_nTradeType = nNew;
}

void CViewTradeM::OnQuantityEdited(CXTPReportRecord* pRecord, COrder& order)
{
    TakeWholeQuantity(pRecord, BASKET_COL_QUANTITY, order, GetQuantityUnit(order));
}

// The result goes back to the grid through OnNotify. Index -1, passed for a notice without a
// column, matches none of the cases and gives 0.
LRESULT CViewTradeM::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == BASKET_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        // Only selection 1 is a sell; any other state, a missing cell included, makes the order a
        // buy.
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    if (nItem == BASKET_COL_CHECK2) {
        if (!HasHKPriceCheck())
            return 0;
        CXTPReportRecordItem* pCheck = pRecord->GetItem(nItem);
        pOrder->m_nPriceType = pCheck != nullptr && pCheck->IsChecked() ? kCheckedPriceType : 0;
        return 1;
    }
    if (nItem != BASKET_COL_PRICE)
        return 0;
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem));
    if (pPrice == nullptr)
        return 0;
    if (pOrder->m_nDeal == kHKMarket) {
        const BOOL bMarket = pPrice->GetOption() == kHKMarketPriceType;
        ToggleHKMarketPrice(pRecord, bMarket);
        return bMarket ? 1 : 0;
    }
    if (pPrice->GetOption() == 0) {
        pOrder->m_nPriceType = 0;
        pOrder->m_dPrice = FitPrice(*pOrder);
        pPrice->SetNumber(pOrder->m_dPrice);
        return 0;
    }
    // Option 1 gives price type 1 and every option left gives 2; SetPriceType writes the kind back
    // into the cell.
    SetPriceType(pRecord, nItem, pPrice->GetOption() == 1);
    return 1;
}

void CViewTradeM::ToggleHKMarketPrice(CXTPReportRecord* pRecord, BOOL bMarket)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(
        pRecord != nullptr ? pRecord->GetItem(BASKET_COL_PRICE) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    pOrder->m_nPriceType = pCell->GetOption();
    pCell->SetOption(bMarket ? kHKMarketPriceType : 0);
    // Only the limit price is worked out anew; without a pooled key the order's last price is
    // kept.
    if (!bMarket)
        if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->m_strSymbol))
            pOrder->CalcPricePT4HK(pKey, pOrder->m_dPrice, pOrder->m_nBS == 'B');
    CString strCaption;
    // At the market only the caption becomes 0; the order and the cell's number keep the price
    // they had.
    strCaption.Format("%g", bMarket ? 0.0 : pOrder->m_dPrice);
    pCell->SetCaption(strCaption);
    pCell->SetNumber(pOrder->m_dPrice);
}

void CViewTradeM::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == BASKET_COL_CHECK) {
        pOrder->m_bSelected = pRecord->GetItem(BASKET_COL_CHECK)->IsChecked();
    } else if (nItem == BASKET_COL_ORDERTYPE) {
        CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        // The choices depend on the row's account but the column is shared by the rows, so they
        // are refilled at each click. Without a service, credit type 0 is used.
        RefillOrderTypeColumn(pService != nullptr ? pService->AccCreditType(pOrder->GetAccount()) : 0);
    } else if (nItem == BASKET_COL_QUANTITY) {
        SetVolumePickerKind(nItem, VolumePickerKind(*pOrder));
    } else if (nItem == BASKET_COL_PRICE) {
        SetPricePickerKind(nItem, PricePickerKind(*pOrder));
    }
}

void CViewTradeM::SetVolumePickerKind(int nItem, int nKind)
{
    // A picker is made only when the kind differs, so clicks on rows that want the same kind reuse
    // it.
    if (CMutReportCol* pColumn = FindColumn(nItem); pColumn != nullptr && PickerKindOf(pColumn) != nKind)
        SetColumnPicker(pColumn, new CMutVolPicker(nKind));
}

void CViewTradeM::SetPricePickerKind(int nItem, int nKind)
{
    CMutReportCol* pColumn = FindColumn(nItem);
    // A column without a picker reports -1, so a request to drop one that is not there ends here
    // too.
    if (pColumn == nullptr || PickerKindOf(pColumn) == nKind)
        return;
    if (nKind == kDropPicker)
        pColumn->SetPicker(nullptr, TRUE);
    else
        SetColumnPicker(pColumn, new CMutPricePicker2(nKind));
}

CMutReportCol* CViewTradeM::FindColumn(int nItem)
{
    return dynamic_cast<CMutReportCol*>(m_wndReport.GetColumns()->Find(nItem));
}

int CViewTradeM::PickerKindOf(const CMutReportCol* pColumn)
{
    return pColumn->GetPicker() != nullptr ? pColumn->GetPicker()->GetPickerType() : kDropPicker;
}

void CViewTradeM::SetColumnPicker(CMutReportCol* pColumn, CMutPicker* pPicker)
{
    pPicker->SetNotifyWnd(&m_wndReport);
    pColumn->SetPicker(pPicker, FALSE);
}

void CViewTradeM::OnGridKey(UINT nKey)
{
    CXTPReportRow* pRow = m_wndReport.GetFocusedRow();
    CXTPReportRecord* pRecord = pRow != nullptr ? pRow->GetRecord() : nullptr;
    if (pRecord == nullptr)
        return;
    if (nKey == VK_SPACE) {
        m_wndReport.ToggleItemCheck(pRecord, BASKET_COL_CHECK);
        // Toggling changes the box; this call then copies it into the order's m_bSelected, as a
        // mouse click would.
        OnGridClick(pRecord, BASKET_COL_CHECK);
        m_wndReport.Populate();
    } else if (nKey == VK_DELETE && ConfirmKeyDelete()) {
        // The row and its order are gone after this call, so pRecord must not be used again.
        RemoveRow(pRecord);
        FitColumns(-1, 10);
        m_wndReport.Populate();
    }
}

BOOL CViewTradeM::AskDeleteRow()
{
    return ShowMessageStr(this, CStrUtil::LoadResourceString(37463), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CViewTradeM::OnRowButton(CXTPReportRecord* pRecord, UINT nCommand)
{
    if (nCommand == BASKET_CMD_DELETEROW) {
        // The button asks each time, while the Delete key asks only through ConfirmKeyDelete,
        // which the base basket answers with TRUE.
        if (AskDeleteRow()) {
            RemoveRow(pRecord);
            m_wndReport.Populate();
        }
    } else if (nCommand == BASKET_CMD_SENDROW) {
        SendRowOrder(pRecord);
    }
}
