// The bid/ask pane's "DataType": six decimal digits 0 or 1, one a
// statistics flag, the first flag first (flags 0 and 2 make 101000).
#pragma once

#include <span>

int BidAskDataTypeOf(std::span<const int> flags);
