// The exchanges the simulated market lists, by the numbers the records carry.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/core/String.h"

#include <vector>

// 0 for an exchange the table does not name.
int ZNExchangeNumber(const CString& strExchange);
// The currency the exchange quotes in; empty for an exchange the table does not name.
CString ZNExchangeCurrency(const CString& strExchange);
void ZNGetExchangeInfos(std::vector<ZNExchInfo>& exchanges);
class CSimMarket;
// The active flag of each exchange the market holds an instrument of.
void ZNMarkServedExchanges(const CSimMarket& market, std::vector<ZNExchInfo>& exchanges);
