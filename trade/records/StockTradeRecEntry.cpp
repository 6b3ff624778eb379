// The order-entry rows of the basket views: one layout of editable cells
// per market kind of the order.
#include "trade/records/StockTradeRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemComboOT.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

namespace {

const int kPriceEditLimit = 9;
const int kOpenCloseDayTrade = MUT_OFFSET_DAYTRADE;
// The fifth default value: futures take a day-trade box instead of the
// position-effect choice.
const int kDayTradeBoxValue = 4;
// A strategy leg's button, its caption the text of the same number.
const UINT kAdjustCommand = 6952;
const int kStockAccountKind = 1;
const int kFutOptAccountKind = 2;

CXTPReportRecordItem* Text(const CString& strText)
{
    return new CXTPReportRecordItemText(strText);
}

CXTPReportRecordItem* Fixed(CXTPReportRecordItem* pItem)
{
    pItem->SetEditable(FALSE);
    pItem->SetFocusable(FALSE);
    return pItem;
}

CXTPReportRecordItem* Buttons(CRowCmdLinkArray* pLinks)
{
    return new CMutRecItemButtons(pLinks != nullptr ? pLinks : new CRowCmdLinkArray);
}

CXTPReportRecordItem* Side(const COrder& order, BOOL bLocked)
{
    auto* pSide = new CMutRecItemBS(CMutRecItemBS::SideIndex(order.GetSide()));
    pSide->SetLocked(bLocked);
    return pSide;
}

CMutRecItemComboSpin* Price(CMutRecItemComboSpin* pPrice)
{
    pPrice->SetTextLimit(kPriceEditLimit);
    return pPrice;
}

BOOL IsShareTradeType(int nTradeType)
{
    return nTradeType == 1 || nTradeType == 11;
}

BOOL IsTwoLeg(int nDeal)
{
    return nDeal == 3 || nDeal == 6;
}

CXTPReportRecordItem* Condition(const COrder& order)
{
    auto* pCond = new CMutRecItemComboCond(static_cast<DWORD>(order.m_nCondition));
    CXTPReportRecordItemEditOptions* pOptions = pCond->GetEditOptions(nullptr);
    pOptions->m_bConstraintEdit = TRUE;
    pOptions->AddComboButton();
    if (order.m_nTradeType != 8 && order.m_nPriceType != 4)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(37279), 'R');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37283), 'I');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37282), 'F');
    return pCond;
}

// The active service's accounts of the kind, a choice each, its value the
// account's place in the service's list; the cell shows the order's account.
CXTPReportRecordItem* AccountChoice(const COrder& order, int nKind)
{
    auto* pChoice = new CMutRecItemCombo(static_cast<DWORD>(-1));
    pChoice->SetCaption(order.m_strAccountName);
    CXTPReportRecordItemEditOptions* pOptions = pChoice->GetEditOptions(nullptr);
    pOptions->m_bConstraintEdit = TRUE;
    pOptions->AddComboButton();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (pService == nullptr)
        return pChoice;
    const std::vector<TSAccountRecord>& accounts = pService->GetAccounts();
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].m_nType != nKind)
            continue;
        pOptions->AddConstraint(accounts[i].GetDisplayName(), static_cast<DWORD_PTR>(i));
        if (accounts[i].GetDisplayName() == order.m_strAccountName)
            pChoice->SetValue(static_cast<DWORD>(i));
    }
    return pChoice;
}

CXTPReportRecordItem* PositionEffect(const COrder& order)
{
    TradeDefaultSetting defaults;
    if (order.m_nDeal == 1 && DealMgr()->GetTradeDefaultSetting(order.m_strTSID, defaults)
        && defaults.m_nValues[kDayTradeBoxValue] != 0)
        return new CMutRecItemCheck(order.m_nOpenClose == kOpenCloseDayTrade, CStrUtil::LoadResourceString(37369));
    auto* pChoice = new CMutRecItemCombo(static_cast<DWORD>(order.m_nOpenClose));
    CXTPReportRecordItemEditOptions* pOptions = pChoice->GetEditOptions(nullptr);
    pOptions->m_bConstraintEdit = TRUE;
    pOptions->AddComboButton();
    for (int nOffset : DealMgr()->GetOffSetAry(order.m_strTSID, order.m_nDeal))
        pOptions->AddConstraint(GetOrderKindName(nOffset), static_cast<DWORD_PTR>(nOffset));
    return pChoice;
}

}

