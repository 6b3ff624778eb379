/*
 * Adapts the holding order row for selling: the constructor passes the base class its first blank
 * cell and a suffix chosen from the order's trade type, then ranks the kind cell for sorting,
 * while GetItemMetrics sets the text colour each time a cell is measured for drawing.
 */
#include "trade/editions/RAVStockHoldingSellRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"

IMPLEMENT_DYNAMIC(CRAVStockHoldingSellRec, CRAVStockHoldingBuyRec)

namespace {

const UINT kSharesSuffix = 37274;

// "股" only where the held cell counts shares: odd lots and emerging stocks.
CString HeldSuffix(const COrder& order)
{
    return CRAVStockHoldingBuyRec::VolumeDivisor(order) == 1 ? CStrUtil::LoadResourceString(kSharesSuffix) : CString();
}

}

CRAVStockHoldingSellRec::CRAVStockHoldingSellRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder)
    : CRAVStockHoldingBuyRec(bChecked, pLinks, pOrder, RAVORDER_COL_CHECK, HeldSuffix(*pOrder))
{
    // The base constructor has already added the kind cell, so it can be fetched here.
    GetItem(RAVORDER_COL_KIND)->SetSortPriority(ConditionSortPriority(pOrder->GetOrderType()));
}

int CRAVStockHoldingSellRec::ConditionSortPriority(int nCondition)
{
    // The range test comes first because a negative even condition such as -2 would otherwise rank
    // as 2.
    if (nCondition < 0 || nCondition > 6)
        return -1;
    if (nCondition == 0)
        return 0;
    return nCondition % 2 != 0 ? 1 : 2;
}

void CRAVStockHoldingSellRec::GetItemMetrics(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs != nullptr && pDrawArgs->pItem != nullptr)
        pDrawArgs->pItem->SetTextColor(0);
    CRAVStockHoldingBuyRec::GetItemMetrics(pDrawArgs, pItemMetrics);
}
