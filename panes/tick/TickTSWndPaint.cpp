/*
 * Turns the range of visible deals into text cells under a title row, on the screen or on a
 * printer. Painting runs from DrawContent or PaintNow through the buffered Paint to DrawList,
 * which splits into the title row and the deal rows; Print reaches DrawList without the buffer.
 * The cells take their places from m_anColumnWidth, so widths must be measured before a paint, and
 * a change in them calls for a repaint of the titles as well as the rows. The measuring code
 * formats values the way the drawing code does, and the two have to stay in step.
 */
#include "panes/tick/TickTSWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "panes/tick/CellFontFit.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

// Column widths, the paint of the title row and the deal rows, and printing.

namespace {

const int kSeries52 = 52;

} // namespace

BOOL CTickTSWnd::FitText(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits)
{
    return CTickTSColumns::FitText(pDC, strText, rc, bDigits);
}

int CTickTSWnd::GetColumnGap()
{
    return CTickTSColumns::GetColumnGap(m_rcList.Width(), m_anColumnWidth.data(), m_anColumnCount[m_nLayout]);
}

// Columns are centred when the row has room to spare.
static CRect CellOf(const std::vector<int>& widths, int nColumns, int nGap, int nColumn, CRect rcBand, int nTop,
    int nBottom)
{
    // The sum takes in the whole vector while the gaps follow nColumns, so a leftover width beyond
    // the layout's columns would shift the centring. With widths 60, 50 and 40, a gap of 10 and a
    // band from 0 to 210, the total is 170, the band is inset by 20, and column 2 spans 20 + 130 =
    // 150 to 190.
    int nTotal = (nColumns - 1) * nGap;
    for (int w : widths)
        nTotal += w;
    int x = 0;
    for (int c = 0; c < nColumn; ++c)
        x += widths[static_cast<size_t>(c)] + nGap;
    if (rcBand.Width() > nTotal)
        rcBand.DeflateRect((rcBand.Width() - nTotal) / 2, 0);
    return CRect(rcBand.left + x, rcBand.top + nTop, rcBand.left + x + widths[static_cast<size_t>(nColumn)],
        rcBand.top + nBottom);
}

CRect CTickTSWnd::GetHeaderCellRect(int nColumn)
{
    const int n = m_anColumnCount[m_nLayout];
    if (nColumn < 0 || nColumn >= n)
        return CRect();
    return CellOf(m_anColumnWidth, n, GetColumnGap(), nColumn, m_rcHeader, 0, m_nHeaderHeight);
}

// nRow counts rows on the screen from the top of the list, not deals. A row or column out of range
// gets an empty rectangle, which DrawRows relies on: it meets no clip, so deals beyond the last
// whole row are not drawn.
CRect CTickTSWnd::GetCellRect(int nColumn, int nRow)
{
    const int n = m_anColumnCount[m_nLayout];
    if (nColumn < 0 || nColumn >= n || nRow < 0 || nRow >= GetRowsPerPage())
        return CRect();
    return CellOf(m_anColumnWidth, n, GetColumnGap(), nColumn, m_rcList, nRow * m_nRowHeight, (nRow + 1) * m_nRowHeight);
}

CString CTickTSWnd::GetDealMark(int nIndex)
{
    CString strMark;
    GetTickFieldString(nIndex, MU_FIELD_TICKMARK, strMark, 0);
    return strMark;
}

int CTickTSWnd::GetVolumeMultiplier(int nField, CStockKey* pKey, int nIndex)
{
    if (pKey == NULL)
        return 1;
    // The deal's mark is looked up just for subtype 2; other keys pass an empty mark and are
    // spared the extra field read.
    return CTickTSColumns::GetVolumeUnit(pKey, nField, pKey->GetSubType() == 2 ? GetDealMark(nIndex) : CString());
}

int CTickTSWnd::GetPriceTextOption(int nField, CStockKey* pKey, int nIndex)
{
    if (pKey == NULL || nField != MU_FIELD_LAST)
        return 0;
    return CTickTSColumns::GetPriceOption(pKey, nField, pKey->GetSubType() == 2 ? GetDealMark(nIndex) : CString());
}