CStockTradeRec::CStockTradeRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    if (pOrder == nullptr) {
        delete pButtons;
        delete pButtons2;
        return;
    }
    const int nDeal = pOrder->m_nDeal;
    if (nDeal == 1 || nDeal == 2 || IsTwoLeg(nDeal))
        AddFutOptOrderCells(bChecked, pButtons, pOrder, pButtons2);
    else if (nDeal == 5)
        AddForeignOrderCells(bChecked, pButtons, pOrder, pButtons2);
    else if (nDeal == 4 && (pOrder->m_dwEntryKind & MUT_EK_LOTS) != 0)
        AddHKOrderTypeCells(bChecked, pButtons, pOrder, pButtons2);
    else if (nDeal == 4 && (pOrder->m_dwEntryKind & MUT_EK_AUCTION) != 0)
        AddHKMarketCells(bChecked, pButtons, pOrder, pButtons2);
    else
        AddStockOrderCells(bChecked, pButtons, pOrder, pButtons2);
    SetOrder(pOrder);
}

void CStockTradeRec::AddStockOrderCells(
    BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(AccountChoice(order, kStockAccountKind));
    AddItem(new CMutRecItemComboTT(static_cast<DWORD>(order.m_nTradeType)));
    // An emerging stock (market kind 5) trades cash only, at a limit price.
    const BOOL bEmerging = order.m_nDeal == 5;
    CXTPReportRecordItem* pType = AddItem(new CMutRecItemComboOT(order.m_nOrderType));
    if (IsShareTradeType(order.m_nTradeType) || bEmerging)
        pType->SetEditable(FALSE);
    AddItem(Side(order, FALSE));
    AddItem(Text(order.m_strMarketName));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    const BOOL bShares = IsShareTradeType(order.m_nTradeType) || order.m_nDeal == 4 || bEmerging;
    AddItem(new CMutRecItemComboSpin(bShares ? order.m_nQty : order.m_nQty / 1000, MUT_SPIN_VOLUME));
    CMutRecItemComboSpin* pPrice = nullptr;
    if (bEmerging) {
        pPrice = new CMutRecItemComboSpin(order.m_dPrice, MUT_SPIN_PRICE);
    } else {
        auto* pKinds = new CMutRecItemComboSpinButton(order.m_dPrice, MUT_SPIN_PRICE, order.m_nPriceType, order.m_nDeal != 4);
        if (order.m_nDeal == 4)
            pKinds->SetOptionsActive(order.m_nMarketAttr == 1);
        pPrice = pKinds;
    }
    if (order.m_nTradeType == 2)
        pPrice->SetEditable(FALSE);
    AddItem(Price(pPrice));
    AddItem(Text(order.m_strCurrencyName));
    AddItem(new CMutRecItemCheck(FALSE, ""));
    AddItem(Buttons(pButtons2));
}

