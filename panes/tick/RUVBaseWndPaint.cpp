/*
 * Measures and paints the table of ticks. UpdateColumnWidths fills m_anColumnWidth from the titles
 * and, when asked, from the visible rows; DrawRegion works with those widths and goes through
 * DrawTable to the header and the rows, where DrawCell picks a painter by column id. MeasureCell
 * and the text helpers take a row number, negative for an entry of the extra list, while the cell
 * painters take an index into m_aryDisplayRows and look the number up themselves. DrawTable also
 * stores the width of the visible marks in m_paintMark, which the title and price cells read
 * afterwards.
 */
#include "panes/tick/RUVBaseWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

// The columns by symbol type, their widths and spacing, the title row and
// the cells of the visible rows. Every paint ends in DrawRegion.

namespace {

// Column id whose cells are painted in the text font, not the digit font; MeasureCell has to make
// the same distinction or the width would not suit the text.
const int kTextColumn = 99;

} // namespace

int RUVBaseWnd::GetLayoutIndex(int nSymbolType)
{
    return CTickTSColumns::GetLayoutOfSymbolType(nSymbolType);
}

CString RUVBaseWnd::GetColumnTitle(int nColumnId)
{
    return CTickTSColumns::GetColumnTitle(nColumnId, GetStockKey());
}

// The result depends on the widths stored at the moment, so it has to be asked after
// UpdateColumnWidths, not before.
int RUVBaseWnd::GetColumnGap(CRect rcHeader, CRect, int nColumns)
{
    return CTickTSColumns::GetColumnGap(rcHeader.Width(), m_anColumnWidth.data(), nColumns);
}

BOOL RUVBaseWnd::FitTextToCell(CDC* pDC, CString& strText, const CRect& rcCell, BOOL bDigits)
{
    return CTickTSColumns::FitText(pDC, strText, rcCell, bDigits);
}

// An extra entry (negative nRow) shows its own type text, a trade the mark found for it; A is
// tested first and wins if both apply. The separator is filled only together with a mark, so
// joining text, separator and mark leaves no trailing blank on an unmarked row.
void RUVBaseWnd::GetRowMark(int nRow, CString& strMark, CString& strSeparator)
{
    strMark.Empty();
    strSeparator.Empty();
    if (nRow < 0)
        GetRowFieldString(nRow, MU_FIELD_TICKMARK, strMark, 0);
    else if (IsMarkedA(nRow))
        strMark = m_strMarkA;
    else if (IsMarkedB(nRow))
        strMark = m_strMarkB;
    if (!strMark.IsEmpty())
        strSeparator = " ";
}

// Only an extra entry has its type read; for a trade the type goes on as an empty string.
int RUVBaseWnd::GetVolumeUnit(int nColumnId, CStockKey* pKey, int nRow)
{
    CString strType;
    if (pKey != NULL && nRow < 0)
        GetRowFieldString(nRow, MU_FIELD_TICKMARK, strType, 0);
    return CTickTSColumns::GetVolumeUnit(pKey, nColumnId, strType);
}

// A trade gets option 0. For an extra entry the option comes from its type, so painting and
// measuring must both ask here to arrive at the same text.
int RUVBaseWnd::GetPriceOption(int nColumnId, CStockAttr* pAttr, int nRow)
{
    CStockKey* pKey = GetStockKey();
    if (pAttr == NULL || pKey == NULL || nRow >= 0)
        return 0;
    CString strType;
    GetRowFieldString(nRow, MU_FIELD_TICKMARK, strType, 0);
    return CTickTSColumns::GetPriceOption(pKey, nColumnId, strType);
}

