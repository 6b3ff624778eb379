// The user's rights to the data of whole exchanges.
#pragma once

#include "platform/afx.h"

class CDirectoryExchAuthUtil {
public:
    // Real-time data of an exchange: every exchange the simulated market
    // runs is real-time for its users.
    static BOOL IsRT(int nExchID);
};
