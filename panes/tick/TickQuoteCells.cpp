/*
 * Computes the rectangles of the quote board's parts and of its caption and value cells. Each
 * layout first finds a middle line that parts the left and right pairs, then places the rows
 * around it, narrowing captions before values. The layouts write only the cells they use, so cells
 * left from a longer earlier layout keep their rectangles until Clear is called.
 */
#include "panes/tick/TickQuoteCells.h"

#include <algorithm>

void CTickQuoteCells::Clear()
{
    for (CCell& cell : m_aUpperCell)
        cell = CCell();
    for (CCell& cell : m_aLowerCell)
        cell = CCell();
    m_rcUpper.SetRectEmpty();
    m_rcBar.SetRectEmpty();
    m_rcLower.SetRectEmpty();
}

namespace {

// Zero for an empty list, since max_element would otherwise return the end pointer and it would be
// read.
int Widest(const int* anWidths, int nCount)
{
    return nCount > 0 ? *std::max_element(anWidths, anWidths + nCount) : 0;
}

// The width a caption keeps in nSpace beside a figure nValue wide and
// nMargin apart from it: all of it while both fit, else what the figure
// leaves (captions give way first); a figure not measured takes nothing.
int CaptionRoom(int nCaption, int nSpace, int nValue, int nMargin)
{
    if (nValue <= 0)
        return nCaption;
    // With 95 pixels of space, a value 50 wide and no margin, a caption of 60 is cut to 45. The
    // lower bound of 0 keeps a value wider than the space from giving a negative width.
    return std::clamp(nSpace - nValue - nMargin, 0, nCaption);
}

} // namespace

// For rc from 0 to 200 and a gap of 10 the centre is 95. Left captions of 60 with values of 50
// need the line at 110 or beyond; right ones of 30 and 40 allow it up to 120, so it moves to 110.
int CTickQuoteCells::MiddleLine(CRect rc, int nGap, int nLeftTitles, int nRightTitles, CValueWidths values)
{
    const int nCentre = rc.left + (rc.Width() - nGap) / 2;
    if (values.nLeft <= 0 && values.nRight <= 0)
        return nCentre;
    const int nLow = rc.left + nLeftTitles + values.nLeft;
    const int nHigh = rc.right - nGap - nRightTitles - values.nRight;
    if (nLow <= nHigh)
        return std::clamp(nCentre, nLow, nHigh);
    // The captions cannot both stay whole: the values alone decide.
    const int nValuesLow = rc.left + values.nLeft;
    // If the right value in that example were 60, the upper limit would be 100, below 110. The
    // values alone allow 50 to 130, so the line stays at 95 and CaptionRoom shortens the left
    // captions.
    const int nValuesHigh = rc.right - nGap - values.nRight;
    return nValuesLow <= nValuesHigh ? std::clamp(nCentre, nValuesLow, nValuesHigh) : nCentre;
}

void CTickQuoteCells::LayoutPairs(CRect rc, int nRowHeight, int nGap, int nCount, const int* anWidths,
                                  CValueWidths values)
{
    m_rcUpper = rc;
    // Halving rounds down, so the last field of an odd count gets no cell.
    const int nRows = std::min(nCount / 2, UPPER_CELLS / 2);
    // The left side adds 10, for 5 pixels inside the caption cell and 5 before the value; the
    // right side has only the 5 before the value.
    const int nCentre = MiddleLine(rc, nGap, Widest(anWidths, nRows) + 10,
                                   Widest(anWidths + nCount / 2, nRows) + 5, values);
    for (int i = 0; i < nRows; ++i) {
        const int nTop = rc.top + i * nRowHeight;
        const int nBottom = nTop + nRowHeight;
        CCell& left = m_aUpperCell[i];
        left.rcTitle.SetRect(rc.left, nTop,
                             rc.left + CaptionRoom(anWidths[i] + 5, nCentre - rc.left, values.nLeft, 5), nBottom);
        const int nValueLeft = left.rcTitle.right + 5;
        // The value never ends left of its start. A caption running past the middle leaves it
        // empty and pushes the right pair over, as that pair starts from this edge.
        left.rcValue.SetRect(nValueLeft, nTop, std::max(nCentre, nValueLeft), nBottom);
        CCell& right = m_aUpperCell[nCount / 2 + i];
        const int nTitleLeft = left.rcValue.right + nGap;
        const int nRightTitle = CaptionRoom(anWidths[nCount / 2 + i], rc.right - nTitleLeft, values.nRight, 5);
        right.rcTitle.SetRect(nTitleLeft, nTop, nTitleLeft + nRightTitle, nBottom);
        const int nRightValue = right.rcTitle.right + 5;
        right.rcValue.SetRect(nRightValue, nTop, std::max(static_cast<int>(rc.right), nRightValue), nBottom);
    }
}

