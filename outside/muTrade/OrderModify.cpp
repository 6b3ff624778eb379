/*
 * Asks for a new price and writes it into a futures or options order. The base class's OnOK calls
 * the Apply override, which hands the typed text to ApplyPrice to parse, check and store.
 */
#include "outside/muTrade/OrderModify.h"

#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"

namespace {
const int kPriceModify = 1;

// Deals of two legs: option and futures combinations.
bool IsTwoLegDeal(int nDeal)
{
    return nDeal == 3 || nDeal == 6;
}
}

COrderModify::COrderModify(COrder* pOrder, CWnd* pParent) : COrderModifyStock(pOrder, pParent)
{
    // Replaces the type the base constructor took from shared state, so the inherited OnInitDialog
    // labels and prefills a price.
    m_nType = kPriceModify;
}

INT_PTR COrderModify::RunOn(COrder& order, CWnd* pParent)
{
    COrderModify dialog(&order, pParent);
    dialog.SetCreditType(DealMgr()->GetCreditType());
    return muDoModal(&dialog);
}

BOOL COrderModify::ApplyPrice(const CString& strValue, COrder& order)
{
    double dPrice = 0;
    if (!ReadNumber(strValue, dPrice) || (dPrice <= 0 && !IsTwoLegDeal(order.m_nDeal)))
        return FALSE;
    order.SetPrice(dPrice);
    return TRUE;
}

BOOL COrderModify::Apply(const CString& strValue)
{
    return ApplyPrice(strValue, *m_pOrder);
}
