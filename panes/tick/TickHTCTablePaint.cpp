/*
 * Draws a table whose columns, colours and extras depend on the table type, for the screen and for
 * print. DrawContent and PaintNow both reach DrawTable through a buffer, while Print calls
 * DrawGrid directly. DrawGrid gets the visible range, centres titles and rows together, looks for
 * marked rows and then draws. A row holds just a tick index and a group flag as far as drawing
 * goes, and its texts are read from the stock key cell by cell. The range may run up or down, so
 * the row loops carry a step of 1 or -1.
 */
#include "panes/tick/TickHTCTableWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/PriceText.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/PrintedChild.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickTSColumns.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <functional>

// The type notice, the date line, the title row, the rows and their cells, and printing.

namespace {

// These colour constants are slots of the colour set, and GetRowColors hands out slots of the same
// kind.
const int kBackColor = 20;
const int kNoticeColor = 21;
const int kCellColor = 27;
const int kBuyColor = 28;
const int kSellColor = 29;
const int kTitleColor = 92;
const int kMarkerField = 197;
const UINT kTypeNotice = 40125;
const UINT kNoValueText = 39128;
const UINT kDatePrefix = 41110;
const UINT kBuyText = 40240;
const UINT kSellText = 40241;
// Upper limit in pixels for the space between two columns, so a wide window does not tear the
// table apart.
const int kMaxGap = 70;

// Decides the font: these columns use font 0 and the others font 1. Column 47 is left-aligned like
// a text column but still gets font 1.
BOOL IsTextColumn(int nId)
{
    return nId == 1 || nId == 2 || nId == 53 || nId == 71;
}

UINT AlignOfCell(int nId)
{
    if (nId == 1 || nId == 2 || nId == 47)
        return DT_LEFT;
    return nId == 53 || nId == 71 ? DT_CENTER : DT_RIGHT;
}

// Titles have their own rules: columns 2 and 53 have right-aligned titles over left-aligned and
// centred cells.
UINT AlignOfTitle(int nId)
{
    if (nId == 1 || nId == 47)
        return DT_LEFT;
    return nId == 71 ? DT_CENTER : DT_RIGHT;
}

} // namespace

CString CTickHTCTableWnd::GetColumnTitle(int nColumnId)
{
    UINT nID = 0;
    switch (nColumnId) {
    case 1:
    case 2: nID = 39016; break;
    case 47: nID = 38994; break;
    case 48: nID = GetTableType() == 1 || GetTableType() == 3 ? 40128 : 40130; break;
    case 49: nID = 41106; break;
    case 50: nID = 41108; break;
    case 51: nID = 40129; break;
    case 52: nID = 60070; break;
    case 53:
    case 71: nID = 40127; break;
    case 101: nID = 41107; break;
    case 102: nID = 41109; break;
    // An unknown column gets an empty title, which FitTextToCell accepts without measuring.
    default: return CString();
    }
    return LoadResString(nID);
}

CString CTickHTCTableWnd::GetCellText(int nRow, int nColumnId, int* pnColor)
{
    *pnColor = kCellColor;
    // The colour was set before this test, so the caller has a usable one even when the text comes
    // back empty.
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nRow < 0 || nRow >= static_cast<int>(m_rows.size()))
        return CString();
    const int nCode = GetSeriesCode(GetTableType());
    const int nTick = m_rows[static_cast<size_t>(nRow)].nTick;
    CString strText;
    // One call gives both forms of the field: the number for the price and amount columns, the
    // text for the names and the side.
    const int nValue = pKey->GetTickFieldString(nCode, nTick, nColumnId, strText, 0);
    CString strSymbol;
    int nDecimals = 0;
    switch (nColumnId) {
    case 1:
    case 2: {
        CString strName;
        // The field's own text stays in place when the lookup fails or finds an empty name.
        if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(MU_LOOKUP_NAME, strText, CString(), strName)
            && !strName.IsEmpty())
            strText = strName;
        return strText;
    }
    case 47: return strText;
    case 48:
    case 49:
    case 50:
        // In these columns 0 counts as no value, while the group below formats it as a number.
        // FindRowSymbol also supplies the decimals for the price text.
        if (!FindRowSymbol(nTick, &strSymbol, &nDecimals) || nValue == 0 || nValue == MU_NOVALUE)
            return LoadResString(kNoValueText);
        FormatPriceText(nValue, 10, nDecimals, nDecimals, &strText);
        return strText;
    case 51:
    case 52:
    case 101:
    case 102:
        if (!FindRowSymbol(nTick, &strSymbol, &nDecimals) || nValue == MU_NOVALUE)
            return LoadResString(kNoValueText);
        FormatQuoteFieldValue(strSymbol, pKey->GetSymbolType(), pKey->GetSubType(), &strText,
            static_cast<double>(nValue), nColumnId, pKey->GetField(MU_FIELD_UNIT), 1, NULL, FALSE);
        return strText;
    case 53:
    case 71:
        if (!FindRowSymbol(nTick, &strSymbol, &nDecimals))
            return LoadResString(kNoValueText);
        // The side is compared as text, so an empty field is not mistaken for 0. Any other text is
        // shown as it is in the normal cell colour.
        if (strText == "0") {
            *pnColor = kBuyColor;
            return LoadResString(kBuyText);
        }
        if (strText == "1") {
            *pnColor = kSellColor;
            return LoadResString(kSellText);
        }
        return strText;
    default: return strText;
    }
}

