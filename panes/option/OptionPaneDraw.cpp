/*
 * Lays out and paints the option pane: calls and puts on either side of a strike or month column,
 * or a spread grid. m_nShowType picks the view: 1 both sides, 2 calls alone, 3 puts alone, 4 the
 * spread grid. RecalcLayout works from the top strip down, storing the rectangles, visible row
 * count and button hit areas that the drawing code reads, so it must run after a change of size,
 * view or contents. DrawPane paints just the parts the tables leave free, while Print builds the
 * whole pane with its child windows in a shared memory buffer and copies that out.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/MemDCCache.h"
#include "frame/PrintPreview.h"
#include "quotedata/DrawPrimitives.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/PrintedChild.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>
#include <functional>

namespace {

// These are indexes into the pane's CColorSet, looked up through GetColor at each drawing, and not
// colour values themselves.
const int kBackColor = 20;
const int kTextColor = 21;
const int kSideTitleText = 56;
const int kSideTitleBack = 211;
const int kMiddleEven = 212;
const int kMiddleOdd = 213;
const int kEdgeLight = 52;
const int kEdgeDark = 53;
const int kStripMargin = 4;
const int kNoticeColor = 475;
const int kComboListHeight = 200;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// With no font given, the DC's current font is measured. The fallback to GetTextExtent measures
// whatever is selected in the DC and not pFont, so a caller with its own font should have it
// selected for the two to agree.
int TextWidth(CDC* pDC, CFont* pFont, const CString& str)
{
    CFontRef* pRef = CFontRef::FromFont(pFont != NULL ? pFont : pDC->GetCurrentFont());
    return pRef != NULL ? pRef->DoCalcTextSize(pDC, str).cx : pDC->GetTextExtent(str).cx;
}

} // namespace

// The DC belongs to the static cache, so callers must not delete it. Another pane may have drawn
// in it before, which is why DrawPane and Print each fill whatever they later copy out.
CDC* COptionPaneWnd::GetPaintDC(int cx, int cy, BOOL bRecreate)
{
    // One buffer for every option pane, as large as the largest asked for,
    // until the program ends.
    static CMemDCCache cache;
    return cache.GetMemDC(cx, cy, bRecreate);
}

int COptionPaneWnd::MeasureTextWidth(CDC* pDC, CFont* pFont, const CString& str)
{
    return TextWidth(pDC, pFont, str);
}

namespace {

// The height comes from a full-height Chinese character, so a line sized by it holds both Chinese
// text and digits; "0" serves when the font has no CFontRef.
int FontHeight(CDC* pDC, CFont* pFont)
{
    CFontRef* pRef = CFontRef::FromFont(pFont != NULL ? pFont : pDC->GetCurrentFont());
    return pRef != NULL ? pRef->DoCalcTextSize(pDC, "國").cy : pDC->GetTextExtent("0").cy;
}

// The text cut with "..." to the width; *pTextWidth the width of what it gives.
CString ElideToWidth(CDC* pDC, CFont* pFont, const CString& strText, int nWidth, int* pTextWidth)
{
    *pTextWidth = TextWidth(pDC, pFont, strText);
    if (*pTextWidth <= nWidth)
        return strText;
    const int nDots = TextWidth(pDC, pFont, "...");
    // When not even the dots fit, they are returned all the same, and the reported width is then
    // equal to or larger than the room given.
    if (nDots >= nWidth) {
        *pTextWidth = nDots;
        return "...";
    }
    CString str = strText;
    // The dots' width is reserved from the start. With 50 of room and dots 9 wide, characters go
    // from the end until the rest measures 41 or less; if nothing is left, the dots stand alone.
    while (!str.IsEmpty() && TextWidth(pDC, pFont, str) + nDots > nWidth) {
        // nCut starts on the last byte and steps back to the lead byte of its character. For a
        // three-byte character it moves back two more places, so Left drops all three bytes and
        // never leaves half a character.
        int nCut = str.GetLength() - 1;
        // Whole UTF-8 characters only.
        while (nCut > 0 && (static_cast<unsigned char>(str[nCut]) & 0xC0) == 0x80)
            --nCut;
        str = str.Left(nCut);
    }
    // Blanks before the cut are dropped so the dots follow the text directly. The width is
    // measured again below because it may now be smaller than the loop's last sum.
    str.TrimRight();
    str += "...";
    *pTextWidth = TextWidth(pDC, pFont, str);
    return str;
}

// nTextHeight: the font's, which the caller measures once for its texts.
void DrawCentred(CDC* pDC, CFont* pFont, const CString& strText, const CRect& rc, int nTextHeight)
{
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    int nTextWidth = 0;
    const CString str = ElideToWidth(pDC, pFont, strText, rc.Width(), &nTextWidth);
    const int x = rc.left + (rc.Width() - nTextWidth) / 2;
    const int y = rc.top + (rc.Height() - nTextHeight) / 2;
    if (x > 0 && y > 0)
        pDC->TextOut(x, y, str);
}

// A triangle of stacked bars pointing left or right.
void DrawSideArrow(CDC* pDC, CRect box, BOOL bLeft, COLORREF cr)
{
    box.DeflateRect(3, 3);
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    // A box of 16 by 22 deflates to 10 by 16 and gives min(10, 9) = 9 bars. The size check above
    // keeps nBars at 1 or more.
    const int nBars = std::min(box.Width(), box.Height() / 2 + 1);
    for (int i = 0; i < nBars; ++i) {
        const int x = bLeft ? box.left + i : box.right - 1 - i;
        // Half the bar's height grows with the distance from the tip. With 9 bars in a height of
        // 16, bar 0 gives 0 and is drawn 1 high, bar 4 gives 3 and is drawn 6 high, and bar 8
        // gives 7 and is drawn 14 high.
        const int nHalf = i * box.Height() / (2 * std::max(nBars, 1));
        const int nTop = box.top + box.Height() / 2 - nHalf;
        pDC->FillSolidRect(x, nTop, 1, std::max(2 * nHalf, 1), cr);
    }
}

} // namespace

// The width is that of the widest of the column's title and sample texts shaped like its cells,
// not of the actual series, so it stays the same while the rows scroll or change.
int COptionPaneWnd::GetMiddleColumnWidth(CDC* pDC)
{
    CFont* pText = GetPaneFont(0);
    CFont* pDigit = GetPaneFont(2);
    if (m_nType == 1) {
        const int a = TextWidth(pDC, pText, LoadText(OPTION_STRIKE_TEXT));
        const int b = TextWidth(pDC, pDigit, "0000/00W0 ") + 30;
        return std::max(a, b);
    }
    const int a = std::max(TextWidth(pDC, pText, LoadText(OPTION_MONTH_TEXT)), TextWidth(pDC, pDigit, "0000 ") + 30);
    int nWidth = std::max(a, TextWidth(pDC, pDigit, "000000/00 ") + 30);
    // Transposed, the column holds the field titles.
    for (INT_PTR i = 0; m_bTransposed && i < m_arrFieldTitles.GetSize(); ++i)
        nWidth = std::max(nWidth, TextWidth(pDC, pDigit, m_arrFieldTitles[i]) + 2 * CTableWndBase::kCellMargin);
    return nWidth;
}

// Transposed, a fixed sample of seven digits replaces the caller's text. Four fifths of a Chinese
// character's width is added as room around it.
int COptionPaneWnd::GetMiddleTitleWidth(CDC* pDC, CString strSample)
{
    if (pDC == NULL || GetOptionModeData() == NULL)
        return 0;
    CFont* pText = GetPaneFont(0);
    return TextWidth(pDC, pText, m_bTransposed ? CString("9999999") : strSample) + TextWidth(pDC, pText, "國") * 4 / 5;
}

// The widest item decides, but never less than kLeast, which is also the answer when there is no
// font, no combo or no window to measure with.
int COptionPaneWnd::MeasureComboWidth(CComboBox* pCombo)
{
    constexpr int kLeast = 160;
    CFont* pFont = GetOptionModeData() != NULL ? GetPaneFont(2) : NULL;
    if (pFont == NULL || pCombo == NULL || pCombo->GetSafeHwnd() == NULL)
        return kLeast;
    CClientDC dc(pCombo);
    int nWidth = kLeast;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        CString str;
        pCombo->GetLBText(i, str);
        if (!str.IsEmpty())
            nWidth = std::max(nWidth, TextWidth(&dc, pFont, str));
    }
    return nWidth;
}

// Splits the strip into three parts: 0 above the middle column, 1 for the calls and 2 for the
// puts. A side shown alone takes the room right of the column, and the hidden side's part is left
// empty so that nothing is drawn there.
void COptionPaneWnd::SplitHeaderStrip(const CRect& rcStrip, int xMin)
{
    const CRect& k = m_rcStrikeCol;
    m_rcTitleParts[0].SetRect(k.left, rcStrip.top, k.right, rcStrip.bottom);
    // With both sides shown, part 0 starts at least 32 right of xMin but never beyond the column's
    // right edge. With xMin 0 and a column from 10 to 80, it runs from 32 to 80.
    if (m_nShowType == 1)
        m_rcTitleParts[0].left = std::min(std::max(m_rcTitleParts[0].left, xMin + 32), k.right);
    const CRect rcLeft(rcStrip.left, rcStrip.top, k.left, rcStrip.bottom);
    const CRect rcRight(k.right, rcStrip.top, rcStrip.right, rcStrip.bottom);
    m_rcTitleParts[1] = m_nShowType == 3 ? CRect() : m_nShowType == 2 ? rcRight : rcLeft;
    m_rcTitleParts[2] = m_nShowType == 2 ? CRect() : rcRight;
}

// With both sides shown the tables mirror each other around the middle column, so only the put
// table is left aligned. A table shown alone is left aligned whichever side it is, since it then
// stands right of the column.
void COptionPaneWnd::ApplyGridShowType()
{
    COptionModeData* pData = GetOptionModeData();
    switch (m_nShowType) {
    case 1:
        if (pData != NULL && pData->GetShowArbitrage() != 0) {
            m_tblCall.SetLayoutMode(1);
            m_tblPut.SetLayoutMode(1);
        }
        m_tblCall.SetLeftAligned(FALSE);
        m_tblPut.SetLeftAligned(TRUE);
        break;
    case 2:
        m_tblCall.SetLayoutMode(1);
        m_tblCall.SetLeftAligned(TRUE);
        break;
    case 3:
        m_tblPut.SetLayoutMode(1);
        m_tblPut.SetLeftAligned(TRUE);
        break;
    default:
        break;
    }
}

// rc[0] is the call table's place, or the spread grid's in view 4, and rc[1] the put table's. An
// empty rectangle hides its window, and SW_SHOWNA shows one without taking the focus from where
// the user is working.
BOOL COptionPaneWnd::PlaceTables(const CRect rc[2])
{
    // An array parameter is really a pointer, so it can be null.
    if (rc == NULL)
        return FALSE;
    if (m_nShowType == 4) {
        for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
            pTable->MoveWindow(CRect(), FALSE);
            pTable->ShowWindow(SW_HIDE);
        }
        if (m_pSpreadGrid != NULL && m_pSpreadGrid->GetSafeHwnd() != NULL) {
            m_pSpreadGrid->MoveWindow(&rc[0], TRUE);
            m_pSpreadGrid->ShowWindow(rc[0].IsRectEmpty() ? SW_HIDE : SW_SHOWNA);
            m_pSpreadGrid->RecalcLayout();
        }
        return TRUE;
    }
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        const CRect& rcTable = rc[bCall ? 0 : 1];
        // The tables are moved without repainting, and each works out its own rows only after it
        // has its new size.
        pTable->MoveWindow(&rcTable, FALSE);
        pTable->ShowWindow(rcTable.IsRectEmpty() ? SW_HIDE : SW_SHOWNA);
        pTable->RecalcLayout();
    }
    return TRUE;
}

int COptionPaneWnd::GetRowsThatFit() const
{
    // A table's RowFromY(0) is the count of its rows that fit.
    if (m_nShowType == 4)
        return m_pSpreadGrid != NULL && m_pSpreadGrid->GetSafeHwnd() != NULL ? std::max(m_pSpreadGrid->RowFromY(0), 0) : 0;
    int nRows = m_tblCall.GetSafeHwnd() != NULL ? m_tblCall.RowFromY(0) : 0;
    // The put table answers when the call table has no rows to report, as when the puts are shown
    // alone.
    if (nRows <= 0 && m_tblPut.GetSafeHwnd() != NULL)
        nRows = m_tblPut.RowFromY(0);
    return std::max(nRows, 0);
}

// Counts what the view scrolls through: spread rows, field lines when transposed, or else series.
// With 20 series and 12 visible rows the answer is TRUE, with 20 visible it is FALSE. No visible
// row at all also gives FALSE, as there is nothing to scroll yet.
BOOL COptionPaneWnd::NeedsVerticalScroll() const
{
    if (m_nShowType == 4)
        return m_pCurGroup != NULL && m_nVisibleRows >= 1 && m_nVisibleRows < static_cast<int>(m_arrSpreadRows.size());
    return m_pCurGroup != NULL && m_nVisibleRows >= 1
        && m_nVisibleRows < (m_bTransposed ? GetLineCount() : static_cast<int>(m_pCurGroup->calls.size()));
}

void COptionPaneWnd::PlaceFuturesCombo()
{
    if (m_cboFutures.GetSafeHwnd() == NULL)
        return;
    if (!IsShowingArbitrage() || m_cboFutures.GetCount() == 0) {
        m_cboFutures.MoveWindow(CRect(), TRUE);
        m_cboFutures.ShowWindow(SW_HIDE);
        return;
    }
    // Stands right of both the spot line and the middle column, so those two rectangles must be
    // set before this is called.
    const int x = std::max(m_rcSpotLine.right, m_rcStrikeCol.right);
    m_cboFutures.MoveWindow(x, m_rcTopLine.top + kStripMargin, m_nComboWidth, kComboListHeight, FALSE);
    m_cboFutures.ShowWindow(SW_SHOWNA);
}

// The order of steps matters, because each strip starts where the one before ended, and the row
// count and hit areas can be read only after the tables stand in their new places.
void COptionPaneWnd::RecalcLayout()
{
    CRect rc;
    GetClientRect(&rc);
    // Sizing can happen before the child windows are created, and a minimised pane has an empty
    // client area; neither can be laid out.
    if (rc.IsRectEmpty() || m_tblCall.GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pText = GetPaneFont(0);
    const int nTextHeight = FontHeight(&dc, pText);
    CRect rcCombo;
    m_cboUnderlying.GetWindowRect(&rcCombo);
    // The strip must hold whichever is taller, the selector's closed box or a text line with 6 to
    // spare.
    const int nComboHeight = std::max(rcCombo.Height(), nTextHeight + 6);
    // The top strip: the product selector, then the spot and futures lines.
    m_rcTopLine.SetRect(rc.left, rc.top, rc.right, rc.top + nComboHeight + 2 * kStripMargin);
    // While the market holds the at-the-money series its notice leads the strip.
    m_rcNotice.SetRectEmpty();
    COptionModeData* pData = GetOptionModeData();
    if (pData != NULL && IsAtTheMoneyStateSet()) {
        m_rcNotice = m_rcTopLine;
        m_rcNotice.right = m_rcNotice.left + TextWidth(&dc, pData->GetLargerFont(2), LoadText(OPTION_ATM_NOTICE_TEXT));
        // The rest of the strip starts 12 after the notice. The limit at the right edge keeps the
        // rectangle from turning inside out in a narrow pane.
        m_rcTopLine.left = std::min(m_rcNotice.right + 12, static_cast<int>(m_rcTopLine.right));
    }
    m_nComboWidth = MeasureComboWidth(&m_cboUnderlying);
    // A drop-down combo's height is its list's; its box keeps its own.
    m_cboUnderlying.MoveWindow(m_rcTopLine.left + kStripMargin, m_rcTopLine.top + kStripMargin, m_nComboWidth,
        kComboListHeight, FALSE);
    // The quote lines take the strip right of the selector.
    m_rcTopLine.left = std::min(m_rcTopLine.left + m_nComboWidth + 4 * kStripMargin, static_cast<int>(m_rcTopLine.right));

    // The spread view's selectors stand at the strip's right end.
    LayoutSpreadControls();
    // The strip of 買權 | 履約價 | 賣權, then the tables with their field titles;
    // the spread grid has its own two-line header.
    m_rcTitleStrip.SetRect(rc.left, m_rcTopLine.bottom, rc.right,
        m_rcTopLine.bottom + (m_nShowType == 4 ? 0 : nTextHeight + 6));
    // The scroll bar's room at the right.
    // The quote band takes the bottom, under the splitter.
    CRect rcArea(rc.left, m_rcTitleStrip.bottom + 1, rc.right, rc.bottom);
    LayoutQuoteBand(&rcArea);
    // The scroll bar's width is kept free whether or not a bar is needed, so the columns don't
    // shift when it appears. The outer max keeps the body from getting a negative width in a very
    // narrow pane.
    m_rcBody.SetRect(rc.left, rcArea.top, std::max(rc.right - kScrollBarWidth, rc.left), rcArea.bottom);
    const int nMiddle = std::min(GetMiddleColumnWidth(&dc), std::max(m_rcBody.Width(), 0));
    CRect rcTables[2];
    SplitGridArea(m_rcBody, nMiddle, rcTables);
    CRect rcStrip = m_rcTitleStrip;
    rcStrip.right = m_rcBody.right;
    SplitHeaderStrip(rcStrip, m_rcBody.left);
    PlaceSideCombos();
    // Layout mode and alignment are set before PlaceTables, whose RecalcLayout call on each table
    // then works with them.
    ApplyGridShowType();
    PlaceTables(rcTables);
    // Has to follow PlaceTables, since the tables count rows from their new height. The scroll bar
    // and the row buttons below depend on this number.
    m_nVisibleRows = GetRowsThatFit();
    // The month (or strike) selector stands over the middle column's header.
    m_cboMonth.MoveWindow(m_rcStrikeCol.left, m_rcStrikeCol.top, m_rcStrikeCol.Width(), kComboListHeight, FALSE);
    LayoutSpotLine(NULL);
    PlaceFuturesCombo();
    LayoutFuturesLine(NULL);
    LayoutGrids();
    PlaceScrollBar();
    UpdateScrollBar(TRUE);

    // The row buttons at the ends of the middle cells.
    m_arrCallHits.clear();
    m_arrPutHits.clear();
    // Transposed, the header cells stand for the series.
    if (m_bTransposed)
        UpdateRowToolTips();
    if (m_pCurGroup == NULL || m_nShowType == 4 || m_bTransposed)
        return;
    const int nButton = TextWidth(&dc, pText, "國") + 2;
    // The last page may be only partly filled: with 30 series, top row 25 and 12 visible rows, 5
    // rows get buttons. A result of zero or less skips the loop.
    const int nRows = std::min(m_nVisibleRows, static_cast<int>(m_pCurGroup->calls.size()) - m_pCurGroup->nTopRow);
    for (int i = 0; i < nRows; ++i) {
        const CRect r = GetPaneRowRect(i, FALSE, TRUE);
        HITRECT call;
        // The number encodes side and visible row: 103 is the call button of the fourth row shown,
        // 203 the put button of the same row. It counts from the top of the view, so nTopRow must
        // be added to reach the series.
        call.nID = 100 + i;
        call.bCall = 1;
        HITRECT put;
        put.nID = 200 + i;
        // Each button stands at the end of the middle cell next to its table. That is the left end
        // for calls and the right end for puts, but calls shown alone have their table on the
        // right, and so their button too.
        if (m_nShowType == 2) {
            call.rect.SetRect(r.right - nButton, r.top, r.right, r.bottom);
        } else {
            call.rect.SetRect(r.left, r.top, r.left + nButton, r.bottom);
            put.rect.SetRect(r.right - nButton, r.top, r.right, r.bottom);
        }
        if (m_nShowType != 3)
            m_arrCallHits.push_back(call);
        if (m_nShowType != 2)
            m_arrPutHits.push_back(put);
    }
    UpdateRowToolTips();
}

// Gives a row's rectangle in pane coordinates: top and bottom come from a table, left and right
// from the pane's own columns. The result is empty when the table has no such row.
CRect COptionPaneWnd::GetPaneRowRect(int nRow, BOOL bCallSide, BOOL bMiddle)
{
    // The middle column takes its rows from the call table, except when the puts are shown alone
    // and the call table is hidden.
    const COptionQuoteTableWnd& table = (bMiddle ? m_nShowType == 3 : !bCallSide) ? m_tblPut : m_tblCall;
    CRect rcRow;
    CRect rc;
    if (!table.GetRowRect(nRow, &rcRow))
        return rc;
    CRect rcTable;
    table.GetWindowRect(&rcTable);
    ScreenToClient(&rcTable);
    // Row positions are relative to the table. With the table's top at 60, a row from 20 to 40
    // lies at 80 to 100 in the pane.
    rc.top = rcTable.top + rcRow.top;
    rc.bottom = rcTable.top + rcRow.bottom;
    if (bMiddle) {
        rc.left = m_rcStrikeCol.left;
        rc.right = m_rcStrikeCol.right;
    } else if (bCallSide) {
        rc.left = m_rcTitleStrip.left;
        rc.right = m_rcStrikeCol.left;
    } else {
        rc.left = m_rcStrikeCol.right;
        rc.right = m_rcTitleStrip.right;
    }
    return rc;
}

// Paints the background even while the pane isn't ready, so the window never shows leftovers. The
// tables paint themselves; their areas are neither filled nor copied here.
void COptionPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    CRect rc;
    GetClientRect(&rc);
    if (pColors == NULL || rc.IsRectEmpty())
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    // An empty clip box sets no usable limit, so the whole client area is taken instead.
    if (rcClip.IsRectEmpty())
        rcClip = rc;
    // On screen the window's own image is the buffer, and a second one adds a
    // copy; a printer takes the pane as one picture.
    CDC* pMem = pDC->IsPrinting() ? GetPaintDC(rc.Width(), rc.Height(), FALSE) : NULL;
    CDC* pDraw = pMem != NULL ? pMem : pDC;
    const std::vector<CRect> areas = GetOwnAreas(rcClip);
    for (const CRect& rcArea : areas)
        pDraw->FillSolidRect(&rcArea, pColors->GetColor(kBackColor));
    if (IsReady())
        DrawPaneParts(pDraw);
    if (pMem == NULL)
        return;
    // Copies only the areas filled above. The rest of the shared buffer may still hold an older
    // picture and must not reach the target.
    for (const CRect& rcArea : areas)
        pDC->BitBlt(rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height(), pMem, rcArea.left, rcArea.top, SRCCOPY);
}

// Shared by screen and print, and relies on its callers having checked the colour set and filled
// the background. Transparent text mode comes first so that captions don't paint boxes over their
// coloured cells.
void COptionPaneWnd::DrawPaneParts(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    DrawAtTheMoneyNotice(pDC);
    DrawQuoteLines(pDC, NULL);
    DrawSpreadLabel(pDC);
    if (m_nShowType == 4)
        return;
    DrawTitleStrips(pDC);
    DrawMiddleColumn(pDC);
    // Must follow DrawMiddleColumn, whose cell fill covers the full width of the column and would
    // wipe the buttons out.
    DrawRowButtons(pDC);
}

int COptionPaneWnd::Print(CDC* pDC, int)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL)
        return 0;
    CRect rc;
    GetClientRect(&rc);
    const BOOL bPreview = IsPrintPreviewOf(this);
    CDC* pMem = GetPaintDC(rc.Width(), rc.Height(), !bPreview);
    if (pMem == NULL)
        return 0;
    // Unlike DrawPane, this fills the whole client area, because the complete buffer is copied out
    // and includes the places of the children.
    pMem->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    if (!IsReady())
        return 0;
    DrawPaneParts(pMem);
    PrintChildren(pMem);
    // The preview takes the picture whole, a printer driver in tiles.
    PaintFromMemDC(pDC, pMem, rc, bPreview);
    return 0;
}

void COptionPaneWnd::PrintChildren(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Each child at its place in the buffer, which holds the pane at its own size.
    auto printAt = [&](CWnd* pChild, const std::function<void()>& print) {
        if (!IsPrintedChild(*pChild))
            return;
        CRect rc;
        pChild->GetWindowRect(&rc);
        ScreenToClient(&rc);
        rc.right = std::min(rc.right, rcClient.right);
        if (rc.IsRectEmpty() || rc.top >= rcClient.bottom)
            return;
        const int nSaved = pDC->SaveDC();
        // A child the pane's bottom cuts prints only above it.
        CRect rcVisible(rc.left, rc.top, rc.right, std::min(rc.bottom, rcClient.bottom));
        // The clip rectangle is in pane coordinates, so it must be set before the origin moves to
        // the child's corner.
        pDC->IntersectClipRect(&rcVisible);
        // Setting the origin to 0, 0 serves only to learn the old one, which is then added to the
        // child's place. A child at 10, 60 under an origin of 5, 5 draws from 15, 65, as if it
        // were at its own 0, 0.
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + rc.left, ptOld.y + rc.top);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
        pDC->RestoreDC(nSaved);
    };
    printAt(&m_tblCall, [&] { m_tblCall.DrawTable(pDC); });
    printAt(&m_tblPut, [&] { m_tblPut.DrawTable(pDC); });
    for (CMUCustomizeComboBox* pCombo :
        {&m_cboUnderlying, &m_cboMonth, &m_cboSideChoice[0], &m_cboSideChoice[1], &m_cboFutures})
        printAt(pCombo, [&] { pCombo->Printing(pDC, FALSE); });
    // The scroll bar and page button are printed only when there is more than fits.
    if (m_pCurGroup != NULL && m_nVisibleRows > 0 && m_nVisibleRows < GetLineCount()) {
        printAt(&m_scrollV, [&] { m_scrollV.Printing(pDC); });
        printAt(&m_btnPage, [&] { m_btnPage.Printing(pDC); });
    }
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        COptionArrowButton* pArrow = GetArrow(nID);
        printAt(pArrow, [&] {
            // The arrow buttons are owner drawn, so the draw request that Windows would send is
            // built by hand. Only the target, the rectangle and the enabled state are filled in;
            // the rest stays zero.
            DRAWITEMSTRUCT item {};
            item.hDC = pDC->GetSafeHdc();
            pArrow->GetClientRect(&item.rcItem);
            item.itemState = pArrow->IsWindowEnabled() ? 0 : ODS_DISABLED;
            pArrow->DrawItem(&item);
        });
    }
}

void COptionPaneWnd::DrawAtTheMoneyNotice(CDC* pDC)
{
    COptionModeData* pData = GetOptionModeData();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || m_rcNotice.IsRectEmpty() || pData == NULL || pColors == NULL)
        return;
    pDC->FillSolidRect(&m_rcNotice, pColors->GetColor(kBackColor));
    CFont* pFont = pData->GetLargerFont(0);
    LOGFONT lf {};
    CFont bold;
    // Makes a bold copy of the pane's larger font. If no copy can be made, the notice is drawn in
    // the font already selected.
    if (pFont != NULL && pFont->GetLogFont(&lf) != 0) {
        lf.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&lf);
    }
    CFont* pOld = bold.GetSafeHandle() != NULL ? pDC->SelectObject(&bold) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kNoticeColor));
    CRect rcText = m_rcNotice;
    pDC->DrawText(LoadText(OPTION_ATM_NOTICE_TEXT), &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The bold font is destroyed when the method ends, and GDI can't delete a font that is still
    // selected, so the old one must go back first.
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

// Returns the parts of the clip area that no visible table covers: bands above and below the
// tables, then the gaps between them. Leaving the tables out avoids painting beneath them, which
// would flicker.
std::vector<CRect> COptionPaneWnd::GetOwnAreas(const CRect& rcClip)
{
    CRect rc;
    GetClientRect(&rc);
    // The shown tables as bands across the body, left to right.
    std::vector<CRect> tables;
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        if (pTable->GetSafeHwnd() == NULL || !pTable->IsWindowVisible())
            continue;
        CRect rcTable;
        pTable->GetWindowRect(&rcTable);
        ScreenToClient(&rcTable);
        tables.push_back(rcTable);
    }
    std::sort(tables.begin(), tables.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
    std::vector<CRect> areas;
    auto add = [&](CRect r) {
        // IntersectRect returns FALSE for an empty result, so bands without width or outside the
        // clip area are dropped here and need no check by the callers.
        if (r.IntersectRect(&r, &rcClip))
            areas.push_back(r);
    };
    int nTop = rc.top;
    int nBottom = rc.bottom;
    if (!tables.empty()) {
        nTop = tables.front().top;
        nBottom = tables.front().bottom;
        for (const CRect& r : tables) {
            // Tables of different heights: the pane keeps all of it.
            if (r.top != nTop || r.bottom != nBottom)
                return {rcClip};
        }
    }
    add(CRect(rc.left, rc.top, rc.right, nTop));
    add(CRect(rc.left, nBottom, rc.right, rc.bottom));
    // With a client width of 400 and tables at 0 to 180 and 240 to 384, the gaps are 180 to 240,
    // the middle column, and 384 to 400, the scroll bar's side. Without tables the last call adds
    // the whole client area.
    int x = rc.left;
    for (const CRect& r : tables) {
        add(CRect(x, nTop, r.left, nBottom));
        x = std::max(x, static_cast<int>(r.right));
    }
    add(CRect(x, nTop, rc.right, nBottom));
    return areas;
}

void COptionPaneWnd::DrawTitleStrips(CDC* pDC)
{
    if (m_rcTitleStrip.IsRectEmpty())
        return;
    CColorSet* pColors = GetColorSet();
    pDC->FillSolidRect(&m_rcTitleParts[0], pColors->GetColor(kBackColor));
    pDC->FillSolidRect(&m_rcTitleParts[1], pColors->GetColor(kSideTitleBack));
    pDC->FillSolidRect(&m_rcTitleParts[2], pColors->GetColor(kSideTitleBack));
    CFont* pFont = GetPaneFont(0);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    const int nTextHeight = FontHeight(pDC, pFont);
    DrawCentred(pDC, pFont, LoadText(m_nType == 1 ? OPTION_STRIKE_TEXT : OPTION_MONTH_TEXT), m_rcTitleParts[0],
        nTextHeight);
    pDC->SetTextColor(pColors->GetColor(kSideTitleText));
    // A side's choice combo, where it is shown, stands in its caption's place.
    for (int nSide = 0; nSide < 2; ++nSide) {
        const CMUCustomizeComboBox& combo = m_cboSideChoice[nSide];
        const CRect& rcPart = m_rcTitleParts[nSide + 1];
        // Part 0 is the middle, so side 0 owns part 1 and side 1 part 2. A part 32 wide or less
        // gets no caption, which also covers the empty part of a hidden side.
        if ((combo.GetSafeHwnd() == NULL || !combo.IsWindowVisible()) && rcPart.Width() > 32)
            DrawCentred(pDC, pFont, LoadText(nSide == 0 ? OPTION_CALL_TEXT : OPTION_PUT_TEXT), rcPart, nTextHeight);
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void COptionPaneWnd::DrawMiddleColumn(CDC* pDC)
{
    // Cleared before any early return, so that no cell from an earlier drawing can still be hit.
    // Drawing is what fills this list; transposed, it stays empty.
    m_arrMiddleCells.clear();
    if (m_rcStrikeCol.IsRectEmpty() || m_pCurGroup == NULL || m_nVisibleRows == 0)
        return;
    CColorSet* pColors = GetColorSet();
    CFont* pFont = GetPaneFont(2);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    if (m_bTransposed) {
        DrawFieldTitles(pDC, pFont);
        if (pOld != NULL)
            pDC->SelectObject(pOld);
        return;
    }
    const int nFirst = m_pCurGroup->nTopRow;
    // The row count comes from the calls even when the puts are listed, so both lists must run in
    // parallel with the same length.
    const int nRows = std::min(m_nVisibleRows, static_cast<int>(m_pCurGroup->calls.size()) - nFirst);
    const std::vector<SERIESREC*>& list = m_nShowType == 3 ? m_pCurGroup->puts : m_pCurGroup->calls;
    const int nTextHeight = FontHeight(pDC, pFont);
    // The cells lie one row height apart from the first.
    const CRect rcFirst = GetPaneRowRect(0, FALSE, TRUE);
    const int nRowHeight = (m_nShowType == 3 ? m_tblPut : m_tblCall).GetRowHeight();
    for (int r = 0; r < nRows; ++r) {
        const SERIESREC* pSeries = list[static_cast<size_t>(nFirst + r)];
        // A row without the side's series keeps its place, with no cell to hit.
        if (m_nShowType != 1 && pSeries->IsPlaceholder()) {
            // The empty rectangle keeps the list's index equal to the visible row, so later rows
            // aren't hit one place too high.
            m_arrMiddleCells.push_back(CRect());
            continue;
        }
        CRect rcCell = rcFirst;
        rcCell.OffsetRect(0, r * nRowHeight);
        m_arrMiddleCells.push_back(rcCell);
        // The stripes follow the visible row and not the series, so they stand still while the
        // contents scroll.
        pDC->FillSolidRect(&rcCell, pColors->GetColor(r % 2 == 0 ? kMiddleEven : kMiddleOdd));
        const CString strText = m_nType == 1 ? CString(pSeries->terms.szStrike)
                                             : FormatMonthLabel(FormatSeriesLabel(pSeries->terms), pSeries->terms.szKind);
        DrawCentred(pDC, pFont, strText, rcCell, nTextHeight);
        CRect rcDown;
        if (m_bDownMiddle && rcDown.IntersectRect(&m_rcDownMiddle, &rcCell)) {
            rcDown.DeflateRect(1, 1);
            // Dark at the top and left with light at the bottom and right makes the pressed cell
            // look sunken.
            pDC->Draw3dRect(&rcDown, pColors->GetColor(kEdgeDark), pColors->GetColor(kEdgeLight));
        }
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void COptionPaneWnd::DrawFieldTitles(CDC* pDC, CFont* pFont)
{
    CColorSet* pColors = GetColorSet();
    const int nTextHeight = FontHeight(pDC, pFont);
    const CRect rcFirst = GetPaneRowRect(0, FALSE, TRUE);
    const int nRowHeight = (m_nShowType == 3 ? m_tblPut : m_tblCall).GetRowHeight();
    const int nFirst = std::max(GetFirstLine(), 0);
    for (int r = 0; nFirst + r < GetLineCount() && r < m_nVisibleRows; ++r) {
        const int nField = GetColumnField(nFirst + r);
        // Only both sides together show the arbitrage fields.
        if (nField >= OPTION_ARB_FIRST_FIELD && m_nShowType != 1)
            break;
        CRect rcCell = rcFirst;
        rcCell.OffsetRect(0, r * nRowHeight);
        pDC->FillSolidRect(&rcCell, pColors->GetColor(r % 2 == 0 ? kMiddleEven : kMiddleOdd));
        DrawCentred(pDC, pFont, GetFieldTitle(nField), rcCell, nTextHeight);
    }
}

// RecalcLayout adds one hit per visible row, so the index here is also the row and picks the same
// stripe colour as the middle cell beneath.
void COptionPaneWnd::DrawRowButtons(CDC* pDC)
{
    if (m_pCurGroup == NULL || m_nVisibleRows == 0)
        return;
    CColorSet* pColors = GetColorSet();
    const COLORREF crArrow = pColors->GetColor(kTextColor);
    for (const std::vector<HITRECT>* pHits : {&m_arrCallHits, &m_arrPutHits}) {
        for (size_t r = 0; r < pHits->size(); ++r) {
            const HITRECT& hit = (*pHits)[r];
            if (hit.rect.IsRectEmpty())
                continue;
            pDC->FillSolidRect(&hit.rect, pColors->GetColor(r % 2 == 0 ? kMiddleEven : kMiddleOdd));
            // The arrows point toward the table of their side.
            DrawSideArrow(pDC, hit.rect, hit.bCall && m_nShowType != 2, crArrow);
        }
    }
}
