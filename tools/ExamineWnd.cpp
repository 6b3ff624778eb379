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

void CInspectWnd::ShowValues(const std::vector<std::pair<CString, CString>>& values)
{
    m_values = values;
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
    if (m_values.empty())
        return;
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors != NULL ? pColors->GetColor(21) : RGB(255, 255, 255));
    const int nLine = pDC->GetTextExtent("9").cy + 2;
    int y = (m_areas.empty() ? rc.top : m_areas.front().top) + 2;
    // The rows stop at the first area's bottom, or the panel's without areas.
    const int nBottom = m_areas.empty() ? rc.bottom : m_areas.front().bottom;
    for (const auto& [strLabel, strValue] : m_values) {
        if (y + nLine > nBottom)
            break;
        CRect rcRow(rc.left + 4, y, rc.right - 4, y + nLine);
        pDC->DrawText(strLabel, &rcRow, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        pDC->DrawText(strValue, &rcRow, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        y += nLine;
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}
