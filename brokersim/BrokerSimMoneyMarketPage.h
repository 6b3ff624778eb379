// The money-market filter pages of the HTML server (zulweb/muv1.aspx, a=S):
// c=10 above the rate chart, c=12 above the deal list. No script runs in the
// terminal, so the page shows the filter its address names (f=, the
// terminal's filter text) and each choice is a page-call link carrying the
// whole new filter: to ExtraCallA for c=10, ExtraCallC for c=12.
#pragma once

#include <string>

// The page of the query's a, c and f; false for one that names neither page.
bool MoneyMarketFilterPage(const std::string& strArea, const std::string& strPage, const std::string& strFilter,
    std::string& page);
