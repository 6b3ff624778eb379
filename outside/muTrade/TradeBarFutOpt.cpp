/*
 * Turns the securities page into a futures and options page through its virtual hooks. The base
 * fills, loads and builds the common fields; this page adds the position effect and the time in
 * force. BuildOrder lets the base validate first and then replaces the deal, market and trade type
 * the base set for stocks. List entries carry their order values as item data, so loading and
 * building go by value and not by position.
 */
#include "outside/muTrade/TradeBarFutOpt.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"

namespace {
const int kFutOptAccount = 2;
const int kFuturesDeal = 1;
const int kOptionsDeal = 2;
// The product kinds of a futures and of an options order.
const int kFuturesKind = 5;
const int kOptionsKind = 6;
const int kMarketPrice = 4;
// The position effect the service decides.
const int kAutoOffset = 2;
const UINT kNotFutOpt = 46113;
const UINT kLimitText = 59340;
const UINT kMarketText = 37229;
const char kFutOptSuffix[] = ".TF";
// The position effects by number: new, close, the service's choice, day trade.
const UINT kOffsetTexts[] = {37276, 37277, 37278, 37369};
const struct {
    char cTime;
    UINT nText;
} kTimesInForce[] = {{'R', 37279}, {'I', 37283}, {'F', 37282}};
}

int CTradeBarFutOpt::GetAccountKind() const
{
    return kFutOptAccount;
}

UINT CTradeBarFutOpt::GetSymbolTypeRefusal(int nType) const
{
    return nType == MU_TYPE_FUTURE || nType == MU_TYPE_OPTION ? 0 : kNotFutOpt;
}

CString CTradeBarFutOpt::GetSymbolSuffix() const
{
    return kFutOptSuffix;
}

void CTradeBarFutOpt::FillChoices()
{
    CWnd* pOffsets = GetDlgItem(MUT_FUTOPTPAGE_OFFSET);
    CWnd* pPriceTypes = GetDlgItem(MUT_STOCKPAGE_PRICETYPE);
    CWnd* pTimes = GetDlgItem(MUT_FUTOPTPAGE_TIMEINFORCE);
    if (pOffsets == NULL || pPriceTypes == NULL || pTimes == NULL)
        return;
    for (CWnd* pCombo : {pOffsets, pPriceTypes, pTimes})
        pCombo->SendMessage(CB_RESETCONTENT);
    // Each number the service offers is used directly as an index into kOffsetTexts, so the
    // numbers and the order of that table belong together.
    for (int nOffset : DealMgr()->GetOffSetAry(GetTSID(), kFuturesDeal))
        AddChoice(pOffsets, CStrUtil::LoadResourceString(kOffsetTexts[nOffset]), nOffset);
    SelectByData(pOffsets, kAutoOffset);
    AddChoice(pPriceTypes, CStrUtil::LoadResourceString(kLimitText), 0);
    AddChoice(pPriceTypes, CStrUtil::LoadResourceString(kMarketText), kMarketPrice);
    SelectByData(pPriceTypes, 0);
    for (const auto& time : kTimesInForce)
        AddChoice(pTimes, CStrUtil::LoadResourceString(time.nText), time.cTime);
    SelectByData(pTimes, 'R');
}

BOOL CTradeBarFutOpt::LoadOrder(const COrder& order)
{
    // The base keeps the order even when there is no window. OnInitDialog later calls LoadOrder
    // again, and as a virtual call it arrives here and fills the two lists below.
    CTradeBarStock::LoadOrder(order);
    if (m_hWnd == NULL)
        return TRUE;
    SelectByData(GetDlgItem(MUT_FUTOPTPAGE_OFFSET), static_cast<DWORD_PTR>(order.m_nOpenClose));
    SelectByData(GetDlgItem(MUT_FUTOPTPAGE_TIMEINFORCE), static_cast<DWORD_PTR>(order.GetTimeInForce()));
    return TRUE;
}

BOOL CTradeBarFutOpt::BuildOrder(COrder& order)
{
    if (!CTradeBarStock::BuildOrder(order))
        return FALSE;
    ZNSymbolInfo info = {};
    // The base has already found this symbol, so the lookup is repeated only to learn its type.
    ZNGetTradeSymbolInfo2(order.GetSymbol(), &info, sizeof(info));
    const BOOL bOption = info.m_nType == MU_TYPE_OPTION;
    order.m_nDeal = bOption ? kOptionsDeal : kFuturesDeal;
    order.SetProductKind(bOption ? kOptionsKind : kFuturesKind);
    // The market is derived from the product kind, so the kind has to be set first.
    order.SetMarket(COrderUtil::Transform(order.GetProductKind()));
    order.SetTradeType(bOption ? MUT_TT_OPTIONS : MUT_TT_FUTURES);
    order.m_nOpenClose = static_cast<int>(SelectedData(GetDlgItem(MUT_FUTOPTPAGE_OFFSET), kAutoOffset));
    char cTime = static_cast<char>(SelectedData(GetDlgItem(MUT_FUTOPTPAGE_TIMEINFORCE), 'R'));
    // The exchange takes no market order that rests.
    if (order.GetPriceType() == kMarketPrice && cTime == 'R')
        cTime = 'I';
    // A market order with R chosen goes out as I, one with F stays F, and a limit order keeps R.
    order.SetTimeInForce(cTime);
    return TRUE;
}