// pKey must not be NULL; the callers check it first. A value of MU_NOVALUE returns the field's own
// text, so that marker is never scaled by the multiplier like a real volume.
CString CTickTSWnd::FormatVolume(CStockKey* pKey, int nField, int nIndex, long nValue)
{
    CString strID;
    pKey->GetID(strID, 0);
    CString strText;
    GetTickFieldString(nIndex, nField, strText, 0);
    if (nValue == MU_NOVALUE)
        return strText;
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, static_cast<double>(nValue),
        nField, pKey->GetField(MU_FIELD_UNIT), GetVolumeMultiplier(nField, pKey, nIndex), NULL, FALSE);
    return strText;
}

// Returns TRUE when at least one title is wider than its column is now. Measuring goes on after
// the first such title, since RecalcColumnWidths needs the full set. Without a stock key the
// widths stay 0.
BOOL CTickTSWnd::CalcTitleWidths(std::vector<int>& widths)
{
    widths.assign(TS_MAX_COLUMNS, 0);
    if (GetStockKey() == NULL)
        return FALSE;
    CClientDC dc(this);
    BOOL bGrew = FALSE;
    for (int c = 0; c < m_anColumnCount[m_nLayout]; ++c) {
        widths[static_cast<size_t>(c)] = GetTextWidthCached(&dc, 0, GetColumnTitle(m_anColumnField[m_nLayout][c]), FALSE);
        if (!bGrew && widths[static_cast<size_t>(c)] > m_anColumnWidth[static_cast<size_t>(c)])
            bGrew = TRUE;
    }
    return bGrew;
}

BOOL CTickTSWnd::CalcValueWidths(std::vector<int>& widths)
{
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(NeedScrollBar(), &nFirst, &nLast);
    return CalcValueWidths(widths, nFirst, nLast);
}

// Measures just the given deals and can widen a column but not narrow it, so rows already on the
// screen still fit. OnTicksAdded uses it to measure the new deals alone.
BOOL CTickTSWnd::GrowColumnWidths(int nFirst, int nLast)
{
    std::vector<int> values;
    if (!CalcValueWidths(values, nFirst, nLast))
        return FALSE;
    for (int c = 0; c < TS_MAX_COLUMNS; ++c)
        m_anColumnWidth[static_cast<size_t>(c)] = std::max(m_anColumnWidth[static_cast<size_t>(c)], values[static_cast<size_t>(c)]);
    return TRUE;
}

BOOL CTickTSWnd::CalcValueWidths(std::vector<int>& widths, int nFirst, int nLast)
{
    widths.assign(TS_MAX_COLUMNS, 0);
    CStockKey* pKey = GetStockKey();
    // A first deal of -1 is how GetVisibleRange reports that there is nothing to show.
    if (pKey == NULL || nFirst < 0)
        return FALSE;
    CClientDC dc(this);
    const BOOL bSeries52 = IsSeries52Symbol(pKey);
    for (int c = 0; c < m_anColumnCount[m_nLayout]; ++c) {
        const int nField = m_anColumnField[m_nLayout][c];
        int& nWidth = widths[static_cast<size_t>(c)];
        for (int i = nFirst; i <= nLast; ++i) {
            CString strText;
            if (nField == MU_FIELD_TICKVOL || nField == MU_FIELD_TOTALVOL) {
                if (pKey->GetSymbolType() == 12)
                    GetTickFieldString(i, nField, strText, 0);
                else
                    strText = FormatVolume(pKey, nField, i, GetTickField(i, nField));
            } else if (nField == MU_FIELD_LAST) {
                GetTickFieldString(i, nField, strText, GetPriceTextOption(nField, pKey, i));
                // Room for the mark is added to each deal of such a symbol, marked or not, so the
                // column's width does not depend on which visible deals carry one.
                if (bSeries52)
                    strText += " 國";
            } else {
                GetTickFieldString(i, nField, strText, 0);
            }
            // The font index has to match what DrawRows hands out: field 99 is drawn with the type
            // 0 font, the numeric cells with type 1.
            nWidth = std::max(nWidth, nField == 99 ? GetTextWidthCached(&dc, 0, strText, TRUE)
                                                   : GetTextWidthCached(&dc, 1, strText, TRUE));
        }
    }
    for (int c = 0; c < TS_MAX_COLUMNS; ++c) {
        if (widths[static_cast<size_t>(c)] > m_anColumnWidth[static_cast<size_t>(c)])
            return TRUE;
    }
    return FALSE;
}

