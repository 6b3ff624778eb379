/*
 * Draws a symbol's title, a grid of six quote fields, a futures table for some symbols and a tick
 * price chart, on screen or in print. DrawAll first has MeasureHeader store the block heights for
 * the DC in use; DrawHeaderBlocks and GetChartArea then step down by those heights, so their
 * offsets must change together. MeasureCells runs again for each block, with the same DC, so that
 * the rows match the stored heights. GetFieldText supplies the text for both measuring and
 * drawing. DrawChart paints the price line last, over the axes and the frame.
 */
#include "panes/tick/BenchMarkWnd.h"

#include "base/SymbolInput.h"
#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Stored row by row, three to a row, so a cell's index is row * 3 + column. With room for only two
// columns the grid shows 48 and 78 above 47 and 79, and the third field of each row is left out.
const int kGridFields[6] = {48, 78, 51, 47, 79, 52};
const int kFuturesColumnTitles[3] = {42031, 42032, 42030};
const int kFuturesRowTitles[3] = {39011, 39012, 39001};
// One inner array for each data row, one entry for each column. GetFuturesTexts subtracts the
// second row from the first to make a fourth, so the order of these two rows matters.
const int kFuturesFields[3][3] = {{40, 41, 117}, {42, 43, 118}, {97, 98, 119}};
const int kFuturesDiffTitle = 40443;
const int kFuturesRowColors[3] = {28, 29, 27};

BOOL IsValue(int n)
{
    // Zero passes as a value here, so callers for whom a zero means no price test for it as well.
    return n != MU_NOVALUE;
}

CString LoadText(int nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

void FillRect(CDC* pDC, const CRect& rc, COLORREF cr)
{
    pDC->FillSolidRect(&rc, cr);
}

} // namespace

CFont* CBenchMarkWnd::GetAxisFont()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}

CSize CBenchMarkWnd::TextSize(CDC* pDC, CFont* pFont, const CString& strText) const
{
    if (pFont == NULL)
        return CSize(0, 0);
    // Stands in when pDC is null, so that sizes can be had outside painting.
    CClientDC screen(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &screen;
    CFontSelectGuard guard(pMeasure, pFont);
    return pMeasure->GetTextExtent(strText);
}

CString CBenchMarkWnd::GetFieldLabel(int nField) const
{
    switch (nField) {
    case 48: return LoadText(39001);
    case 78: return LoadText(40001);
    case 51: return LoadText(39005);
    case 47: return LoadText(39003);
    case 79: return LoadText(40002);
    case 52: return LoadText(39006);
    default: return CString();
    }
}

int CBenchMarkWnd::GetFieldText(int nField, CString& strText)
{
    // The text stays "--" on the paths that return before filling it. The raw value is returned
    // beside it, so that callers can choose a colour or compute from it.
    strText = "--";
    if (m_pKey == NULL)
        return MU_NOVALUE;
    CString strID;
    m_pKey->GetID(strID, 0);
    const int nType = m_pKey->GetSymbolType();
    auto format = [&](double dValue, BOOL bFlag) {
        FormatQuoteFieldValue(strID, nType, m_pKey->GetSubType(), &strText, dValue, nField, m_pKey->GetField(13),
            m_pKey->GetField(128), NULL, bFlag);
    };
    // Symbol type 17 takes field 49 in place of 48, for the value here and for the text below, so
    // a colour chosen from the returned value belongs to the price that is displayed.
    const int nValue = m_pKey->GetField(nField == 48 && nType == 17 ? 49 : nField);
    switch (nField) {
    case 48:
        // A zero price is shown as "--" but still returned as 0, which is why DrawQuoteCell tests
        // for zero apart from MU_NOVALUE.
        if (nValue == 0 || !IsValue(nValue))
            return nValue;
        m_pKey->GetFieldString(nType == 17 ? 49 : 48, strText, 0);
        return nValue;
    case 47:
        m_pKey->GetFieldString(47, strText, 0);
        return nValue;
    case 78:
    case 79:
        if (IsValue(nValue))
            m_pKey->GetFieldString(nField, strText, nField == 78 ? 1 : 0);
        return nValue;
    case 51:
    case 52:
        if (IsValue(nValue))
            format(nValue, TRUE);
        return nValue;
    case 40:
    case 42:
    case 97:
        if (!IsValue(nValue))
            return nValue;
        m_pKey->GetFieldString(nField, strText, 0);
        if (nType == 2) {
            const double d = nValue / 10000.0;
            strText.Format(d >= 10 ? "%.0f" : d >= 0.1 ? "%.2f" : "%.4f", d);
        }
        format(nValue, FALSE);
        return nValue;
    default:
        if (!IsValue(nValue))
            return nValue;
        m_pKey->GetFieldString(nField, strText, 0);
        if (nField < 117 || nField > 119)
            format(nValue, FALSE);
        return nValue;
    }
}

void CBenchMarkWnd::MeasureTitle(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    // Cleared before the checks, so that without a key no old title area or height remains in use.
    m_rcTitle.SetRectEmpty();
    m_nTitleHeight = 0;
    if (pData == NULL || m_pKey == NULL)
        return;
    CString strID;
    m_pKey->GetID(strID, 0);
    const CSize sz = TextSize(pDC, pData->GetLargerFont(0), GetSymbolDisplayName(strID, "", pData->GetShowSymbolID()));
    // The two extra pixels hold the hover underline, which DrawTitle puts one pixel below the
    // text: for text 16 high the title takes 18, and the line lies at offset 17.
    m_rcTitle.SetRect(0, 0, sz.cx, sz.cy + 2);
    m_nTitleHeight = sz.cy + 2;
}

void CBenchMarkWnd::DrawTitle(CDC* pDC, CRect rc)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || m_pKey == NULL)
        return;
    CString strID;
    m_pKey->GetID(strID, 0);
    const CString strName = GetSymbolDisplayName(strID, "", pData->GetShowSymbolID());
    // The font has to be in the DC before DT_CALCRECT, which measures with the selected one.
    CFontSelectGuard guard(pDC, pData->GetLargerFont(0));
    CRect rcText(0, 0, 0, 0);
    pDC->DrawText(strName, &rcText, DT_CALCRECT | DT_SINGLELINE);
    // A title too tall for the area is dropped whole, while one that is only too wide is cut to
    // the width with an ellipsis.
    if (rcText.Height() > rc.Height())
        return;
    const COLORREF cr = GetSymbolColor(strID, GetColorSet());
    CRect rcTitle(rc.left, rc.top, rc.left + rcText.Width(), rc.top + rcText.Height());
    UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    if (rc.Width() < rcText.Width()) {
        rcTitle.right = rc.right;
        nFormat |= DT_END_ELLIPSIS;
    }
    const COLORREF crOld = pDC->SetTextColor(cr);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strName, &rcTitle, nFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    if (m_bTitleHover) {
        const int y = rcTitle.top + rcText.Height() + 1;
        pDC->FillSolidRect(rcTitle.left, y, rcTitle.Width(), 1, cr);
    }
}

