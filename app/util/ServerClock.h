// The quote server's clock between its ticks: synchronised from the quote
// proxy, then carried on by the local clock for up to five minutes.
#pragma once

#include "platform/afx.h"

class CServerClock {
public:
    CServerClock() = default;

    void Refresh(BOOL bForce);
    // The server's time, or the local time while the server gave none.
    time_t GetTime(BOOL bRefresh);

private:
    time_t m_tServer = 0;
    time_t m_tLocal = 0;
    time_t m_tLastSync = 0;
};