// Returns whether a visible row has a mark and the room the widest one needs: half the separator
// plus the mark. With a separator 6 wide and marks of 10 and 14 the rows need 13 and 17, so the
// result is {TRUE, 17}. With no visible row it is {FALSE, 0}.
std::pair<BOOL, int> RUVBaseWnd::GetMarkWidth(CDC* pDC)
{
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(NeedsScrollBar(pDC), nFirst, nLast);
    if (pDC == NULL || GetStockKey() == NULL || nFirst < 0)
        return {FALSE, 0};
    BOOL bAny = FALSE;
    int nWidth = 0;
    for (int i = nFirst; i <= nLast; ++i) {
        CString strMark;
        CString strSeparator;
        GetRowMark(m_aryDisplayRows[static_cast<size_t>(i)], strMark, strSeparator);
        if (strMark.IsEmpty())
            continue;
        bAny = TRUE;
        nWidth = std::max(nWidth,
            GetTextWidthCached(pDC, 1, strSeparator, TRUE) / 2 + GetTextWidthCached(pDC, 1, strMark, TRUE));
    }
    return {bAny, nWidth};
}

// pKey must not be null; the callers check it first. The look-up yields both a text and the raw
// number, and the number is then formatted again with the unit that suits the row.
CString RUVBaseWnd::GetVolumeText(CStockKey* pKey, int nRow, int nField)
{
    CString strText;
    const int nValue = GetRowFieldString(nRow, nField, strText, 0);
    // A missing value keeps the text of the look-up; formatting would take the marker for a real
    // quantity.
    if (nValue == MU_NOVALUE)
        return strText;
    CString strID;
    pKey->GetID(strID, 0);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, static_cast<double>(nValue),
        nField, pKey->GetField(MU_FIELD_UNIT), GetVolumeUnit(nField, pKey, nRow), NULL, FALSE);
    return strText;
}

// The vector has RUV_MAX_COLUMNS entries, with 0 past the layout's own columns. The flag is an
// exact comparison with the stored widths, not a test for growth; without a key it is FALSE, so
// the caller does not act on the zeros.
std::pair<std::vector<int>, BOOL> RUVBaseWnd::CalcHeaderWidths()
{
    std::vector<int> widths(RUV_MAX_COLUMNS, 0);
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return {widths, FALSE};
    CClientDC dc(this);
    const int nLayout = GetLayoutIndex(pKey->GetSymbolType());
    for (int c = 0; c < m_anColumnCount[nLayout]; ++c)
        widths[static_cast<size_t>(c)] = GetTextWidthCached(&dc, 0, GetColumnTitle(m_aColumnIds[nLayout][c]), FALSE);
    return {widths, widths != m_anColumnWidth};
}

// Builds the same text as the cell painters: volumes formatted, the price with separator and mark,
// other fields as looked up. A change to a painter's text needs the same change here, or the
// column gets the wrong width.
int RUVBaseWnd::MeasureCell(CDC* pDC, CStockKey* pKey, int nRow, int nField)
{
    CString strText;
    if (nField == MU_FIELD_TICKVOL || nField == MU_FIELD_TOTALVOL) {
        strText = GetVolumeText(pKey, nRow, nField);
    } else if (nField == MU_FIELD_LAST) {
        GetRowFieldString(nRow, nField, strText, GetPriceOption(nField, pKey, nRow));
        CString strMark;
        CString strSeparator;
        GetRowMark(nRow, strMark, strSeparator);
        strText += strSeparator + strMark;
    } else {
        GetRowFieldString(nRow, nField, strText, 0);
    }
    return GetTextWidthCached(pDC, nField == kTextColumn ? 0 : 1, strText, TRUE);
}

// A row's texts follow from its values in the columns and its mark: a trade's
// from the marks beside it, an extra entry's from its own type.
RUVBaseWnd::CRowWidths::CRowKey RUVBaseWnd::RowKeyOf(int nRow, int nColumns, const int* pFields)
{
    CRowWidths::CRowKey key;
    key.nRow = nRow;
    // Trades use 1, 2 or 0 and extra entries their own field value. Equal numbers from the two
    // lists cannot be confused, since the sign of nRow in the key already separates them.
    key.nMark = nRow < 0 ? GetRowField(nRow, MU_FIELD_TICKMARK) : IsMarkedA(nRow) ? 1 : IsMarkedB(nRow) ? 2 : 0;
    for (int c = 0; c < nColumns; ++c)
        key.values[static_cast<size_t>(c)] = GetRowField(nRow, pFields[c]);
    return key;
}

