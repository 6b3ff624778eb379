// The exchanges the login server gives the user, as symbol searches order
// them after the user's own.
#pragma once

#include "platform/afx.h"

// With bListed the exchanges of login item 6 first; then those of item 0
// (the defaults) that arr lacks, in their order.
void AddLoginExchanges(CUIntArray& arr, BOOL bListed);
