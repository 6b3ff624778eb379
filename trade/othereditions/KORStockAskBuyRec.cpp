#include "trade/othereditions/KORStockAskBuyRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/NamedQueryRow.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"
#include "trade/viewbase/ZulReportRecordItemVariant.h"

IMPLEMENT_DYNCREATE(CKORStockAskBuyRec, CStockTradeRec)

namespace {

const int kActionWidth = 38;
const char kNone[] = "--";

CXTPReportRecordItem* DateCell(time_t tDate)
{
    if (tDate <= 0)
        return NamedQueryTextCell(kNone);
    auto* pItem = new CMutBaseRecItemDateTime(COleDateTime(tDate));
    pItem->SetFormatString("%Y/%m/%d");
    return pItem;
}

CXTPReportRecordItem* QuantityCell(int nQty)
{
    if (nQty <= 0)
        return NamedQueryTextCell(kNone);
    return new CReportRecordItemNumber(static_cast<double>(nQty), -1, CString(), CString(), 0);
}

}

UINT CKORStockAskBuyRec::ActionOf(const COrder& order)
{
    if (order.m_anExt[MUT_PQ_CAN_APPLY] != 0)
        return KORAB_APPLY_ID;
    return order.m_anExt[MUT_PQ_CAN_CANCEL] != 0 ? KORAB_CANCEL_ID : 0;
}

time_t CKORStockAskBuyRec::DateOf(const COrder& order, int nIndex)
{
    if (nIndex < 0 || nIndex >= MUT_PQ_DATE_COUNT)
        return 0;
    const int nDate = order.m_anExt[MUT_PQ_DATES + nIndex];
    return nDate > 0 ? COrderUtil::ConvertTime(nDate, 0) : 0;
}

CKORStockAskBuyRec::CKORStockAskBuyRec(COrder* pOrder)
{
    SetOrder(pOrder);
    if (pOrder == nullptr)
        return;
    const UINT nAction = ActionOf(*pOrder);
    if (nAction != 0)
        AddItem(NamedQueryButtonCell(nAction, nAction == KORAB_APPLY_ID ? KORAB_APPLY_TEXT : KORAB_CANCEL_TEXT,
            kActionWidth));
    else
        AddItem(NamedQueryTextCell(CString()));
    AddItem(NamedQueryTextCell(pOrder->m_strMessage));
    AddItem(new CReportRecordItemProdID(pOrder->FormatSymbolString(1), CString()));
    AddItem(NamedQueryTextCell(pOrder->GetText1()));
    AddItem(new CReportRecordItemNumber(pOrder->GetPrice(), "%.2f", -1, CString(), CString(), 0));
    auto* pPeriod = new CZulReportRecordItemVariant;
    pPeriod->AddSubItem(DateCell(DateOf(*pOrder, 0)), 0);
    pPeriod->AddSubItem(DateCell(DateOf(*pOrder, 1)), 0);
    AddItem(pPeriod);
    for (int nDate : { 5, 2, 3, 6 })
        AddItem(DateCell(DateOf(*pOrder, nDate)));
    AddItem(QuantityCell(pOrder->GetQuantity()));
    AddItem(QuantityCell(pOrder->m_nQty2));
}
