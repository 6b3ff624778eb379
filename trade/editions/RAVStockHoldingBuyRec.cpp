/*
 * Builds one order row from a COrder. Ten cells are added in the order of the RAVORDER_COL_
 * values, because a cell's index is the order in which it was added. The public constructor
 * forwards to the protected one, which derived rows call with another first blank cell and a
 * suffix for the held count. Cells the user may not change pass through Fixed; the check box,
 * button, volume, price and time-in-force cells do not, unless they are blank.
 */
#include "trade/editions/RAVStockHoldingBuyRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/editions/RAVStockHoldingRec.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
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
    : CRAVStockHoldingBuyRec(bChecked, pLinks, pOrder, RAVORDER_COL_COMMAND, "")
{
}

CRAVStockHoldingBuyRec::CRAVStockHoldingBuyRec(
    BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder, int nEmptyFrom, LPCTSTR lpszHeldSuffix)
{
    SetOrder(pOrder);
    const COrder& order = *pOrder;
    const BOOL bValid = CRAVStockHoldingRec::IsValidSymbol(order);
    // Blanks two neighbouring cells, and only without a symbol: nEmptyFrom 1 blanks cells 1 and 2
    // (button, trade type), nEmptyFrom 0 blanks cells 0 and 1.
    auto empty = [&](int nCell) { return !bValid && (nCell == nEmptyFrom || nCell == nEmptyFrom + 1); };
    if (empty(RAVORDER_COL_CHECK)) {
        AddItem(Fixed(new CXTPReportRecordItemText("")));
    } else {
        CXTPReportRecordItem* pCheck = AddItem(new CMutBaseRecItemText(""));
        pCheck->HasCheckbox(TRUE);
        pCheck->SetChecked(bChecked);
    }
    if (empty(RAVORDER_COL_COMMAND)) {
        // The row was handed pLinks and no button cell takes it here, so it is freed at once.
        delete pLinks;
        AddItem(Fixed(new CXTPReportRecordItemText("")));
    } else {
        AddItem(new CMutRecItemButtons(pLinks));
    }
    const CString strTradeType = empty(RAVORDER_COL_TRADETYPE) ? CString() : COrderUtil::FormatTTString(order.GetTradeType());
    AddItem(Fixed(new CXTPReportRecordItemText(strTradeType)));
    AddItem(Fixed(new CXTPReportRecordItemText(order.FormatOTString(DealMgr()->GetCreditType(), 0, 0))));
    AddItem(Fixed(new CReportRecordItemProdID(order.FormatSymbolString(1), order.GetSymbol())));
    AddItem(Fixed(new CXTPReportRecordItemNumber(0)));
    // The cast comes before the division so that a part lot survives: 1500 shares at divisor 1000
    // give 1.5, not 1.
    const double dLots = static_cast<double>(order.GetQuantity()) / VolumeDivisor(order);
    AddItem(Fixed(new CReportRecordItemNumber(dLots, -1, lpszHeldSuffix, "", 0)));
    AddItem(new CMutRecItemComboSpin(dLots, MUT_SPIN_VOLUME));
    AddItem(new CMutRecItemComboSpinButton2(order.GetPrice(), MUT_SPIN_PRICE, order.GetPriceType(), TRUE));
    auto* pTimeInForce = new CMutRecItemComboCond(static_cast<DWORD>(order.GetTimeInForce()));
    CXTPReportRecordItemEditOptions* pOptions = pTimeInForce->GetEditOptions(nullptr);
    pOptions->m_bConstraintEdit = TRUE;
    pOptions->AddComboButton();
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37279), 'R');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37283), 'I');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37282), 'F');
    AddItem(pTimeInForce);
}

int CRAVStockHoldingBuyRec::VolumeDivisor(const COrder& order)
{
    const int nType = order.GetTradeType();
    // An order of 2000 shares counts as 2 for a board-lot type and as 2000 for types 1, 9 and 11.
    return nType == 1 || nType == 11 || nType == 9 ? 1 : 1000;
}
