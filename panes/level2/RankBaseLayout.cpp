/*
 * Works out how the two tables fit the content area. Column widths are measured from titles and
 * body cells and merged into one shared set. RecalcLayout then picks side by side or stacked, and
 * derives the row height, the column pad and which scroll bars are needed. Row counts and widths
 * must be current before it runs, because each step builds on them and on the step before; the
 * drawing code reads the results.
 */
#include "panes/level2/RankBase.h"

#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <numeric>

namespace {

// The bars lie this far beyond their place in borderless full screen.
const int kFullScreenOffset = 17;

} // namespace

int CRankBase::GetWidthSum() const
{
    return std::accumulate(m_arrColumnWidth.begin(), m_arrColumnWidth.end(), 0);
}

// The result has nine entries whatever the column count; unused columns, or all of them without a
// window, stay 0. The flag says the widths differ from the stored ones, not that they are wider.
CRankBase::CWidths CRankBase::MeasureHeaderWidths(int nPart)
{
    std::vector<int> widths(RANK_COLUMNS, 0);
    if (GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        for (int i = 0; i < m_nColumnCount[nPart] && i < RANK_COLUMNS; ++i)
            widths[static_cast<size_t>(i)] = GetTextWidth(&dc, 0, GetColumnTitle(m_nColumnID[nPart][i], nPart), FALSE);
    }
    const BOOL bDiffers = widths != m_arrColumnWidth;
    return {widths, bDiffers};
}

// The base has no body cells to measure, so the widths are 0 and the flag is set once a stored
// width is not.
CRankBase::CWidths CRankBase::MeasureBodyWidths(int)
{
    const BOOL bDiffers = std::any_of(m_arrColumnWidth.begin(), m_arrColumnWidth.end(), [](int n) { return n != 0; });
    return {std::vector<int>(RANK_COLUMNS, 0), bDiffers};
}

// With both measures asked, part 0 replaces the shared widths and part 1 only widens them, so part
// 0 has to come first: 40 and 60 give 60, then 70 from part 1 gives 70. With one measure the
// widths can only grow. A measure not asked for is an empty vector, whose size fails the match and
// so selects the branch.
BOOL CRankBase::UpdateColumnWidths(BOOL bHeader, BOOL bBody, int nPart)
{
    const CWidths header = bHeader ? MeasureHeaderWidths(nPart) : CWidths {{}, FALSE};
    const CWidths body = bBody ? MeasureBodyWidths(nPart) : CWidths {{}, FALSE};
    const size_t n = m_arrColumnWidth.size();
    if (header.first.size() == n && body.first.size() == n) {
        for (size_t i = 0; i < n; ++i) {
            const int nWidest = std::max(header.first[i], body.first[i]);
            m_arrColumnWidth[i] = nPart == 0 ? nWidest : std::max(m_arrColumnWidth[i], nWidest);
        }
    } else if (header.second && header.first.size() == n) {
        for (size_t i = 0; i < n; ++i)
            m_arrColumnWidth[i] = std::max(m_arrColumnWidth[i], header.first[i]);
    } else if (body.second && body.first.size() == n) {
        for (size_t i = 0; i < n; ++i)
            m_arrColumnWidth[i] = std::max(m_arrColumnWidth[i], body.first[i]);
    }
    return header.second || body.second;
}

// Spreads the width left over evenly among the columns, at least 4 each. Side by side both tables
// count: a width of 800, a sum of 300 and 5 columns each give (800 - 600) / 10 = 20; stacked it is
// (800 - 300) / 5 = 100.
int CRankBase::CalcColumnPad(int nWidth)
{
    int nSum = GetWidthSum();
    int nDivisor = m_nColumnCount[0];
    if (m_nLayout == 0) {
        nDivisor += m_nColumnCount[1];
        nSum *= 2;
    }
    if (nDivisor == 0)
        return 4;
    const int nPad = (nWidth - nSum) / nDivisor;
    return nPad <= 3 ? 4 : nPad;
}

int CRankBase::CalcRowHeight(CDC* pDC)
{
    return std::max(GetTextHeight(pDC, 0, TRUE, TRUE), GetTextHeight(pDC, 1, TRUE, TRUE));
}

