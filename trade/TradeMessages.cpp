#include "trade/TradeMessages.h"

#include "outside/muTrade/Order.h"

void DeleteOrderList(CPtrArray* pOrders)
{
    if (pOrders == nullptr)
        return;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i)
        delete static_cast<COrder*>(pOrders->GetAt(i));
    delete pOrders;
}
