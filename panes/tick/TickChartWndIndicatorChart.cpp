#include "panes/tick/TickChartWnd.h"

// The pane shows no indicator strip: nothing is drawn in it.

void CTickChartWnd::DrawIndicatorAxis(CDC*, CRect, CRect) {}

void CTickChartWnd::DoDrawIndicator(CDC*, CRect) {}

void CTickChartWnd::DrawIndicatorTitle(CDC*, CRect) {}
