#include "panes/tick/TickReportWnd.h"

IMPLEMENT_DYNCREATE(CTickReportWnd, CTickChildWnd)

void CTickReportWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKREPORTWND);
}
