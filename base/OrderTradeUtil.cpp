/*
 * Splits order quantities into whole lots and an odd rest, maps order and symbol types to number
 * codes, sets up trade bars and settles what an order price of zero means. GetLotCount builds on
 * GetOddQuantity, and NormalizeOrderPrice puts the pointer checks in front of
 * TakeZeroPriceAtMarket. Nothing is kept between calls: lot sizes and the service's flags are
 * looked up each time.
 */
#include "base/OrderTradeUtil.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeBarLayout.h"
#include "outside/muTrade/TradeBarStock.h"

namespace {

int TradeManagerLot(const COrder& order)
{
    return DealMgr()->GetLotSize(order.GetSymbol(), NULL);
}

}

int GetOddQuantity(const COrder* pOrder, int nQuantity)
{
    if (pOrder == NULL)
        return 0;
    int nLot = pOrder->GetVolUnit();
    if (pOrder->GetOrderType() == 1)
        nLot = COrderUtil::GetVolUnit(pOrder->GetMarket(), pOrder->GetSymbol());
    else if (pOrder->GetOrderType() == 9)
        nLot = TradeManagerLot(*pOrder);
    // With a lot of 1000, a quantity of 2500 leaves 500. The test on nLot also keeps the modulo
    // from dividing by zero.
    return nLot > 0 ? nQuantity % nLot : nQuantity;
}

int GetLotCount(const COrder* pOrder, int nQuantity)
{
    if (pOrder == NULL)
        return 0;
    const int nLot = pOrder->GetOrderType() == 9 ? TradeManagerLot(*pOrder) : pOrder->GetVolUnit();
    if (nLot <= 0)
        return 0;
    // Where both functions use the same lot, taking the odd part off first makes the division
    // exact: 2500 with a lot of 1000 gives (2500 - 500) / 1000 = 2.
    return (nQuantity - GetOddQuantity(pOrder, nQuantity)) / nLot;
}

int MergeOrderOptFutID(const COrder* pOrder, CString& strOut, LPCTSTR lpszSeparator)
{
    if (pOrder == NULL)
        return MUT_MERGE_FAILED;
    return COrder::MergeOptFutID(pOrder->GetMarket(), pOrder->GetOptID(), pOrder->GetFutID(), strOut, lpszSeparator);
}

// An unknown type gives -1 here but 0 in MapOrderTypeCodeB, so the two results need different
// tests.
int MapOrderTypeCodeA(int nType)
{
    switch (nType) {
    case 0:
    case 5: return 1;
    case 4: return 3;
    case 1:
    case 2:
    case 3:
    case 6: return 2;
    default: return -1;
    }
}

int MapOrderTypeCodeB(int nType)
{
    switch (nType) {
    case 0:
    case 4:
    case 5:
    case 6: return 1;
    case 1:
    case 2:
    case 7: return 14;
    case 9:
    case 10: return 16;
    case 11: return 32;
    case 12: return 64;
    default: return 0;
    }
}

// 0 is a real code, that of symbol type 1, so a caller must test for 99 and not for 0.
int MapSymbolTradeCode(int nSymbolType, int nSubType)
{
    switch (nSymbolType) {
    case 1: return 0;
    case 6: return nSubType == 1 ? 6 : 1;
    case 9: return 2;
    case 12: return 5;
    case 16: return 4;
    default: return 99;
    }
}

int MapSymbolTradeCodeEx(int nSymbolType, int nSubType)
{
    switch (nSymbolType) {
    case 1: return 0;
    case 6: return nSubType == 1 ? 10 : 5;
    case 9: return 6;
    case 12: return 9;
    case 16: return 100;
    default: return 999;
    }
}

BOOL IsTradeTypeSupported(int nTradeType)
{
    if (GetAppContext() == NULL)
        return TRUE;
    return nTradeType == 1 || nTradeType == 2 || nTradeType == 4;
}