// Takes the widest label and the widest value over the grid and the futures table together, so
// that both blocks get the same columns and line up; only the row heights are kept apart. The
// current texts are measured, so the columns can change with the data.
CBenchMarkWnd::CHeaderMetrics CBenchMarkWnd::MeasureCells(CDC* pDC)
{
    CHeaderMetrics m;
    CTickModeData* pData = GetModeData();
    if (pData == NULL || m_pKey == NULL)
        return m;
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    for (int nField : kGridFields) {
        const CSize szLabel = TextSize(pDC, pText, GetFieldLabel(nField));
        CString strValue;
        GetFieldText(nField, strValue);
        // Adds room for what DrawQuoteCell sets beside the value: a mark one "s" wide to the right
        // of field 48, and before field 78 a triangle two thirds as wide as "999", which is about
        // two digits.
        if (nField == 48)
            strValue += "s";
        else if (nField == 78)
            strValue += "99";
        const CSize szValue = TextSize(pDC, pDigit, strValue);
        m.nLabel = std::max(m.nLabel, static_cast<int>(szLabel.cx));
        m.nValue = std::max(m.nValue, static_cast<int>(szValue.cx));
        m.nGridRow = std::max({m.nGridRow, static_cast<int>(szLabel.cy), static_cast<int>(szValue.cy)});
    }
    CString aTexts[4][3];
    int aValues[3][3];
    GetFuturesTexts(aTexts, aValues);
    for (int nTitle : kFuturesRowTitles) {
        const CSize sz = TextSize(pDC, pText, LoadText(nTitle));
        m.nLabel = std::max(m.nLabel, static_cast<int>(sz.cx));
        m.nFuturesRow = std::max(m.nFuturesRow, static_cast<int>(sz.cy));
    }
    const CSize szDiff = TextSize(pDC, pText, LoadText(kFuturesDiffTitle));
    m.nLabel = std::max(m.nLabel, static_cast<int>(szDiff.cx));
    m.nFuturesRow = std::max(m.nFuturesRow, static_cast<int>(szDiff.cy));
    for (int nTitle : kFuturesColumnTitles) {
        const CSize sz = TextSize(pDC, pText, LoadText(nTitle));
        m.nValue = std::max(m.nValue, static_cast<int>(sz.cx));
        m.nFuturesRow = std::max(m.nFuturesRow, static_cast<int>(sz.cy));
    }
    for (auto& row : aTexts) {
        for (const CString& str : row) {
            const CSize sz = TextSize(pDC, pDigit, str);
            m.nValue = std::max(m.nValue, static_cast<int>(sz.cx));
            m.nFuturesRow = std::max(m.nFuturesRow, static_cast<int>(sz.cy));
        }
    }
    m.nGap = TextSize(pDC, pDigit, "9").cx;
    return m;
}

void CBenchMarkWnd::MeasureHeader(CDC* pDC)
{
    MeasureTitle(pDC);
    const CHeaderMetrics m = MeasureCells(pDC);
    // Two rows as in DrawQuoteGrid, and five as in DrawFuturesTable: the column titles, three data
    // rows and the difference. What lies below is placed by these heights, so a row count changed
    // there must be changed here too.
    m_nGridHeight = 2 * m.nGridRow;
    m_nFuturesHeight = 5 * m.nFuturesRow;
}

