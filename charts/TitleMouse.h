// What the charts with a hot title do with a mouse move before their tool
// host sees it, and the scroll bars they hand the pane.
#pragma once

#include "platform/mfc.h"

class CTABaseWnd;

// The alert marks and the title's hover see the move; FALSE, and nothing
// seen, while the chart is unusable or the page assigns sync groups.
BOOL TrackTitleMouse(CTABaseWnd* pChart, CPoint point);

// Range 0 to nMax (none below 0), page and position, disabled rather than hidden.
SCROLLINFO ChartScrollInfo(int nMax, int nPage, int nPos);
