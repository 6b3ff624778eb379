/*
 * Holds the colours, fonts and heights of a report control and does its painting: rows, headers,
 * footers, captions with links, glyphs and cell buttons. RefreshMetrics loads the system colours
 * and the default font, and the heights follow from the fonts. Rows and the header call in with
 * rectangles they have laid out; most geometry isn't kept here, but DrawLink stores each link's
 * spot in the link for later hit tests. DrawGlyph and DrawBitmap also accept a null device context
 * and then only measure.
 */
#include "platform/kit/XTPReportPaintManager.h"

#include "platform/kit/XTPDrawHelpers.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportInplaceButton.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ImageList.h"
#include "platform/mfc/Pen.h"
#include "platform/win32.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXTPReportPaintManager, CObject)

namespace {

// The old font handle has to go first, as a CFont that still holds one can't take another. The
// font must not be selected into a device context at that moment.
void Recreate(CFont* pFont, const LOGFONT& logFont)
{
    pFont->DeleteObject();
    pFont->CreateFontIndirect(&logFont);
}

// LineTo leaves out the end point, so a line from 0 to 10 paints pixels 0 to 9. The old pen is put
// back before the local one is destroyed.
void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr)
{
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

// A glyph's size at 96 DPI.
constexpr int kGlyphSize = 13;

} // namespace

CXTPReportPaintManager::CXTPReportPaintManager() : m_pGlyphs(new CImageList)
{
    m_strNoItems = "There are no items to show.";
    m_strNoGroupBy = "Drag a column header here to group by that column.";
    m_strNoFieldsAvailable = "(No fields available)";
    // Fonts and heights get their first values here, so a new manager can measure and draw at
    // once.
    RefreshMetrics();
}

CXTPReportPaintManager::~CXTPReportPaintManager()
{
    delete m_pGlyphs;
}

// The last release destroys the object, so it must live on the heap and the caller may not touch
// it afterwards.
void CXTPReportPaintManager::InternalRelease()
{
    if (--m_nRefs == 0)
        delete this;
}

// Resets the fonts along with the colours: a font given through SetTextFont or SetCaptionFont has
// to be set again after a refresh, and the heights follow the default font until then.
void CXTPReportPaintManager::RefreshMetrics()
{
    m_clrControlBack.SetStandardValue(::GetSysColor(COLOR_WINDOW));
    m_clrWindowText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
    m_clrHighlight.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
    m_clrHighlightText.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_clrSelectedRow.SetStandardValue(::GetSysColor(COLOR_3DFACE));
    m_clrSelectedRowText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
    m_clrHeaderControl.SetStandardValue(::GetSysColor(COLOR_3DFACE));
    m_clrCaptionText.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
    m_clrControlDark.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
    m_clrControlLightLight.SetStandardValue(::GetSysColor(COLOR_3DHILIGHT));
    m_clrGridLine.SetStandardValue(RGB(192, 192, 192));
    m_clrGroupRowText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
    m_clrGroupShadeBack.SetStandardValue(RGB(238, 238, 238));
    m_clrGroupShadeBorder.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
    m_clrGroupBoxBack.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
    m_clrHyper.SetStandardValue(RGB(0, 0, 255));
    m_clrIndentControl.SetStandardValue(::GetSysColor(COLOR_3DFACE));
    m_clrItemShade.SetStandardValue(RGB(245, 245, 245));
    m_clrHotDivider.SetStandardValue(RGB(255, 0, 0));
    m_clrBtnFace.SetStandardValue(::GetSysColor(COLOR_BTNFACE));
    m_clrBtnText.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
    m_grcGradientColumnLight.SetStandardValue(::GetSysColor(COLOR_3DHILIGHT));
    m_grcGradientColumnDark.SetStandardValue(::GetSysColor(COLOR_3DFACE));

    LOGFONT lf = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONT), &lf);
    SetTextFont(lf);
    SetCaptionFont(lf);
}

void CXTPReportPaintManager::SetTextFont(LOGFONT& lf)
{
    Recreate(&m_fontText, lf);
    LOGFONT bold = lf;
    bold.lfWeight = FW_BOLD;
    Recreate(&m_fontBoldText, bold);
    // A negative lfHeight gives the character height and a positive one the cell height; only the
    // size matters here.
    int nHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    // A font height of 16 gives rows of 22 pixels. A height of 8 would give 14, so the floor of 17
    // applies, which leaves room for a 13-pixel glyph. Group rows are 6 pixels taller.
    m_nRowHeight = std::max(nHeight + 6, kGlyphSize + 4);
    m_nGroupRowHeight = m_nRowHeight + 6;
}