// Uses three columns with the full gap if they fit, widened to share the width. Otherwise columns
// keep the bare cell width, their number falls until they fit with one-pixel gaps, and the gap
// then takes the space left over, up to m.nGap. With cells of 100 and a gap of 8, a width of 305
// gives three columns 2 apart, from (305 - 300) / 2, and a width of 250 gives two columns 8 apart.
void CBenchMarkWnd::LayoutColumns(int nWidth, const CHeaderMetrics& m, int* pnColumns, int* pnColumnWidth,
    int* pnGap) const
{
    const int nCell = m.nLabel + m.nValue;
    int nGap = m.nGap;
    if (3 * nCell + 2 * nGap <= nWidth) {
        *pnColumns = 3;
        *pnColumnWidth = (nWidth - nGap * 2) / 3;
        *pnGap = nGap;
        return;
    }
    nGap = 1;
    int nCount = 3;
    // Each pass lowers nCount or leaves the loop, so it ends. The count is worked out again
    // because fewer columns need fewer gaps. A cell width of 0 yields 0 columns instead of a
    // division by zero.
    for (;;) {
        const int nNext = nCell > 0 ? (nWidth - nGap * (nCount - 1)) / nCell : 0;
        if (nNext >= nCount)
            break;
        nCount = nNext;
        if (nCount <= 0)
            break;
    }
    // One column is reported even where a single cell is too wide; ForEachCell then sets that
    // cell's right edge to the edge of the area.
    nCount = std::max(nCount, 1);
    if (nCount > 1)
        nGap = std::min(m.nGap, (nWidth - nCell * nCount) / (nCount - 1));
    *pnColumns = nCount;
    *pnColumnWidth = nCell;
    *pnGap = nGap;
}

// Draws at most one mark, and the order of the tests is the ranking, since each letter returns
// from the method. In trading time e, d or c comes first, by the exchange and field 714; then a
// sign for the state in field 5; and last the price against the previous one, for which both must
// be present and not zero.
void CBenchMarkWnd::DrawPriceMark(CDC* pDC, CRect rcMark)
{
    CColorSet* pColors = GetColorSet();
    const int nPrice = m_pKey->GetField(48);
    if (pColors == NULL || nPrice == 0 || !IsValue(nPrice))
        return;
    const int nState = m_pKey->GetField(5);
    const int nExch = m_pKey->GetExchID();
    const int nAuth = m_pKey->GetField(714);
    auto letter = [&](const char* psz, int nColor) {
        const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(nColor));
        pDC->DrawText(psz, &rcMark, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        pDC->SetTextColor(crOld);
    };
    if (CExchAuthUtil::IsInTradingTime(nState)) {
        if (CExchAuthUtil::IsEOD(nExch, nAuth))
            return letter("e", 546);
        if (CExchAuthUtil::IsDelay(nExch, nAuth).first)
            return letter("d", 545);
        if (CExchAuthUtil::IsTWClose(nExch, nAuth))
            return letter("c", 547);
    }
    switch (nState) {
    case '1': return letter("s", 27);
    case '2': return letter("!", 470);
    case '4': return letter("*", 474);
    case '5': return letter("#", 474);
    default: break;
    }
    const int nPrev = m_pKey->GetField(MU_FIELD_PREVLAST);
    if (nPrev == 0 || !IsValue(nPrev))
        return;
    // Holds the arrow to the height of a digit and centres it, so that a tall row does not stretch
    // it.
    const int cy = std::min(rcMark.Height(), TextSize(pDC, GetModeData()->GetFont(1), "0").cy);
    if (nPrice == nPrev)
        DrawEqualMark(pDC, pColors->GetColor(27), rcMark.left, rcMark.top, rcMark.Width(), rcMark.Height());
    else
        DrawUpDownArrow(pDC, nPrice > nPrev, pColors->GetColor(nPrice > nPrev ? 28 : 29), rcMark.left,
            rcMark.top + (rcMark.Height() - cy) / 2, rcMark.Width(), cy, rcMark.Height());
}

