#include "panes/tick/TickChartWnd.h"

// No deals or alert prices are loaded, so no marks or lines are drawn.

void CTickChartWnd::DrawDealMarks(CDC*, CRect, CRect) {}

void CTickChartWnd::DrawAlertLines(CDC*, CRect) {}
