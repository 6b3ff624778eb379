/*
 * Lays out a queried order as eleven cells, from the check box to the order's message. Volume
 * cells are divided by the unit GetQueryVolUnit gives, and the price cell falls back to words or a
 * plain 0 when the order has no price. A null order leaves the row without cells and without an
 * order.
 */
#include "trade/records/StockQueryRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CStockQueryRec, CStockTradeRec)

namespace {

const UINT kLimitUp = 37226;
const UINT kLimitDown = 37227;

int KindTextColor(int nBS)
{
    return nBS == 'B' ? 0 : nBS == 'S' ? 1 : 5;
}

CXTPReportRecordItem* Volume(int nQty, int nUnit)
{
    // Integer division drops a part unit, and nUnit must not be 0.
    return new CXTPReportRecordItemNumber(nQty / nUnit);
}

}

CStockQueryRec::CStockQueryRec(BOOL bChecked, CRowCmdLinkArray* pButtons, COrder* pOrder, BOOL bCheckable)
{
    if (pOrder == nullptr)
        return;
    const COrder& order = *pOrder;
    AddItem(new CMutRecItemCheck(bChecked, ""))->SetEditable(bCheckable);
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    if (order.m_tOrderTime != 0) {
        auto* pTime = new CXTPReportRecordItemDateTime(COleDateTime(order.m_tOrderTime));
        pTime->SetFormatString("%Y/%m/%d %H:%M:%S");
        AddItem(pTime);
    } else {
        AddItem(new CXTPReportRecordItemText(""));
    }
    AddItem(new CXTPReportRecordItemText(order.m_strOrderNo));
    AddItem(new CXTPReportRecordItemText(order.FormatOTString(DealMgr()->GetCreditType(), 1, 0)))
        ->SetTextColor(GetColor(KindTextColor(order.m_nBS)));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(1), ""));
    const int nUnit = GetQueryVolUnit(order);
    // Cancelled quantity comes off the ordered volume only under the part-cancel flag: 5000
    // ordered and 2000 cancelled at a unit of 1000 show 3 with the flag and 5 without it. The
    // cancelled column further on shows its 2 either way.
    const int nCancel = (order.m_dwFlags & MUT_OF_PARTCANCEL) != 0 ? order.m_nCancelQty : 0;
    AddItem(Volume(order.m_nQty - nCancel, nUnit));
    if (order.m_dPrice != 0) {
        AddItem(new CXTPReportRecordItemNumber(order.m_dPrice, "%.2f"));
    } else {
        // A price of 0 is explained by the price type: 1 and 2 load the limit-up and limit-down
        // words, and other types show 0.
        const int nType = order.GetPriceType();
        AddItem(new CXTPReportRecordItemText(nType == 1 ? CStrUtil::LoadResourceString(kLimitUp)
                : nType == 2                           ? CStrUtil::LoadResourceString(kLimitDown)
                                                       : CString("0")));
    }
    AddItem(Volume(order.m_nCancelQty, nUnit));
    AddItem(Volume(order.m_nMatchQty, nUnit));
    CXTPReportRecordItem* pMessage = AddItem(new CXTPReportRecordItemText(order.m_strMessage));
    // A result other than 1 makes the whole message a link, from its first character to its
    // length.
    if (order.m_nResult != 1)
        pMessage->AddHyperlink(new CXTPReportHyperlink(0, order.m_strMessage.GetLength()));
    SetOrder(pOrder);
}

int CStockQueryRec::GetQueryVolUnit(const COrder& order)
{
    const int nType = order.GetTradeType();
    if (order.m_nDeal == 4 || nType == 1 || nType == 11)
        return 1;
    const int nUnit = order.GetVolUnit();
    // A unit of 0 or less becomes 1, which keeps the division in Volume defined.
    return nUnit > 0 ? nUnit : 1;
}
