// The user's rights to the data of whole exchanges.
#pragma once

#include "platform/afx.h"

class CDirectoryExchAuthUtil {
public:
    // Real-time data of an exchange: those the login named, else every
    // exchange the simulated market runs.
    static BOOL IsRT(int nExchID);
    // The login's comma-separated real-time exchanges; NULL names none, so
    // that every exchange of the market counts again.
    static void SetRealtimeExchanges(LPCTSTR pszExchanges);
};