void CStockTradeRec::AddFutOptOrderCells(
    BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    if ((pOrder->m_dwFlags & MUT_OF_STRATEGY) != 0) {
        delete pButtons2;
        AddFutOptFixedOrderCells(bChecked, pButtons, pOrder);
        return;
    }
    const COrder& order = *pOrder;
    const BOOL bTwoLeg = IsTwoLeg(order.m_nDeal);
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(AccountChoice(order, kFutOptAccountKind));
    AddItem(Side(order, bTwoLeg));
    CString strSymbol = order.FormatSymbolString(0);
    CString strMerged;
    if (bTwoLeg && !order.m_strSymbol2.IsEmpty()
        && COrder::MergeOptFutID(strMerged, nullptr, order.m_nDeal, order.m_strSymbol, order.m_nBS,
               order.m_strSymbol2, order.m_anExt[5])
            == MUT_MERGE_OK)
        strSymbol = strMerged;
    AddItem(new CReportRecordItemProdID(strSymbol, ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CMutRecItemComboSpin(order.m_nQty, MUT_SPIN_VOLUME));
    auto* pPrice = Price(new CMutRecItemComboSpinButton(order.m_dPrice, MUT_SPIN_PRICE, order.m_nPriceType, TRUE));
    if (order.m_nDeal == 3)
        pPrice->SetListEnabled(FALSE);
    if (bTwoLeg) {
        pPrice->SetAllowNegative(TRUE);
        pPrice->SetSpinEnabled(TRUE);
        pPrice->SetCanZero(TRUE);
    }
    AddItem(pPrice);
    AddItem(PositionEffect(order));
    AddItem(Condition(order));
    AddItem(Buttons(pButtons2));
}

void CStockTradeRec::AddFutOptFixedOrderCells(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder)
{
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(Side(order, FALSE));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(0), ""));
    auto* pAdjust = new CRowCmdLinkArray;
    pAdjust->Add(new CRowCmdText(kAdjustCommand, CStrUtil::LoadResourceString(kAdjustCommand), TRUE));
    AddItem(new CMutRecItemTextButtons(pAdjust));
    AddItem(new CXTPReportRecordItemNumber(order.GetCurrentPrice()));
    AddItem(new CMutRecItemComboSpin(order.m_nQty, MUT_SPIN_VOLUME));
    AddItem(Price(new CMutRecItemComboSpinButton(order.m_dPrice, MUT_SPIN_PRICE, order.m_nPriceType, TRUE)));
    const BOOL bNoEffect = order.m_nDeal == 1 && order.m_nOpenClose == 4;
    AddItem(Fixed(Text(bNoEffect ? CString() : GetOrderKindName(order.m_nOpenClose))));
    AddItem(new CMutRecItemComboCond(static_cast<DWORD>(order.m_nCondition)));
}

void CStockTradeRec::AddForeignOrderCells(
    BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(AccountChoice(order, kStockAccountKind));
    // The emerging basket converts between shares and the symbol's lots.
    AddItem(new CMutRecItemComboTT(static_cast<DWORD>(order.m_nTradeType)));
    AddItem(Fixed(Text(CStrUtil::LoadResourceString(48000))));
    AddItem(Side(order, FALSE));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CMutRecItemComboSpin(order.m_nQty, MUT_SPIN_VOLUME));
    AddItem(Price(new CMutRecItemComboSpin(order.m_dPrice, MUT_SPIN_PRICE)));
    AddItem(Text(COrderUtil::ConvertBroker(order.m_strBroker, order.m_strBroker2)));
    AddItem(Buttons(pButtons2));
}

void CStockTradeRec::AddHKOrderTypeCells(
    BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    delete pButtons2;
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(Text(order.m_strAccountName));
    AddItem(Side(order, FALSE));
    AddItem(new CMutRecItemCombo(static_cast<DWORD>(order.m_nOrderType)));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CMutRecItemComboSpin(order.m_nQty, MUT_SPIN_VOLUME));
    CMutRecItemComboSpin* pPrice = AddItemPrice(new CMutRecItemComboSpin(order.m_dPrice, MUT_SPIN_PRICE));
    if (order.m_nOrderType == 10)
        pPrice->SetEditable(FALSE);
    AddItem(Text(order.m_strCurrencyName));
}

void CStockTradeRec::AddHKMarketCells(
    BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, CRowCmdLinkArray* pButtons2)
{
    delete pButtons2;
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""));
    AddItem(Buttons(pButtons));
    AddItem(Text(order.m_strAccountName));
    AddItem(Side(order, FALSE));
    AddItem(Text(order.m_strMarketName));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CMutRecItemComboSpin(order.m_nQty, MUT_SPIN_VOLUME));
    // The price-kind buttons offer the market price, which only a service
    // that says so takes for these orders.
    CTSPtr<ITSConfig> pConfig = DealMgr()->GetConfigObject();
    ZKP_PRICE_SETTING setting {};
    if (pConfig && pConfig->GetPriceSetting(&setting) && setting.nHKMarketPrice != 0)
        AddItemPrice(new CMutRecItemComboSpinButton(order.m_dPrice, MUT_SPIN_PRICE, order.m_nPriceType, FALSE));
    else
        AddItemPrice(new CMutRecItemComboSpin(order.m_dPrice, MUT_SPIN_PRICE));
    AddItem(Text(order.m_strCurrencyName));
}

CMutRecItemComboSpin* CStockTradeRec::AddItemPrice(CMutRecItemComboSpin* pPrice)
{
    AddItem(Price(pPrice));
    return pPrice;
}
