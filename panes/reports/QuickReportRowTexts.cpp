/*
 * Turns an order into the texts of the list columns and into a sequence number by time of day.
 * Both cell functions first bring a futures and options item to the stock numbering, then pick the
 * text in one switch; other kinds use their item numbers as they are. An item without a case gives
 * an empty text, which is how the check and link columns stay blank.
 */
#include "panes/reports/QuickReportRowTexts.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockQueryRec.h"
#include "trade/records/StockTradeRec.h"

namespace {
// Status texts of the service's order states.
const UINT kStateWorking = 51035;
const UINT kStateCancelled = 51036;
const UINT kStateFilled = 51037;
const UINT kStateFailed = 51038;
const UINT kSideBuy = 51039;
const UINT kSideSell = 51040;

CString SideText(const COrder& order)
{
    return order.GetSide() == 'B' ? CStrUtil::LoadResourceString(kSideBuy)
        : order.GetSide() == 'S'  ? CStrUtil::LoadResourceString(kSideSell)
                                  : CString();
}

CString Price(double dValue, int nDecimals)
{
    CString strText;
    // A negative count of decimals means unknown and gives two: 12.5 shows as "12.50".
    strText.Format("%.*f", nDecimals < 0 ? 2 : nDecimals, dValue);
    return strText;
}

// A quantity as the order was entered: board lots (張) or odd shares (股),
// contracts (口).
CString Quantity(const COrder& order, int nShares)
{
    CString strText;
    // The division is whole, so with a unit of 1000, 3000 shares show as 3 and a remainder is
    // dropped. The unit must not be zero.
    strText.Format("%d%s", nShares / CStockQueryRec::GetQueryVolUnit(order), order.GetVolUnitTypeString().GetString());
    return strText;
}

// A market, limit-up or limit-down order carries no price of its own.
CString OrderPrice(const COrder& order)
{
    if (order.m_dPrice == 0)
        return GetOrderPriceTypeText(&order);
    return Price(order.m_dPrice, order.GetPriceDecimals());
}

CString TimeText(const CTimeMs& time)
{
    if (time.GetTime().GetTime() <= 0)
        return CString();
    CString strText;
    strText.Format("%02d:%02d:%02d.%03d", time.GetTime().GetHour(), time.GetTime().GetMinute(), time.GetTime().GetSecond(),
        time.GetMillis());
    return strText;
}

CString TimeText(time_t tTime)
{
    if (tTime <= 0)
        return CString();
    const CTime time(tTime);
    CString strText;
    strText.Format("%02d:%02d:%02d", time.GetHour(), time.GetMinute(), time.GetSecond());
    return strText;
}

CString StateText(const COrder& order)
{
    // The result is tested before the status: a refused order shows the service's reply, or the
    // general failure text when there is none, whatever its status code.
    if (order.m_nResult == 0)
        return order.GetReplyText().IsEmpty() ? CStrUtil::LoadResourceString(kStateFailed) : order.GetReplyText();
    switch (order.m_nStatusCode) {
    case 30:
        return CStrUtil::LoadResourceString(kStateCancelled);
    case 40:
        return CStrUtil::LoadResourceString(kStateFilled);
    default:
        return CStrUtil::LoadResourceString(kStateWorking);
    }
}
}

// For kind 1, items 1 to 4 move up by one and later ones by two: item 3 becomes 4, the symbol, and
// item 5 becomes 7, the price. Stock items 1 and 6 are thus never reached.
CString QuickOrderCellText(int nKind, const COrder& order, int nItem)
{
    // The futures and options table is the stock one without its order-type
    // and condition columns.
    if (nKind == 1 && nItem >= 1)
        nItem += nItem >= 5 ? 2 : 1;
    switch (nItem) {
    case 0:
        return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
    case 1:
        return order.FormatOTString(1, 0, 0);
    case 4:
        return order.FormatSymbolString(0);
    case 5:
        return SideText(order);
    case 6: {
        const char cTIF = order.GetTimeInForce();
        return cTIF == 'I' ? CString("IOC") : cTIF == 'F' ? CString("FOK") : CString("ROD");
    }
    case 7:
        return OrderPrice(order);
    case 8:
        return Quantity(order, order.m_nQty);
    case 9:
        // What is still open: with m_nQty2 at 5000 and 2000 filled, 3000 shares are left.
        return Quantity(order, order.m_nQty2 - order.m_nMatchQty);
    case 10:
        return Quantity(order, order.m_nMatchQty);
    case 11:
        // Without a fill there is no fill price, so the cell stays empty instead of showing zero.
        return order.m_nMatchQty > 0 ? Price(order.m_dMatchPrice, order.GetPriceDecimals()) : CString();
    case 12:
        return StateText(order);
    case 13:
        return TimeText(order.m_tmTime3);
    case 14:
        return Quantity(order, order.m_nCancelQty);
    case 15:
        return TimeText(order.m_tTime2);
    case 16:
        return order.m_tOrderDate > 0 ? CTime(order.m_tOrderDate).Format("%Y/%m/%d") : CString();
    case 17:
        return order.GetOrderNo();
    default:
        return CString();
    }
}

CString QuickMatchCellText(int nKind, const COrder& order, int nItem)
{
    if (nKind == 1) {
        // Maps futures and options items to stock ones: item 1 becomes 2, the symbol. Item 2 is
        // the name, which the stock list lacks, so it returns before the table is read; items
        // outside 0 to 6 become -1 and give an empty text.
        static const int kFutOpt[] = {0, 2, -1, 3, 4, 5, 6};
        if (nItem == 2)
            return order.GetName();
        nItem = nItem >= 0 && nItem < 7 ? kFutOpt[nItem] : -1;
    }
    switch (nItem) {
    case 0:
        return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
    case 1:
        return order.FormatOTString(1, 0, 0);
    case 2:
        return order.FormatSymbolString(0);
    case 3:
        return SideText(order);
    case 4:
        return OrderPrice(order);
    case 5:
        return Quantity(order, order.m_nQty);
    case 6:
        return TimeText(order.m_tmTime3);
    default:
        return CString();
    }
}

int QuickRowSequence(const COrder& order)
{
    const CTime& time = order.m_tmTime3.GetTime();
    if (time.GetTime() <= 0)
        return 0;
    // 09:05:03.007 gives 32703007. A full day stays below 86400000, so an int holds it. The date
    // is not part of it, so orders of different days compare by time of day alone.
    return ((time.GetHour() * 60 + time.GetMinute()) * 60 + time.GetSecond()) * 1000 + order.m_tmTime3.GetMillis();
}