void CBenchMarkWnd::DrawQuoteCell(CDC* pDC, CRect rc, int nField, int nLabel, int nValueWidth)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    CRect rcLabel = rc;
    rcLabel.right = std::min(rc.right, rc.left + nLabel);
    pDC->SetBkMode(TRANSPARENT);
    {
        CFontSelectGuard guard(pDC, pData->GetFont(0));
        const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(21));
        pDC->DrawText(GetFieldLabel(nField), &rcLabel,
            DT_SINGLELINE | DT_VCENTER | (rc.Width() < nLabel ? DT_END_ELLIPSIS : 0));
        pDC->SetTextColor(crOld);
    }
    CRect rcValue = rc;
    rcValue.left = rc.left + nLabel;
    if (rcValue.Width() <= 0)
        return;
    CFontSelectGuard guard(pDC, pData->GetFont(1));
    // With less room than the widest value needs, the mark and the triangle are given up and the
    // text may end in an ellipsis.
    const BOOL bNarrow = rcValue.Width() < nValueWidth;
    CString strText;
    const int nValue = GetFieldText(nField, strText);
    const int nRef = m_pKey->GetField(6);
    // Starts from the colour already in the DC, which DrawAll set. Field 48 keeps it when the
    // price or the reference is missing, and field 51 when field 53 is none of 0, 1 and 2.
    COLORREF cr = pDC->GetTextColor();
    switch (nField) {
    case 48:
        if (nRef != 0 && IsValue(nValue) && nValue != 0)
            cr = pColors->GetColor(nValue > nRef ? 28 : nValue == nRef ? 27 : 29);
        if (!bNarrow) {
            const int nMark = TextSize(pDC, pData->GetFont(1), "s").cx;
            DrawPriceMark(pDC, CRect(rcValue.right - nMark, rcValue.top, rcValue.right, rcValue.bottom));
            // Takes the mark's width off the right, so that the right-aligned price ends before
            // it.
            rcValue.right -= nMark;
        }
        break;
    case 78: {
        const BOOL bValue = IsValue(nValue);
        cr = pColors->GetColor(bValue && nValue > 0 ? 28 : bValue && nValue < 0 ? 29 : 27);
        if (!bNarrow && bValue && nValue != 0) {
            const int nTriangle = static_cast<int>(0.66666 * TextSize(pDC, pData->GetFont(1), "999").cx);
            CRect rcTriangle(rcValue.left, rcValue.top, rcValue.left + nTriangle, rcValue.bottom);
            DrawUpDownTriangle(pDC, rcTriangle, cr, nValue > 0);
            rcValue.left += nTriangle;
        }
        break;
    }
    case 79:
        cr = GetChangeColor(m_pKey, pColors);
        break;
    case 51: {
        const int nType = m_pKey->GetSymbolType();
        // These types colour the field by the price against the previous price, the others by
        // field 53, where 1 selects colour 29 and 2 selects colour 28.
        if (nType == 2 || nType == 3 || nType == 4 || nType == 11) {
            const int nLast = m_pKey->GetField(48);
            const int nPrev = m_pKey->GetField(MU_FIELD_PREVLAST);
            cr = pColors->GetColor(nLast > nPrev ? 28 : nLast < nPrev ? 29 : 21);
        } else {
            const int nSide = m_pKey->GetField(53);
            if (nSide == 0 || nSide == 1 || nSide == 2)
                cr = pColors->GetColor(nSide == 0 ? 21 : nSide == 1 ? 29 : 28);
        }
        break;
    }
    default:
        cr = pColors->GetColor(21);
        break;
    }
    const COLORREF crOld = pDC->SetTextColor(cr);
    pDC->DrawText(strText, &rcValue, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | (bNarrow ? DT_END_ELLIPSIS : 0));
    pDC->SetTextColor(crOld);
}

// Calls draw row by row for the cells that have room. A row needs its whole height above
// rc.bottom, and the first one that lacks it ends the loop. The callback gets only the column
// numbers that were laid out, so whatever belongs to a higher column is not drawn.
void CBenchMarkWnd::ForEachCell(CRect rc, const CHeaderMetrics& m, int nRows, int nRowHeight,
    const std::function<void(int, int, CRect)>& draw) const
{
    int nColumns = 0;
    int nWidth = 0;
    int nGap = 0;
    LayoutColumns(rc.Width(), m, &nColumns, &nWidth, &nGap);
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const int y = rc.top + nRow * nRowHeight;
        if (y + nRowHeight > rc.bottom)
            break;
        for (int nCol = 0; nCol < std::min(nColumns, 3); ++nCol) {
            const int x = rc.left + nCol * (nWidth + nGap);
            CRect rcCell(x, y, x + nWidth, y + nRowHeight);
            // What does not fit joins the row's last cell, stretched to the edge.
            if (nColumns < 3 && nCol == nColumns - 1)
                rcCell.right = rc.right;
            draw(nRow, nCol, rcCell);
        }
    }
}

void CBenchMarkWnd::DrawQuoteGrid(CDC* pDC, CRect rc)
{
    const CHeaderMetrics m = MeasureCells(pDC);
    ForEachCell(rc, m, 2, m.nGridRow, [&](int nRow, int nCol, CRect rcCell) {
        DrawQuoteCell(pDC, rcCell, kGridFields[nRow * 3 + nCol], m.nLabel, m.nValue);
    });
}

// Fills three rows from the fields and a fourth with the first row minus the second. The first two
// columns are divided by 10000 and the third by 100: 1250000 - 1200000 gives "+5.00", and 5120 -
// 4980 gives "+1.40". The fourth row stays "--" unless both values are present.
void CBenchMarkWnd::GetFuturesTexts(CString aTexts[4][3], int aValues[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            aValues[r][c] = GetFieldText(kFuturesFields[r][c], aTexts[r][c]);
    for (int c = 0; c < 3; ++c) {
        aTexts[3][c] = "--";
        if (IsValue(aValues[0][c]) && IsValue(aValues[1][c])) {
            // Subtracted as double, so that two int values far apart cannot overflow.
            const double d = (static_cast<double>(aValues[0][c]) - aValues[1][c]) / (c < 2 ? 10000.0 : 100.0);
            aTexts[3][c].Format("%+.2f", d);
        }
    }
}

void CBenchMarkWnd::DrawFuturesCell(CDC* pDC, CRect rc, const CString& strTitle, const CString& strValue,
    int nLabel, COLORREF cr, UINT nTitleAlign)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    pDC->SetBkMode(TRANSPARENT);
    CRect rcValue = rc;
    if (!strTitle.IsEmpty()) {
        CRect rcTitle = rc;
        // Only a left-aligned title is held to the label width. The right-aligned column titles
        // use the whole cell, which DrawFuturesTable has already moved past the labels.
        if (nTitleAlign == DT_LEFT)
            rcTitle.right = std::min(rc.right, rc.left + nLabel);
        CFontSelectGuard guard(pDC, pData->GetFont(0));
        const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(21));
        pDC->DrawText(strTitle, &rcTitle, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | nTitleAlign);
        pDC->SetTextColor(crOld);
    }
    // The label width is kept free even when the title is empty. Row titles are passed for the
    // first column only, and this keeps the values of the others in line with the column titles
    // above them.
    rcValue.left = std::min(rc.right, rc.left + nLabel);
    if (strValue.IsEmpty() || rcValue.Width() <= 0)
        return;
    CFontSelectGuard guard(pDC, pData->GetFont(1));
    const COLORREF crOld = pDC->SetTextColor(cr);
    pDC->DrawText(strValue, &rcValue, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_END_ELLIPSIS);
    pDC->SetTextColor(crOld);
}

