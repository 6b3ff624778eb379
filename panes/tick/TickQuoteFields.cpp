/*
 * Draws single title and value cells and the two loops that place them: one over the prepared
 * cells of m_cells, one over rows computed from the row height. A value passes through formatting,
 * choice of a colour slot, optional replacement of its text, and then drawing; a price at a limit
 * is drawn already while its colour is chosen. Missing key, mode data or colour set means that a
 * cell draws nothing. Value cells also record their rectangle and field number in m_arrFieldArea
 * as they go.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "panes/tick/CellTextScope.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/QuoteFieldFormat.h"

#include <cstdlib>

namespace {

// Fields listed here are coloured against the reference price and checked for the limits in
// DrawFieldValue. Field 48 is listed too but has a branch of its own before this test is reached.
BOOL IsPriceField(int nField)
{
    return nField == 7 || nField == 8 || nField == 9 || nField == 48 || nField == 49 || nField == 50
        || nField == 77 || nField == 226 || nField == 227 || nField == 228 || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31);
}

// Slot 91 is in no shipped colour set; texts left in the default colour take the label colour.
const int kDefaultText = 21;

// A Hong Kong symbol without real-time rights shows none of its live book and trade figures.
BOOL IsRestrictedField(CStockKey* pKey, int nField)
{
    const int nSub = pKey->GetSubType();
    const BOOL bField = (nField >= 18 && nField <= 26) || (nField >= 28 && nField <= 36) || nField == 51
        || nField == 106 || nField == 107 || nField == 469;
    // Three conditions must hold together: the field is in the list, the symbol counts as Hong
    // Kong without real-time rights, and the sub type is one of the five given. Other sub types
    // keep their figures.
    return bField && IsHKWithoutRealtime(pKey->GetSymbolType(), pKey->GetExchID())
        && (nSub == 2 || nSub == 201 || nSub == 203 || nSub == 204 || nSub == 205);
}

// Returns a colour slot for fields tied to one side, or 0 for "not such a field". DrawFieldValue
// tests for that 0, so slot 0 cannot serve as a side colour.
int SideColor(int nField)
{
    switch (nField) {
    case 14: case 42: case 43: case 54: case 57: case 60: case 62: case 74: case 118:
        return 29;
    case 15: case 40: case 41: case 55: case 56: case 59: case 61: case 72: case 117:
        return 28;
    default:
        return 0;
    }
}


} // namespace

// Draws a field's title and, on request, a trend arrow beside the bid or ask title. The arrow goes
// to the left of the bid title and to the right of the ask title, so the text is narrowed first to
// make room. Of nFormat only the DT_RIGHT bit has an effect.
void CTickQuoteWnd::DrawFieldTitle(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign, UINT nFormat,
                                   BOOL bTrendMark)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (m_pBoardColorSet == NULL || pKey == NULL || pData == NULL)
        return;
    const CString strTitle = GetFieldTitle(nField);
    // Taken before the arrow code narrows the cell, since the alignment step below needs the
    // original width.
    const int nWidth = rcText.Width();
    const int nFlag = pKey->GetField(12);
    int nArrowWidth = 0;
    if (bTrendMark && (nField == MU_FIELD_BID1 || nField == MU_FIELD_ASK1) && nFlag != '0' && nFlag != MU_NOVALUE
        && pKey->GetSymbolType() != 12) {
        const int ws = GetTextWidthCached(pDC, 1, "s", FALSE);
        const int wt = GetTextWidthCached(pDC, 0, strTitle, FALSE);
        CRect rcArrow = rcText;
        if (nField == MU_FIELD_BID1) {
            const int nLeft = rcText.left;
            // In a bid cell from 0 to 60 with a title 24 wide and ws = 6, the text starts at 36
            // and the arrow's area runs from 0 to 36.
            rcText.left = std::max(rcText.left, rcText.right - wt);
            rcArrow.SetRect(std::min(nLeft, rcText.left - ws), rcText.top, rcText.left, rcText.bottom);
        } else {
            rcText.right = std::max(rcText.left + wt, rcText.right - ws);
            rcArrow.SetRect(rcText.right, rcText.top, rcText.right + ws, rcText.bottom);
        }
        if (ws <= rcArrow.Width() && (nFlag == '1' || nFlag == '2')) {
            DrawUpDownArrow(pDC, nFlag == '2', m_pBoardColorSet->GetColor(nFlag == '2' ? 28 : 29), rcArrow.left,
                            rcArrow.top, ws, rcArrow.Height(), rcArrow.Height());
            // An arrow that starts left of the bounds reserves no width, so the title may use the
            // whole cell again.
            if (rcArrow.left >= rcBounds.left)
                nArrowWidth = rcArrow.Width();
        }
    }
    if (strTitle.IsEmpty())
        return;
    if (nAlign == 2)
        rcText.left = std::min(rcText.left, rcText.right - nWidth + nArrowWidth);
    rcText.right = std::min(rcText.right, rcBounds.right);
    if (rcText.IsRectEmpty())
        return;
    CCellTextScope scope(pDC, pData->GetFont(0), m_pBoardColorSet->GetColor(kDefaultText),
                         m_pBoardColorSet->GetColor(20));
    DrawCellText(pDC, strTitle, &rcText, kCellEndEllipsis | ((nFormat & DT_RIGHT) != 0 ? kCellRight : 0), NULL);
}

void CTickQuoteWnd::DrawBoardText(CDC* pDC, const CString& strText, CRect rc, int nFontType, COLORREF crText,
                                  COLORREF crBack)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || rc.IsRectEmpty() || strText.IsEmpty())
        return;
    CFont* pFont = pData->GetFont(nFontType);
    CCellTextScope scope(pDC, pFont, crText, crBack);
    DrawCellText(pDC, strText, &rc, kCellRight | kCellShorten, ValueFontRef(pFont), nFontType);
}

// Shows field 40 divided by field 42, for symbol type 2 only.
void CTickQuoteWnd::DrawFieldRatio(CDC* pDC, CRect rcText, CRect rcBounds, int)
{
    CStockKey* pKey = GetStockKey();
    if (rcText.IsRectEmpty() || rcBounds.IsRectEmpty() || pKey == NULL || GetModeData() == NULL
        || m_pBoardColorSet == NULL || pKey->GetSymbolType() != 2)
        return;
    CString strBuy;
    CString strSell;
    const int nBuy = FormatFieldValue(40, strBuy);
    const int nSell = FormatFieldValue(42, strSell);
    CString strText = "--";
    // Works on the formatted texts, so a change in how the two fields are formatted changes the
    // ratio: "12.5" and "5.0" give 2.50. A missing value or a zero divisor leaves "--".
    if (nBuy != MU_NOVALUE && nSell != MU_NOVALUE && std::atof(strSell) != 0)
        strText.Format("%.2f", std::atof(strBuy) / std::atof(strSell));
    rcText.bottom += 1;
    rcText.right = std::min(rcText.right, rcBounds.right);
    DrawBoardText(pDC, strText, rcText, 1, m_pBoardColorSet->GetColor(27), m_pBoardColorSet->GetColor(20));
}

// Finds text and colour for one value and draws it. The colour is chosen as a slot number, where
// -1 and -2 are not slots but ask for a computed colour further down. Field 1000 has no value of
// its own and goes to DrawFieldRatio before its area is recorded.
void CTickQuoteWnd::DrawFieldValue(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign)
{
    if (nField == 1000) {
        DrawFieldRatio(pDC, rcText, rcBounds, nField);
        return;
    }
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    // Recorded before the checks and before the rectangle is adjusted, so the entry holds the full
    // cell even when nothing is drawn.
    m_arrFieldArea.emplace_back(rcText, nField);
    if (pKey == NULL || pData == NULL || m_pBoardColorSet == NULL)
        return;
    CFont* pFont = pData->GetFont(nField == 99 ? 0 : 1);
    if (pFont == NULL)
        return;
    rcText.bottom += 1;
    CString strText;
    int nValue = FormatFieldValue(nField, strText);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // Ask prices shrink the cell to the width of their text, keeping the right edge, unless field
    // 12 is '0'. The std::max keeps a long text from reaching past the left edge.
    if (nField >= MU_FIELD_ASK1 && nField <= MU_FIELD_ASK1 + 4 && pKey->GetField(12) != '0') {
        CFontSelectGuard font(pDC, pFont);
        rcText.left = std::max(rcText.left, rcText.right - GetTextWidth(pDC, 1, strText, FALSE));
    }
    int nColor = 27;
    int nDirection = 0;
    BOOL bDrawn = FALSE;
    // A price at a limit is drawn at once on the limit's own background.
    auto priceColor = [&](int nPrice) {
        if (IsPriceMarkerValue(pKey, nField, nPrice))
            return 21;
        if (nPrice == 0 || nPrice == MU_NOVALUE) {
            strText = "--";
            return 27;
        }
        if (nPrice == pKey->GetField(MU_FIELD_LIMITUP) || nPrice == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            const BOOL bUpper = nPrice == pKey->GetField(MU_FIELD_LIMITUP);
            DrawLimitValue(pDC, rcText, rcBounds, strText, nAlign, pFont, bUpper ? 31 : 33, bUpper ? 347 : 348);
            bDrawn = TRUE;
            return 27;
        }
        if (nRef == MU_NOVALUE)
            return 27;
        return nPrice > nRef ? 28 : nPrice < nRef ? 29 : 27;
    };
    if (nField == MU_FIELD_REF) {
        if (!IsValidPrice(nValue, pKey->GetSymbolType(), pKey->GetSubType()))
            strText = "--";
    } else if (nField == 48) {
        if (nValue != 0 && nValue != MU_NOVALUE) {
            rcText.right = std::min(rcText.right, rcBounds.right);
            // Receives the rectangle by pointer, so it has to come before priceColor, which may
            // draw into that rectangle. A false result ends the cell here.
            if (!DrawLastPriceMark(pDC, &rcText, nValue))
                return;
        }
        nColor = priceColor(nValue);
    } else if (IsPriceField(nField)) {
        nColor = priceColor(nValue);
    } else if (nField == 51) {
        nColor = GetTradeVolumeColor(pKey);
    } else if (SideColor(nField) != 0) {
        nColor = nValue != MU_NOVALUE ? SideColor(nField) : kDefaultText;
    } else if (nField == MU_FIELD_CHANGE) {
        nDirection = nValue == 0 || nValue == MU_NOVALUE ? 0 : nValue < 0 ? -1 : 1;
        nColor = nDirection < 0 ? 29 : nDirection > 0 ? 28 : 27;
    } else if (nField == 79) {
        nColor = -1;
    } else if (nField == 104) {
        // Field 104 takes its colour from the previous last price and not from its own value.
        nColor = priceColor(pKey->GetField(MU_FIELD_PREVLAST));
    } else if (nField == 106 || nField == 107) {
        FormatTotal(pKey, nField, strText);
    } else if (nField == 115) {
        nColor = nValue == MU_NOVALUE ? kDefaultText : nValue > 0 ? 28 : nValue < 0 ? 29 : 27;
    } else if (nField == 158 || nField == 225) {
        nColor = -2;
    }
    FormatDrawnBoardValue(pKey, m_nMarketMode, nField, strText);
    if (IsRestrictedField(pKey, nField)) {
        // Comes after the formatting so that the placeholder is not overwritten. The two bracketed
        // totals become empty, which ends the drawing at the check for empty text.
        strText = nField == 106 || nField == 107 ? "" : "--";
        rcText.right += GetTextWidthCached(pDC, 1, "--9", FALSE);
    }
    if (bDrawn)
        return;
    // Resolves -1 and -2 before GetColor is reached, which is given real slots only.
    const COLORREF crText = nColor == -1 ? GetChangeColor(pKey, m_pBoardColorSet)
        : nColor == -2 ? GetFieldDefaultColor(this, pDC, m_pBoardColorSet, pKey, nField, nValue, strText, FALSE)
                       : m_pBoardColorSet->GetColor(nColor);
    if (nDirection != 0) {
        rcText.right = std::min(rcText.right, rcBounds.right);
        // Gets the rectangle by pointer and runs before the final clipping and the text.
        if (!DrawChangeTriangle(pDC, &rcText, strText, nDirection > 0, crText))
            return;
    }
    rcText.right = std::min(rcText.right, rcBounds.right);
    if (rcText.IsRectEmpty() || strText.IsEmpty())
        return;
    CCellTextScope scope(pDC, pFont, crText, m_pBoardColorSet->GetColor(20));
    DrawCellText(pDC, strText, &rcText, nField == 104 ? kCellRight : kCellRight | kCellShorten, ValueFontRef(pFont),
                 nField == 99 ? 0 : 1);
}

// Draws a price on the coloured background of its limit. With nAlign 2 the fill covers only the
// text: in a cell from 0 to 80, a text 42 wide is filled from 38 on. A text wider than the cell
// keeps the cell's left edge.
void CTickQuoteWnd::DrawLimitValue(CDC* pDC, CRect rcText, CRect rcBounds, const CString& strText, int nAlign,
                                   CFont* pFont, int nBack, int nColor)
{
    CCellTextScope scope(pDC, pFont, m_pBoardColorSet->GetColor(nColor), m_pBoardColorSet->GetColor(nBack));
    if (nAlign == 2)
        rcText.left = std::max(rcText.left, rcText.right - GetTextWidth(pDC, 1, strText, FALSE));
    rcText.right = std::min(rcText.right, rcBounds.right);
    if (rcText.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rcText, m_pBoardColorSet->GetColor(nBack));
    DrawCellText(pDC, strText, &rcText, kCellRight | kCellShorten, ValueFontRef(pFont));
}

// Types 2, 3, 4 and 11 compare field 48 of the last two trades; the other types go by a side code,
// '1' for slot 29 and '2' for slot 28. Equal prices or another code give the neutral slot 27.
int CTickQuoteWnd::GetTradeVolumeColor(CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    if (nType == 2 || nType == 3 || nType == 4 || nType == 11) {
        // Two entries are needed because n - 1 and n - 2 are read: with n = 2 those are entries 1
        // and 0.
        const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        if (n < 2)
            return kDefaultText;
        const int nLast = pKey->GetTickField(MU_TICKLIST_TRADES, n - 1, 48);
        const int nBefore = pKey->GetTickField(MU_TICKLIST_TRADES, n - 2, 48);
        return nLast > nBefore ? 28 : nLast < nBefore ? 29 : 27;
    }
    if (IsHKWithoutRealtime(nType, pKey->GetExchID()))
        return 27;
    const int nSide = pKey->GetField(HasQuoteStateMark(pKey) ? 473 : 53);
    return nSide == '1' ? 29 : nSide == '2' ? 28 : 27;
}

// Puts the total in brackets. When the raw value is missing, the text passed in stays and is
// bracketed as well, unless it is empty.
void CTickQuoteWnd::FormatTotal(CStockKey* pKey, int nField, CString& strText)
{
    if (pKey->GetSymbolType() == 12) {
        pKey->GetFieldString(nField, strText);
    } else {
        const int nRaw = pKey->GetField(nField);
        if (nRaw != MU_NOVALUE) {
            CString strID;
            pKey->GetID(strID, 0);
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, nRaw, nField,
                                  pKey->GetField(13), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
        }
    }
    if (!strText.IsEmpty())
        strText = "(" + strText + ")";
}

// Keeps the last font handle with its CFontRef, so a run of cells in one font builds the reference
// once. Alternating between two fonts replaces the pair at each switch.
CFontRef* CTickQuoteWnd::ValueFontRef(CFont* pFont)
{
    const HFONT hFont = static_cast<HFONT>(pFont != NULL ? pFont->GetSafeHandle() : NULL);
    if (hFont != m_valueFontRef.first)
        m_valueFontRef = {hFont, CFontRef::FromFont(pFont)};
    return m_valueFontRef.second;
}

namespace {

// DrawFieldTable tests the same four fields in its own condition, so a change here has to be made
// there too.
BOOL IsSkippedLevelField(int nField)
{
    return nField == 49 || nField == 50 || nField == MU_FIELD_BIDVOL1 || nField == MU_FIELD_ASKVOL1;
}

} // namespace

void CTickQuoteWnd::DrawFieldGrid(CDC* pDC, int nCount, CRect rc, const int* pFields, int nGap, int nFixedWidth,
                                  BOOL bSkipLevelFields, BOOL bUpper)
{
    DrawFieldGridFrom(pDC, 0, nCount, rc, pFields, nGap, nFixedWidth, bSkipLevelFields, bUpper);
}

// Position p counts from the start of the block, while nStart shifts only the field list: the
// first lower cell shows pFields[QDT_LOWER_FIRST]. A skipped field leaves its cell empty, unlike
// in DrawFieldRows, where the next field moves up to take the place.
void CTickQuoteWnd::DrawFieldGridFrom(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, int, int,
                                      BOOL bSkipLevelFields, BOOL bUpper)
{
    const int nCells = bUpper ? CTickQuoteCells::UPPER_CELLS : CTickQuoteCells::LOWER_CELLS;
    const CTickQuoteCells::CCell* pCells = bUpper ? m_cells.m_aUpperCell : m_cells.m_aLowerCell;
    // A cell must lie wholly above the bottom and left of the right edge. Title and value are
    // tested apart, so a title can appear without its value.
    auto fits = [&](const CRect& r) { return !r.IsRectEmpty() && r.bottom <= rc.bottom && r.right <= rc.right; };
    // The second limit keeps a count larger than the cell array from reading past its end.
    for (int p = 0; p < nCount && p < nCells; ++p) {
        const int nField = pFields[nStart + p];
        if (bSkipLevelFields && IsSkippedLevelField(nField))
            continue;
        const CTickQuoteCells::CCell& cell = pCells[p];
        if (fits(cell.rcTitle))
            DrawFieldTitle(pDC, cell.rcTitle, rc, nField, 2, 0, FALSE);
        if (fits(cell.rcValue))
            DrawFieldValue(pDC, cell.rcValue, rc, nField, 2);
    }
}

// Places fields column by column like DrawFieldTable, starting at nStart, with all cells at their
// full width. Returns the number of fields in the rows that fit, from which callers work out the
// height used.
int CTickQuoteWnd::DrawFieldRows(CDC* pDC, int nStart, int nCount, CRect rc, const int* pFields, int nGap,
                                 int nFixedWidth, BOOL bSkipLevelFields)
{
    const int h = GetRowHeight();
    const int nRows = nCount / 2;
    int nColumns = 0;
    for (int i = 0; i < nRows && h > 0; ++i) {
        const int nTop = rc.top + i * h;
        // Allows a row to pass the bottom by one pixel: with rows 18 high and a rectangle from 0
        // to 35, the second row ends at 36 and is still drawn.
        if (nTop + h > rc.bottom + 1)
            break;
        int x = rc.left;
        int nColumn = 0;
        for (int side = 0; side < 2; ++side) {
            const int nField = pFields[nStart + side * nRows + i];
            if (bSkipLevelFields && IsSkippedLevelField(nField))
                continue;
            // Counted before the test against the right edge, so fields too far right still count
            // and the height stays that of whole rows.
            nColumns += 2;
            for (int part = 0; part < 2; ++part, ++nColumn) {
                const int nRight = x + (nFixedWidth != 0 ? nFixedWidth : m_anUpperWidth[nColumn]);
                const CRect rcCell(x, nTop, nRight, nTop + h);
                if (x < rc.right) {
                    if (part == 0)
                        DrawFieldTitle(pDC, rcCell, rc, nField, 2, 0, FALSE);
                    else
                        DrawFieldValue(pDC, rcCell, rc, nField, 2);
                }
                x = nRight + nGap;
            }
        }
    }
    return nColumns / 2;
}
