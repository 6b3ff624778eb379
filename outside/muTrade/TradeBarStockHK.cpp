/*
 * Supplies what the Hong Kong page does differently from the securities page it derives from,
 * mostly through hooks the base page calls. The board lot is looked up twice: when a symbol is
 * taken, to preset the shares, and again when the order is built, as the shares may have been
 * edited in between.
 */
#include "outside/muTrade/TradeBarStockHK.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"

#include <cstdlib>
#include <cstring>

namespace {
const int kHKAccount = 3;
// The first foreign product kind: the Hong Kong market's orders.
const int kHKProductKind = 100;
const int kMarketPrice = 4;
const UINT kNotHK = 46114;
const UINT kNotWholeLots = 46115;
const UINT kLimitText = 59340;
const UINT kMarketText = 37229;
const char kHKSuffix[] = ".HK";

// The symbol's board lot as the market lists it; 0 when it lists none.
int BoardLot(const CString& strSymbol)
{
    char* pRecords = NULL;
    int nCount = 0;
    int nLot = 0;
    // Only the first record is read, and its lot is taken out before the buffer is freed.
    if (ZNGetBaseAttrs(strSymbol, &pRecords, &nCount, TRUE) && pRecords != NULL && nCount > 0) {
        ZNBaseAttr attr;
        std::memcpy(&attr, pRecords, sizeof(attr));
        nLot = attr.m_nLotSize;
    }
    ZNFreeBuffer(pRecords);
    return nLot;
}
}

int CTradeBarStockHK::GetAccountKind() const
{
    return kHKAccount;
}

UINT CTradeBarStockHK::GetSymbolTypeRefusal(int nType) const
{
    return nType == MU_TYPE_HKSTOCK ? 0 : kNotHK;
}

CString CTradeBarStockHK::GetSymbolSuffix() const
{
    return kHKSuffix;
}

void CTradeBarStockHK::FillChoices()
{
    CWnd* pPriceTypes = GetDlgItem(MUT_STOCKPAGE_PRICETYPE);
    if (pPriceTypes == NULL)
        return;
    pPriceTypes->SendMessage(CB_RESETCONTENT);
    AddChoice(pPriceTypes, CStrUtil::LoadResourceString(kLimitText), 0);
    AddChoice(pPriceTypes, CStrUtil::LoadResourceString(kMarketText), kMarketPrice);
    // Choices are selected by their item data, here 0 for limit, and not by position.
    SelectByData(pPriceTypes, 0);
}

CString CTradeBarStockHK::SteppedPrice(CStockKey* pKey, double dPrice, int nSteps) const
{
    const double dStepped = COrder::StepPriceHK(dPrice, nSteps);
    // Stays empty when the steps lead to zero or below, which tells the caller that no price is
    // left.
    CString strPrice;
    if (dStepped > 0)
        strPrice.Format("%.*f", pKey->GetDecimalPt(), dStepped);
    return strPrice;
}

void CTradeBarStockHK::OnSymbolTaken(const CString& strSymbol)
{
    const int nLot = strSymbol.IsEmpty() ? 0 : BoardLot(strSymbol);
    const long nShares = strtol(ItemText(MUT_STOCKPAGE_LOTS), NULL, 10);
    // With a lot of 500, 1000 shares stay, while 1200 (remainder 200) or an empty box becomes 500.
    // An unlisted lot (0) leaves the box alone and must be ruled out before the modulo.
    if (nLot > 0 && (nShares <= 0 || nShares % nLot != 0)) {
        CString strLot;
        strLot.Format("%d", nLot);
        SetItemText(MUT_STOCKPAGE_LOTS, strLot);
    }
}

BOOL CTradeBarStockHK::BuildOrder(COrder& order)
{
    if (!CTradeBarStock::BuildOrder(order))
        return FALSE;
    const int nLot = BoardLot(order.GetSymbol());
    if (nLot > 0 && order.GetQuantity() % nLot != 0) {
        CString strText;
        strText.Format(CStrUtil::LoadResourceString(kNotWholeLots), nLot);
        ShowMessage(this, strText);
        return FALSE;
    }
    // Set last, over the order the base page has filled in.
    order.SetProductKind(kHKProductKind);
    order.SetMarket(COrderUtil::Transform(kHKProductKind));
    return TRUE;
}
