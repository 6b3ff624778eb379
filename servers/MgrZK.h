// The trade module's services: the trade-service list and its states.
#pragma once

#include "servers/MgrBase.h"

class CMgrZK : public CMgrBase {
public:
    CMgrZK();

    // Empty for a bad index.
    CString GetServiceID(int nIndex) const;
    // 0 for a bad index.
    int TradeConnState(int nIndex) const;
    int GetServiceCount() const { return static_cast<int>(m_serviceIds.GetSize()); }

protected:
    CStringArray m_serviceIds;
    CUIntArray m_serviceStates;
};