// Takes the widest cell per column over the visible rows only. Widths of rows seen before come
// from m_rowWidths, so scrolling by one row measures little more than the new one.
std::pair<std::vector<int>, BOOL> RUVBaseWnd::CalcRowWidths()
{
    std::vector<int> widths(RUV_MAX_COLUMNS, 0);
    CStockKey* pKey = GetStockKey();
    CClientDC dc(this);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(NeedsScrollBar(&dc), nFirst, nLast);
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || nFirst < 0 || pData == NULL)
        return {widths, FALSE};
    const int nLayout = GetLayoutIndex(pKey->GetSymbolType());
    const int nColumns = m_anColumnCount[nLayout];
    const int* pFields = m_aColumnIds[nLayout];
    // Text widths also depend on the source, layout, symbol type and fonts, which the row key does
    // not contain. They go into the context, and it must be handed over before the first Find.
    CRowWidths::CContext context;
    context.pSource = pKey;
    // The font is identified by its GDI handle because a CFont object can keep its address while
    // holding a newly created font.
    auto handleOf = [](CFont* pFont) { return pFont != NULL ? static_cast<const void*>(pFont->GetSafeHandle()) : nullptr; };
    context.pDigitFont = handleOf(pData->GetSmallerFont(1));
    context.pTextFont = handleOf(pData->GetSmallerFont(0));
    context.nLayout = nLayout;
    context.nSymbolType = pKey->GetSymbolType();
    m_rowWidths.UseContext(context);
    for (int i = nFirst; i <= nLast; ++i) {
        const int nRow = m_aryDisplayRows[static_cast<size_t>(i)];
        const CRowWidths::CRowKey key = RowKeyOf(nRow, nColumns, pFields);
        const std::array<int, RUV_MAX_COLUMNS>* pKept = m_rowWidths.Find(key);
        std::array<int, RUV_MAX_COLUMNS> row {};
        for (int c = 0; c < nColumns; ++c) {
            // A text column's value does not name its text.
            const bool bMeasure = pKept == nullptr || pFields[c] == kTextColumn;
            row[static_cast<size_t>(c)] =
                bMeasure ? MeasureCell(&dc, pKey, nRow, pFields[c]) : (*pKept)[static_cast<size_t>(c)];
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], row[static_cast<size_t>(c)]);
        }
        // A row that was found is not stored again. Its kept text column may be out of date, but
        // that entry is not read, as the column is measured anew on each pass.
        if (pKept == nullptr)
            m_rowWidths.Store(key, row);
    }
    return {widths, widths != m_anColumnWidth};
}

// With bScanRows the widths are replaced and may shrink; without it they can only grow, since the
// rows were not looked at. With 60 stored, a title of 50 and a widest visible cell of 40, a scan
// gives 50 and a title-only update keeps 60. The return value tells whether a measurement differed
// from the stored widths.
BOOL RUVBaseWnd::UpdateColumnWidths(int, BOOL bScanRows)
{
    const std::pair<std::vector<int>, BOOL> header = CalcHeaderWidths();
    if (bScanRows) {
        const std::pair<std::vector<int>, BOOL> rows = CalcRowWidths();
        if (header.second || rows.second) {
            // Indexes both results by the size of m_anColumnWidth, which therefore must not exceed
            // RUV_MAX_COLUMNS.
            for (size_t c = 0; c < m_anColumnWidth.size(); ++c)
                m_anColumnWidth[c] = std::max(header.first[c], rows.first[c]);
        }
        return header.second || rows.second;
    }
    if (header.second) {
        for (size_t c = 0; c < m_anColumnWidth.size(); ++c)
            m_anColumnWidth[c] = std::max(m_anColumnWidth[c], header.first[c]);
    }
    return header.second;
}

