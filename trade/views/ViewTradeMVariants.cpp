/*
 * Gathers what the basket's variants share: prices of one- and two-leg futures and option orders,
 * the change between limit and market price, and the building of columns, buttons and rows. A
 * row's values live both in its order and in its cells, so the methods here change the two
 * together. The price type comes first, since the list of conditions is made from it. Quotes come
 * in leg by leg, are stored in the order and are shown as one spread value.
 */
#include "trade/views/ViewTradeM.h"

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

#include <cmath>
#include <memory>

namespace {

const int kNotWholeError = -12;
const int kStrategyTradeType = 8;
const int kSpreadTradeType = 10;

} // namespace

// With legs at 30 and 50, equal sides on m_nDeal 3 give 80; different sides, or m_nDeal 6 with any
// sides, give 50 - 30 = 20. A missing key or another m_nDeal gives 0, which a caller can't tell
// from two legs at the same price.
double CViewTradeM::TwoLegFitPrice(int nDeal, CStockKey* pKeyA, CStockKey* pKeyB, int nSideA, int nSideB)
{
    if (pKeyA == nullptr || pKeyB == nullptr || (nDeal != 3 && nDeal != 6))
        return 0;
    const double dPriceA = COrderUtil::GetFitPrice(pKeyA, nSideA);
    const double dPriceB = COrderUtil::GetFitPrice(pKeyB, nSideB);
    return nDeal != 6 && nSideA == nSideB ? dPriceB + dPriceA : dPriceB - dPriceA;
}

// Works from the leg prices already stored in the order, without asking for quotes. For trade type
// 8 with 12 and 20 stored, equal sides give 32 and different sides 20 - 12 = 8; trade type 10
// takes m_dPrice2 as it stands.
double CViewTradeM::GetSpreadValue(const COrder& order)
{
    if (order.m_nTradeType == kStrategyTradeType)
        return order.m_nBS == order.m_anExt[MUT_OI_LEG_SIDE] ? order.m_dPrice1 + order.m_adExt[MUT_OI_LEG_PRICE]
                                                             : order.m_adExt[MUT_OI_LEG_PRICE] - order.m_dPrice1;
    if (order.m_nTradeType == kSpreadTradeType)
        return order.m_dPrice2;
    return 0;
}

double CViewTradeM::GetFutFitPrice(const COrder& order)
{
    CStockMgr2* pStocks = StockMgr();
    // The keys may be null here: TwoLegFitPrice tests them and answers 0.
    if (order.m_nTradeType == kStrategyTradeType)
        return TwoLegFitPrice(order.m_nDeal, pStocks->GetPoolStockKey(order.m_strSymbol),
            pStocks->GetPoolStockKey(order.m_strSymbol2), order.m_nBS, order.m_anExt[MUT_OI_LEG_SIDE]);
    // The two symbols are joined into one product id, and the price comes from that product's own
    // quote and not from the two legs.
    if (order.m_nTradeType == kSpreadTradeType) {
        CString strProdID;
        COrderUtil::MakeFutureMProdID(order.m_strSymbol, order.m_strSymbol2, strProdID);
        return COrderUtil::GetFitPriceFutureM2(pStocks->GetPoolStockKey(strProdID), order.m_nBS, order.m_nDeal);
    }
    CStockKey* pKey = pStocks->GetPoolStockKey(order.m_strSymbol);
    return pKey != nullptr ? COrderUtil::GetFitPrice(pKey, order.m_nBS) : 0;
}

// Meant for a change of the price type. Run again on a row that is already at a limit, it would
// turn an 'I' the user chose back into 'R'.
void CViewTradeM::FillConditionList(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pOrder->m_nTradeType == kStrategyTradeType)
        return;
    // 'R' is not offered at the market, so it gives way to 'I', and 'I' goes back to 'R' at a
    // limit; 'F' is in both lists and stays. This comes before the list is rebuilt, so that the
    // value set at the end is among the choices.
    const BOOL bMarket = pOrder->m_nPriceType == kHKMarketPriceType;
    if (bMarket && pOrder->m_nCondition == 'R')
        pOrder->m_nCondition = 'I';
    else if (!bMarket && pOrder->m_nCondition == 'I')
        pOrder->m_nCondition = 'R';
    CXTPReportRecordItemEditOptions* pOptions = pCell->GetEditOptions(nullptr);
    pOptions->GetConstraints()->RemoveAll();
    if (!bMarket)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(37279), 'R');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37283), 'I');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37282), 'F');
    pCell->SetValue(static_cast<DWORD>(pOrder->m_nCondition));
}