void CXTPReportPaintManager::SetCaptionFont(LOGFONT& lf)
{
    Recreate(&m_fontCaption, lf);
    int nHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    // The header and the footer share the caption font and so the height: a font height of 11
    // gives 19 for both.
    m_nHeaderHeight = nHeight + 8;
    m_nFooterHeight = m_nHeaderHeight;
}

void CXTPReportPaintManager::SetGridStyle(BOOL bVertical, int nGridStyle)
{
    (bVertical ? m_nVerticalGrid : m_nHorizontalGrid) = nGridStyle;
}

COLORREF CXTPReportPaintManager::GetControlBackColor(CXTPReportControl*)
{
    return m_clrControlBack;
}

int CXTPReportPaintManager::GetRowHeight(CDC*, CXTPReportRow* pRow)
{
    // A null row gets the height of an ordinary row.
    return pRow != nullptr && pRow->IsGroupRow() ? m_nGroupRowHeight : m_nRowHeight;
}

int CXTPReportPaintManager::GetHeaderHeight()
{
    return m_nHeaderHeight;
}

int CXTPReportPaintManager::GetFooterHeight()
{
    return m_nFooterHeight;
}

void CXTPReportPaintManager::FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow)
{
    CXTPReportControl* pControl = pRow->GetControl();
    COLORREF clr = GetControlBackColor(pControl);
    // A selected row gets the highlight only while the control has the focus or shows its
    // selection without it.
    if (pRow->IsSelected() && pControl->HasFocusOrShowsSelection())
        clr = m_clrHighlight;
    pDC->FillSolidRect(&rcRow, clr);
}

void CXTPReportPaintManager::FillHeaderControl(CDC* pDC, CRect rcHeader)
{
    pDC->FillSolidRect(&rcHeader, m_clrHeaderControl);
}