// The four coordinates are the area to repaint, not the table's own place. Without a key nothing
// is painted.
void RUVBaseWnd::DrawRegion(CDC* pDC, int left, int top, int right, int bottom)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    // Asked once and passed on, so that the row range, header and body agree on whether the scroll
    // bar takes up room.
    const BOOL bScroll = NeedsScrollBar(pDC);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(bScroll, nFirst, nLast);
    const int nLayout = GetLayoutIndex(pKey->GetSymbolType());
    DrawTable(pDC, CRect(left, top, right, bottom), GetHeaderRect(pDC, bScroll), GetBodyRect(pDC, bScroll),
        m_anColumnCount[nLayout], m_aColumnIds[nLayout], nFirst, nLast);
}

// Centres the table when the header is wider than its columns and moves the body by the same
// amount. With a header from 0 to 400, columns of 80, 60 and 100 and a gap of 20, the total is
// 280, the offset 60, and the table runs from 60 to 340. A table that is too wide starts at the
// left edge.
void RUVBaseWnd::DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns, const int* pColumnIds,
    int nFirstRow, int nLastRow)
{
    if (pDC == NULL || GetModeData() == NULL)
        return;
    const int nGap = GetColumnGap(rcHeader, rcBody, nColumns);
    int nTotal = (nColumns - 1) * nGap;
    // The sum covers the whole vector, so entries past nColumns have to be 0 for the centring to
    // come out right.
    for (int w : m_anColumnWidth)
        nTotal += w;
    if (rcHeader.Width() > nTotal) {
        const int nOff = (rcHeader.Width() - nTotal) / 2;
        rcHeader.left += nOff;
        rcHeader.right -= nOff;
        rcBody.left = rcHeader.left;
        rcBody.right = rcHeader.right;
    }
    // One measure of the marks for the title and every price cell.
    m_paintMark = GetMarkWidth(pDC);
    DrawHeader(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
    DrawRows(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
}

void RUVBaseWnd::DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect, int nColumns, const int* pColumnIds, int,
    int, int nGap)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // Fills across the whole clip width, not just the centred header, so the margins beside the
    // columns are cleared too.
    if (CColorSet* pColors = GetColorSet())
        pDC->FillSolidRect(rcClip.left, rcHeader.top, rcClip.Width(), rcHeader.Height(), pColors->GetColor(TS_COLOR_BACK));
    int x = rcHeader.left;
    for (int c = 0; c < nColumns; ++c) {
        const int w = m_anColumnWidth[static_cast<size_t>(c)];
        DrawHeaderCell(pDC, pData->GetFont(0), CRect(x, rcHeader.top, x + w, rcHeader.bottom), pColumnIds[c],
            rcHeader.right);
        x += w + nGap;
    }
}

// Cuts the cell at nRightLimit; a cell that starts beyond it is skipped.
void RUVBaseWnd::DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rcCell, int nColumnId, int nRightLimit)
{
    if (rcCell.left > nRightLimit || pDC == NULL || pFont == NULL)
        return;
    rcCell.right = std::min(rcCell.right, nRightLimit);
    // Leaves out the strip reserved for marks, so the price title ends at the same right edge as
    // the prices in DrawPriceCell.
    if (nColumnId == MU_FIELD_LAST && m_paintMark.first)
        rcCell.right -= m_paintMark.second;
    CTickTSColumns::DrawCellText(pDC, pFont, rcCell, nRightLimit, GetColumnTitle(nColumnId),
        GetSetColor(TS_COLOR_TITLE), GetSetColor(TS_COLOR_BACK), FALSE, FALSE);
}

// Does the checks and look-ups that are the same for all rows. paint is filled only when the
// result is TRUE, so callers must not use it otherwise.
BOOL RUVBaseWnd::BeginRows(CRect rcClip, CRect rcBody, int nFirstRow, int nLastRow, RowPaint& paint)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CRect rcMeet;
    // A clip that misses the body, as when only the header is repainted, ends here before a row is
    // visited.
    if (pData == NULL || nFirstRow == -1 || nLastRow == -1 || pKey == NULL || !rcMeet.IntersectRect(&rcClip, &rcBody))
        return FALSE;
    paint.pDigit = pData->GetSmallerFont(1);
    paint.pText = pData->GetSmallerFont(0);
    paint.nType = pKey->GetSymbolType();
    return TRUE;
}

