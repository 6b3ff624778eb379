/*
 * Shows a position as three cells, built from a private copy of the shared order so that later
 * changes to the shared one don't reach the row. A combination's leg row points to that same copy
 * and owns nothing itself. Side words, leg name and leg colour come from the static helpers of
 * CFutOptTFXQueryOIRec.
 */
#include "trade/records/ModeViewFutOptOIRec.h"

#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "trade/records/FutOptTFXQueryOIRec.h"
#include "trade/records/ReportRecordItemLinkNumber.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CModeViewFutOptOIRec, CStockTradeRec)

namespace {

CXTPReportRecordItem* SideCell(int nSide)
{
    return new CXTPReportRecordItemText(CFutOptTFXQueryOIRec::GetSideText(nSide));
}

}

CModeViewFutOptOIRec::CModeViewFutOptOIRec() = default;

CModeViewFutOptOIRec::CModeViewFutOptOIRec(const std::shared_ptr<COrder>& spOrder)
    : m_pOwned(std::make_unique<COrder>(spOrder != nullptr ? *spOrder : COrder()))
{
    SetOrder(m_pOwned.get());
    COrder& order = *m_pOwned;
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(0), ""));
    SetSideTextColor(AddItem(SideCell(order.m_nBS)), &order, FALSE);
    auto* pQty = new CReportRecordItemLinkNumber;
    pQty->SetValue(order.GetQuantity());
    pQty->SetBlankWhenZero(TRUE);
    // The link covers the whole caption, so the value and the blank rule are set before its length
    // is measured.
    if (order.m_dwFlags2 != 0)
        pQty->AddHyperlink(new CXTPReportHyperlink(0, pQty->GetCaption(nullptr).GetLength()));
    AddItem(pQty);
    AddLegRow();
}

// This body runs before m_pOwned is destroyed, so the leg rows are cut loose while the copy still
// exists.
CModeViewFutOptOIRec::~CModeViewFutOptOIRec()
{
    // The leg rows show this row's copy; none may read it once it is gone.
    if (CXTPReportRecords* pChilds = GetChilds())
        for (int i = 0; i < pChilds->GetCount(); ++i)
            if (auto* pLeg = dynamic_cast<CStockTradeRec*>(pChilds->GetAt(i)))
                pLeg->SetOrder(nullptr);
}

BOOL CModeViewFutOptOIRec::AddLegRow()
{
    COrder* pOrder = GetOrder();
    if (pOrder == nullptr || !CFutOptTFXQueryOIRec::IsCombination(*pOrder) || GetChilds() == nullptr)
        return FALSE;
    auto* pLeg = new CModeViewFutOptOIRec;
    // The leg's own m_pOwned stays null; the copy is deleted once, with the parent.
    pLeg->SetOrder(pOrder);
    pLeg->AddItem(new CReportRecordItemProdID(CFutOptTFXQueryOIRec::GetLegSymbolText(*pOrder), ""));
    // The second side's colour is read where a combination order keeps it.
    pOrder->m_anExt[MUT_OI_LEG_SIDE] = pOrder->m_nLegBS;
    SetSideTextColor(pLeg->AddItem(SideCell(pOrder->m_nLegBS)), pOrder, TRUE);
    pLeg->AddItem(new CReportRecordItemNumber(pOrder->GetQuantity(), -1, "", "", 0));
    GetChilds()->Add(pLeg);
    return TRUE;
}

COLORREF CModeViewFutOptOIRec::GetSideColor()
{
    COrder* pOrder = GetOrder();
    if (pOrder != nullptr && CFutOptTFXQueryOIRec::IsCombination(*pOrder))
        return CFutOptTFXQueryOIRec::GetLegSideColor(*pOrder);
    return CStockTradeRec::GetSideColor();
}

void CModeViewFutOptOIRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    // The colour-set metrics are worked out first, so that TakeTextColor receives them already
    // filled.
    CalcItemMetricsColorSet(pDrawArgs, pMetrics);
    CReportRecordItemLinkNumber::TakeTextColor(pDrawArgs, pMetrics);
}