void CRankBase::ChooseLayoutMode()
{
    CRect rcContent;
    GetContentRect(&rcContent);
    if (rcContent.IsRectEmpty() || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    const int nLines = rcContent.Height() / (CalcRowHeight(&dc) + 6);
    // The 2 stands for the title and header rows. If the longer table does not fit, the vertical
    // bar's width is taken off before the widths are compared.
    const int nBar = nLines < std::max(m_nRowCount[0], m_nRowCount[1]) + 2 ? RANK_SCROLL_SIZE : 0;
    // Stacks the tables when two of them at the smallest pad of 4 do not fit. A sum of 300 and 5
    // columns need 640, so a content width of 650 is enough without the bar but not with it.
    if (rcContent.Width() - nBar < 2 * (GetWidthSum() + 4 * m_nColumnCount[0]))
        m_nLayout = 1;
    else
        m_nLayout = 0;
}

int CRankBase::GetFullScreenOffset()
{
    return GetModeData() != NULL && IsBorderlessFullScreenOf(this) ? kFullScreenOffset : 0;
}

void CRankBase::SetBar(CFlatScrollbar& bar, int nMax, int nPage, int nPos)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = nMax;
    // The page is unsigned, so a negative one is raised to 0 first; otherwise it would turn into a
    // huge page.
    info.nPage = static_cast<UINT>(std::max(0, nPage));
    info.nPos = Clamp(std::min(nPos, nMax), 0, nMax, nPage);
    bar.SetScrollInfo(&info, TRUE);
}

void CRankBase::PlaceBars(const CRect& rcContent, int nTableWidth, int nVMax, int nVPage, int nVPos)
{
    const int nOffset = GetFullScreenOffset();
    if (m_bHScroll) {
        const int nOld = m_wndHScroll.GetScrollPos();
        m_wndHScroll.MoveWindow(rcContent.left, rcContent.bottom - 18 + nOffset, rcContent.Width(), RANK_SCROLL_SIZE);
        SetBar(m_wndHScroll, nTableWidth, rcContent.Width() - (m_bVScroll ? RANK_SCROLL_SIZE : 0), std::max(0, nOld));
        m_wndHScroll.ShowWindow(SW_SHOW);
    } else {
        // The empty rectangle also tells GetScrollOffset and Print to ignore the bar.
        m_wndHScroll.MoveWindow(0, 0, 0, 0);
        m_wndHScroll.ShowWindow(SW_HIDE);
    }
    if (m_bVScroll) {
        const int nBottom = rcContent.bottom - (m_bHScroll ? RANK_SCROLL_SIZE : 0);
        // With the right edge at 500 the bar starts at 484, or at 501 in borderless full screen.
        // It is still shown there, so its position keeps counting.
        m_wndVScroll.MoveWindow(rcContent.right - RANK_SCROLL_SIZE + nOffset, rcContent.top, RANK_SCROLL_SIZE,
            nBottom - rcContent.top);
        SetBar(m_wndVScroll, nVMax, nVPage, nVPos);
        m_wndVScroll.ShowWindow(SW_SHOW);
    } else {
        m_wndVScroll.MoveWindow(0, 0, 0, 0);
        m_wndVScroll.ShowWindow(SW_HIDE);
    }
}

void CRankBase::RecalcLayout(BOOL)
{
    if (GetSafeHwnd() == NULL || m_wndVScroll.GetSafeHwnd() == NULL)
        return;
    // The mode comes first: the bar tests, the pad and the table width below all depend on it.
    ChooseLayoutMode();
    CRect rcContent;
    GetContentRect(&rcContent);
    if (rcContent.IsRectEmpty())
        return;
    {
        CClientDC dc(this);
        m_nRowHeight = CalcRowHeight(&dc) + 6;
    }
    const int nLines = rcContent.Height() / m_nRowHeight;
    // Stacked, both tables' rows plus two titles and two headers must fit; side by side, the
    // longer table plus one of each. Two tables of 10 rows need 24 lines or 12.
    m_bVScroll = m_nLayout == 1 ? nLines < m_nRowCount[0] + m_nRowCount[1] + 4
                                : nLines < std::max(m_nRowCount[0], m_nRowCount[1]) + 2;
    const int nWidth = rcContent.Width() - (m_bVScroll ? RANK_SCROLL_SIZE + 1 : 0);
    m_nColumnPad = CalcColumnPad(nWidth);
    int nTable = m_nColumnPad * m_nColumnCount[0] + GetWidthSum();
    if (m_nLayout == 0)
        nTable *= 2;
    const int nAvailable = rcContent.Width() - (m_bVScroll ? RANK_SCROLL_SIZE : 0);
    // A table narrower than the content is widened to it, so the horizontal bar appears only when
    // the table really is wider.
    nTable = std::max(nTable, nAvailable);
    m_bHScroll = nAvailable < nTable;
    // The last line's index, not the number of lines: 24 stacked lines give 23.
    const int nVMax = m_nLayout == 1 ? m_nRowCount[0] + m_nRowCount[1] + 3 : std::max(m_nRowCount[0], m_nRowCount[1]) + 1;
    PlaceBars(rcContent, nTable, nVMax, nLines, m_wndVScroll.GetScrollPos());
}
