/*
 * Looks up trade-service ids and states by index in two arrays, each checked against its own
 * length before the read.
 */
#include "servers/MgrZK.h"

CMgrZK::CMgrZK() : CMgrBase("MgrZK2") {}

CString CMgrZK::GetServiceID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_serviceIds.GetSize())
        return CString();
    return m_serviceIds[nIndex];
}

int CMgrZK::TradeConnState(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_serviceStates.GetSize())
        return 0;
    return static_cast<int>(m_serviceStates[nIndex]);
}