void CViewTradeM::SetFutPriceType(CXTPReportRecord* pRecord, BOOL bMarket, int nPriceItem, int nConditionItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nPriceItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    // Set before FillConditionList is called, which reads the price type from the order to choose
    // its list.
    pOrder->m_nPriceType = bMarket ? kHKMarketPriceType : 0;
    pCell->SetOption(pOrder->m_nPriceType);
    pOrder->m_dPrice = bMarket ? 0 : GetFutFitPrice(*pOrder);
    FillConditionList(pRecord, nConditionItem);
    // At the market the caption stays empty and the stored price is 0.
    CString strCaption;
    if (!bMarket)
        strCaption.Format("%g", pOrder->m_dPrice);
    pCell->SetCaption(strCaption);
    pCell->SetNumber(pOrder->m_dPrice);
}

// Returns FALSE when the key belongs to neither leg. Otherwise the matching leg takes the new
// price, the other keeps its last one, and the spread is worked out from both.
BOOL CViewTradeM::UpdateTwoLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pKey == nullptr)
        return FALSE;
    BOOL bMatched = FALSE;
    double* apPrice[2] = {&pOrder->m_dPrice1, &pOrder->m_adExt[MUT_OI_LEG_PRICE]};
    const CString* apSymbol[2] = {&pOrder->m_strSymbol, &pOrder->m_strSymbol2};
    // Goes on after a match, since both legs may take their price from the same key.
    for (int i = 0; i < 2; ++i) {
        CString strQuote;
        CString strShown;
        COrderUtil::ConvertSymbol(*apSymbol[i], pOrder->m_nDeal, strQuote, strShown);
        if (apSymbol[i]->IsEmpty() || !(pKey->IsMyID(strQuote) || pKey->IsMyID(*apSymbol[i])))
            continue;
        *apPrice[i] = CStockMgr2::GetPriceNow(pKey, nullptr, "");
        bMatched = TRUE;
    }
    if (!bMatched)
        return FALSE;
    ShowLegPrice(pCell, GetSpreadValue(*pOrder));
    return TRUE;
}

void CViewTradeM::ShowLegPrice(CXTPReportRecordItemNumber* pCell, double dPrice)
{
    CString strText;
    strText.Format("%g", dPrice);
    pCell->SetCaption(strText);
    pCell->SetValue(dPrice);
}

// The cell counts in units of nUnit: with 1000, a typed 3 becomes 3000, while 2.5 is refused and
// the cell goes back to the order's quantity. A 0 gets through here and is refused when the row is
// sent.
BOOL CViewTradeM::TakeWholeQuantity(CXTPReportRecord* pRecord, int nItem, COrder& order, int nUnit)
{
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pCell == nullptr || nUnit <= 0)
        return FALSE;
    // The limit from GetMaxVol is compared with the typed number itself, before nUnit is
    // multiplied in.
    const double dValue = pCell->GetNumber();
    // Checked before multiplying: v × 1000 overflows above 2,147,483.
    if (dValue != std::floor(dValue) || dValue < 0 || dValue > order.GetMaxVol(nullptr)) {
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(kNotWholeError, "", kAnyTradeType), this, MB_OK);
        pCell->SetNumber(order.m_nQty / nUnit);
        return FALSE;
    }
    order.m_nQty = static_cast<int>(dValue) * nUnit;
    return TRUE;
}

void CViewTradeM::SetLimitMarketChoices(CXTPReportColumn* pColumn)
{
    // The data behind the two choices are the price types themselves, 0 for a limit and 4 for the
    // market.
    SetColumnChoices(pColumn, {{59340, 0}, {59344, kHKMarketPriceType}});
}

void CViewTradeM::SetColumnChoices(CXTPReportColumn* pColumn, const std::vector<std::pair<UINT, DWORD_PTR>>& choices)
{
    if (pColumn == nullptr)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    for (const auto& [nCaption, data] : choices)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(nCaption), data);
}

