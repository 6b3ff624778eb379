#include "trade/editions/RAVStockHoldingBuyRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockHoldingBuyRec, CStockTradeRec)

namespace {

CXTPReportRecordItem* Fixed(CXTPReportRecordItem* pItem)
{
    pItem->SetEditable(FALSE);
    return pItem;
}

}

CRAVStockHoldingBuyRec::CRAVStockHoldingBuyRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder)
{
    SetOrder(pOrder);
    const COrder& order = *pOrder;
    CXTPReportRecordItem* pCheck = AddItem(new CMutBaseRecItemText(""));
    pCheck->HasCheckbox(TRUE);
    pCheck->SetChecked(bChecked);
    AddItem(new CMutRecItemButtons(pLinks));
    AddItem(Fixed(new CXTPReportRecordItemText(COrderUtil::FormatTTString(order.GetTradeType()))));
    AddItem(Fixed(new CXTPReportRecordItemText(order.FormatOTString(DealMgr()->GetCreditType(), 0, 0))));
    AddItem(Fixed(new CReportRecordItemProdID(order.FormatSymbolString(1), order.GetSymbol())));
    AddItem(Fixed(new CXTPReportRecordItemNumber(0)));
    const double dLots = static_cast<double>(order.GetQuantity()) / VolumeDivisor(order);
    AddItem(Fixed(new CReportRecordItemNumber(dLots, -1, "", "", 0)));
    AddItem(new CMutRecItemComboSpin(dLots, MUT_SPIN_VOLUME));
    AddItem(new CMutRecItemComboSpinButton2(order.GetPrice(), MUT_SPIN_PRICE, order.GetPriceType(), TRUE));
    CString strTimeInForce(order.GetTimeInForce());
    AddItem(Fixed(new CXTPReportRecordItemText(strTimeInForce)));
}

int CRAVStockHoldingBuyRec::VolumeDivisor(const COrder& order)
{
    const int nType = order.GetTradeType();
    return nType == 1 || nType == 11 || nType == 9 ? 1 : 1000;
}