// Places one table's rows, with the left cells at pCells[0] onward and the right ones from
// pCells[nRows]. Unlike LayoutPairs, a value starts right at its caption's edge, as the 5 added to
// the caption width is the only space between them.
void CTickQuoteCells::LayoutRows(CCell* pCells, CRect rc, int nTop, int nRowHeight, int nGap, int nRows,
                                 const int* anLeftWidths, const int* anRightWidths, BOOL bLeftToCentre, int nCentre,
                                 CValueWidths values)
{
    for (int i = 0; i < nRows; ++i) {
        const int nRowTop = nTop + i * nRowHeight;
        const int nBottom = nRowTop + nRowHeight;
        CCell& left = pCells[i];
        left.rcTitle.SetRect(rc.left, nRowTop,
                             rc.left + CaptionRoom(anLeftWidths[i] + 5, nCentre - rc.left, values.nLeft, 0), nBottom);
        // With bLeftToCentre all right pairs start at the same x. Without it, a caption ending at
        // 105 over a middle of 95 moves its own row's right pair from 105 to 115 with a gap of 10.
        const int nLeftEnd = bLeftToCentre ? nCentre : std::max(nCentre, static_cast<int>(left.rcTitle.right));
        left.rcValue.SetRect(left.rcTitle.right, nRowTop, nLeftEnd, nBottom);
        CCell& right = pCells[nRows + i];
        const int nTitleLeft = left.rcValue.right + nGap;
        right.rcTitle.SetRect(nTitleLeft, nRowTop,
                              nTitleLeft + CaptionRoom(anRightWidths[i] + 5, rc.right - nTitleLeft, values.nRight, 0),
                              nBottom);
        right.rcValue.SetRect(right.rcTitle.right, nRowTop,
                              std::max(rc.right, right.rcTitle.right), nBottom);
    }
}

BOOL CTickQuoteCells::LayoutTables(CRect rc, int nRowHeight, int nGap, int nUpper, const int* anUpperWidths,
                                   int nLower, const int* anLowerWidths, BOOL bButtons, CRect* pButtonRow,
                                   CValueWidths values)
{
    const int nUpperRows = std::min(nUpper / 2, UPPER_CELLS / 2);
    const int nLowerRows = std::min(nLower / 2, LOWER_CELLS / 2);
    m_rcUpper.SetRect(rc.left, rc.top, rc.right, rc.top + nRowHeight * nUpperRows);
    // One pixel is left free above and below the bar: with the top at 1, six rows of 16 end at 97,
    // the bar takes 98 to 114 and the lower part starts at 115.
    m_rcBar.SetRect(rc.left, m_rcUpper.bottom + 1, rc.right, m_rcUpper.bottom + 1 + nRowHeight);
    m_rcLower.SetRect(rc.left, m_rcBar.bottom + 1, rc.right, std::max(m_rcBar.bottom + 1, rc.bottom));
    BOOL bFits = FALSE;
    if (bButtons) {
        CRect rcRow(rc.left, m_rcLower.top, rc.right, m_rcLower.top + std::max(nRowHeight, 18));
        // A button row that does not fit is dropped whole: the result is FALSE, *pButtonRow stays
        // untouched and the lower table keeps the room.
        if (rcRow.bottom <= rc.bottom) {
            bFits = TRUE;
            if (pButtonRow != nullptr)
                *pButtonRow = rcRow;
            m_rcLower.top += rcRow.Height();
            m_rcLower.bottom = std::max(m_rcLower.bottom, m_rcLower.top);
        }
    }
    // Both tables share one middle line, taken from the widest captions of either, so their
    // columns line up.
    const int nLeftTitles = std::max(Widest(anUpperWidths, nUpperRows), Widest(anLowerWidths, nLowerRows)) + 5;
    const int nRightTitles =
        std::max(Widest(anUpperWidths + nUpperRows, nUpperRows), Widest(anLowerWidths + nLowerRows, nLowerRows)) + 5;
    const int nMiddle = MiddleLine(rc, nGap, nLeftTitles, nRightTitles, values);
    LayoutRows(m_aUpperCell, rc, rc.top, nRowHeight, nGap, nUpperRows, anUpperWidths, anUpperWidths + nUpperRows,
               FALSE, nMiddle, values);
    LayoutRows(m_aLowerCell, rc, m_rcLower.top, nRowHeight, nGap, nLowerRows, anLowerWidths,
               anLowerWidths + nLowerRows, TRUE, nMiddle, values);
    return bFits;
}

