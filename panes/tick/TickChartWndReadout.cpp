#include "panes/tick/TickChartWnd.h"

int CTickChartWnd::GetDataWindowRows(int, const CToolPoint*, CInfoRow*)
{
    return 0;
}