// The notice stands in for the table when there is no mode data or the type is 0, except on the
// page for editing system pages.
BOOL CTickHTCTableWnd::ShowsNotice()
{
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pApp->IsEditSystemPage())
        return FALSE;
    return GetModeData() == NULL || GetTableType() == 0;
}

// TRUE tells the caller that the notice has taken the window and no table may be drawn. That holds
// even without a colour set, when nothing is painted.
BOOL CTickHTCTableWnd::DrawTypeNotice(CDC* pDC)
{
    if (!ShowsNotice())
        return FALSE;
    // The button belongs to the table, and left visible it would stand over the notice.
    if (m_btnOrder.GetSafeHwnd() != NULL)
        m_btnOrder.ShowWindow(SW_HIDE);
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    CTickModeData* pData = GetModeData();
    DrawCentredText(pDC, pData != NULL ? pData->GetFont(0) : NULL, pColors->GetColor(kNoticeColor),
        LoadResString(kTypeNotice), rc, DT_CENTER | DT_TOP | DT_SINGLELINE);
    return TRUE;
}

void CTickHTCTableWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL || DrawTypeNotice(pDC))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    if (pDraw == NULL)
        return;
    DrawTable(pDraw, rcClient);
    CopyFromBuffer(pDC, pBuffer, rcClient);
}

// Paints a part of the window at once, outside the normal paint cycle. It leaves the notice to
// DrawContent.
void CTickHTCTableWnd::PaintNow(const CRect& rc)
{
    if (rc.IsRectEmpty() || ShowsNotice())
        return;
    CClientDC dc(this);
    CTickTSColumns::PaintBuffered(this, &dc, rc, [&](CDC* pDraw) { DrawTable(pDraw, rc); });
}

void CTickHTCTableWnd::DrawTable(CDC* pDC, CRect rcPaint)
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    pDC->FillSolidRect(&rcPaint, pColors->GetColor(kBackColor));
    // The background is already filled at this point, so a pane that is not ready shows an empty
    // area instead of old pixels.
    if (!IsPaneReady())
        return;
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rcPaint, &m_rcArea)) {
        // The date line takes the strip above the grid. When the painted part starts below the
        // strip, say at 40 with the grid at 20, the rectangle is upside down, counts as empty and
        // DrawDateHeader returns.
        if (GetTableType() == 1)
            DrawDateHeader(pDC, CRect(rcPaint.left, rcPaint.top, rcPaint.right, m_rcArea.top));
        const int nSave = pDC->SaveDC();
        // DrawGrid draws the full area, so the clip keeps it inside the part being painted;
        // RestoreDC lifts the clip again.
        pDC->IntersectClipRect(&rcPaint);
        DrawGrid(pDC, m_rcArea);
        pDC->RestoreDC(nSave);
        ValidateRect(&m_rcArea);
    }
}