// The controls must be listed from left to right: those before the price button keep their place,
// as nShift is still 0, and those after it move left. For a button from 100 to 160 with the next
// at 165, the shift is 60, or 65 with bGap. Without bGap a second call would move them by the
// width once more, since positions are read from the windows.
void CViewTradeM::CloseUpButtons(const std::vector<UINT>& controls, BOOL bGap)
{
    int nShift = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        CWnd* pControl = GetDlgItem(controls[i]);
        if (pControl == nullptr)
            continue;
        CRect rc;
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pControl->SetWindowPos(nullptr, rc.left - nShift, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (controls[i] != BASKET_LIMITPRICE_ID)
            continue;
        pControl->ShowWindow(SW_HIDE);
        pControl->EnableWindow(FALSE);
        nShift += rc.Width();
        // The next control is measured before its own turn in the loop, while it still stands at
        // its old place.
        CWnd* pNext = bGap && i + 1 < controls.size() ? GetDlgItem(controls[i + 1]) : nullptr;
        if (pNext != nullptr) {
            CRect rcNext;
            pNext->GetWindowRect(&rcNext);
            ScreenToClient(&rcNext);
            nShift += rcNext.left - rc.right;
        }
    }
}

// Setup is given the item index, not the column's position, and runs before the column joins the
// report. A failure ends the walk and leaves the columns added so far.
BOOL CViewTradeM::AddColumns(
    const COLUMNDESC* pColumns, size_t nCount, const std::function<void(CMutReportCol*, int)>& setup)
{
    for (size_t i = 0; i < nCount; ++i) {
        CMutReportCol* pColumn = MakeColumn(pColumns[i]);
        if (pColumn == nullptr)
            return FALSE;
        setup(pColumn, pColumns[i].nItemIndex);
        m_wndReport.GetColumns()->Add(pColumn);
    }
    return TRUE;
}

void CViewTradeM::SetDigitsVolumePicker(CMutReportCol* pColumn, int nKind)
{
    SetColumnPicker(pColumn, new CMutVolPicker(nKind));
    // ES_NUMBER lets digits alone be typed, so no sign or decimal point.
    pColumn->GetEditOptions()->m_dwEditStyle |= ES_NUMBER;
}

int CViewTradeM::FutOptPricePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 1:
    case 6:
        return 2;
    case 2:
        return 4;
    case 3:
        return kDropPicker;
    default:
        return kNoPickerKind;
    }
}

void CViewTradeM::TakeFutLimitPrice(CXTPReportRecord* pRecord, int nPriceItem, int nConditionItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nPriceItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    // Read before the price type is overwritten. The conditions are rebuilt just when the row
    // comes from the market, so that a new price on a limit row leaves the chosen condition alone.
    const BOOL bWasLimit = pOrder->m_nPriceType == 0;
    pCell->SetOption(0);
    pOrder->m_nPriceType = 0;
    pOrder->m_dPrice = pCell->GetNumber();
    if (!bWasLimit)
        FillConditionList(pRecord, nConditionItem);
}

CRowCmdLinkArray* CViewTradeM::BothRowButtons()
{
    // Built anew on each call, so that no two callers share the links.
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(BASKET_CMD_DELETEROW, 5, TRUE));
    pLinks->Add(new CRowCmdLink(BASKET_CMD_SENDROW, 7, TRUE));
    return pLinks;
}

void CViewTradeM::AppendOrderRow(CXTPReportRecord* pRow, const COrder& order)
{
    // The row goes in before its quotes are asked for: UpdateQuoteFor is given a symbol and no
    // row, so it can reach just the rows already in the report.
    m_wndReport.AddRecord(pRow);
    for (const CString& strSymbol : PooledSymbols(order))
        if (!strSymbol.IsEmpty() && StockMgr()->AddPoolStockKey(strSymbol, 0))
            UpdateQuoteFor(strSymbol);
}

BOOL CViewTradeM::AddOrderCopies(const CPtrArray* pOrders, BOOL bAssignAccount)
{
    if (pOrders == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i));
        if (pOrder == nullptr)
            continue;
        // The unique_ptr frees the copy when no account can be filled in. From release() on it
        // belongs to AddOrderRow, whatever that returns.
        auto pCopy = std::make_unique<COrder>(*pOrder);
        if (bAssignAccount && !FillDefaultAccount(pCopy.get()))
            return FALSE;
        pCopy->m_bSelected = TRUE;
        if (!AddOrderRow(pCopy.release()))
            return FALSE;
    }
    m_wndReport.Populate();
    return TRUE;
}
