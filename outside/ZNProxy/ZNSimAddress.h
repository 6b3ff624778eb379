// The real-time address the login server hands out names the simulated
// market: "sim:" alone, or with options "sim:seed=7;start=202406140930;speed=1"
// (start in Taipei time, yyyymmddhhmm; speed virtual seconds a real one).
#pragma once

#include "platform/core/Types.h"

// Options apply before the first connection; FALSE for an address that is
// not the simulated market's or an option that does not parse.
BOOL ZNApplySimAddress(LPCSTR pszAddress);
