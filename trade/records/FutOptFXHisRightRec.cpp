/*
 * Copies one day's record into thirteen cells in the order of the FXHIS_COL values, then hands the
 * record to the row.
 */
#include "trade/records/FutOptFXHisRightRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/records/RecordCells.h"

IMPLEMENT_DYNAMIC(CFutOptFXHisRightRec, CStockTradeRec)

CFutOptFXHisRightRec::CFutOptFXHisRightRec(std::unique_ptr<COrder> pOrder)
{
    COrder& order = *pOrder;
    order.m_nMatchQty = 0;
    // 20240131 shows as 2024/01/31; a quantity of zero or less passes 0 as the time.
    AddItem(RecordCells::DateTimeOrEmpty(order.m_nQty > 0 ? COrderUtil::ConvertTime(order.m_nQty, 0) : 0, "%Y/%m/%d"));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    // These ten amounts take columns 2 to 11, and m_dPrice below takes column 12.
    for (int i = 0; i < 10; ++i)
        AddItem(RecordCells::Amount(order.m_adExt[i], "%.0f"));
    AddItem(RecordCells::Amount(order.m_dPrice, "%.0f"));
    SetOrder(pOrder.release());
}
