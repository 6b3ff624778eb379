/*
 * Draws a table of two blocks with five rows each, taking its field numbers from constant tables.
 * The column widths are measured first and left in m_anColWidth, from which DrawStatTable places
 * the cells, so that order must stay. The bType11 form drops the last column.
 */
#include "panes/tick/TickBATableWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>

// The quote statistics of a fund, warrant or bond: the quote's own fields in
// the first block, the first tick of the statistics series in the second.

namespace {

const int kStatsList = 2;
const int kCaptions[5] = {149, 40, 42, 97, 115};
// Column by column: the header, then the fields of rows 1 to 4 (0 an empty cell).
const int kColumns[4][5] = {{150, 40, 42, 97, 115}, {151, 41, 43, 98, 116}, {152, 117, 118, 119, 120},
    {153, 122, 123, 0, 311}};
const UINT kColumnStrings[5] = {40441, 40025, 39009, 40026, 40054};
// The fields measured for the widths, taken from rows 1, 2 and 4 of kColumns. The third of each
// group gets a plus sign when positive, so keep its place and change both tables together.
const int kGroups[4][3] = {{40, 42, 115}, {41, 43, 116}, {117, 118, 120}, {122, 123, 311}};

} // namespace

void CTickBATableWnd::DrawQuoteStats(CDC* pDC, CRect rc, BOOL bType11)
{
    DrawQuoteStatsTable(pDC, rc, bType11);
}

// Returns the widest of three values, read from the quote or from tick 0 of the series. While the
// series has no tick the texts stay empty and add no width.
int CTickBATableWnd::CalcFieldGroupWidth(CDC* pDC, const int anFields[3], BOOL bTick)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    const BOOL bHasTick = pKey->GetTickCurrentIndex(kStatsList) > 0;
    int nWidest = 0;
    for (int i = 0; i < 3; ++i) {
        CString strText;
        int nValue = MU_NOVALUE;
        if (!bTick)
            nValue = pKey->GetFieldString(anFields[i], strText, 0);
        else if (bHasTick)
            nValue = pKey->GetTickFieldString(kStatsList, 0, anFields[i], strText, 0);
        if (i == 2 && nValue != MU_NOVALUE && nValue > 0)
            strText = "+" + strText;
        nWidest = std::max(nWidest, GetTextWidth(pDC, 1, strText, FALSE));
    }
    return nWidest;
}

int CTickBATableWnd::CalcQuoteStatsWidths(CDC* pDC, CRect rc, BOOL bType11)
{
    for (int c = 0; c < 5; ++c) {
        CString strCaption;
        strCaption.LoadString(kColumnStrings[c]);
        m_anColWidth[c] = GetTextWidth(pDC, 0, strCaption, FALSE);
    }
    for (int c = 1; c <= 3; ++c)
        m_anColWidth[c] = std::max({m_anColWidth[c], CalcFieldGroupWidth(pDC, kGroups[c - 1], FALSE),
            CalcFieldGroupWidth(pDC, kGroups[c - 1], TRUE)});
    // A width of 0 takes the fifth column out of the sum when four columns are drawn.
    m_anColWidth[4] = bType11 ? 0 : std::max(m_anColWidth[4], CalcFieldGroupWidth(pDC, kGroups[3], FALSE));
    int nSum = 0;
    for (int w : m_anColWidth)
        nSum += w;
    const int nGap = (rc.Width() - nSum) / (bType11 ? 3 : 4);
    return nGap < 6 ? 5 : std::min(nGap, 70);
}

void CTickBATableWnd::DrawQuoteStatsTable(CDC* pDC, CRect rc, BOOL bType11)
{
    if (GetStockKey() == NULL)
        return;
    CalcQuoteStatsWidths(pDC, rc, bType11);
    DrawStatTable(pDC, rc, 10, bType11 ? 4 : 5, [&](CRect rcCell, int r, int c) {
        // Row 7 in column 3 is entry 2 of the second block, so it shows kColumns[2][2], field 118.
        // Row 3 in column 4 meets a 0 and stays empty.
        const int nEntry = r % 5;
        const BOOL bSecond = r >= 5;
        if (c == 0)
            DrawFieldTitle(pDC, rcCell, rc, kCaptions[nEntry], 0, bType11, bSecond);
        else if (nEntry == 0)
            DrawFieldTitle(pDC, rcCell, rc, kColumns[c - 1][0], 2, bType11, FALSE);
        else if (kColumns[c - 1][nEntry] != 0)
            DrawFieldValue(pDC, rcCell, rc, kColumns[c - 1][nEntry], 2, bType11, bSecond, FALSE, 0);
    });
}