void CBenchMarkWnd::DrawFuturesTable(CDC* pDC, CRect rc)
{
    CColorSet* pColors = GetColorSet();
    const CHeaderMetrics m = MeasureCells(pDC);
    CString aTexts[4][3];
    int aValues[3][3];
    GetFuturesTexts(aTexts, aValues);
    ForEachCell(rc, m, 5, m.nFuturesRow, [&](int nRow, int nCol, CRect rcCell) {
        if (nRow == 0) {
            rcCell.left += m.nLabel;
            DrawFuturesCell(pDC, rcCell, LoadText(kFuturesColumnTitles[nCol]), CString(), 0, 0, DT_RIGHT);
            return;
        }
        const int nData = nRow - 1;
        CString strTitle;
        if (nCol == 0)
            strTitle = LoadText(nData < 3 ? kFuturesRowTitles[nData] : kFuturesDiffTitle);
        int nColor = nData < 3 ? kFuturesRowColors[nData] : 27;
        if (nData == 3 && IsValue(aValues[0][nCol]) && IsValue(aValues[1][nCol])) {
            // Widened before the subtraction against overflow, and taken from the raw values: a
            // difference of 30 in the first column is displayed as "+0.00" but still gets colour
            // 28.
            const long long d = static_cast<long long>(aValues[0][nCol]) - aValues[1][nCol];
            nColor = d > 0 ? 28 : d < 0 ? 29 : 27;
        }
        DrawFuturesCell(pDC, rcCell, strTitle, aTexts[nData][nCol], m.nLabel, pColors->GetColor(nColor), DT_LEFT);
    });
}

// On screen the symbol type decides, in print the sub-exchange, so the answers can differ for one
// symbol. DrawHeaderBlocks and GetChartArea have to pass the same flag, or the chart would cover
// the table or leave its space blank. m_pKey must be set.
BOOL CBenchMarkWnd::HasFuturesTable(BOOL bPrinting)
{
    if (!bPrinting)
        return m_pKey->GetSymbolType() == 2;
    CString strExch;
    m_pKey->GetSubExchange(strExch);
    return strExch == "T";
}

void CBenchMarkWnd::DrawHeaderBlocks(CDC* pDC, CRect rc, BOOL bPrinting)
{
    const int nGap = 2;
    DrawTitle(pDC, rc);
    rc.top += m_nTitleHeight + nGap;
    DrawQuoteGrid(pDC, rc);
    rc.top += m_nGridHeight + (bPrinting ? nGap : 0);
    if (HasFuturesTable(bPrinting))
        DrawFuturesTable(pDC, rc);
}

CRect CBenchMarkWnd::GetChartArea(CDC* pDC, CRect rcClient, BOOL bPrinting)
{
    const int nGap = 2;
    CRect rc = rcClient;
    // With a title of 18, a grid of 32 and a table of 80, the chart starts 18 + 2 + 32 + 80 = 132
    // below the top on screen. In print two more gaps make it 136.
    rc.top += m_nTitleHeight + nGap + m_nGridHeight + (bPrinting ? nGap : 0);
    if (HasFuturesTable(bPrinting))
        rc.top += m_nFuturesHeight + (bPrinting ? nGap : 0);
    // On screen the value labels reach into the left margin.
    if (!bPrinting && GetModeData() != NULL)
        rc.left -= static_cast<int>(1.5 * TextSize(pDC, GetModeData()->GetFont(1), "9").cx);
    return rc;
}

void CBenchMarkWnd::DrawChart(CDC* pDC, CRect rc, BOOL bPrinting)
{
    CColorSet* pColors = GetColorSet();
    FillRect(pDC, rc, pColors->GetColor(20));
    CRect rcChart;
    CRect rcCopy;
    CRect rcLabels;
    CRect rcStrip;
    if (!CalcLayout(pDC, rc, &rcChart, &rcCopy, &rcLabels, &rcStrip))
        return;
    // On screen a chart left without a time strip is not drawn beyond its background; in print it
    // still is.
    if (!bPrinting && rcStrip.IsRectEmpty())
        return;
    FillRect(pDC, rcChart, pColors->GetColor(41));
    // Both axes draw grid lines across the chart, so they come after its fill and before the frame
    // and the price line, which have to lie over them.
    DrawTimeAxis(pDC, rcStrip, rcChart);
    DrawValueAxis(pDC, rcLabels, rcChart);
    DrawFrame(pDC, rcChart, rcCopy);
    DrawPriceLine(pDC, rcChart);
}