// TRUE means that a width has changed, which tells the caller to repaint the titles too.
BOOL CTickTSWnd::RecalcColumnWidths(BOOL bTitles, BOOL bValues)
{
    std::vector<int> titles;
    std::vector<int> values;
    const BOOL bT = bTitles && CalcTitleWidths(titles);
    const BOOL bV = bValues && CalcValueWidths(values);
    // When titles and values both outgrow the columns, the widths are set afresh and a column may
    // shrink: from 50 and 90, titles of 55 and 30 with values of 60 and 40 give 60 and 40. When
    // just one set outgrows them, the present widths stay as a floor, because the other set was
    // not wider or was not measured.
    if (bT && bV) {
        for (int c = 0; c < TS_MAX_COLUMNS; ++c)
            m_anColumnWidth[static_cast<size_t>(c)] = std::max(titles[static_cast<size_t>(c)], values[static_cast<size_t>(c)]);
        return TRUE;
    }
    const std::vector<int>* pGrown = bT ? &titles : bV ? &values : NULL;
    if (pGrown == NULL)
        return FALSE;
    for (int c = 0; c < TS_MAX_COLUMNS; ++c)
        m_anColumnWidth[static_cast<size_t>(c)] = std::max(m_anColumnWidth[static_cast<size_t>(c)], (*pGrown)[static_cast<size_t>(c)]);
    return TRUE;
}

void CTickTSWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    Paint(pDC, rcClip);
}

// Draws at once through a client DC, outside WM_PAINT. That does not clear the window's update
// region, so a caller that has just uncovered an area must validate it itself, as ScrollInNewRows
// does.
void CTickTSWnd::PaintNow(const CRect& rc)
{
    CClientDC dc(this);
    Paint(&dc, rc);
}

void CTickTSWnd::Paint(CDC* pDC, const CRect& rc)
{
    CTickTSColumns::PaintBuffered(this, pDC, rc, [&](CDC* pDraw) {
        CRect rcDraw;
        if (IsPaneReady() && rcDraw.IntersectRect(&rc, &m_rcClient))
            DrawList(pDraw, rcDraw);
    });
}

void CTickTSWnd::DrawList(CDC* pDC, const CRect& rcClip)
{
    // The record of drawn cells covers one pass. Titles are drawn whatever the clip, but rows just
    // where they meet it, so after a strip paint the record holds the titles and that strip's
    // cells rather than the whole list.
    m_arrDrawn.clear();
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(NeedScrollBar(), &nFirst, &nLast);
    CRect rcHeader = m_rcHeader;
    CRect rcList = m_rcList;
    const int n = m_anColumnCount[m_nLayout];
    const int nGap = GetColumnGap();
    int nTotal = (n - 1) * nGap;
    for (int w : m_anColumnWidth)
        nTotal += w;
    // The same centring as in CellOf, and the two must agree: cells are placed by CellOf, while
    // the right edge found here is the limit at which their text is cut. When the columns need
    // more than the band, the band's own edge is that limit.
    if (rcHeader.Width() > nTotal) {
        const int nOff = (rcHeader.Width() - nTotal) / 2;
        rcHeader.DeflateRect(nOff, 0);
        rcList.left = rcHeader.left;
        rcList.right = rcHeader.right;
    }
    DrawHeader(pDC, rcClip, rcHeader, rcList, n, m_anColumnField[m_nLayout], nFirst, nLast, nGap);
    DrawRows(pDC, rcClip, rcHeader, rcList, n, m_anColumnField[m_nLayout], nFirst, nLast, nGap);
}

void CTickTSWnd::DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect, int nColumns, const int* pnFields, int, int,
    int)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    if (CColorSet* pColors = GetColorSet())
        pDC->FillSolidRect(rcClip.left, rcHeader.top, rcClip.Width(), rcHeader.Height(), pColors->GetColor(TS_COLOR_BACK));
    for (int c = 0; c < nColumns; ++c)
        DrawHeaderCell(pDC, pData->GetFont(0), GetHeaderCellRect(c), pnFields[c], rcHeader.right);
}

