#include "panes/reports/MatchReportBarWnd.h"

IMPLEMENT_DYNCREATE(CMatchReportBarWnd, CWnd)

BEGIN_MESSAGE_MAP(CMatchReportBarWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CMatchReportBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    dc.FillSolidRect(rcClient, ::GetSysColor(COLOR_BTNFACE));
}