void CBenchMarkWnd::DrawContent(CDC* pDC)
{
    DrawAll(pDC, FALSE);
}

void CBenchMarkWnd::Print(CDC* pDC, int)
{
    DrawAll(pDC, TRUE);
}

void CBenchMarkWnd::DrawAll(CDC* pDC, BOOL bPrinting)
{
    CColorSet* pColors = GetColorSet();
    // DrawQuoteCell, DrawFuturesCell and HasFuturesTable use the key, and the first two also the
    // colours and the mode data, without a test of their own; they rely on this one.
    if (pDC == NULL || pColors == NULL || m_pKey == NULL || GetModeData() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // Measured anew on each draw, because screen and print share the height members and text can
    // have another size in another DC.
    MeasureHeader(pDC);
    FillRect(pDC, rc, pColors->GetColor(20));
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(91));
    DrawHeaderBlocks(pDC, rc, bPrinting);
    pDC->SetTextColor(crOld);
    DrawChart(pDC, GetChartArea(pDC, rc, bPrinting), bPrinting);
}

// Labels the strip in one of two ways. By tick number, a label goes where the time text changes
// from one tick to the next; by time, labels go on the whole hours of up to two sessions.
void CBenchMarkWnd::DrawTimeAxis(CDC* pDC, CRect rcStrip, CRect rcChart)
{
    CColorSet* pColors = GetColorSet();
    CFont* pFont = GetAxisFont();
    if (m_pKey == NULL || pFont == NULL)
        return;
    const COLORREF crText = pColors->GetColor(74);
    const COLORREF crBack = pColors->GetColor(20);
    const COLORREF crGrid = pColors->GetColor(73);
    const CSize szZero = TextSize(pDC, pFont, "0");
    const int nGap = szZero.cx < 4 ? 3 : szZero.cx;
    const int nLabelHeight = TextSize(pDC, pFont, "00:00").cy;
    auto mark = [&](int x) {
        DrawPatternLine(pDC, x, rcChart.top + 1, x, rcChart.bottom, 170, crGrid, crBack);
        pDC->FillSolidRect(x, rcChart.bottom, 1, nLabelHeight / 2, crText);
    };
    if (m_bTickAxis) {
        const int n = m_pKey->GetTickCurrentIndex(1);
        // A run of ticks at the start whose text is "00:00" therefore gets no label.
        CString strPrevious = "00:00";
        int nPrevEnd = -1;
        for (int i = std::max(m_nFirstTick, 0); i < n; ++i) {
            CString strText;
            m_pKey->GetTickFieldString(1, i, 47, strText, 1);
            if (strText == strPrevious)
                continue;
            // Remembered even if the label then finds no room, so a crowded time is passed over
            // and not labelled at one of its later ticks.
            strPrevious = strText;
            const int nHalf = TextSize(pDC, pFont, strText).cx / 2;
            const int x = TickToX(rcChart, i);
            if (x + nHalf >= rcStrip.right)
                break;
            // The gap counts on both sides. With half a label 15 wide and a gap of 6, a label at x
            // = 100 sets nPrevEnd to 121, and the next one needs x above 142.
            if (x - nHalf - nGap > nPrevEnd) {
                DrawColoredText(pDC, strText, x - nHalf, rcStrip.top, &rcStrip, pFont, crText, crBack, 0);
                // The first tick shown gets its label but no grid line.
                if (i != m_nFirstTick)
                    mark(x);
                nPrevEnd = x + nHalf + nGap;
            }
        }
        return;
    }
    if (rcChart.Width() < 2 * szZero.cx || rcChart.Height() < szZero.cy)
        return;
    BOOL bAny = FALSE;
    int nPrevEnd = 0;
    for (int s = 0; s < 2; ++s) {
        const int nStart = m_nSessionStart[s];
        const int nEnd = m_nSessionEnd[s];
        if (nStart == nEnd || nStart < 0)
            continue;
        // Rounds up to a whole hour: a start of 8:45 is 31500 seconds, and 35099 / 3600 gives 9.
        // An end of 13:45 rounds down to 13, so the labels run from 9 to 13.
        int nHour = (nStart + 3599) / 3600;
        // If the second session starts at the time of day at which the first ended, that hour has
        // been handled already: with both at 43200 the second begins with 13. The remainder by a
        // day lets an end past midnight match as well.
        if (s == 1 && m_nSessionEnd[0] % 86400 == nStart % 86400)
            ++nHour;
        for (; nHour <= nEnd / 3600; ++nHour) {
            CString strText;
            strText.Format("%d:00", nHour);
            const int nHalf = TextSize(pDC, pFont, strText).cx / 2;
            const int x = TimeToX(rcChart, nHour * 3600);
            // The first label skips the spacing test, since nPrevEnd starts at 0 and a label
            // centred near the left edge may begin at or before that.
            if ((!bAny || x - nHalf > nPrevEnd) && x + nHalf < rcStrip.right) {
                DrawColoredText(pDC, strText, x - nHalf, rcStrip.top, &rcStrip, pFont, crText, crBack, 0);
                pDC->FillSolidRect(x, rcChart.bottom, 1, nLabelHeight / 2, crText);
                nPrevEnd = x + nHalf + nGap;
                bAny = TRUE;
            }
            // Grid lines are drawn even where the label found no room, but not beside the chart's
            // left and right edges.
            if (x != rcChart.left + 1 && x != rcChart.right - 1)
                DrawPatternLine(pDC, x, rcChart.top + 1, x, rcChart.bottom, 170, crGrid, crBack);
        }
    }
}