// Places nFirstRow at the top of the body and passes on the display index, not the row number,
// because DrawVolumeCell needs the neighbouring row.
void RUVBaseWnd::DrawRows(CDC* pDC, CRect rcClip, CRect, CRect rcBody, int nColumns, const int* pColumnIds,
    int nFirstRow, int nLastRow, int nGap)
{
    RowPaint paint;
    if (!BeginRows(rcClip, rcBody, nFirstRow, nLastRow, paint))
        return;
    CRect rcMeet;
    const int h = m_nRowHeight;
    int nTop = rcBody.top;
    for (int i = nFirstRow; i <= nLastRow && i < GetRowCount(); ++i, nTop += h) {
        // Rows are half-open spans. With a height of 20, a body from 0 and a clip from 40 to 60,
        // the rows at 0, 20 and 60 are skipped and only the one at 40 is painted. The loop header
        // advances nTop, so a skipped row still takes up its height.
        if (nTop + h <= rcClip.top || nTop >= rcClip.bottom)
            continue;
        int nLeft = rcBody.left;
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell(nLeft, nTop, nLeft + m_anColumnWidth[static_cast<size_t>(c)], nTop + h);
            if (rcMeet.IntersectRect(&rcCell, &rcClip))
                DrawCell(pDC, paint.pDigit, paint.pText, rcCell, i, pColumnIds[c], rcBody.right, paint.nType);
            // Outside the test, so a column beyond the clip still moves the next one along.
            nLeft = rcCell.right + nGap;
        }
    }
}

// An id without a case leaves its cell blank, though MeasureCell still gives it a width. A new
// column needs a case here and, if its text is composed, a branch there.
void RUVBaseWnd::DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex, int nColumnId,
    int nRightLimit, int nSymbolType)
{
    switch (nColumnId) {
    case MU_FIELD_TIME:
        DrawTimeCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case MU_FIELD_LAST:
        DrawPriceCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case MU_FIELD_BID:
        DrawQuotePriceCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case MU_FIELD_ASK:
        DrawQuotePriceCell2(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case MU_FIELD_TICKVOL:
        DrawVolumeCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case MU_FIELD_TOTALVOL:
        DrawQuantityCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    case kTextColumn:
        DrawTextCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        break;
    default:
        break;
    }
}

void RUVBaseWnd::DrawTimeCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int, int nRightLimit,
    int)
{
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL)
        return;
    CString strText;
    GetRowFieldString(m_aryDisplayRows[static_cast<size_t>(nRowIndex)], MU_FIELD_TIME, strText, 0);
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit, strText, GetSetColor(TS_COLOR_EVEN),
        GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
}

void RUVBaseWnd::DrawQuotePriceCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int nColumnId,
    int nRightLimit, int)
{
    CStockKey* pKey = GetStockKey();
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    CString strText;
    const int nValue = GetRowFieldString(m_aryDisplayRows[static_cast<size_t>(nRowIndex)], nColumnId, strText, 0);
    int nText = 0;
    int nBack = 0;
    // Yields colour indices, which GetSetColor turns into colours. The text goes in by address and
    // is drawn as the call leaves it.
    CTickTSColumns::GetPriceColors(pKey, nValue, FALSE, &strText, &nText, &nBack);
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit, strText, GetSetColor(nText), GetSetColor(nBack),
        nBack != TS_COLOR_BACK, TRUE);
}

// Needs no code of its own because the field to read arrives in nColumnId.
void RUVBaseWnd::DrawQuotePriceCell2(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
    int nColumnId, int nRightLimit, int nSymbolType)
{
    DrawQuotePriceCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
}

