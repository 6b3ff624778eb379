// The news list's span of days, which the tick pane's news window shares: in
// the system's own library, below the charts.
#include "charts/ChartDates.h"
#include "charts/ChartNewsList.h"

BOOL CChartNewsList::CalcDateWindow(int nDate, int nDays, int nCageStart, DateWindow* pWindow)
{
    if (pWindow == NULL || !ChartIsDate(nDate))
        return FALSE;
    const int nFirst = ChartIsDate(nCageStart) ? nCageStart : nDate;
    const int nGap = ChartDaysBetween(nFirst, nDate);
    pWindow->strNewsTo = ChartDateText(nDate);
    pWindow->strStockFrom.Empty();
    pWindow->nStockDays = 0;
    if (nGap < nDays) {
        pWindow->strStockFrom = ChartDateText(ChartAddDays(nFirst, -1));
        pWindow->nStockDays = nDays - nGap - 1;
        pWindow->strNewsFrom = ChartDateText(nFirst);
    } else if (nGap == nDays) {
        pWindow->strNewsFrom = ChartDateText(nFirst);
    } else {
        pWindow->strNewsFrom = ChartDateText(ChartAddDays(nDate, -(nDays - 1)));
    }
    return TRUE;
}
