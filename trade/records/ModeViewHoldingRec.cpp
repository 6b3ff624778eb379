/*
 * Gives the holdings rows their shared base: it copies the order, attaches the copy and offers
 * helpers that append one cell per call. Derived constructors therefore fix the column order by
 * the order of their calls.
 */
#include "trade/records/ModeViewHoldingRec.h"

#include "outside/muTrade/Order.h"
#include "trade/records/ReportRecordItemLinkNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CModeViewHoldingRec, CStockTradeRec)

CModeViewHoldingRec::CModeViewHoldingRec(const std::shared_ptr<COrder>& spOrder)
    : m_pOwned(std::make_unique<COrder>(spOrder != nullptr ? *spOrder : COrder()))
{
    // The row points to its own copy, which m_pOwned deletes; a null holding gives a default
    // order.
    SetOrder(m_pOwned.get());
}

void CModeViewHoldingRec::AddSymbolCell(const COrder& order)
{
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
}

void CModeViewHoldingRec::AddLinkCell(int nQty)
{
    AddItem(CReportRecordItemLinkNumber::MakeLinked(nQty));
}

void CModeViewHoldingRec::AddNumberCell(int nQty)
{
    auto* pItem = new CReportRecordItemNumber(nQty, -1, "", "", 0);
    // A zero quantity leaves the cell empty instead of showing 0.
    pItem->SetBlankWhenZero(TRUE);
    AddItem(pItem);
}

void CModeViewHoldingRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CalcItemMetricsColorSet(pDrawArgs, pMetrics);
    CReportRecordItemLinkNumber::TakeTextColor(pDrawArgs, pMetrics);
}