void CXTPReportPaintManager::DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn,
    BOOL bDrawExternal)
{
    // GetDraggingColumn stays null until the pointer has moved far enough, so a simple click
    // doesn't show the column as pressed. A column drawn outside the header isn't shown pressed
    // either.
    BOOL bPressed = !bDrawExternal && pHeader != nullptr && pHeader->GetDraggingColumn() == pColumn;
    CXTPDrawHelpers::GradientFill(
        pDC, &rcColumn, bPressed ? m_grcGradientColumnDark : m_grcGradientColumnLight, m_grcGradientColumnDark, FALSE);
    pDC->Draw3dRect(&rcColumn, m_clrControlLightLight, m_clrControlDark);

    CRect rcText(rcColumn);
    rcText.DeflateRect(3 + pColumn->GetIndent(), 0, 3, 0);
    if (pColumn->GetIconID() != -1 && pHeader != nullptr) {
        // The caption starts 2 pixels right of the icon; a missing image counts as 0 pixels wide.
        CSize szIcon = DrawBitmap(pDC, pHeader->GetControl(), rcText, pColumn->GetIconID());
        rcText.left += szIcon.cx + 2;
    }
    BOOL bTriangle = pColumn->HasSortTriangle() && !pDC->IsPrinting();
    // Room for the sort triangle is taken before the caption is drawn, so a long caption ends in
    // an ellipsis instead of running under it. In a column ending at 200 the text stops at 181 and
    // the triangle lies from 185 to 194.
    if (bTriangle)
        rcText.right -= 16;
    CFont* pOldFont = pDC->SelectObject(&m_fontCaption);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrCaptionText);
    // A header alignment of -1 means the header follows the column's own alignment.
    int nAlign = pColumn->GetHeaderAlignment() != -1 ? pColumn->GetHeaderAlignment() : pColumn->GetAlignment();
    if (m_bColumnCaptionCenter)
        nAlign = DT_CENTER;
    // Only the centre and right bits are taken over, since the alignment may carry others, such as
    // DT_WORDBREAK, that don't fit a single line. With neither bit set the caption is
    // left-aligned.
    pDC->DrawText(pColumn->GetCaption(), &rcText,
        static_cast<UINT>(nAlign & (DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    if (bTriangle) {
        CRect rcTriangle(rcText.right + 4, rcColumn.top, rcText.right + 13, rcColumn.bottom);
        DrawTriangle(pDC, rcTriangle, pColumn->IsSortedDecreasing());
    }
}

void CXTPReportPaintManager::FillGroupByControl(CDC* pDC, CRect& rcGroupBy)
{
    pDC->FillSolidRect(&rcGroupBy, m_clrGroupBoxBack);
}

void CXTPReportPaintManager::FillFooter(CDC* pDC, CRect rcFooter)
{
    pDC->FillSolidRect(&rcFooter, m_clrHeaderControl);
    Line(pDC, rcFooter.left, rcFooter.top, rcFooter.right, rcFooter.top, m_clrControlDark);
}

void CXTPReportPaintManager::DrawColumnFooter(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader*, CRect rcColumn)
{
    // The divider is drawn before the test for text, so columns without a footer text are
    // separated too.
    Line(pDC, rcColumn.right - 1, rcColumn.top + 2, rcColumn.right - 1, rcColumn.bottom - 2, m_clrControlDark);
    CString strFooter = pColumn->GetFooterText();
    if (strFooter.IsEmpty())
        return;
    rcColumn.DeflateRect(3, 0);
    CFont* pOldFont = pDC->SelectObject(&m_fontCaption);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrCaptionText);
    pDC->DrawText(strFooter, &rcColumn,
        static_cast<UINT>(pColumn->GetAlignment() & (DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_VCENTER
            | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

// Four lines of 7, 5, 3 and 1 pixels make the shape. Pointing down, the widest is at cy - 2 and
// the tip at cy + 1; pointing up, the same rows are filled from the bottom.
void CXTPReportPaintManager::DrawTriangle(CDC* pDC, CRect rcTriangle, BOOL bToDown)
{
    int cx = rcTriangle.left + rcTriangle.Width() / 2;
    int cy = rcTriangle.top + rcTriangle.Height() / 2;
    for (int i = 0; i < 4; ++i) {
        int y = bToDown ? cy - 2 + i : cy + 1 - i;
        Line(pDC, cx - 3 + i, y, cx + 4 - i, y, m_clrControlDark);
    }
}

void CXTPReportPaintManager::DrawGroupRow(CDC* pDC, CXTPReportGroupRow* pRow, CRect rcRow)
{
    pDC->FillSolidRect(&rcRow, pRow->IsSelected() && pRow->GetControl()->HasFocusOrShowsSelection()
            ? static_cast<COLORREF>(m_clrHighlight)
            : GetControlBackColor(pRow->GetControl()));
    Line(pDC, rcRow.left, rcRow.bottom - 1, rcRow.right, rcRow.bottom - 1, m_clrGroupShadeBorder);
    // The rectangle was set by the row's Draw just before this call; the caption starts 2 pixels
    // to its right.
    CRect rcGlyph = pRow->GetCollapseRect();
    DrawTreeGlyph(pDC, rcGlyph, pRow->IsExpanded());
    CRect rcText(rcGlyph.right + 2, rcRow.top, rcRow.right, rcRow.bottom);
    CFont* pOldFont = pDC->SelectObject(m_bGroupRowTextBold ? &m_fontBoldText : &m_fontText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pRow->IsSelected() ? static_cast<COLORREF>(m_clrHighlightText) : static_cast<COLORREF>(m_clrGroupRowText));
    pDC->DrawText(pRow->GetCaption(), &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

void CXTPReportPaintManager::DrawFocusedRow(CDC* pDC, CRect rcRow)
{
    if (!m_bDrawFocusRect)
        return;
    // DrawFocusRect builds its dotted pattern from the current text and background colours, which
    // drawing the row has changed. It inverts pixels, so a second call with the same rectangle
    // would erase the frame.
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->DrawFocusRect(&rcRow);
}

void CXTPReportPaintManager::DrawVerticalGrid(CDC* pDC, int x, int nTop, int nBottom)
{
    // Every style other than xtpReportGridNoLines gives the same solid line, one pixel wide.
    if (m_nVerticalGrid != xtpReportGridNoLines)
        Line(pDC, x, nTop, x, nBottom, m_clrGridLine);
}

void CXTPReportPaintManager::DrawHorizontalGrid(CDC* pDC, int nLeft, int y, int nRight)
{
    if (m_nHorizontalGrid != xtpReportGridNoLines)
        Line(pDC, nLeft, y, nRight, y, m_clrGridLine);
}

void CXTPReportPaintManager::DrawNoItems(CDC* pDC, CRect rcReport)
{
    CRect rcText(rcReport);
    rcText.top += 10;
    CFont* pOldFont = pDC->SelectObject(&m_fontText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrWindowText);
    pDC->DrawText(m_strNoItems, &rcText, DT_CENTER | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

void CXTPReportPaintManager::DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CRect rcItem(pDrawArgs->rcItem);
    rcItem.DeflateRect(m_nTextIndent, 0);
    if (pMetrics->strText.IsEmpty())
        return;
    // Wrapped text goes out in one call and without links: their colour, underline and click spots
    // come only from the single-line path.
    if ((pDrawArgs->nTextAlign & DT_WORDBREAK) != 0) {
        pDrawArgs->pDC->DrawText(pMetrics->strText, &rcItem,
            static_cast<UINT>(pDrawArgs->nTextAlign) | DT_WORDBREAK | DT_NOPREFIX);
        return;
    }
    int nCharCounter = 0;
    int nHyperlinkCounter = 0;
    DrawTextLine(pDrawArgs, pMetrics->strText, rcItem, DT_END_ELLIPSIS, nCharCounter, nHyperlinkCounter);
}

// Draws the text from nCharCounter on in the device context's current font and colour. Without
// links it is one DrawText call with nFlag. With links, the text is cut into plain and link
// pieces: "See help now" with a link at 4 of length 4 becomes "See ", "help" and " now". This path
// doesn't use nFlag, so long text is cut off without an ellipsis. Links should be in ascending
// order, as one that ends before the current position is skipped.
void CXTPReportPaintManager::DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CString& strText, CRect rcItem,
    int nFlag, int& nCharCounter, int& nHyperlinkCounter)
{
    CDC* pDC = pDrawArgs->pDC;
    UINT nAlign = static_cast<UINT>(pDrawArgs->nTextAlign) & (DT_CENTER | DT_RIGHT);
    UINT nFormat = nAlign | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    CXTPReportRecordItem* pItem = pDrawArgs->pItem;
    int nLinks = pItem != nullptr ? pItem->GetHyperlinksCount() : 0;
    if (nLinks == 0) {
        pDC->DrawText(strText.Mid(nCharCounter), &rcItem, nFormat | static_cast<UINT>(nFlag));
        nCharCounter = strText.GetLength();
        return;
    }
    // Links are drawn piece by piece from the left edge.
    int nWidth = pDC->GetTextExtent(strText.Mid(nCharCounter)).cx;
    int nPos = rcItem.left;
    // Alignment counts only when the whole text fits; longer text starts at the left edge so that
    // its beginning shows. In a cell from 100 to 200, text 40 wide starts at 160 when
    // right-aligned and at 130 when centred.
    if (nWidth < rcItem.Width()) {
        if (nAlign & DT_RIGHT)
            nPos = rcItem.right - nWidth;
        else if (nAlign & DT_CENTER)
            nPos = rcItem.left + (rcItem.Width() - nWidth) / 2;
    }
    UINT nPieceFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT;
    int nLength = strText.GetLength();
    // Each pass moves on by characters or by a link, so the loop ends. Links beyond the right edge
    // aren't reached and get no new spot.
    while (nCharCounter < nLength && nPos < rcItem.right) {
        CXTPReportHyperlink* pLink = nHyperlinkCounter < nLinks ? pItem->GetHyperlinkAt(nHyperlinkCounter) : nullptr;
        // Link ranges are clipped to the text: a link at 15 of length 10 in a text of 20 covers 15
        // to 20. Without a link both bounds are the text's end, so the rest is drawn as one plain
        // piece.
        int nBegin = pLink != nullptr ? std::clamp(pLink->m_nHyperTextBegin, 0, nLength) : nLength;
        int nEnd = pLink != nullptr ? std::clamp(pLink->m_nHyperTextBegin + pLink->m_nHyperTextLen, nBegin, nLength) : nLength;
        // Skips links that are empty or lie wholly in text already drawn.
        if (pLink != nullptr && nEnd <= nCharCounter) {
            ++nHyperlinkCounter;
            continue;
        }
        // The link counter stays put, so the next pass handles the link that follows this plain
        // piece.
        if (nCharCounter < nBegin) {
            DrawPlainPiece(&nPos, pDC, strText, nCharCounter, nBegin, rcItem, nPieceFormat, nCharCounter);
            continue;
        }
        CRect rcLink(nPos, rcItem.top, rcItem.right, rcItem.bottom);
        DrawLink(&nPos, pDrawArgs, pLink, strText.Mid(nCharCounter, nEnd - nCharCounter), rcLink,
            static_cast<int>(nPieceFormat));
        nCharCounter = nEnd;
        ++nHyperlinkCounter;
    }
}

// nFrom is a copy, so callers can pass the same variable as nFrom and as nCharCounter, which moves
// to nTo at the end.
void CXTPReportPaintManager::DrawPlainPiece(int* pnCurrDrawPos, CDC* pDC, const CString& strText, int nFrom, int nTo,
    const CRect& rcItem, UINT nFormat, int& nCharCounter)
{
    CRect rcDraw(*pnCurrDrawPos, rcItem.top, rcItem.right, rcItem.bottom);
    DrawString(pnCurrDrawPos, pDC, strText.Mid(nFrom, nTo - nFrom), rcDraw, nFormat);
    nCharCounter = nTo;
}

// The position advances by the full measured width even when the rectangle cuts the text off;
// DrawTextLine relies on this to see that it has passed the right edge.
int CXTPReportPaintManager::DrawString(int* pnCurrDrawPos, CDC* pDC, const CString& strDraw, CRect rcDraw, UINT nFormat)
{
    int nWidth = pDC->GetTextExtent(strDraw).cx;
    pDC->DrawText(strDraw, &rcDraw, nFormat);
    *pnCurrDrawPos += nWidth;
    return nWidth;
}

// Draws one link in the hyperlink colour, underlines it and restores the previous text colour for
// the plain piece after it. pHyperlink must not be null, because the spot is stored in it.
int CXTPReportPaintManager::DrawLink(int* pnCurrDrawPos, XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
    CXTPReportHyperlink* pHyperlink, const CString& strText, CRect rcLink, int nFlag)
{
    CDC* pDC = pDrawArgs->pDC;
    COLORREF clrOld = pDC->SetTextColor(m_clrHyper);
    int nWidth = pDC->GetTextExtent(strText).cx;
    pDC->DrawText(strText, &rcLink, static_cast<UINT>(nFlag));
    // The underline and the click spot end at the cell's edge: a link 50 wide starting at 180 in a
    // cell that ends at 200 can be hit only up to 200.
    int nRight = std::min(rcLink.left + nWidth, static_cast<int>(rcLink.right));
    // This is the bottom of the vertically centred text: in a rectangle 20 high with text 14 high
    // it is 17, so the underline is in row 16, the text's last.
    int nBaseline = rcLink.top + (rcLink.Height() + pDC->GetTextExtent(strText).cy) / 2;
    Line(pDC, rcLink.left, nBaseline - 1, nRight, nBaseline - 1, m_clrHyper);
    pDC->SetTextColor(clrOld);
    pHyperlink->m_rcHyperSpot = CRect(rcLink.left, rcLink.top, nRight, rcLink.bottom);
    *pnCurrDrawPos += nWidth;
    return nWidth;
}

// Uses the picture from the image list when there is one for nGlyph and otherwise draws a 13-pixel
// substitute. Glyphs 0 and 1 are the plus and minus boxes; from 2 on they are check boxes. The
// result is the glyph's size, which a null pDC returns without drawing. The glyph is centred
// vertically but starts at the rectangle's left edge.
CSize CXTPReportPaintManager::DrawGlyph(CDC* pDC, CRect rcGlyph, int nGlyph)
{
    if (m_pGlyphs->GetSafeHandle() != nullptr && nGlyph < m_pGlyphs->GetImageCount()) {
        IMAGEINFO info = {};
        m_pGlyphs->GetImageInfo(nGlyph, &info);
        CSize size(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
        if (pDC != nullptr)
            m_pGlyphs->Draw(pDC, nGlyph, CPoint(rcGlyph.left, rcGlyph.top + (rcGlyph.Height() - size.cy) / 2), ILD_TRANSPARENT);
        return size;
    }
    CSize size(kGlyphSize, kGlyphSize);
    if (pDC == nullptr)
        return size;
    CRect rc(rcGlyph.left, rcGlyph.top + (rcGlyph.Height() - size.cy) / 2, 0, 0);
    rc.right = rc.left + size.cx;
    rc.bottom = rc.top + size.cy;
    if (nGlyph <= 1) {
        // The box shrinks to 9 by 9 pixels, an odd size, so the 5-pixel strokes of the plus and
        // minus lie exactly in its middle.
        rc.DeflateRect(2, 2);
        pDC->FillSolidRect(&rc, m_clrControlBack);
        pDC->Draw3dRect(&rc, m_clrControlDark, m_clrControlDark);
        int cy = rc.top + rc.Height() / 2;
        int cx = rc.left + rc.Width() / 2;
        Line(pDC, rc.left + 2, cy, rc.right - 2, cy, m_clrWindowText);
        if (nGlyph == 0)
            Line(pDC, cx, rc.top + 2, cx, rc.bottom - 2, m_clrWindowText);
        return size;
    }
    // Odd numbers are checked and those from 4 on are disabled: 2 is empty, 3 checked, 4 disabled
    // and empty, 5 disabled and checked.
    BOOL bDisabled = nGlyph >= 4;
    BOOL bChecked = (nGlyph % 2) == 1;
    pDC->FillSolidRect(&rc, bDisabled ? static_cast<COLORREF>(m_clrBtnFace) : static_cast<COLORREF>(m_clrControlBack));
    pDC->Draw3dRect(&rc, m_clrControlDark, m_clrControlDark);
    if (bChecked) {
        COLORREF clrMark = bDisabled ? static_cast<COLORREF>(m_clrControlDark) : static_cast<COLORREF>(m_clrWindowText);
        // The tick is drawn three times, each one pixel lower, to make its strokes thicker.
        for (int i = 0; i < 3; ++i) {
            Line(pDC, rc.left + 3, rc.top + 5 + i, rc.left + 5, rc.top + 7 + i, clrMark);
            Line(pDC, rc.left + 5, rc.top + 7 + i, rc.left + 10, rc.top + 2 + i, clrMark);
        }
    }
    return size;
}

void CXTPReportPaintManager::DrawTreeGlyph(CDC* pDC, CRect rcGlyph, BOOL bExpanded)
{
    // The first call only measures, since an image list may hold glyphs of another size. DrawGlyph
    // doesn't centre sideways, so that is done here: 13 pixels in a 16-pixel cell start 1 pixel
    // in.
    CSize size = DrawGlyph(nullptr, rcGlyph, bExpanded ? 1 : 0);
    CRect rc(rcGlyph.left + (rcGlyph.Width() - size.cx) / 2, rcGlyph.top, 0, rcGlyph.bottom);
    rc.right = rc.left + size.cx;
    DrawGlyph(pDC, rc, bExpanded ? 1 : 0);
}

// Returns the icon's size so the caller can move its text along, or 0 by 0 when there is no
// control, image manager or image. A null pDC only measures.
CSize CXTPReportPaintManager::DrawBitmap(CDC* pDC, CXTPReportControl* pControl, CRect rcColumn, int nIcon)
{
    CXTPImageManager* pImages = pControl != nullptr ? pControl->GetImageManager() : nullptr;
    CXTPImageManagerIcon* pIcon = pImages != nullptr ? pImages->GetImage(static_cast<UINT>(nIcon), 16) : nullptr;
    if (pIcon == nullptr)
        return CSize(0, 0);
    CSize size = pIcon->GetExtent();
    if (pDC != nullptr)
        pIcon->Draw(pDC, CPoint(rcColumn.left, rcColumn.top + (rcColumn.Height() - size.cy) / 2), xtpImageNormal);
    return size;
}

void CXTPReportPaintManager::DrawInplaceButton(CDC* pDC, CXTPReportInplaceButton* pButton)
{
    // The button's rectangle has to be set before this call, as it decides where and how large the
    // button is drawn.
    CRect rc = pButton->GetRect();
    pDC->FillSolidRect(&rc, m_clrBtnFace);
    pDC->Draw3dRect(&rc, m_clrControlLightLight, m_clrControlDark);
    if (pButton->GetID() == XTP_ID_REPORT_COMBOBUTTON) {
        DrawTriangle(pDC, rc, TRUE);
        return;
    }
    int cy = rc.top + rc.Height() / 2;
    // Buttons other than the combo button show three dots, 3 pixels apart: in a button 17 wide
    // they start at 4, 7 and 10 from its left edge.
    for (int i = -1; i <= 1; ++i)
        pDC->FillSolidRect(rc.left + rc.Width() / 2 + i * 3 - 1, cy, 2, 2, m_clrBtnText);
}
