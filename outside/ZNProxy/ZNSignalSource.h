// The simulated data server's signal messages: the alerts of the universe
// file over the market's ticks of the day.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/String.h"

#include <vector>

// The messages of one alert id from its record nFrom on: at nFrom 0 the day
// so far in blocks of 200, newest block first, then only what is new; a
// start-of-day message when the market's day moves on.
void ZNCollectSignals(const CString& strAlertID, int& nFrom, std::vector<std::vector<char>>& msgs);

// The record type of a screening alert listed among the symbols.
const short ZN_ALERT_RECORD_TYPE = 21;

// The alert ids among comma-separated codes, listed as the server lists its
// symbols: market, id, name and record type 21.
void ZNAppendAlertInfos(LPCSTR pszCodes, std::vector<ZNSymbolInfo>& infos);