void CBenchMarkWnd::DrawValueLabel(CDC* pDC, CRect rcLabels, int nValue, int y)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    CFont* pFont = GetAxisFont();
    const int nRef = m_pKey->GetField(6);
    CString strText;
    int nText = 22;
    int nBack = 20;
    const BOOL bDecimal = GetLabelFamily(m_pKey) == kFamilyDecimal;
    if (pData->GetYLabel() == 2) {
        const int nBase = GetReferencePrice(m_pKey);
        if (!IsValue(nBase) || !IsValue(nValue))
            return;
        m_pKey->GetPriceChangeRatioString(nValue, nBase, strText, 0);
    } else {
        strText = FormatLevel(m_pKey, nValue);
    }
    const int nUp = m_pKey->GetField(10);
    const int nDown = m_pKey->GetField(11);
    auto textOf = [&](int v) {
        CString str;
        if (bDecimal)
            return FormatLevel(m_pKey, v);
        m_pKey->GetPriceString(v, str, 0);
        return str;
    };
    // The limit test compares price texts even when the label itself shows a ratio, so a level
    // counts as at the limit if the two read the same as displayed.
    const CString strValue = textOf(nValue);
    if (IsValue(nUp) && nUp != 0 && strValue == textOf(nUp)) {
        nText = 347;
        nBack = 31;
    } else if (IsValue(nDown) && nDown != 0 && strValue == textOf(nDown)) {
        nText = 348;
        nBack = 33;
    } else if (nValue == 0 || strText == "--" || nRef <= 0 || !IsValue(nRef)) {
        nText = 27;
    } else {
        nText = nValue > nRef ? 28 : nValue < nRef ? 29 : 27;
    }
    CFontSelectGuard guard(pDC, pFont);
    const CSize sz = pDC->GetTextExtent(strText);
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(nText));
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(nBack));
    // Opaque mode fills the box behind the text, which is what brings out background 31 or 33 on a
    // level that matches field 10 or 11.
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    ::ExtTextOut(pDC->GetSafeHdc(), rcLabels.right - sz.cx, y - sz.cy / 2, ETO_CLIPPED, &rcLabels, strText,
        static_cast<UINT>(strText.GetLength()), NULL);
    pDC->SetBkMode(nOldMode);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
}

void CBenchMarkWnd::DrawValueAxis(CDC* pDC, CRect rcLabels, CRect rcChart)
{
    if (m_pKey == NULL || (m_nHigh == 0 && m_nLow == 0))
        return;
    CColorSet* pColors = GetColorSet();
    CMapping map;
    if (!GetMapping(m_pKey, &map))
        return;
    const COLORREF crBack = pColors->GetColor(20);
    const COLORREF crGrid = pColors->GetColor(73);
    auto gridAt = [&](int y) { DrawPatternLine(pDC, rcChart.left + 1, y, rcChart.right, y, 170, crGrid, crBack); };
    // Put in order first, so that the range test below works whichever of the two mapped ends is
    // greater.
    const int nLo = std::min(map.nHigh, map.nLow);
    const int nHi = std::max(map.nHigh, map.nLow);
    if (map.nState == 3) {
        for (int v : m_nLevel) {
            if (v == 0 || v < nLo || v > nHi)
                continue;
            // State 3 has one scale over the whole chart, so the same rectangle is passed for both
            // halves and no reference is needed.
            const int y = ValueToY(v, rcChart, rcChart, 0, map.nHigh, map.nLow, TRUE);
            DrawValueLabel(pDC, rcLabels, v, y);
            if (y - rcChart.top > 3)
                gridAt(y);
        }
        return;
    }
    const int nRef = GetReferencePrice(m_pKey);
    CRect rcUp;
    CRect rcDown;
    int nRefY = 0;
    if (!IsValue(nRef) || !SplitAtReference(m_pKey, nRef, rcChart, &rcUp, &rcDown, &nRefY))
        return;
    DrawPatternLine(pDC, rcChart.left + 1, nRefY, rcChart.right, nRefY, 204, pColors->GetColor(90), crBack);
    CFont* pFont = GetAxisFont();
    const int nZero = TextSize(pDC, pFont, "0").cy;
    // With less height than three lines of text, only the first level is labelled.
    const BOOL bShort = rcLabels.Height() < 3 * TextSize(pDC, pFont, "00:00").cy;
    const BOOL bDecimal = GetLabelFamily(m_pKey) == kFamilyDecimal;
    for (int i = 0; i < BENCHMARK_LEVELS; ++i) {
        const int v = bShort ? m_nLevel[0] : m_nLevel[i];
        if (v == 0 || v < nLo || v > nHi || (bShort && i > 0))
            continue;
        const int y = ValueToY(v, rcUp, rcDown, nRef, map.nHigh, map.nLow, FALSE);
        // A label that would be cut at the top or bottom is skipped, together with its grid line.
        if (y - nZero / 2 < rcLabels.top || y + nZero / 2 > rcLabels.bottom)
            continue;
        DrawValueLabel(pDC, rcLabels, v, y);
        // Leaves out a grid line that would crowd the reference line: 2 pixels away or less, or,
        // for the decimal family, only on the same pixel row. The label is drawn either way.
        const BOOL bApart = bDecimal ? y != nRefY : std::abs(y - nRefY) > 2;
        if (v != nRef && y - rcChart.top > 3 && bApart)
            gridAt(y);
    }
}