void CTickTSWnd::DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rc, int nField, int nClipRight)
{
    if (nClipRight < rc.left || pDC == NULL || pFont == NULL)
        return;
    rc.right = std::min(rc.right, nClipRight);
    int nMark = 0;
    // The title gives up the same slot at the right that DrawPriceCell keeps for the mark, so
    // title and prices share one right edge.
    if (nField == MU_FIELD_LAST && GetPriceMarkWidth(pDC, &nMark))
        rc.right -= nMark;
    CString strTitle = GetColumnTitle(nField);
    DrawCellText(pDC, pFont, rc, rc.right, strTitle, TS_COLOR_TITLE, TS_COLOR_BACK, FALSE);
}

void CTickTSWnd::DrawCellText(CDC* pDC, CFont* pFont, CRect rc, int nClipRight, CString strText, int nTextColor,
    int nBackColor, BOOL bDigits)
{
    // Cut before the font is fitted, so the font is chosen for the width that can be seen.
    rc.right = std::min(rc.right, nClipRight);
    const BOOL bWhole = CTickTSColumns::DrawCellText(pDC, FitCellFont(pDC, pFont, strText, rc.Width()), rc, nClipRight,
        strText, GetSetColor(nTextColor), GetSetColor(nBackColor), nBackColor != TS_COLOR_BACK, bDigits);
    m_arrDrawn.push_back({strText, rc, bWhole});
}

CFont* CTickTSWnd::FitCellFont(CDC* pDC, CFont* pFont, const CString& strText, int nWidth)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pFont == NULL)
        return pFont;
    {
        CFontSelectGuard font(pDC, pFont);
        if (pDC->GetTextExtent(strText).cx <= nWidth)
            return pFont;
    }
    // The titles are drawn at the pane's size, the rows a size below.
    for (int nType = 0; nType < 2; ++nType) {
        // The search needs a type and a size step, so pFont is compared by pointer with the four
        // fonts of the mode data to learn which one it is. The digit font of DrawRows is
        // GetSmallerFont(1) and matches at nType 1, nSteps 1; the title font matches at 0 and 0. A
        // font that is none of the four is returned as it came.
        for (int nSteps = 0; nSteps < 2; ++nSteps) {
            if (pFont != (nSteps == 0 ? pData->GetFont(nType) : pData->GetSmallerFont(nType)))
                continue;
            CFontRef* pFit = CCellFontFit::FitFont(pDC, pData, strText, nWidth, nType, nSteps);
            return pFit != NULL ? pFit->GetFont() : pFont;
        }
    }
    return pFont;
}

void CTickTSWnd::DrawRows(CDC* pDC, CRect rcClip, CRect, CRect rcList, int nColumns, const int* pnFields, int nFirst,
    int nLast, int)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CRect rcMeet;
    if (pData == NULL || nFirst == -1 || nLast == -1 || pKey == NULL || !rcMeet.IntersectRect(&rcClip, &rcList))
        return;
    CFont* pDigit = pData->GetSmallerFont(1);
    CFont* pText = pData->GetSmallerFont(0);
    const int nType = pKey->GetSymbolType();
    // r counts screen rows and i counts deals. A deal without a valid time is passed over without
    // using a row, so the two can drift apart: with deals 10, 11 and 12 and a bad time at 11, deal
    // 12 is drawn in row 1.
    int r = 0;
    for (int i = nFirst; i <= nLast; ++i) {
        if (!IsValidDaySeconds(GetTickField(i, MU_FIELD_TIME)))
            continue;
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell = GetCellRect(c, r);
            if (rcMeet.IntersectRect(&rcCell, &rcClip))
                DrawCell(pDC, pDigit, pText, rcCell, i, pnFields[c], rcList.right, nType);
        }
        ++r;
    }
}

