#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"

#include "app/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockQueryMatchRec, CStockTradeRec)

namespace {

CXTPReportRecordItem* Text(const CString& strText)
{
    return new CXTPReportRecordItemText(strText);
}

CXTPReportRecordItem* Number(double dValue, const CString& strCaption)
{
    auto* pItem = new CXTPReportRecordItemNumber(dValue);
    pItem->SetCaption(strCaption);
    return pItem;
}

}

CRAVStockQueryMatchRec::CRAVStockQueryMatchRec(COrder* pOrder, int nRow)
{
    SetOrder(pOrder);
    if (pOrder == nullptr)
        return;
    const COrder& order = *pOrder;
    CString strRow;
    strRow.Format("%d", nRow + 1);
    AddItem(Number(nRow + 1, strRow));
    AddItem(Text(order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName));
    AddItem(Text(order.GetOrderNo()));
    AddItem(Text(GetTradeTypeText(order.GetTradeType())));
    CXTPReportRecordItem* pKind = AddItem(Text(GetOrderSideText(pOrder, 3)));
    SetSideTextColorByTSID(pKind, order.GetTSID(), order.GetSide());
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), order.GetSymbol()));
    AddItem(Number(order.m_nMatchQty, QuantityText(order)));
    AddItem(Number(order.m_dMatchPrice, PriceText(order)));
    // The service's amount counts board lots; the list shows what the shares cost.
    const double dAmount = order.m_dMatchPrice * order.m_nMatchQty;
    CString strAmount;
    strAmount.Format("%.0f", dAmount);
    AddItem(Number(dAmount, COrderUtil::ConvertNumber(strAmount, -1)));
    AddItem(Number(static_cast<double>(order.m_tOrderTime), TimeText(order)));
    AddItem(Text(order.m_strSourceText));
}

CRAVStockQueryMatchRec::~CRAVStockQueryMatchRec()
{
    delete GetOrder();
}

CString CRAVStockQueryMatchRec::QuantityText(const COrder& order)
{
    const CString strUnit = order.GetVolUnitTypeString();
    const int nUnit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
    CString strText;
    strText.Format("%d%s", order.m_nMatchQty / nUnit, strUnit.GetString());
    return strText;
}

CString CRAVStockQueryMatchRec::PriceText(const COrder& order)
{
    // A group that sums to no quantity keeps price 0: its price type says what it was.
    if (order.m_dMatchPrice == 0)
        return CStrUtil::LoadResourceString(order.GetPriceType() == 4 ? 37229 : 38082);
    // A fill read back from the service carries no decimal count; six
    // decimals of a board price say nothing.
    const int nDecimals = order.GetPriceDecimals() >= 0 ? order.GetPriceDecimals() : 2;
    CString strText;
    strText.Format(GetPriceFormat(nDecimals), order.m_dMatchPrice);
    return strText;
}

CString CRAVStockQueryMatchRec::TimeText(const COrder& order)
{
    if (order.m_tOrderTime <= 0)
        return CString();
    CString strText;
    strText.Format("%s.%03d", CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S").GetString(),
        order.m_tmTime3.GetMillis());
    return strText;
}
