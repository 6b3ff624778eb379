/*
 * Computes where the board's areas and cells lie and directs the drawing of one frame. CalcLayout
 * stores rectangles in m_aArea and m_aCell, and DrawAll later reads the areas and passes them to
 * the drawing methods, so a layout must come before a paint. The column widths of the book are not
 * stored by the layout but worked out anew in each DrawAll.
 */
#include "panes/tick/TickOddQuoteWnd.h"

#include "base/FontRef.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const int kCaptionPad = 5;
const int kWideGap = 10;
const int kNarrowGap = 5;
const int kLeastBar = 20;

} // namespace

int CTickOddQuoteWnd::GetFontHeight(CDC* pDC, int nFontType)
{
    return GetTextHeight(pDC, nFontType, FALSE, TRUE);
}

void CTickOddQuoteWnd::CalcLayout()
{
    // Cleared before the early returns, so a board without a session or font has empty cells,
    // which DrawFieldGrid skips.
    for (CCell& cell : m_aCell)
        cell = CCell();
    for (CRect& rc : m_aArea)
        rc.SetRectEmpty();
    CRect R;
    GetClientRect(&R);
    if (R.IsRectEmpty())
        return;
    R.DeflateRect(1, 1);
    if (!HasOddSession())
        return;
    CClientDC dc(this);
    CTickModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    if (pFont == NULL)
        return;
    // Captions and values use different fonts, and the taller sets the row height: 16 and 18 give
    // 18, and ten rows 180.
    const int H = std::max(GetFontHeight(&dc, 0), GetFontHeight(&dc, 1));
    const int nRows = ODD_BOARD_FIELDS / 2;
    m_aArea[AREA_GRID].SetRect(R.left, R.top, R.right, R.top + H * nRows);
    const int nRatioTop = m_aArea[AREA_GRID].bottom + 1;
    m_aArea[AREA_RATIO].SetRect(R.left, nRatioTop, R.right, nRatioTop + H);
    const int nBookTop = m_aArea[AREA_RATIO].bottom + 1;
    m_aArea[AREA_BOOK].SetRect(R.left, nBookTop, R.right, std::max(nBookTop, static_cast<int>(R.bottom)));
    const int G = pFont->CalcTextSizeCached(&dc, "國").cx;
    const int XM = R.left + (R.Width() - G) / 2;
    for (int i = 0; i < nRows; ++i) {
        const int nTop = R.top + i * H;
        const int nBottom = nTop + H;
        const int WL = pFont->CalcTextSizeCached(&dc, GetFieldTitle(m_anField[i])).cx;
        const int WR = pFont->CalcTextSizeCached(&dc, GetFieldTitle(m_anField[nRows + i])).cx;
        CCell& left = m_aCell[i];
        left.rcTitle.SetRect(R.left, nTop, R.left + WL + kCaptionPad, nBottom);
        // A caption reaching past the middle leaves this rectangle with its right before its left;
        // it counts as empty and the value is not drawn.
        left.rcValue.SetRect(R.left + WL + kCaptionPad, nTop, XM, nBottom);
        CCell& right = m_aCell[nRows + i];
        const int nValueLeft = XM + G + WR + kCaptionPad;
        right.rcTitle.SetRect(XM + G, nTop, nValueLeft, nBottom);
        right.rcValue.SetRect(nValueLeft, nTop, std::max(nValueLeft, static_cast<int>(R.right)), nBottom);
    }
}

void CTickOddQuoteWnd::DrawAll(CDC* pDC)
{
    if (pDC == NULL || !HasOddSession())
        return;
    DrawFieldGrid(pDC, m_aArea[AREA_GRID]);
    DrawRatioRow(pDC, m_aArea[AREA_RATIO]);
    const CRect& rcBook = m_aArea[AREA_BOOK];
    int nGap = kWideGap;
    CalcColumnWidths(pDC);
    FitWideColumns(rcBook, &nGap);
    // Tested after the wide fit, since that fit settles the bar columns; the narrow book then
    // starts from its own gap.
    if (m_anWide[1] < kLeastBar || m_anWide[6] < kLeastBar || GetMaxBookVolume() < 1) {
        nGap = kNarrowGap;
        FitNarrowColumns(rcBook, &nGap);
        DrawBookNarrow(pDC, rcBook, nGap, ODD_BOOK_ROWS);
    } else {
        DrawBookWide(pDC, rcBook, nGap, ODD_BOOK_ROWS);
    }
}