void CTickTSWnd::DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nIndex, int nField,
    int nClipRight, int nSymbolType)
{
    // Field 99 is the one cell drawn with the text font. A field without a case leaves its cell
    // blank.
    switch (nField) {
    case MU_FIELD_TIME: DrawTimeCell(pDC, pDigitFont, rcCell, nIndex, nClipRight); break;
    case MU_FIELD_LAST: DrawPriceCell(pDC, pDigitFont, rcCell, nIndex, nClipRight); break;
    case MU_FIELD_BID:
    case MU_FIELD_ASK: DrawQuoteCell(pDC, pDigitFont, pTextFont, rcCell, nIndex, nField, nClipRight, nSymbolType); break;
    case MU_FIELD_TICKVOL: DrawVolumeCell(pDC, pDigitFont, pTextFont, rcCell, nIndex, nField, nClipRight, nSymbolType); break;
    case MU_FIELD_TOTALVOL: DrawTotalVolumeCell(pDC, pDigitFont, rcCell, nIndex, nClipRight); break;
    case 99: DrawTextCell(pDC, pTextFont, rcCell, nIndex, nClipRight); break;
    default: break;
    }
}

void CTickTSWnd::DrawTimeCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight)
{
    if (nClipRight < rcCell.left || pDC == NULL || pFont == NULL)
        return;
    CString strText;
    GetTickFieldString(nIndex, MU_FIELD_TIME, strText, 0);
    DrawCellText(pDC, pFont, rcCell, nClipRight, strText, TS_COLOR_EVEN, TS_COLOR_BACK, TRUE);
}

void CTickTSWnd::DrawTextCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight)
{
    if (nClipRight < rcCell.left || pDC == NULL || pFont == NULL)
        return;
    CString strText;
    GetTickFieldString(nIndex, 99, strText, 0);
    DrawCellText(pDC, pFont, rcCell, nClipRight, strText, TS_COLOR_EVEN, TS_COLOR_BACK, TRUE);
}

void CTickTSWnd::DrawTotalVolumeCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight)
{
    CStockKey* pKey = GetStockKey();
    if (nClipRight < rcCell.left || pDC == NULL || pFont == NULL || pKey == NULL)
        return;
    CString strText;
    // Just the raw value is kept from this call; FormatVolume reads the text again and applies the
    // unit and the multiplier.
    const long nValue = GetTickFieldString(nIndex, MU_FIELD_TOTALVOL, strText, 0);
    DrawCellText(pDC, pFont, rcCell, nClipRight, FormatVolume(pKey, MU_FIELD_TOTALVOL, nIndex, nValue), TS_COLOR_EVEN,
        TS_COLOR_BACK, TRUE);
}

