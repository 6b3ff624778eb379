/*
 * Picks a cell's text colour in two steps: the style selects one of four colour tables, or none,
 * and the column selects the entry, helped by the side class for most columns.
 */
#include "panes/reports/MatchReportColor.h"


namespace {

struct CColorTable {
    // Side classes 1, 2, 3 and the others.
    COLORREF sides[4];
    COLORREF kind;
    // Whether side class 1 prices take the buy colour (3 always does).
    bool bSide1Buy;
    COLORREF priceBuy;
    COLORREF priceOther;
};

const CColorTable s_tables[] = {
    { { RGB(255, 0, 0), RGB(0, 176, 52), RGB(235, 107, 118), RGB(199, 225, 157) }, RGB(248, 244, 0), true,
        RGB(248, 244, 0), RGB(255, 0, 255) },
    { { RGB(255, 0, 0), RGB(0, 159, 60), RGB(175, 93, 156), RGB(169, 131, 79) }, RGB(0, 168, 235), true,
        RGB(0, 168, 235), RGB(152, 0, 52) },
    { { RGB(238, 16, 90), RGB(0, 159, 60), RGB(80, 203, 253), RGB(172, 211, 114) }, RGB(238, 16, 90), true,
        RGB(238, 16, 90), RGB(255, 185, 106) },
    { { RGB(238, 16, 90), RGB(2, 129, 65), RGB(165, 39, 163), RGB(0, 114, 188) }, RGB(255, 1, 255), false,
        RGB(255, 1, 255), RGB(98, 98, 98) },
};

// Styles 1 and 2 share a table, as do 4 and 5. A null result makes GetTextColor answer black.
const CColorTable* TableOf(int nStyle)
{
    switch (nStyle) {
    case 0:
        return &s_tables[0];
    case 1:
    case 2:
        return &s_tables[1];
    case 3:
        return &s_tables[2];
    case 4:
    case 5:
        return &s_tables[3];
    default:
        return nullptr;
    }
}

}

COLORREF CMatchReportColor::GetTextColor(int nColumn, int nSide) const
{
    const CColorTable* pTable = TableOf(m_nStyle);
    if (pTable == nullptr || nColumn < 1 || nColumn > 8)
        return RGB(0, 0, 0);
    if (nColumn == 4)
        return pTable->kind;
    // In the last table bSide1Buy is false, so with style 4 or 5 a side class 1 price takes
    // priceOther.
    if (nColumn == 7)
        return nSide == 3 || (nSide == 1 && pTable->bSide1Buy) ? pTable->priceBuy : pTable->priceOther;
    // Classes 1 to 3 use entries 0 to 2. Any other class, such as 0 or 4, falls to entry 3, which
    // keeps the index in range.
    return pTable->sides[nSide >= 1 && nSide <= 3 ? nSide - 1 : 3];
}
