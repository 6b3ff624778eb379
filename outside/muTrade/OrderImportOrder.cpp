// COrder's imports of the rows the order helper's views give.
#include "outside/muTrade/Order.h"

#include "outside/muTrade/CreditRecords.h"
#include "outside/muTrade/GroupOrder.h"
#include "outside/muTrade/OrderUtil.h"

BOOL COrder::ImportOrder(const CCredit &credit) {
  if (credit.strSymbol.IsEmpty())
    return FALSE;
  *this = COrder();
  m_strSymbol = credit.strSymbol;
  m_nOrderType = credit.nKind;
  m_nQty = credit.nQuantity;
  m_nMatchQty = credit.nQuantity;
  m_dPrice = credit.dPrice;
  m_dMatchPrice = credit.dPrice;
  m_tOrderTime =
      credit.nDate > 0 ? COrderUtil::ConvertTime(credit.nDate, 0) : 0;
  m_anExt[MUT_EXT_COLLATERAL] = static_cast<int>(credit.dAmount1);
  m_anExt[MUT_EXT_GUARANTEE] = static_cast<int>(credit.dAmount2);
  m_adExt[MUT_EXTD_SERVERRATIO] = credit.dRatio;
  return TRUE;
}

BOOL COrder::ImportOrder(const CGroupOrder &group) {
  if (group.order.GetSymbol().IsEmpty())
    return FALSE;
  *this = group.order;
  m_arFills = group.fills;
  return TRUE;
}

BOOL COrder::ImportOrder(const COrder &fill) {
  if (fill.GetSymbol().IsEmpty())
    return FALSE;
  *this = fill;
  return TRUE;
}
