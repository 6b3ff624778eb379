// The quote road: twenty quote panes of 10 x 12 on one hub at 10,000 and
// 100,000 ticks a second; the road and its counters are in QuoteRoad.h.
#include "bench/panes/quote/QuoteRoad.h"

namespace {

[[maybe_unused]] const bool g_bRegistered = quoteroad::RegisterRoad(
    "BM_QuoteRoad", "BM_FloorPastTheHub", [] { return new quoteroad::CQuoteRoad(20, 10, 400); }, {10000, 100000});

} // namespace
