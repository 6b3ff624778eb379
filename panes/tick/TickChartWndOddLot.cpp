#include "panes/tick/TickChartWnd.h"

// The simulated market has no odd-lot sessions: no odd-lot line or bars.

void CTickChartWnd::SetOddDifRect(CRect, CRect, CRect) {}

void CTickChartWnd::DoDrawOddPriceDif(CDC*, CRect) {}

void CTickChartWnd::DoDrawOddPriceData(CDC*, CRect, int) {}
