#include "charts/ChartNewsPanel.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"

BEGIN_MESSAGE_MAP(CChartNewsPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CChartNewsPanel::Create(CWnd* pParent)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), pParent, CHART_NEWS_PANEL_ID);
}

void CChartNewsPanel::SetNewsRange(const CString& strSymbol, const CString& strDate, int nDays, int nMode)
{
    m_strSymbol = strSymbol;
    m_strDate = strDate;
    m_nDays = nDays;
    m_nMode = nMode;
}

void CChartNewsPanel::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

void CChartNewsPanel::Print(CDC* pDC, int)
{
    if (pDC != NULL)
        Draw(pDC);
}

void CChartNewsPanel::Draw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}
