#include "tools/ExamineWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "quotedata/DrawPrimitives.h"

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

void CInspectWnd::ShowRows(const CInspectRowGroups& groups)
{
    m_groups = groups;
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
    if (m_groups.empty())
        return;
    auto color = [pColors](int nIndex, COLORREF crDefault) {
        return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
    };
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->GetTextColor();
    const CSize digit = pDC->GetTextExtent("9");
    const int nLine = digit.cy + 2;
    // The mark's column at the right edge; the values end left of it.
    const int nMark = digit.cx + 4;
    int y = (m_areas.empty() ? rc.top : m_areas.front().top) + 2;
    // The rows stop at the first area's bottom, or the panel's without areas.
    const int nBottom = m_areas.empty() ? rc.bottom : m_areas.front().bottom;
    for (size_t g = 0; g < m_groups.size() && y + nLine <= nBottom; ++g) {
        if (g > 0) {
            // A rule between two groups.
            pDC->FillSolidRect(rc.left + 2, y + nLine / 4, rc.Width() - 4, 1, color(70, RGB(128, 128, 128)));
            y += nLine / 2;
        }
        for (const CInspectRow& row : m_groups[g]) {
            if (y + nLine > nBottom)
                break;
            CRect rcRow(rc.left + 4, y, rc.right - 4 - nMark, y + nLine);
            pDC->SetTextColor(row.crColor);
            pDC->DrawText(row.strLabel, &rcRow, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            pDC->DrawText(row.strValue, &rcRow, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
            const int xMark = rcRow.right + 2;
            if (row.strMark == "U" || row.strMark == "D") {
                const BOOL bUp = row.strMark == "U";
                DrawUpDownArrow(pDC, bUp, color(bUp ? 28 : 29, bUp ? RGB(255, 0, 0) : RGB(0, 255, 0)), xMark, y,
                                digit.cx, digit.cy, nLine);
            } else if (row.strMark == "N") {
                CRect rcMark(xMark, y, rc.right - 2, y + nLine);
                pDC->SetTextColor(color(21, RGB(255, 255, 255)));
                pDC->DrawText("=", &rcMark, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            }
            y += nLine;
        }
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}