void CBenchMarkWnd::DrawFrame(CDC* pDC, CRect rcChart, CRect rcCopy)
{
    CBrush brush(GetColorSet()->GetColor(70));
    const CRect rc = rcCopy.IsRectEmpty() ? rcChart : rcCopy;
    pDC->FrameRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

void CBenchMarkWnd::DrawPriceLine(CDC* pDC, CRect rcChart)
{
    if (m_nHigh == -1 || m_nLow == -1 || (m_nHigh == 0 && m_nLow == 0) || rcChart.IsRectEmpty())
        return;
    CMapping map;
    if (!GetMapping(m_pKey, &map))
        return;
    const int nRef = GetReferencePrice(m_pKey);
    if (map.nHigh == map.nLow || nRef <= 0 || !IsValue(nRef))
        return;
    // State 3 keeps the whole chart for both halves; otherwise SplitAtReference replaces them with
    // the parts on either side of the reference.
    CRect rcUp = rcChart;
    CRect rcDown = rcChart;
    if (map.nState != 3 && !SplitAtReference(m_pKey, nRef, rcChart, &rcUp, &rcDown, NULL))
        return;
    auto y = [&](int v) { return ValueToY(v, rcUp, rcDown, nRef, map.nHigh, map.nLow, map.nState == 3); };
    CPen pen(PS_SOLID, std::max(1, GetModeData()->GetLineWidth()), GetColorSet()->GetColor(78));
    // The old pen has to go back into the DC on each way out below, before pen is destroyed, since
    // GDI does not delete a pen that is still selected.
    CPen* pOld = pDC->SelectObject(&pen);
    const int n = m_pKey->GetTickCurrentIndex(1);
    if (m_bTickAxis) {
        BOOL bStarted = FALSE;
        int nPrevX = 0;
        int nPrevY = 0;
        for (int i = std::max(m_nFirstTick, 0); m_nFirstTick < n && i < n; ++i) {
            const int p = m_pKey->GetTickField(1, i, 48);
            if (p == 0 || !IsValue(p))
                continue;
            const int px = TickToX(rcChart, i);
            const int py = y(p);
            if (!bStarted || nPrevX == 0 || nPrevY == 0) {
                pDC->MoveTo(px, py);
                bStarted = TRUE;
            } else if (px < nPrevX) {
                // A tick that falls left of the last point is skipped, and that point stays the
                // one the line goes on from.
                continue;
            } else {
                pDC->LineTo(px, py);
            }
            nPrevX = px;
            nPrevY = py;
        }
        pDC->SelectObject(pOld);
        return;
    }
    int i = 0;
    // Finds the first usable tick before anything is drawn, so that without one the method leaves
    // no stroke. The main loop then goes on from this same tick.
    for (; i < n; ++i) {
        const int t = m_pKey->GetTickField(1, i, 47);
        const int p = m_pKey->GetTickField(1, i, 48);
        if (t > 0 && IsValue(t) && p != 0 && IsValue(p))
            break;
    }
    if (i >= n) {
        pDC->SelectObject(pOld);
        return;
    }
    // The line starts from the reference price at the opening of the first session, so the first
    // tick is joined to that point.
    pDC->MoveTo(TimeToX(rcChart, m_nSessionStart[0]), y(nRef));
    // Ticks in one pixel column draw one vertical stroke over their range.
    int nColX = -1;
    int nColMin = 0;
    int nColMax = 0;
    int nColLast = 0;
    // Completes a pixel column and leaves the pen at its last price. For y values 50, 40, 60 and
    // 55 it draws 40 to 55 and 60 to 55, then rests at 55, where the stroke to the next column
    // begins.
    auto finish = [&]() {
        if (nColX < 0)
            return;
        pDC->MoveTo(nColX, nColMin);
        pDC->LineTo(nColX, nColLast);
        pDC->MoveTo(nColX, nColMax);
        pDC->LineTo(nColX, nColLast);
        pDC->MoveTo(nColX, nColLast);
    };
    for (; i < n; ++i) {
        const int t = m_pKey->GetTickField(1, i, 47);
        const int p = m_pKey->GetTickField(1, i, 48);
        if (t <= 0 || !IsValue(t) || p == 0 || !IsValue(p))
            continue;
        const int px = TimeToX(rcChart, t);
        const int py = y(p);
        // Drops ticks that fall left of the current column, because the strokes there are already
        // finished.
        if (px <= 0 || py <= 0 || px < nColX)
            continue;
        if (px != nColX) {
            // For the first column this returns at once, as nColX is still -1, and the pen is
            // still at the session's starting point.
            finish();
            pDC->LineTo(px, py);
            nColX = px;
            nColMin = nColMax = nColLast = py;
            continue;
        }
        nColMin = std::min(nColMin, py);
        nColMax = std::max(nColMax, py);
        nColLast = py;
    }
    // No later tick closes the last column, so it is completed here.
    finish();
    pDC->SelectObject(pOld);
}
