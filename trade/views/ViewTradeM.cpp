#include "trade/views/ViewTradeM.h"

IMPLEMENT_DYNCREATE(CViewTradeM, CViewBase)

BOOL CViewTradeM::AddOrders(const CPtrArray* pOrders)
{
    if (pOrders == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i)
        if (const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i)))
            m_orders.push_back(*pOrder);
    return TRUE;
}