// The caller gives the upper part's height; it is not worked out from nRows, which is capped at
// 10.
void CTickQuoteCells::LayoutGrid(CRect rc, int nRowHeight, int nGap, int nRows, int nUpperHeight,
                                 const int* anLeftWidths, const int* anRightWidths, CValueWidths values)
{
    nRows = std::min(nRows, UPPER_CELLS / 2);
    m_rcUpper.SetRect(rc.left, rc.top, rc.right, rc.top + nUpperHeight);
    m_rcBar.SetRect(rc.left, m_rcUpper.bottom + 1, rc.right, m_rcUpper.bottom + 1 + nRowHeight);
    m_rcLower.SetRect(rc.left, m_rcBar.bottom + 1, rc.right, std::max(rc.bottom, m_rcBar.bottom + 1));
    const int nMiddle = MiddleLine(rc, nGap, Widest(anLeftWidths, nRows) + 5, Widest(anRightWidths, nRows) + 5, values);
    LayoutRows(m_aUpperCell, rc, rc.top, nRowHeight, nGap, nRows, anLeftWidths, anRightWidths, TRUE, nMiddle,
               values);

    // The 10 pixels are the five gaps of 2 between six columns. A width of 200 gives columns of
    // 31, and the last, starting at 165, runs to the right edge and takes the remainder, 35 in
    // all.
    const int nColumnWidth = (rc.Width() - 10) / 6;
    int nLeft = m_rcLower.left;
    for (int c = 0; c < 6; ++c) {
        const int nRight =
            c < 5 ? std::max(nLeft, nLeft + nColumnWidth) : std::max(nLeft, static_cast<int>(m_rcLower.right));
        for (int r = 0; r < 6; ++r) {
            const int nTop = m_rcLower.top + r * nRowHeight;
            const CRect rcCell(nLeft, nTop, nRight, std::max(nTop, nTop + nRowHeight));
            // Stored by column, so column 2, row 3 is cell 15. Grid cells have no separate
            // caption, and both rectangles are the same.
            m_aLowerCell[c * 6 + r].rcTitle = rcCell;
            m_aLowerCell[c * 6 + r].rcValue = rcCell;
        }
        nLeft = nRight + 2;
    }
}

// Skips the upper rows and one bar row: 12 fields in rows of 16 put the buttons 7 x 16 = 112
// pixels below the deflated top.
CRect CTickQuoteCells::CalcButtonRect(CRect rcClient, int nRowHeight, int nUpperCount)
{
    rcClient.DeflateRect(1, 1);
    const int nTop = rcClient.top + (nUpperCount / 2 + 1) * nRowHeight;
    return CRect(rcClient.left, nTop, rcClient.right, nTop + nRowHeight);
}