void CTickTSWnd::DrawQuoteCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nIndex, int nField,
    int nClipRight, int)
{
    CStockKey* pKey = GetStockKey();
    if (nClipRight < rcCell.left || pDC == NULL || pDigitFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    CString strText;
    const long nValue = GetTickFieldString(nIndex, nField, strText, 0);
    int nText = 0;
    int nBack = 0;
    // The colour lookup gets the text by pointer and can change it, so it has to come before the
    // draw.
    CTickTSColumns::GetPriceColors(pKey, nValue, TRUE, &strText, &nText, &nBack);
    DrawCellText(pDC, pDigitFont, rcCell, nClipRight, strText, nText, nBack, TRUE);
}

void CTickTSWnd::DrawPriceCell(CDC* pDC, CFont* pFont, CRect rcCell, int nIndex, int nClipRight)
{
    CStockKey* pKey = GetStockKey();
    if (nClipRight < rcCell.left || pDC == NULL || pFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    CString strText;
    const long nValue = GetTickFieldString(nIndex, MU_FIELD_LAST, strText, GetPriceTextOption(MU_FIELD_LAST, pKey, nIndex));
    int nText = 0;
    int nBack = 0;
    CTickTSColumns::GetPriceColors(pKey, nValue, FALSE, &strText, &nText, &nBack);
    const CString strMark = GetDealMark(nIndex);
    CString strFull = strMark.IsEmpty() ? strText : strText + " " + strMark;
    // The fit is judged on the visible part of the cell. The font is selected around the call
    // because FitText is given none of its own.
    rcCell.right = std::min(rcCell.right, nClipRight);
    CFont* pOld = pDC->SelectObject(pFont);
    const BOOL bFits = FitText(pDC, strFull, rcCell, TRUE);
    pDC->SelectObject(pOld);
    // Price and mark that do not fit side by side are drawn as one string over the whole cell, in
    // the price's colours, and DrawCellText then looks for a font that fits.
    if (!bFits) {
        DrawCellText(pDC, pFont, rcCell, nClipRight, strFull, nText, nBack, TRUE);
        return;
    }
    int nMark = 0;
    // The mark's slot comes off the right end: a cell from 100 to 180 with a slot of 20 has its
    // price end at 160 and its mark run from 160 to 180. With a slot of 0 the price has the full
    // cell.
    CRect rcPrice = rcCell;
    if (GetPriceMarkWidth(pDC, &nMark))
        rcPrice.right -= nMark;
    DrawCellText(pDC, pFont, rcPrice, nClipRight, strText, nText, nBack, TRUE);
    // The mark has a place of its own only where the list keeps one.
    if (!strMark.IsEmpty() && nMark > 0)
        DrawCellText(pDC, pFont, CRect(rcPrice.right, rcCell.top, rcCell.right, rcCell.bottom), nClipRight, strMark,
            TS_COLOR_MARK, TS_COLOR_BACK, TRUE);
}

void CTickTSWnd::DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nIndex, int nField,
    int nClipRight, int nSymbolType)
{
    CStockKey* pKey = GetStockKey();
    if (nClipRight < rcCell.left || pDC == NULL || pDigitFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    CString strText;
    const long nValue = GetTickFieldString(nIndex, nField, strText, 0);
    // The colour depends on this deal's price and the one before it. The index is held at 0, so
    // the first deal is compared with itself instead of reading index -1.
    const int nColor = CTickTSColumns::GetVolumeColor(nSymbolType, GetTickField(nIndex, MU_FIELD_LAST),
        GetTickField(std::max(nIndex - 1, 0), MU_FIELD_LAST), GetTickField(nIndex, MU_FIELD_SIDE));
    DrawCellText(pDC, pDigitFont, rcCell, nClipRight, FormatVolume(pKey, nField, nIndex, nValue), nColor,
        TS_COLOR_BACK, TRUE);
}

// TRUE means that there are deals to show, not that a slot exists: other symbols get TRUE with a
// width of 0, which callers can subtract without a further test.
BOOL CTickTSWnd::GetPriceMarkWidth(CDC* pDC, int* pnWidth)
{
    *pnWidth = 0;
    CStockKey* pKey = GetStockKey();
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(NeedScrollBar(), &nFirst, &nLast);
    if (pDC == NULL || pKey == NULL || nFirst < 0)
        return FALSE;
    // With a space of 6 and a glyph of 14 the slot is 3 + 14 = 17. CalcValueWidths measures a
    // whole space, so the slot stays inside the room it reserved.
    if (IsSeries52Symbol(pKey))
        *pnWidth = GetTextWidthCached(pDC, 1, " ", TRUE) / 2 + GetTextWidthCached(pDC, 1, "國", TRUE);
    return TRUE;
}

void CTickTSWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // DrawList fills just the title band, so the back of the rest is laid here first.
    if (CColorSet* pColors = GetColorSet())
        pDC->FillSolidRect(&rc, pColors->GetColor(TS_COLOR_BACK));
    PrintList(pDC, nScale, rc);
}

void CTickTSWnd::PrintList(CDC* pDC, int nScale, const CRect& rc)
{
    if (!IsPaneReady())
        return;
    // The list is printed in the screen's layout and from the same scroll position.
    DrawList(pDC, rc);
    const int nRowHeight = GetTextHeight(pDC, 1, TRUE, TRUE);
    if (nRowHeight <= 0 || m_rcList.Height() / nRowHeight < 1 || !NeedScrollBar())
        return;
    const CRect rcBar = GetScrollBarRect();
    // At most the rightmost 16 units of the bar's place are used. The viewport origin is in device
    // units, hence the scale: a bar from 284 to 304 gives x = 288, and at scale 4 an offset of
    // 1152. The old origin is put back afterwards, or whatever is printed next would be shifted.
    const int x = std::max(rcBar.left, rcBar.right - 16);
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), x * nScale, rcBar.top * nScale, &ptOld);
    m_wndScrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
