/*
 * Builds a holding's row from m_anExt, read as three groups of six that start at 0, 6 and 12.
 * HasSellable settles whether the button strip gets its sell link. The order is handed to the row
 * last, after the cells have read it.
 */
#include "trade/records/StockHoldingRec.h"

#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemVariant.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CStockHoldingRec, CStockTradeRec)

namespace {

const int kGroupFirst[] = { 0, 6, 12 };
// Within a group, the quantities shown, in column order.
const int kShownInGroup[] = { 0, 2, 4, 3, 5 };
// These are the first quantity of each group, then offset 3 of the second and offset 5 of the
// third.
const int kSellable[] = { 0, 6, 12, 9, 17 };
const int kSellImage = 8;

CXTPReportRecordItem* Quantity(int nValue)
{
    return new CReportRecordItemNumber(nValue, -1, "", "", 0);
}

CXTPReportRecordItem* NoValue()
{
    auto* pItem = new CXTPReportRecordItemVariant(COleVariant(static_cast<LONG>(0)));
    pItem->SetCaption("--");
    return pItem;
}

}

CStockHoldingRec::CStockHoldingRec(std::unique_ptr<COrder> pOrder)
{
    const COrder& order = *pOrder;
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    auto* pButtons = new CRowCmdLinkArray;
    if (HasSellable(order))
        pButtons->Add(new CRowCmdLink(HOLDING_CMD_SELL, kSellImage, TRUE));
    AddItem(new CMutRecItemButtons(pButtons));
    AddItem(new CXTPReportRecordItemNumber(0));
    // The second group shows 6, 8, 10, 9 and 11; offset 1 is left out. Three cells before and
    // fifteen here put the next one at column 18, HOLDING_COL_VALUE, so resizing either table
    // would move it.
    for (int nFirst : kGroupFirst) {
        for (int nOffset : kShownInGroup)
            AddItem(Quantity(order.m_anExt[nFirst + nOffset]));
    }
    // A value is whole dollars: its own decimals would show millions in exponent form.
    AddItem(new CReportRecordItemNumber(0, 0, "", "", 0));
    AddItem(NoValue());
    AddItem(NoValue());
    SetOrder(pOrder.release());
}

BOOL CStockHoldingRec::HasSellable(const COrder& order)
{
    for (int nIndex : kSellable) {
        if (order.m_anExt[nIndex] != 0)
            return TRUE;
    }
    return FALSE;
}
