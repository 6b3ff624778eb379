#include "charts/TAChartWnd.h"

// The least of the drawing-tool hosting: no tool is drawn on the chart yet,
// so tool keys and tool switches are the pane's.

void CTAChartWnd::EnableDrawTool(BOOL) {}

BOOL CTAChartWnd::WantKeyMessage(MSG*)
{
    return FALSE;
}