BOOL SetupTradeBar(LPCTSTR lpszTSID, CTradeBar* pBar, CWnd* pParent, int nBarMode, BOOL bQuote,
    LPCTSTR lpszLayoutClass)
{
    CDealMgr* pDealMgr = DealMgr();
    if (pBar == NULL || pDealMgr == NULL)
        return FALSE;
    pBar->SetupMarketInfo(pDealMgr, lpszTSID);
    CRuntimeClass* pClass = NULL;
    if (lpszLayoutClass != NULL && *lpszLayoutClass != '\0')
        pClass = CRuntimeClass::FromName(lpszLayoutClass);
    if (pClass != NULL) {
        try {
            CObject* pObject = pClass->CreateObject();
            // An object of another class than a layout is deleted at once. An exception on the way
            // is swallowed, and the bar is then set up without the named layout.
            if (auto* pLayout = dynamic_cast<CTradeBarLayout*>(pObject))
                pBar->SetLayoutHandler(pLayout, lpszTSID);
            else
                delete pObject;
        } catch (...) {
        }
    }
    int nFlags = 0;
    int nMode = 0;
    BOOL bServiceQuote = FALSE;
    ZKGetTSServiceType(lpszTSID, &nFlags, &nMode, &bServiceQuote);
    pBar->SetSupportTrade(nFlags);
    pBar->SetBarMode(nBarMode);
    pBar->EnableQuote(bQuote);
    pBar->EnableIndicator(FALSE);
    // 6 is set only when bit 0x10 is present and bit 1 is not: flags 0x10 give 6, flags 0x11 give
    // 0.
    pBar->SetTrade((nFlags & 0x10) != 0 && (nFlags & 1) == 0 ? 6 : 0);
    pBar->TradeBarCreate(pParent);
    CTradeBarCtxBase* pDlg = pBar->GetActiveTradeDlg();
    // The active dialog is asked for only after the creation, so a FALSE from here leaves a bar
    // that has already been created.
    if (pDlg == NULL)
        return FALSE;
    pDlg->SetTSID(lpszTSID);
    if (auto* pStock = dynamic_cast<CTradeBarStock*>(pDlg))
        pStock->SetupOTSelection(pStock->GetCreditType(), 0);
    return TRUE;
}

BOOL NormalizeOrderPrice(COrder* pOrder, const CTradeBarCtxBase* pWnd, BOOL* pbMarket)
{
    // Cleared before the checks, so a caller that ignores a FALSE return still reads no market
    // order.
    if (pbMarket != NULL)
        *pbMarket = FALSE;
    if (pOrder == NULL || pWnd == NULL)
        return FALSE;
    const BOOL bMarket = TakeZeroPriceAtMarket(pOrder, pWnd->GetWndMode());
    if (pbMarket != NULL)
        *pbMarket = bMarket;
    return TRUE;
}

BOOL TakeZeroPriceAtMarket(COrder* pOrder, int nState)
{
    // This test has to come first: once the unset price is replaced by 0, the rule below could
    // take it for a market price. pOrder must not be NULL.
    if (pOrder->GetPrice() == MUT_NO_PRICE) {
        pOrder->SetPrice(0.0);
        return FALSE;
    }
    const int nMarket = pOrder->GetMarket();
    return nMarket != 3 && nMarket != 6 && pOrder->GetPrice() == 0.0 && (nState == 2 || nState == 3);
}

BOOL GetDateMonthsBack(int nMonths, COleDateTime& date)
{
    COleDateTime today = COleDateTime::GetCurrentTime();
    int nYear = today.GetYear();
    int nMonth = today.GetMonth();
    int nDay = today.GetDay();
    const int nYearsBack = nMonths / 12;
    const int nMonthsBack = nMonths % 12;
    // Going back stays within the year only while a month above 0 remains. From January, 1 month
    // back takes the other branch: one year less and month 1 + 12 - 1 = 12.
    if (nMonthsBack < nMonth) {
        nMonth -= nMonthsBack;
        nYear -= nYearsBack;
    } else {
        nYear -= nYearsBack + 1;
        nMonth += 12 - nMonthsBack;
    }
    // SetDate returns 0 for a valid date. One month back from 31 March tries 31, 30 and 29
    // February and ends at 28 in a common year.
    while (date.SetDate(nYear, nMonth, nDay) != 0) {
        if (--nDay < 1)
            return FALSE;
    }
    return TRUE;
}
