/*
 * Paints the alert list and places the windows around it. For a row, DrawRowCells lays the ground,
 * has the base class draw the cells and puts the alert mark on top; DrawCell sets the colours and
 * leaves the text to DrawCellText. The steps look up the row's record for themselves and stop when
 * it is gone. Layout works out the tab strip first, then places the buttons, the find bar and the
 * table in the room that is left.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "panes/PrintOriginShift.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kNoValue = ALERTLIST_NO_VALUE;
const int kBackColor = 20;
const int kTextColor = 21;
const int kNeutralColor = 27;
const int kUpColor = 28;
const int kDownColor = 29;
const int kUpLimitBack = 31;
const int kUpLimitText = 347;
const int kDownLimitBack = 33;
const int kDownLimitText = 348;
const int kHeaderBack = 50;
const int kHotHeaderBack = 51;
const int kHeaderLight = 52;
const int kHeaderShadow = 53;
const int kHeaderText = 56;
const int kEvenRowBack = 58;
const UINT kTitleText = 63596;
const UINT kLinkText = 63604;
const UINT kMarketOrderText = 64900;
const COLORREF kHighlightText = RGB(36, 130, 243);

// These fields are drawn in view font 0, the others in view font 1; the font also decides which
// ellipsis width DrawCellText compares with.
BOOL IsTextFontField(int nField)
{
    switch (nField) {
    case 2: case 112: case 155: case 156: case 157: case 164: case -1: case -3: case -7: case -8:
        return TRUE;
    default:
        return FALSE;
    }
}

// The text font fields and field 1, which is aligned left although it uses the digit font.
BOOL IsLeftAligned(int nField)
{
    switch (nField) {
    case 1: case 2: case 155: case 156: case 157: case 164: case 112: case -1: case -3: case -7: case -8:
        return TRUE;
    default:
        return FALSE;
    }
}

// Reads the sign from the formatted text. A text that doesn't start with a number, such as "--",
// reads as 0 and gets the default colour.
COLORREF ColorBySign(CColorSet* pColors, const CString& strText, COLORREF crDefault)
{
    const double d = atof(strText);
    return d > 0 ? pColors->GetColor(kUpColor) : d < 0 ? pColors->GetColor(kDownColor) : crDefault;
}

// Turns a price into a whole number so that prices can be compared exactly. A tenth of the last
// decimal is added because the cast cuts off: 0.29 * 100 comes out just below 29 and would become
// 28, while 0.291 * 100 gives 29.
int ScaledPrice(double dPrice, int nDecimals)
{
    double dScale = 1;
    double dEpsilon = 0.1;
    for (int i = 0; i < nDecimals; ++i) {
        dScale *= 10;
        dEpsilon /= 10;
    }
    return static_cast<int>(dScale * (dPrice + dEpsilon));
}

int DirectionColor(int nDirection)
{
    return nDirection == 1 ? kUpColor : nDirection == 2 ? kDownColor : kNeutralColor;
}

} // namespace

void CSymbolAlertListWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    // Runs before the colours are checked, so the top item is brought up to date even when nothing
    // can be painted.
    SyncTopItem();
    CColorSet* pColors = GetColors();
    if (pColors == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect header;
    GetHeaderRect(&header);
    CRect clip(*pRect);
    CRect part;
    // Header and body are each filled only where they meet the area to be painted, which keeps
    // small repaints cheap.
    if (part.IntersectRect(&header, &clip))
        pDC->FillSolidRect(&part, pColors->GetColor(kHeaderBack));
    CRect body(client.left, header.bottom, client.right, client.bottom);
    if (part.IntersectRect(&body, &clip))
        pDC->FillSolidRect(&part, pColors->GetColor(kBackColor));
}

// Falls back to 16 while there is no font or window to measure with.
int CSymbolAlertListWnd::GetTextHeight()
{
    CFont* pFont = GetViewFont(0);
    if (pFont == nullptr || GetSafeHwnd() == NULL)
        return 16;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return nHeight;
}

void CSymbolAlertListWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    RUVPaneWnd* pPane = GetPane();
    RUVModeData* pData = GetPaneData();
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pColors == nullptr || pPane == nullptr || pData == nullptr || pColumn == nullptr)
        return;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    CRect rect(*pRect);
    // The cell grows by a pixel on each side so that the frames of neighbours overlap instead of
    // showing a double line. The ground is filled inside the frame.
    rect.InflateRect(1, 1);
    const int nCode = pPane->GetColumnCode(nCol);
    if (nCode == kNoValue)
        return;
    const int nField = pPane->GetColumnField(nCol);
    CRect inner(rect);
    inner.DeflateRect(1, 1);
    pDC->FillSolidRect(&inner, pColors->GetColor(kHeaderBack));
    pDC->Draw3dRect(&rect, pColors->GetColor(kHeaderLight), pColors->GetColor(kHeaderShadow));
    // Covers the whole cell, frame included, so it has to come after the frame and before the
    // text.
    if (nCol == m_nHotHeaderCol)
        pDC->FillSolidRect(&rect, pColors->GetColor(kHotHeaderBack));
    CFont* pOld = pDC->SelectObject(GetViewFont(0));
    CRect rcText(rect);
    rcText.DeflateRect(2, 0);
    // The arrow shows only on the column being sorted, and only while the pane's sort field is 1.
    if (nField == m_nSortField && m_nSortState > 0 && pData->GetSortField() == 1) {
        // With a digit width of 8 and a cell ending at 100, the arrow runs from 89 to 97 and the
        // title's right end moves from 98 to 82. A cell too narrow for the arrow goes without and
        // keeps the full room for its title.
        const int nArrow = std::max(m_nDigitWidth, 6);
        CRect arrow(rect.right - 3 - nArrow, rect.top + 2, rect.right - 3, rect.bottom - 7);
        if (arrow.left > rect.left) {
            CDrawFunc::DrawTriangle(pDC, arrow, pColors->GetColor(kHeaderText), m_nSortState == 2);
            rcText.top += 2;
            rcText.right -= arrow.Width() + 8;
            rcText.bottom -= 1;
        }
    }
    // While the columns overflow, the pane's column buttons cover the header's
    // right end: a title laid out beneath them would show cut in half.
    if (ColumnsOverflow(0)) {
        CRect client;
        GetClientRect(&client);
        rcText.right = std::min(rcText.right, client.right - ALERTLIST_COLUMN_BUTTON_WIDTH);
    }
    // Narrowing for the arrow and the buttons can use up the room. The old font must be put back
    // on this way out too.
    if (rcText.Width() <= 0) {
        pDC->SelectObject(pOld);
        return;
    }
    CString strText = pColumn->strTitle;
    // When not even one wide character and the dots fit, the title is replaced by dots alone.
    if (pDC->GetTextExtent("國...").cx >= rcText.Width())
        strText = "...";
    // These are column codes, not the field ids that IsLeftAligned takes, so a new left-aligned
    // column has to be added in both places.
    const BOOL bLeft = nCode == 0 || nCode == 1 || nCode == 11 || nCode == -1 || nCode == -3 || nCode == -7
        || nCode == -8;
    pDC->DrawText(strText, &rcText,
        (bLeft ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}

// Paints one row: a row without a record is only cleared, even rows get a band colour, and odd
// rows keep the ground that is already there.
void CSymbolAlertListWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    if (pColors == nullptr)
        return;
    if (GetRowRecord(nRow) == nullptr) {
        pDC->FillSolidRect(pRowRect, pColors->GetColor(kBackColor));
        return;
    }
    if (nRow % 2 == 0)
        pDC->FillSolidRect(pRowRect, pColors->GetColor(kEvenRowBack));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
    // The record is looked up again because the row may have lost or changed it while the cells
    // were drawn.
    const SymbolAlertRecordPtr pRecord = GetRowRecord(nRow);
    int nMarkCol = -1;
    // Drawn after the cells, since their painting would otherwise cover the mark.
    if (pRecord != nullptr && !pRecord->m_strSymbol.IsEmpty() && ShowsAlertMarks(&nMarkCol))
        DrawAlertMark(pDC, pRecord->m_strSymbol, pRowRect, nMarkCol);
}

void CSymbolAlertListWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    if (GetRowRecord(nRow) == nullptr)
        return;
    RUVPaneWnd* pPane = GetPane();
    if (pPane == nullptr || pPane->GetColumnField(nCol) == kNoValue)
        return;
    CColorSet* pColors = GetColors();
    // Mode and text colour are put back at the end, because DrawCellText leaves its own values in
    // the device context.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors != nullptr ? pColors->GetColor(kTextColor) : RGB(255, 255, 255));
    CRect rect(*pRect);
    rect.DeflateRect(1, 1);
    DrawCellText(nRow + m_nTopItem, nRow, nCol, rect, pDC);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Colours a price by the day's limits first and by the reference price after that. nValue must be
// scaled with the same nDecimals as the limits are here, and a limit or reference of 0 counts as
// absent. With two decimals, a reference of 50 and an upper limit of 55, 5500 gets the limit
// ground, 5120 the up colour and 5000 the neutral one.
void CSymbolAlertListWnd::SetPriceColors(CDC* pDC, CColorSet* pColors, int nValue, int nDecimals,
    const SymbolAlertRecord& record)
{
    const int nUp = ScaledPrice(record.m_dUpLimit, nDecimals);
    const int nDown = ScaledPrice(record.m_dDownLimit, nDecimals);
    const int nRef = ScaledPrice(record.m_dRefPrice, nDecimals);
    if (nValue > 0 && nUp > 0 && nValue == nUp) {
        // The background colour shows behind text only in opaque mode; DrawCellText goes back to
        // transparent after the text.
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(pColors->GetColor(kUpLimitBack));
        pDC->SetTextColor(pColors->GetColor(kUpLimitText));
    } else if (nValue > 0 && nDown > 0 && nValue == nDown) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(pColors->GetColor(kDownLimitBack));
        pDC->SetTextColor(pColors->GetColor(kDownLimitText));
    } else if (nRef > 0 && nValue > 0 && nValue != nRef) {
        pDC->SetTextColor(pColors->GetColor(nValue > nRef ? kUpColor : kDownColor));
    } else {
        pDC->SetTextColor(pColors->GetColor(kNeutralColor));
    }
}

void CSymbolAlertListWnd::DrawCellText(int, int nRow, int nCol, CRect rect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    RUVPaneWnd* pPane = GetPane();
    RUVModeData* pData = GetPaneData();
    const SymbolAlertRecordPtr pRecord = GetRowRecord(nRow);
    if (pColors == nullptr || pPane == nullptr || pData == nullptr || pRecord == nullptr || g_pStockMgr == NULL
        || g_pStockMgr->GetSymbolTableMgr() == NULL)
        return;
    const int nField = pPane->GetColumnField(nCol);
    if (nField == kNoValue)
        return;
    CString strDummy;
    // Field 1005 is read for its return value, the number of decimals that SetPriceColors scales
    // by; its text isn't needed.
    const int nDecimals = GetFieldText(pRecord, 1005, &strDummy, 0);
    const BOOL bTextFont = IsTextFontField(nField);
    CFont* pFont = GetViewFont(bTextFont ? 0 : 1);
    const int nMetric = bTextFont ? m_nTextEllipsisWidth : m_nDigitEllipsisWidth;
    CFont* pOld = nullptr;
    // Fields 48 to 50 choose their font further down, once their text is known. pOld stays null
    // until a font is selected, and the end of the method relies on that.
    if (nField < 48 || nField > 50)
        pOld = pDC->SelectObject(pFont);
    CString strText;
    const int nValue = GetFieldText(pRecord, nField, &strText, 0);
    CRect rcText(rect);
    switch (nField) {
    case 1:
        strText = g_pStockMgr->GetSymbolTableMgr()->GetSymbolAndExchID(pRecord->m_strSymbol).first;
        pDC->SetTextColor(GetSymbolColor(pDC, pColors, pRecord->m_strSymbol));
        break;
    case 2: case 155: case 156: case 157: case 164: {
        // A record without a name shows its symbol instead.
        if (strText.IsEmpty())
            strText = g_pStockMgr->GetSymbolTableMgr()->GetSymbolAndExchID(pRecord->m_strSymbol).first;
        pDC->SetTextColor(GetSymbolColor(pDC, pColors, pRecord->m_strSymbol));
        int nMarkCol = -1;
        // Leaves a square as high as the cell free at the right end for the alert mark. The limit
        // at rect.left keeps a narrow cell from getting a negative width.
        if (ShowsAlertMarks(&nMarkCol))
            rcText.right = std::max(rect.right - rect.Height(), rect.left);
        break;
    }
    case 47: case -9:
        pDC->SetTextColor(pColors->GetColor(kNeutralColor));
        break;
    case 48: case 49: case 50:
        // The market order wording needs the text font, while prices use the digit font. A cell
        // without a value keeps the colour DrawCell set.
        pOld = pDC->SelectObject(strText == LoadResString(kMarketOrderText) ? GetViewFont(0) : pFont);
        if (nValue != kNoValue)
            SetPriceColors(pDC, pColors, nValue, nDecimals, *pRecord);
        break;
    case 78: {
        if (nValue == kNoValue)
            strText = "--";
        const int h = pDC->GetTextExtent("8").cy;
        const int nTextWidth = pDC->GetTextExtent(strText).cx;
        // Places the triangle just left of the right-aligned number. With a digit width of 10, a
        // text of 40 and a cell ending at 200, it runs from 142 to 157 and the number starts at
        // 160. In a narrow cell it starts at the left edge instead.
        CRect tri(std::max(rect.right - nTextWidth - static_cast<int>(1.8 * m_nDigitWidth), rect.left),
            rect.top + h / 5, 0, rect.top + h - 2);
        tri.right = tri.left + static_cast<int>(1.5 * m_nDigitWidth);
        // A triangle that would stick out of the cell is left out, and the text then keeps the
        // whole cell.
        const BOOL bTriangle = tri.right <= rect.right;
        if (bTriangle)
            rcText.left = tri.right;
        // No change and no value get neither a triangle nor a colour of their own.
        if (strText != "--" && nValue != 0) {
            const BOOL bUp = nValue > 0;
            pDC->SetTextColor(pColors->GetColor(bUp ? kUpColor : kDownColor));
            if (bTriangle && pData->GetShowUpDownSymbol() != 0)
                CDrawFunc::DrawTriangle(pDC, tri, pColors->GetColor(bUp ? kUpColor : kDownColor), bUp);
        }
        break;
    }
    case 79: case -5: case -6:
        // The colour already set is the default, so a value of zero keeps the plain text colour.
        pDC->SetTextColor(ColorBySign(pColors, strText, pDC->GetTextColor()));
        break;
    case -1: case -3:
        pDC->SetTextColor(pColors->GetColor(DirectionColor(pRecord->m_nDirection)));
        break;
    case -8:
        if (pRecord->m_bHighlight == 1)
            pDC->SetTextColor(kHighlightText);
        break;
    default:
        break;
    }
    // Field 78 goes by the cell's width alone. Other fields become dots only when the text is
    // wider than the dots and the cell has no more room than they take; in wider cells
    // DT_END_ELLIPSIS shortens the text.
    if (nField == 78) {
        if (rect.Width() < nMetric)
            strText = "...";
    } else if (pDC->GetTextExtent(strText).cx > nMetric && nMetric >= rcText.Width()) {
        strText = "...";
    }
    pDC->DrawText(strText, &rcText,
        (IsLeftAligned(nField) ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Underlines the cell under the mouse if it acts as a link. This comes before the colours are
    // reset, as the line takes the text's colour.
    if ((IsLinkField(nField) || nField == 1) && nRow == m_nHotRow && nCol == m_nHotCol) {
        const CSize size = pDC->GetTextExtent(strText);
        // The bottom edge of vertically centred text: a cell 20 high with text 16 high gives 18
        // below the top, so the line fills the pixel row from 17 to 18.
        const int y = rcText.top + (rcText.Height() + size.cy) / 2;
        CRect line(rcText.left, y - 1, rcText.left + std::min(size.cx, rcText.Width()), y);
        pDC->FillSolidRect(&line, pDC->GetTextColor());
    }
    // Undoes the opaque mode a limit price may have set, which would otherwise put a ground behind
    // later text.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    if (pOld != nullptr)
        pDC->SelectObject(pOld);
}

// Paints the row at once instead of waiting for a paint message. The ground is cleared first
// because DrawRowCells fills none for odd rows, and the old text would show through.
void CSymbolAlertListWnd::InvalidateRow(int nRow, BOOL)
{
    CColorSet* pColors = GetColors();
    CRect rect;
    if (pColors == nullptr || GetSafeHwnd() == NULL || !GetRowRect(nRow, &rect))
        return;
    CClientDC dc(this);
    dc.FillSolidRect(&rect, pColors->GetColor(kBackColor));
    DrawRowCells(nRow, &rect, &dc);
}

void CSymbolAlertListWnd::DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont)
{
    CColorSet* pColors = GetColors();
    if (rect.IsRectEmpty() || pDC == nullptr || pFont == nullptr || pColors == nullptr)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kTextColor));
    CFont* pOld = pDC->SelectObject(pFont);
    const CString strTitle = LoadResString(kTitleText);
    // One wide character of room is added beyond the title so that it isn't clipped.
    CRect rcText(rect.left + 2, rect.top,
        rect.left + 2 + pDC->GetTextExtent(strTitle).cx + pDC->GetTextExtent("國").cx, rect.bottom);
    pDC->DrawText(strTitle, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Draws the link text at the right of the title bar, in the parent's coordinates. It draws nothing
// if the text would start left of a button's right edge.
void CSymbolAlertListWnd::DrawTitleText(CDC* pDC, CFont* pFont, CRect rect)
{
    CColorSet* pColors = GetColors();
    CWnd* pParent = GetParent();
    if (pDC == nullptr || pFont == nullptr || pColors == nullptr || pParent == nullptr || rect.IsRectEmpty())
        return;
    // Never over the buttons.
    for (CWnd* pButton : {static_cast<CWnd*>(&m_btnTimeOrder), static_cast<CWnd*>(&m_btnSorted)}) {
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        CRect rcButton;
        pButton->GetWindowRect(&rcButton);
        // The button's rectangle comes in screen coordinates and has to be brought to the parent's
        // before the two can be compared.
        pParent->ScreenToClient(&rcButton);
        if (rect.left < rcButton.right)
            return;
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kTextColor));
    CFont* pOld = pDC->SelectObject(pFont);
    CRect rcText(rect);
    pDC->DrawText(LoadResString(kLinkText), &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    // The upright line sets the link apart from the find bar, so it is drawn only while that bar
    // shows.
    if (m_findBar.GetSafeHwnd() != NULL && m_findBar.IsWindowVisible()) {
        CRect line(rect.left - 3, rect.top, rect.left - 2, rect.bottom);
        pDC->FillSolidRect(&line, pColors->GetColor(kTextColor));
    }
    CRect bottom(rect.left, rect.bottom - 1, rect.right, rect.bottom);
    // Drawn in either state: the background colour wipes the underline once the link is no longer
    // hot.
    pDC->FillSolidRect(&bottom, pColors->GetColor(m_bTitleLinkHot ? kTextColor : kBackColor));
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// The offset at which LayoutButtons starts the first button. It is wider than the room DrawTitle
// uses, so the title and the button don't meet.
int CSymbolAlertListWnd::GetTitleTextWidth()
{
    CFont* pFont = GetViewFont(0);
    if (pFont == nullptr || GetSafeHwnd() == NULL)
        return 0;
    return TextWidth(pFont, "國") + TextWidth(pFont, LoadResString(kTitleText)) + 40;
}

void CSymbolAlertListWnd::LayoutButtons(const CRect& rcTitle)
{
    CFont* pSmall = GetViewFont(2);
    if (pSmall == nullptr || m_btnTimeOrder.GetSafeHwnd() == NULL)
        return;
    // Both buttons get the same width, three wide characters and two spaces in the small font, so
    // they follow the font's size.
    const int w = TextWidth(pSmall, "國國國  ");
    const int x0 = GetTitleTextWidth();
    const int nTitle = rcTitle.Height();
    const int nTop = rcTitle.top + 2;
    const int nBottom = std::max(rcTitle.bottom - 1, nTop);
    m_btnTimeOrder.MoveWindow(x0, nTop, w, nBottom - nTop);
    m_btnSorted.MoveWindow(x0 + w + 3, nTop, w, nBottom - nTop);
    // A title bar without height hides the buttons, and the find bar below with them.
    const BOOL bShow = nTitle > 0;
    m_btnTimeOrder.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_btnSorted.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (m_findBar.GetSafeHwnd() == NULL)
        return;
    const int fw = m_findBar.GetMinWidth();
    const int nSecondEnd = x0 + 2 * w + 3;
    RUVPaneWnd* pPane = GetPane();
    // The title link keeps its room at the right end.
    const int nLink = pPane != nullptr ? pPane->GetTitleLinkRect().Width() : 0;
    // The find bar shows only if it fits between the second button and the link. With that button
    // ending at 243, a bar of 150, a title 20 high and a link of 80, it needs 150 + 40 + 4 + 80 =
    // 274, so the title must reach 517; the bar then starts at 245.
    if (!bShow || nSecondEnd > rcTitle.right || rcTitle.right - nSecondEnd < fw + 2 * nTitle + 4 + nLink) {
        m_findBar.ShowWindow(SW_HIDE);
        return;
    }
    const int nRight = rcTitle.right - 2 - 2 * nTitle - nLink;
    m_findBar.MoveWindow(nRight - fw, rcTitle.top, fw, nTitle);
    m_findBar.ShowWindow(SW_SHOW);
}

// Only whole rows count as room: a height of 200 less a header of 20 holds 7 rows of 25, so 8
// items overflow. A row height of 0 gives FALSE and avoids the division.
BOOL CSymbolAlertListWnd::RowsOverflow(int nHeight)
{
    const int nRow = GetRowHeight();
    return nRow > 0 && GetItemCount() > (nHeight - GetHeaderHeight()) / nRow;
}

BOOL CSymbolAlertListWnd::ColumnsOverflow(int nWidth)
{
    // A width of 0 stands for the present client width, which is how DrawHeaderCell asks.
    if (nWidth == 0) {
        CRect client;
        GetClientRect(&client);
        nWidth = client.Width();
    }
    int nSum = 0;
    for (int i = 0; i < GetColumnCount() && i < TABLE_MAX_COLUMNS; ++i)
        nSum += GetColumn(i)->nWidth;
    return nSum > nWidth;
}

// The tab strip's rectangle is worked out before the rest because PlaceTable takes its height off
// the table's room, even when the tab window doesn't exist yet.
void CSymbolAlertListWnd::Layout(const CRect& rcClient, const CRect& rcTitle, int)
{
    const CRect rcTabs = GetTabStripRect(rcClient, rcTitle);
    if (m_tabCtrl.GetSafeHwnd() != NULL) {
        m_tabCtrl.MoveWindow(&rcTabs);
        m_tabCtrl.ShowWindow(SW_SHOW);
    }
    LayoutButtons(rcTitle);
    PlaceTable(rcClient, rcTitle, rcTabs);
}

void CSymbolAlertListWnd::Print(CDC* pDC, int nScale)
{
    CWnd* pParent = GetParent();
    if (pDC == nullptr || pParent == nullptr || GetSafeHwnd() == NULL)
        return;
    {
        // Each shift of the origin lives in its own block, so the one for the table ends before
        // the one for the tab strip begins and the two don't add up.
        CPrintOriginShift shift(pDC, pParent, this, nScale);
        DrawTable(pDC);
    }
    if (m_tabCtrl.GetSafeHwnd() != NULL) {
        CPrintOriginShift shift(pDC, pParent, &m_tabCtrl, nScale);
        m_tabCtrl.Print(pDC, nScale);
    }
}
