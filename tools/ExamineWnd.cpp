#include "tools/ExamineWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"

BEGIN_MESSAGE_MAP(CInspectWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CInspectWnd::Create(CWnd* pParent)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), pParent, INSPECT_WND_ID);
}

void CInspectWnd::SetAreas(BOOL bMainChart, const std::vector<CRect>& areas)
{
    m_bMainChart = bMainChart;
    m_areas = areas;
    if (::IsWindow(GetSafeHwnd()))
        Invalidate(FALSE);
}

void CInspectWnd::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

void CInspectWnd::Print(CDC* pDC, int)
{
    if (pDC != NULL)
        Draw(pDC);
}

void CInspectWnd::Draw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    CBrush frame(pColors != NULL ? pColors->GetColor(70) : RGB(128, 128, 128));
    for (const CRect& area : m_areas) {
        CRect rcArea(rc.left + 1, area.top, rc.right - 1, area.bottom);
        if (!rcArea.IsRectEmpty())
            pDC->FrameRect(&rcArea, static_cast<HBRUSH>(frame.GetSafeHandle()));
    }
}