// If price and mark fit together they are painted as two pieces, the mark in its own colour; if
// not, the whole string is painted at once in the price's colours.
void RUVBaseWnd::DrawPriceCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int, int nRightLimit,
    int)
{
    CStockKey* pKey = GetStockKey();
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    const int nRow = m_aryDisplayRows[static_cast<size_t>(nRowIndex)];
    CString strText;
    const int nValue = GetRowFieldString(nRow, MU_FIELD_LAST, strText, GetPriceOption(MU_FIELD_LAST, pKey, nRow));
    int nText = 0;
    int nBack = 0;
    CTickTSColumns::GetPriceColors(pKey, nValue, FALSE, &strText, &nText, &nBack);
    CString strMark;
    CString strSeparator;
    GetRowMark(nRow, strMark, strSeparator);
    CString strFull = strText + strSeparator + strMark;
    // Cut before the fit test, so that the test and the mark's place below both use the width that
    // can really be seen.
    rcCell.right = std::min(rcCell.right, nRightLimit);
    // FitTextToCell is given no font, so the DC has to hold the digit font meanwhile; the old one
    // goes back before painting.
    CFont* pOld = pDC->SelectObject(pDigitFont);
    const BOOL bFits = FitTextToCell(pDC, strFull, rcCell, TRUE);
    pDC->SelectObject(pOld);
    if (!bFits) {
        CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit, strFull, GetSetColor(nText),
            GetSetColor(nBack), nBack != TS_COLOR_BACK, TRUE);
        return;
    }
    CRect rcPrice = rcCell;
    // Applies to rows without a mark too, which keeps the prices in line. With a cell ending at
    // 200 and a mark width of 17, prices end at 183 and marks lie between 183 and 200.
    if (m_paintMark.first)
        rcPrice.right -= m_paintMark.second;
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcPrice, nRightLimit, strText, GetSetColor(nText), GetSetColor(nBack),
        nBack != TS_COLOR_BACK, TRUE);
    if (!strMark.IsEmpty())
        CTickTSColumns::DrawCellText(pDC, pDigitFont, CRect(rcPrice.right, rcCell.top, rcCell.right, rcCell.bottom),
            nRightLimit, strMark, GetSetColor(TS_COLOR_MARK), GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
}

void RUVBaseWnd::DrawVolumeCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int nColumnId,
    int nRightLimit, int nSymbolType)
{
    CStockKey* pKey = GetStockKey();
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL || pKey == NULL || GetColorSet() == NULL)
        return;
    const int nRow = m_aryDisplayRows[static_cast<size_t>(nRowIndex)];
    // The comparison is with the row displayed above, which may be an extra entry. The top row,
    // index 0, has none and is compared with itself.
    const int nAbove = m_aryDisplayRows[static_cast<size_t>(std::max(nRowIndex - 1, 0))];
    const int nColor = CTickTSColumns::GetVolumeColor(nSymbolType, GetRowField(nRow, MU_FIELD_LAST),
        GetRowField(nAbove, MU_FIELD_LAST), GetRowField(nRow, MU_FIELD_SIDE));
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit, GetVolumeText(pKey, nRow, nColumnId),
        GetSetColor(nColor), GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
}

// Unlike DrawVolumeCell it paints in one fixed colour, so the neighbouring rows do not matter.
void RUVBaseWnd::DrawQuantityCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int nColumnId,
    int nRightLimit, int)
{
    CStockKey* pKey = GetStockKey();
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL || pKey == NULL)
        return;
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit,
        GetVolumeText(pKey, m_aryDisplayRows[static_cast<size_t>(nRowIndex)], nColumnId), GetSetColor(TS_COLOR_EVEN),
        GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
}

void RUVBaseWnd::DrawTextCell(CDC* pDC, CFont*, CFont* pTextFont, CRect rcCell, int nRowIndex, int, int nRightLimit,
    int)
{
    if (rcCell.left > nRightLimit || pDC == NULL || pTextFont == NULL)
        return;
    CString strText;
    GetRowFieldString(m_aryDisplayRows[static_cast<size_t>(nRowIndex)], kTextColumn, strText, 0);
    CTickTSColumns::DrawCellText(pDC, pTextFont, rcCell, nRightLimit, strText, GetSetColor(TS_COLOR_EVEN),
        GetSetColor(TS_COLOR_BACK), FALSE, FALSE);
}
