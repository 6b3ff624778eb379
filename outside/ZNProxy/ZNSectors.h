// The market's money-flow sector groups (information table 26) and the
// volume shares of their members: a member's day volume against its
// market's base volume (TSE.TW, OTC.TW, HSI.HK, or 000001.SH with
// 399106.SZ), today and the trading day before.
#pragma once

#include "outside/simmarket/SimUniverse.h"

#include <vector>

// The information table the server announces (kind 11) when it opens.
const short ZN_INFO_MONEYFLOW = 26;

// FALSE before the market is open or when it lists no groups.
BOOL ZNGetMoneyFlow(std::vector<CSimSectorRow>& rows);
// Today's share in percent (bToday) or the day before's as a fraction;
// FALSE for a code the market does not list, outside the markets with a
// base, or while a base volume is 0.
BOOL ZNGetVolumeShare(LPCSTR pszCode, BOOL bToday, double* pdShare);
