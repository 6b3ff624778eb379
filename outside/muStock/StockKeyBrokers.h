// The quote library's information table 7: the Hong Kong broker ranges of
// the market, per row the first and the last four-digit broker number of a
// range and the name of the firm that owns it.
#pragma once

#include "platform/afx.h"

const int MU_INFO_BROKERS = 7;

void MuFillBrokerTable(CPtrArray& rows);
