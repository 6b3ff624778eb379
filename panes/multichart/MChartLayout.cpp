/*
 * Cuts a mini chart's frame into the rectangles of its parts. The frame has to be set through the
 * two extent setters first; Calc then measures the label font and hands the size to CalcFrom,
 * which does pure arithmetic. Each calculation empties the inner rectangles first, so a frame that
 * is too small leaves no old title, chart or volume area behind.
 */
#include "panes/multichart/MChartLayout.h"

#include <algorithm>

void CMChartLayout::Clear()
{
    m_rcFrame.SetRectEmpty();
    m_rcStatusIcon.SetRectEmpty();
    ClearInner();
}

void CMChartLayout::ClearInner()
{
    m_rcTitle.SetRectEmpty();
    m_rcInfo.SetRectEmpty();
    m_rcLabelRow.SetRectEmpty();
    m_rcChart.SetRectEmpty();
    m_rcVolume.SetRectEmpty();
}

void CMChartLayout::SetHorzExtent(int nLeft, int nRight)
{
    m_rcFrame.left = nLeft;
    m_rcFrame.right = nRight;
}

void CMChartLayout::SetVertExtent(int nTop, int nBottom)
{
    m_rcFrame.top = nTop;
    m_rcFrame.bottom = nBottom;
}

BOOL CMChartLayout::Calc(CDC* pDC, CFont* pFont, int nLineHeight, BOOL bVolume)
{
    CSize label(0, 0);
    if (pDC != NULL && pFont != NULL) {
        CFont* pOld = pDC->SelectObject(pFont);
        label = pDC->GetTextExtent("00:00");
        pDC->SelectObject(pOld);
    }
    return CalcFrom(label, nLineHeight, bVolume);
}

BOOL CMChartLayout::CalcFrom(CSize label, int nLineHeight, BOOL bVolume)
{
    ClearInner();
    if (m_rcFrame.IsRectEmpty())
        return FALSE;
    CRect rc = m_rcFrame;
    rc.DeflateRect(1, 1);
    const int w = static_cast<int>(label.cx);
    const int h = static_cast<int>(label.cy);
    // Half a label of room on the left, which the label row takes back below, so a label centred
    // on the chart's left edge fits.
    rc.left += w / 2;
    // With lines of 14 and labels of 12, the inner height must be at least 38, which leaves the
    // chart 4 pixels.
    if (rc.Height() < nLineHeight + 2 * h)
        return TRUE;
    m_rcTitle = rc;
    m_rcLabelRow = rc;
    m_rcChart = rc;
    if (m_bShowStatusIcon) {
        m_rcStatusIcon = CRect(rc.left, rc.top, rc.left + nLineHeight, rc.top + nLineHeight);
        m_rcStatusIcon.DeflateRect(1, 1);
        m_rcTitle.left += nLineHeight;
    }
    m_rcTitle.bottom = m_rcTitle.top + nLineHeight;
    m_rcLabelRow.top = m_rcLabelRow.bottom - h;
    m_rcLabelRow.left -= w / 2;
    m_rcChart.top = m_rcTitle.bottom + 2;
    m_rcChart.bottom = m_rcLabelRow.top - h / 2;
    m_rcInfo = m_rcChart;
    m_rcInfo.top += 1;
    m_rcInfo.bottom = std::min(m_rcInfo.top + nLineHeight, static_cast<int>(m_rcChart.bottom));
    if (bVolume) {
        m_rcVolume = m_rcChart;
        m_rcVolume.top = m_rcVolume.bottom - m_rcVolume.Height() / 2;
    }
    return TRUE;
}