void CTickHTCTableWnd::DrawDateHeader(CDC* pDC, CRect rc)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || rc.IsRectEmpty())
        return;
    const int nDate = pKey->GetField(535);
    CString strTime;
    pKey->GetFieldString(MU_FIELD_TIME, strTime, 0);
    CString strText;
    // The date is packed as year, month and day in one number: 20240315 gives 2024, then 202403 %
    // 100 = 3, then 15, shown as 2024/3/15 without leading zeros. Without a valid date the prefix
    // is followed by the time alone.
    if (nDate > 0 && nDate != MU_NOVALUE)
        strText.Format("%s%d/%d/%d %s", static_cast<LPCTSTR>(LoadResString(kDatePrefix)), nDate / 10000,
            nDate / 100 % 100, nDate % 100, static_cast<LPCTSTR>(strTime));
    else
        strText = LoadResString(kDatePrefix) + strTime;
    rc.OffsetRect(2, 2);
    DrawCentredText(pDC, pData->GetSmallerFont(0), GetColorSet()->GetColor(kNoticeColor), strText, rc,
        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

int CTickHTCTableWnd::GetColumnGap()
{
    const int nCount = GetColumnCount(GetTableType());
    // With fewer than two columns there is no gap, and the division below would be by zero.
    if (nCount < 2)
        return 0;
    int nSum = 0;
    for (int w : m_anWidth)
        nSum += w;
    // Shares the spare width among the gaps. With 600 pixels, widths adding up to 420 and 4
    // columns, it is 180 / 3 = 60; at 900 pixels 160 is cut to 70. The sum takes in every entry of
    // m_anWidth, so one past the type's columns narrows the gap unless it is 0.
    return std::clamp((m_rcRows.Width() - nSum) / (nCount - 1), 0, kMaxGap);
}

void CTickHTCTableWnd::CentreTable(CRect& rcTitle, CRect& rcRows)
{
    const int nCount = GetColumnCount(GetTableType());
    int nTotal = std::max(0, nCount - 1) * GetColumnGap();
    for (int w : m_anWidth)
        nTotal += w;
    // Titles and rows are moved by the same offset, or the columns would no longer line up. In the
    // 900-pixel case the table is 420 + 3 * 70 = 630 wide and moves in by 135. A table that fills
    // the width stays at the left edge.
    if (nTotal < rcRows.Width()) {
        const int nOff = (rcRows.Width() - nTotal) / 2;
        rcTitle.DeflateRect(nOff, 0);
        rcRows.DeflateRect(nOff, 0);
    }
}

// The slot is the place on the page, counted from the top, not an index into m_rows. A slot or
// column out of range gives an empty rectangle, which the callers skip.
CRect CTickHTCTableWnd::GetCellRect(const CRect& rcRows, int nColumn, int nSlot)
{
    if (nSlot < 0 || nSlot >= GetPageRows() || nColumn < 0 || nColumn >= HTC_COLUMNS)
        return CRect();
    // Worked out from m_rcRows, not from the centred rcRows passed in; the narrower rectangle
    // would give a smaller gap than the one used for centring.
    const int nGap = GetColumnGap();
    int x = rcRows.left;
    for (int c = 0; c < nColumn; ++c)
        x += m_anWidth[c] + nGap;
    // One pixel is left free above and below. With a row height of 20 and a top of 100, slot 2
    // runs from 141 to 159.
    return CRect(x, rcRows.top + nSlot * m_nRowHeight + 1, x + m_anWidth[nColumn],
        rcRows.top + (nSlot + 1) * m_nRowHeight - 1);
}

void CTickHTCTableWnd::GetRowColors(const TickTableRow& row, int* pnBack, int* pnBorder)
{
    const int nType = GetTableType();
    // These types colour the rows by group; in the others back and border both equal the window's
    // background.
    if (nType == 3 || nType == 4) {
        *pnBack = row.bGroup ? 124 : 125;
        *pnBorder = row.bGroup ? 126 : 127;
        return;
    }
    *pnBack = kBackColor;
    *pnBorder = kBackColor;
}

void CTickHTCTableWnd::CheckMarkerRows(int nFirst, int nLast)
{
    const int nType = GetTableType();
    CStockKey* pKey = GetStockKey();
    // A range that runs downward, or the -1 of an empty one, is not searched.
    if (nType == 1 || nType == 3 || pKey == NULL || nFirst < 0 || nFirst > nLast)
        return;
    // Read oldest first, the rows from the first up to the last, the last left out.
    const int nCode = GetSeriesCode(nType);
    // The flag is set here but not taken back, and once it is set the loop reads no more rows.
    for (int r = nFirst; r < nLast && !m_bMarkerRows; ++r) {
        CString strMark;
        pKey->GetTickFieldString(nCode, m_rows[static_cast<size_t>(r)].nTick, kMarkerField, strMark, 0);
        if (strMark.CompareNoCase("M") == 0)
            m_bMarkerRows = 1;
    }
}

void CTickHTCTableWnd::DrawGrid(CDC* pDC, CRect rcArea)
{
    // -1 stands for no rows; CheckMarkerRows and DrawRows both return on it, and the titles are
    // still drawn.
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(nFirst, nLast);
    // Copies are centred, so the members keep the full width that GetColumnGap and the right-edge
    // tests rely on.
    CRect rcTitle = m_rcTitle;
    CRect rcRows = m_rcRows;
    rcTitle.top = rcArea.top;
    CentreTable(rcTitle, rcRows);
    // Must come before DrawRows, which reserves room for the mark according to the flag this sets.
    CheckMarkerRows(nFirst, nLast);
    DrawHeaderRow(pDC, rcTitle);
    DrawRows(pDC, rcRows, nFirst, nLast);
}

BOOL CTickHTCTableWnd::FitTextToCell(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits)
{
    return strText.IsEmpty() || CTickTSColumns::FitText(pDC, strText, rc, bDigits);
}

void CTickHTCTableWnd::DrawHeaderRow(CDC* pDC, CRect rcTitle)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pData == NULL || pColors == NULL)
        return;
    pDC->FillSolidRect(&rcTitle, pColors->GetColor(kBackColor));
    const int nType = GetTableType();
    const int nCount = GetColumnCount(nType);
    const int nGap = GetColumnGap();
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(kTitleColor));
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(kBackColor));
    int x = rcTitle.left;
    for (int c = 0; c < nCount; ++c) {
        // The cell is cut at the right edge of the uncentred title row, so a title does not run
        // beyond the table area.
        CRect rcCell(x, rcTitle.top, std::min(x + m_anWidth[c], m_rcTitle.right), rcTitle.bottom);
        x += m_anWidth[c] + nGap;
        // x only grows from here, so the columns that follow would lie outside as well.
        if (rcCell.left >= m_rcTitle.right)
            break;
        const int nId = GetColumnId(nType, c);
        CString strTitle = GetColumnTitle(nId);
        FitTextToCell(pDC, strTitle, rcCell, FALSE);
        pDC->DrawText(strTitle, &rcCell, AlignOfTitle(nId) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    // The DC belongs to the caller, so its colours and font are put back as they were.
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

// Paints one band behind each run of neighbouring rows with the same group flag. DrawRows has
// already checked the range and the colour set, which are used here without a test.
void CTickHTCTableWnd::DrawGroupBands(CDC* pDC, CRect rcRows, int nFirst, int nLast)
{
    CColorSet* pColors = GetColorSet();
    const int nStep = nFirst <= nLast ? 1 : -1;
    const int nCount = std::abs(nLast - nFirst) + 1;
    int nRunStart = 0;
    // k goes one past the last row so that the final run is closed too; the test k < nCount keeps
    // that step from reading a row. Flags 0, 0, 1 close slots 0 to 1 at k = 2 and slot 2 at k = 3.
    for (int k = 1; k <= nCount; ++k) {
        const TickTableRow& start = m_rows[static_cast<size_t>(nFirst + nStep * nRunStart)];
        if (k < nCount && m_rows[static_cast<size_t>(nFirst + nStep * k)].bGroup == start.bGroup)
            continue;
        int nBack = 0;
        int nBorder = 0;
        GetRowColors(start, &nBack, &nBorder);
        const CRect rcFirst = GetCellRect(rcRows, 0, nRunStart);
        const CRect rcLast = GetCellRect(rcRows, 0, k - 1);
        // If either end of the run has no slot on the page, the band is left out.
        if (!rcFirst.IsRectEmpty() && !rcLast.IsRectEmpty()) {
            int nWidth = std::max(0, GetColumnCount(GetTableType()) - 1) * GetColumnGap();
            for (int w : m_anWidth)
                nWidth += w;
            // Spans the full table width with its gaps, and the extra pixel on each side covers
            // the free pixel that GetCellRect leaves above and below.
            const CRect rcBand(rcRows.left - 1, rcFirst.top - 1, rcRows.left + nWidth + 1, rcLast.bottom + 1);
            pDC->FillSolidRect(&rcBand, pColors->GetColor(nBack));
            CDrawFunc::DrawChartBorder(pDC, rcBand, pColors->GetColor(nBorder), 1);
        }
        nRunStart = k;
    }
}

void CTickHTCTableWnd::DrawRows(CDC* pDC, CRect rcRows, int nFirst, int nLast)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    const int nRowCount = static_cast<int>(m_rows.size());
    if (pData == NULL || pColors == NULL || nFirst < 0 || nLast < 0 || nFirst >= nRowCount || nLast >= nRowCount)
        return;
    const int nType = GetTableType();
    // The bands come before the cells, since filling them later would wipe out the texts.
    if (nType == 3 || nType == 4)
        DrawGroupBands(pDC, rcRows, nFirst, nLast);
    const int nCount = GetColumnCount(nType);
    const int nStep = nFirst <= nLast ? 1 : -1;
    // The room is taken from all price cells of the page, marked or not, so that their digits stay
    // aligned with each other.
    const int nMarkRoom = nType == 4 && m_bMarkerRows ? 1 : 0;
    CStockKey* pKey = GetStockKey();
    // There is no end condition because the range may run either way; the loop leaves after
    // drawing nLast.
    for (int r = nFirst;; r += nStep) {
        // Turns the row index into a place on the page for both directions: from 9 downward, row 7
        // gives (7 - 9) * -1 = 2.
        const int nSlot = (r - nFirst) * nStep;
        const TickTableRow& row = m_rows[static_cast<size_t>(r)];
        int nBack = 0;
        int nBorder = 0;
        GetRowColors(row, &nBack, &nBorder);
        for (int c = 0; c < nCount; ++c) {
            CRect rcCell = GetCellRect(rcRows, c, nSlot);
            if (rcCell.IsRectEmpty() || rcCell.left >= m_rcRows.right)
                continue;
            rcCell.right = std::min(rcCell.right, m_rcRows.right);
            const int nId = GetColumnId(nType, c);
            int nColor = kCellColor;
            CString strText = GetCellText(r, nId, &nColor);
            const BOOL bDigits = !IsTextColumn(nId);
            CFont* pOld = pDC->SelectObject(pData->GetSmallerFont(bDigits ? 1 : 0));
            // The same colour as the band behind the cell, so the text background does not show as
            // a box.
            const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(nBack));
            const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(nColor));
            CRect rcText = rcCell;
            CString strMark;
            if (nMarkRoom && nId >= 48 && nId <= 50 && pKey != NULL) {
                // Measured after the cell's font is selected, since the widths depend on it. With
                // 9 pixels for the M and 4 for the space, the value ends 13 pixels before the
                // cell's right edge.
                const int nMarkWidth = pDC->GetTextExtent("M").cx;
                rcText.right -= nMarkWidth + pDC->GetTextExtent(" ").cx;
                pKey->GetTickFieldString(GetSeriesCode(nType), row.nTick, kMarkerField, strMark, 0);
                // A cell that shows the no-value text gets no mark, though its room stays
                // reserved.
                if (!strMark.IsEmpty() && strText != LoadResString(kNoValueText)) {
                    CRect rcMark(rcCell.right - nMarkWidth, rcCell.top, rcCell.right, rcCell.bottom);
                    pDC->SetTextColor(pColors->GetColor(kNoticeColor));
                    pDC->DrawText(strMark, &rcMark, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
                    // The mark has its own colour, so the cell's colour is set again before the
                    // value is drawn.
                    pDC->SetTextColor(pColors->GetColor(nColor));
                }
            }
            FitTextToCell(pDC, strText, rcText, TRUE);
            pDC->DrawText(strText, &rcText, AlignOfCell(nId) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            pDC->SetTextColor(crOldText);
            pDC->SetBkColor(crOldBack);
            pDC->SelectObject(pOld);
        }
        if (r == nLast)
            break;
    }
}

void CTickHTCTableWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || DrawTypeNotice(pDC))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    pDC->FillSolidRect(&rcClient, pColors->GetColor(kBackColor));
    if (!IsPaneReady())
        return;
    // The whole client area is passed as the grid's area, so the title row reaches up to the
    // window's top edge. The date line belongs to DrawTable and is not printed.
    DrawGrid(pDC, rcClient);
    // A child control drawn at its place times the scale.
    auto printAt = [&](CWnd* pCtrl, const std::function<void()>& print, int nLeft) {
        CRect rc;
        pCtrl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // This call serves to learn the old origin, which is needed for the offset and for putting
        // it back. The left edge is passed in separately because the scroll bar does not use its
        // window's own.
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + nScale * nLeft, ptOld.y + nScale * rc.top);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    if (IsPrintedChild(m_btnOrder)) {
        CRect rc;
        m_btnOrder.GetWindowRect(&rc);
        ScreenToClient(&rc);
        printAt(&m_btnOrder, [&] { m_btnOrder.Printing(pDC); }, rc.left);
    }
    CTickModeData* pData = GetModeData();
    CClientDC dc(this);
    const int nDigit = pData != NULL ? GetTextHeight(&dc, 1, TRUE, FALSE) : 0;
    // nDigit is tested first, as it is 0 without mode data and the next test divides by it. The
    // bar is printed only if at least one line of digits fits.
    if (nDigit > 0 && m_rcRows.Height() / nDigit >= 1 && NeedsScroll() && m_scrollBar.GetSafeHwnd() != NULL) {
        CRect rc;
        m_scrollBar.GetWindowRect(&rc);
        ScreenToClient(&rc);
        // Prints at most the right 16 pixels of the bar: from 300 to 340 it starts at 324, while a
        // bar 12 wide starts at its own left edge.
        printAt(&m_scrollBar, [&] { m_scrollBar.Printing(pDC); }, std::max(rc.left, rc.right - 16));
    }
}
