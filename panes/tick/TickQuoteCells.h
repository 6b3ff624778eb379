// The quote board's part rectangles and field cells, as its layout step
// computes them from the board rectangle, the row height and the caption
// widths; the board draws into them until the next layout.
#pragma once

#include "platform/core/Rect.h"

// The widest left and right value a layout must not cut.
struct CQuoteValueWidths {
    int nLeft = 0;
    int nRight = 0;
};

class CTickQuoteCells {
public:
    // A caption rectangle and a value rectangle.
    struct CCell {
        CRect rcTitle;
        CRect rcValue;
    };
    using CValueWidths = CQuoteValueWidths;
    static constexpr int UPPER_CELLS = 20;
    static constexpr int LOWER_CELLS = 36;

    void Clear();

    // Display types 1 and 2: nCount fields in rows of two caption/value pairs,
    // the first half on the left. nGap is the width of "國" that parts the
    // pairs; anWidths the caption widths in field order. The pairs part at
    // the centre unless a value would be cut there and the other pair has room.
    void LayoutPairs(CRect rc, int nRowHeight, int nGap, int nCount, const int* anWidths,
                     CValueWidths values = {});
    // Display type 3: the upper table, the bar row and the lower table; with
    // bButtons a button row of at least 18 pixels opens the lower part when
    // it fits in rc (*pButtonRow, TRUE back).
    BOOL LayoutTables(CRect rc, int nRowHeight, int nGap, int nUpper, const int* anUpperWidths, int nLower,
                      const int* anLowerWidths, BOOL bButtons, CRect* pButtonRow, CValueWidths values = {});
    // Display types 4 and 5: nRows rows of pairs from anLeftWidths and
    // anRightWidths in an upper part nUpperHeight high, the bar, and below it
    // a 6 x 6 grid stored column by column. The pairs part at the centre
    // unless a value would be cut there.
    void LayoutGrid(CRect rc, int nRowHeight, int nGap, int nRows, int nUpperHeight, const int* anLeftWidths,
                    const int* anRightWidths, CValueWidths values = {});
    // The button row of a board whose upper table has nUpperCount fields.
    static CRect CalcButtonRect(CRect rcClient, int nRowHeight, int nUpperCount);

    CCell m_aUpperCell[UPPER_CELLS];
    CCell m_aLowerCell[LOWER_CELLS];
    CRect m_rcUpper;
    CRect m_rcBar;
    CRect m_rcLower;

private:
    // Where the left pairs end: the centre, moved as far as keeps both sides'
    // captions (each nTitles wide with its margins) and values whole, else
    // as far as keeps the values alone whole; the centre where the values
    // are not known or cannot both fit.
    static int MiddleLine(CRect rc, int nGap, int nLeftTitles, int nRightTitles, CValueWidths values);
    // A caption too wide to leave its side's value whole gives way to it.
    void LayoutRows(CCell* pCells, CRect rc, int nTop, int nRowHeight, int nGap, int nRows, const int* anLeftWidths,
                    const int* anRightWidths, BOOL bLeftToCentre, int nMiddle, CValueWidths values);
};
