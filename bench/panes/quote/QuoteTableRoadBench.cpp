// A quote table of 1,000 rows, a screen tall, with 10,000 ticks a second
// spread over its symbols; the road and its counters are in QuoteRoad.h.
#include "bench/panes/quote/QuoteRoad.h"

namespace {

[[maybe_unused]] const bool g_bRegistered
    = quoteroad::RegisterRoad("BM_QuoteTableOfAThousandRows", "BM_FloorPastTheHub", [] { return new quoteroad::CQuoteRoad(1, 1000, 1000); });

} // namespace
