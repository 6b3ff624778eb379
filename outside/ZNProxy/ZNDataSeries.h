// The quote server's technical data series (the market's CSimDataSeries
// numbering) and its information lists 8, 10, 11 and 24, as the market has
// them at the server's clock: days before today whole, today's record once
// the day has closed for the after-close series and so far for the others.
#pragma once

#include "outside/simmarket/SimDataSeries.h"

#include <vector>

// Up to nCount daily records ending at nDate (0 or less: the newest), oldest
// first; FALSE before the market is open, for a code it does not list, a
// series the code lacks or a name the series does not know.
BOOL ZNGetDataSeries(LPCSTR pszCode, int nSeries, LPCSTR pszName, int nDate, int nCount,
    std::vector<CSimSeriesRecord>& records);
// Today's record as it stands; FALSE while there is none.
BOOL ZNGetDataSeriesNow(LPCSTR pszCode, int nSeries, LPCSTR pszName, CSimSeriesRecord& record);
// Today's one-minute records so far.
BOOL ZNGetDataSeriesMinutes(LPCSTR pszCode, int nSeries, std::vector<CSimSeriesRecord>& records);
// A futures or options contract's open interest, in contracts: today's so
// far once the contract has traded today, else the last day's; FALSE for
// any other symbol and before the market is open.
BOOL ZNGetOpenInterest(LPCSTR pszCode, int* pnContracts);
// The volume of the trading day before nDate (yyyymmdd, the quote's day),
// as the quote's day volume counts it; FALSE without such a day.
BOOL ZNGetPrevDayVolume(LPCSTR pszCode, LONG nDate, int* pnVolume);
// The entries of an information list; FALSE before the market is open or for an empty list.
BOOL ZNGetInfoList(int nList, std::vector<CSimInfoEntry>& entries);
