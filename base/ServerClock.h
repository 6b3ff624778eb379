// An estimate of the quote server's clock: read from the quote proxy at most
// every five minutes (or when forced, or when the local clock went back), and
// carried on by the local clock at the last offset in between.
#pragma once

#include "platform/afx.h"

class CServerClock {
public:
    CServerClock() { Reset(); }

    void Reset();
    void Update(BOOL bForce);
    // Reads the server's date and time; a date or time it does not have
    // leaves the server time unknown and the offset as it was.
    void Sync();
    // Update, then the server time when known, else the local time.
    time_t GetTime(BOOL bForce);

private:
    time_t m_tLocal;
    time_t m_tOffset;
    time_t m_tServer;
    time_t m_tLastSync;
};
