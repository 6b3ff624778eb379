/*
 * Draws the book side of CTickHTSTableWnd for symbol types 6 and 9, and nothing for other types.
 * DrawBookView hands one rectangle by reference through three steps, and the first two move its
 * top down past what they drew, so their order sets the vertical layout. Book levels come from
 * quote fields through FormatBookField, while the grid below them reads the newest record of
 * HTS_STAT_SERIES. Widths are worked out afresh on each paint and kept in member arrays. The book
 * has a six-column form with volume bars and falls back to four columns when bars lack room or
 * volume.
 */
#include "panes/tick/TickHTSTableWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/TickBATableWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>

// The order-book view: the five-level book with its totals, the caption line
// and the order statistics grid.

namespace {

const int kBackColor = 20;
const int kGridColor = 21;
const int kEvenColor = 27;
const int kUpColor = 28;
const int kDownColor = 29;
const int kHeadColor = 91;
const int kBidBarColor = 307;
const int kAskBarColor = 308;
// Each of these four starts a run of five fields, one per level, and the runs lie back to back:
// 397 to 401, 402 to 406, 407 to 411 and 412 to 416. IsBookPrice and IsBookVolume use the start of
// one run as the end of the run before it, so changing one constant shifts two ranges.
const int kBidPrice = 397;
const int kBidVolume = 402;
const int kAskPrice = 407;
const int kAskVolume = 412;
const int kBidTotal = 106;
const int kAskTotal = 107;
const UINT kStatCaption = 40121;
const UINT kStatMeasures[4] = {40122, 40025, 39009, 40026};
// Row c - 1 lists the fields measured for grid column c. They have to match columns 1 to 3 of
// kCells in DrawOrderStats, or a column is sized for text it does not show.
const int kStatFields[3][3] = {{40, 42, 115}, {41, 43, 116}, {117, 118, 120}};
const UINT kCellFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

BOOL IsBookType(int nSymbolType)
{
    return nSymbolType == 6 || nSymbolType == 9;
}

BOOL IsBookPrice(int nField)
{
    return (nField >= kBidPrice && nField < kBidVolume) || (nField >= kAskPrice && nField < kAskVolume);
}

BOOL IsBookVolume(int nField)
{
    return (nField >= kBidVolume && nField < kAskPrice) || (nField >= kAskVolume && nField < kAskVolume + 5);
}

// Returns 0 for a field without a caption, and callers take that as nothing to draw. Field 149 in
// the grid's top left corner stays blank this way.
UINT CaptionOf(int nField)
{
    switch (nField) {
    case 40: return 39011;
    case 42: return 39012;
    case 115: return 40443;
    case 150: return 39014;
    case 151: return 39009;
    case 152: return 39015;
    case 17: return 62512;
    case 27: return 62523;
    default: return 0;
    }
}

// Fields 40 and 42 head the price columns of the book and also label rows of the statistics grid,
// with different strings in the two places. The book's own strings are picked first, before the
// shared lookup.
CString BookCaptionOf(int nField)
{
    if (nField == 40)
        return LoadResString(39007);
    if (nField == 42)
        return LoadResString(39008);
    const UINT nID = CaptionOf(nField);
    return nID != 0 ? LoadResString(nID) : CString();
}

// A quote cell's text fitted: right-aligned when the cell is wider than
// "1..." or the text, else left; nothing when not even "1" fits.
UINT FitQuoteCellText(CDC* pDC, CString& strText, const CRect& rc)
{
    // The width is taken before the text can be emptied, so the alignment is judged on the full
    // text. With "1..." 24 pixels wide, a 20 pixel cell holds an 18 pixel text on the right, but a
    // 30 pixel text is set left so that its leading digits stay in view.
    const int nText = pDC->GetTextExtent(strText).cx;
    if (rc.Width() < pDC->GetTextExtent("1").cx)
        strText.Empty();
    return rc.Width() > pDC->GetTextExtent("1...").cx || rc.Width() > nText ? DT_RIGHT : DT_LEFT;
}

} // namespace

// Figures and captions use different fonts but share rows, so the taller of the two heights serves
// both. The book, the caption line and the grid all step by this height.
int CTickHTSTableWnd::GetBookRowHeight(CDC* pDC)
{
    return std::max(GetTextHeight(pDC, 1, FALSE, TRUE), GetTextHeight(pDC, 0, FALSE, TRUE));
}

void CTickHTSTableWnd::DrawBookView(CDC* pDC, CRect& rc)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !IsBookType(pKey->GetSymbolType()))
        return;
    DrawBookTable(pDC, rc, pKey);
    DrawStatTitle(pDC, rc);
    DrawOrderStats(pDC, rc);
}

// Fills strText for display and returns the raw number, which callers use for colours and bar
// lengths. The text is "--" without a key, for a missing value, for a price of 0 and for a total
// of 0. A field outside the book gives "---" and MU_NOVALUE.
long CTickHTSTableWnd::FormatBookField(int nField, CString& strText)
{
    strText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    if (IsBookPrice(nField)) {
        const long nValue = pKey->GetFieldString(nField, strText, 0);
        if (nValue == 0 || nValue == MU_NOVALUE)
            strText = "--";
        return nValue;
    }
    if (IsBookVolume(nField)) {
        const long nValue = pKey->GetField(nField);
        if (nValue == MU_NOVALUE)
            return nValue;
        CString strID;
        pKey->GetID(strID, 0);
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, static_cast<double>(nValue),
            nField, pKey->GetField(MU_FIELD_UNIT), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
        return nValue;
    }
    if (nField == kBidTotal || nField == kAskTotal) {
        const int nFirst = nField == kBidTotal ? kBidVolume : kAskVolume;
        long nSum = 0;
        // Missing levels are skipped instead of spoiling the total: 300, missing, 200, 0 and 100
        // give 600. When all five are missing the result is 0, not MU_NOVALUE, and DrawBookCell
        // tests for that 0.
        for (int f = nFirst; f < nFirst + 5; ++f) {
            const long nValue = pKey->GetField(f);
            if (nValue != MU_NOVALUE)
                nSum += nValue;
        }
        if (nSum != 0)
            strText.Format("%ld", nSum);
        return nSum;
    }
    strText = "---";
    return MU_NOVALUE;
}

// Both sides are searched together so that bid and ask bars share one scale. The result is 0
// without a key or without volume, which DrawBookTable takes as a reason to drop the bars.
long CTickHTSTableWnd::GetMaxBookVolume()
{
    long nMax = 0;
    CStockKey* pKey = GetStockKey();
    for (int i = 0; pKey != NULL && i < 5; ++i) {
        for (int nFirst : {kBidVolume, kAskVolume}) {
            const long nValue = pKey->GetField(nFirst + i);
            if (nValue != MU_NOVALUE)
                nMax = std::max(nMax, nValue);
        }
    }
    return nMax;
}

// Only widens what m_anBookWidth already holds, so the caller has to zero the array first or
// widths from an earlier symbol would linger.
void CTickHTSTableWnd::CalcBookWidths(CStockKey* pKey)
{
    if (!IsBookType(pKey->GetSymbolType()))
        return;
    CClientDC dc(this);
    // FormatBookField gives a total without parentheses, but DrawBookCell adds them, so room for
    // two is added here.
    const int p = 2 * GetTextWidthCached(&dc, 1, ")", FALSE);
    CString strState;
    pKey->GetFieldString(12, strState, 0);
    // When field 12 reads "1" or "2", the two caption columns get room for one more digit.
    const int z = strState == "1" || strState == "2" ? GetTextWidthCached(&dc, 1, "0", FALSE) : 0;
    CString strText;
    FormatBookField(kBidTotal, strText);
    m_anBookWidth[0] = std::max(m_anBookWidth[0], GetTextWidthCached(&dc, 1, strText, FALSE) + p);
    m_anBookWidth[1] = std::max(m_anBookWidth[1], GetTextWidthCached(&dc, 0, LoadResString(CaptionOf(17)), FALSE) + z);
    m_anBookWidth[2] = std::max(m_anBookWidth[2], GetTextWidthCached(&dc, 0, LoadResString(CaptionOf(27)), FALSE) + z);
    FormatBookField(kAskTotal, strText);
    m_anBookWidth[3] = std::max(m_anBookWidth[3], GetTextWidthCached(&dc, 1, strText, FALSE) + p);
    // The outer columns take the wider of their two widths, which keeps the book symmetric.
    m_anBookWidth[0] = m_anBookWidth[3] = std::max(m_anBookWidth[0], m_anBookWidth[3]);
}

// Both pointers are in and out: they come in holding the caption widths and leave at the widest of
// the caption and the five price texts of that side.
void CTickHTSTableWnd::CalcBookPriceWidths(CStockKey*, int* pnBid, int* pnAsk)
{
    CClientDC dc(this);
    CString strText;
    for (int i = 0; i < 5; ++i) {
        FormatBookField(kBidPrice + i, strText);
        *pnBid = std::max(*pnBid, GetTextWidthCached(&dc, 1, strText, FALSE));
        FormatBookField(kAskPrice + i, strText);
        *pnAsk = std::max(*pnAsk, GetTextWidthCached(&dc, 1, strText, FALSE));
    }
}

// Shares nAvail among n columns in place. A column wider than an equal share keeps its width, and
// the rest split what remains. For 215 and {60, 40, 40, 60} the share is 53, so both 60s are
// fixed; the remaining 95 gives 47 each, and the result is {60, 47, 47, 60}. FALSE means nothing
// was changed.
BOOL CTickHTSTableWnd::ShareWidths(int nAvail, int* pWidths, int n)
{
    if (n <= 0 || nAvail <= 0)
        return FALSE;
    std::vector<bool> fixed(static_cast<size_t>(n), false);
    int nLeft = n;
    for (;;) {
        const int nShare = nAvail / nLeft;
        int nFixedNow = 0;
        for (int i = 0; i < n; ++i) {
            if (!fixed[static_cast<size_t>(i)] && pWidths[i] > nShare) {
                fixed[static_cast<size_t>(i)] = true;
                nAvail -= pWidths[i];
                ++nFixedNow;
            }
        }
        nLeft -= nFixedNow;
        // A pass that fixes no column ends the loop, and every other pass lowers nLeft, so it
        // finishes within n passes. When the fixed columns have used up nAvail, the open ones get
        // 0.
        if (nFixedNow == 0 || nLeft == 0 || nAvail <= 0) {
            if (nLeft == 0)
                return TRUE;
            const int nEach = std::max(0, nAvail / nLeft);
            for (int i = 0; i < n; ++i) {
                if (!fixed[static_cast<size_t>(i)])
                    pWidths[i] = nEach;
            }
            return TRUE;
        }
    }
}

void CTickHTSTableWnd::DrawBookTable(CDC* pDC, CRect& rc, CStockKey* pKey)
{
    if (pKey == NULL || pDC == NULL)
        return;
    std::fill(std::begin(m_anBookWidth), std::end(m_anBookWidth), 0);
    std::fill(std::begin(m_anBarBookWidth), std::end(m_anBarBookWidth), 0);
    CalcBookWidths(pKey);
    if (IsBookType(pKey->GetSymbolType())) {
        // The order is bid volume, bar, bid price, ask price, bar, ask volume. The two zeros are
        // the bars, whose widths are set once the price widths are known.
        const int w[6] = {m_anBookWidth[0], 0, m_anBookWidth[1], m_anBookWidth[2], 0, m_anBookWidth[3]};
        std::copy(std::begin(w), std::end(w), m_anBarBookWidth);
    }
    CalcBookPriceWidths(pKey, &m_anBarBookWidth[2], &m_anBarBookWidth[3]);
    // A bar starts at twice the wider price column but at least 20 pixels, so prices 30 pixels
    // wide ask for bars of 60.
    m_anBarBookWidth[1] = m_anBarBookWidth[4] = std::max(20, 2 * std::max(m_anBarBookWidth[2], m_anBarBookWidth[3]));
    // Bars shrink a pixel at a time until the table fits, or go.
    int nGap = 10;
    int s = 0;
    for (int w : m_anBarBookWidth)
        s += w;
    // The six columns have five gaps between them: three of nGap, and two fixed ones of 10 that
    // make up the 20. Each turn takes one pixel from both bars, hence the 2 off the sum.
    while (s + 3 * nGap + 20 >= rc.Width()) {
        if (m_anBarBookWidth[1] > 0 && m_anBarBookWidth[4] > 0) {
            --m_anBarBookWidth[1];
            --m_anBarBookWidth[4];
            s -= 2;
        } else {
            m_anBarBookWidth[1] = m_anBarBookWidth[4] = 0;
            break;
        }
    }
    // Spare width goes into the three flexible gaps. With a width of 400 and columns adding up to
    // 290, each gap becomes (400 - 290 - 20) / 3 = 30.
    if (s + 3 * nGap + 20 < rc.Width())
        nGap = (rc.Width() - s - 20) / 3;
    // Bars squeezed below their 20 pixel minimum are not drawn at all; the four-column form takes
    // over. The volume test also keeps the scale handed to CBar::DrawBar above 0.
    m_bBarBook = m_anBarBookWidth[1] >= 20 && m_anBarBookWidth[4] >= 20 && GetMaxBookVolume() > 0;
    if (m_bBarBook) {
        DrawBookRows(pDC, rc, nGap, m_anBarBookWidth, TRUE);
        return;
    }
    // The array still holds the first measurement, and the calls below can only widen it.
    std::fill(std::begin(m_anBookWidth), std::end(m_anBookWidth), 0);
    CalcBookWidths(pKey);
    CalcBookPriceWidths(pKey, &m_anBookWidth[1], &m_anBookWidth[2]);
    nGap = 5;
    const int W = rc.Width();
    const int m = *std::max_element(std::begin(m_anBookWidth), std::end(m_anBookWidth));
    int nSum = 0;
    for (int w : m_anBookWidth)
        nSum += w;
    // With room to spare, columns become equal if four of the widest fit, and otherwise
    // ShareWidths divides the width. For widths {60, 40, 40, 60}, a table 300 wide gets four
    // columns of 60 and gaps of 20, while at 230 the 215 left after the gaps is shared. Without
    // room the measured widths stay, and cells are cut at the right edge as they are drawn.
    if (nSum + 3 * nGap < W) {
        if (W < 3 * nGap + 4 * m) {
            ShareWidths(W - 3 * nGap, m_anBookWidth, 4);
        } else {
            std::fill(std::begin(m_anBookWidth), std::end(m_anBookWidth), m);
            nGap = (W - 4 * m) / 3;
        }
    }
    DrawBookRows(pDC, rc, nGap, m_anBookWidth, FALSE);
}

// Draws a heading row with totals and captions, then up to five levels, for either column form. On
// return rc.top lies below the rows drawn, which is where the caption line starts. If not even one
// row fits, rc is left as it was.
void CTickHTSTableWnd::DrawBookRows(CDC* pDC, CRect& rc, int nGap, const int* pWidths, BOOL bBars)
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    const int h = GetBookRowHeight(pDC);
    if (rc.bottom < rc.top + h)
        return;
    CClientDC dc(this);
    const int rp = GetTextWidthCached(&dc, 1, ")", FALSE);
    const int nColumns = bBars ? 6 : 4;
    int anLeft[6] = {};
    // In the bar form the gap between a bar and its price is the fixed 10, on either side of the
    // centre; the other three are nGap. This has to agree with the width sum in DrawBookTable.
    for (int c = 1; c < nColumns; ++c)
        anLeft[c] = anLeft[c - 1] + pWidths[c - 1] + (bBars && (c == 2 || c == 4) ? 10 : nGap);
    // The places of the bid volume, bid price, ask price and ask volume.
    const int anPlace[4] = {0, bBars ? 2 : 1, bBars ? 3 : 2, bBars ? 5 : 3};
    CRect rcClient;
    GetClientRect(&rcClient);
    auto cellOf = [&](int c, int nTop) {
        return CRect(rc.left + anLeft[c], nTop, rc.left + anLeft[c] + pWidths[c], nTop + h);
    };
    int nTop = rc.top;
    int nRows = 0;
    for (int r = 0; r < 6; ++r) {
        // A row may overrun the bottom by one pixel; the first one that needs more ends the table.
        if (nTop + h > rc.bottom + 1)
            break;
        for (int k = 0; k < 4; ++k) {
            CRect rcCell = cellOf(anPlace[k], nTop);
            CRect rcMeet;
            if (!rcMeet.IntersectRect(&rcCell, &rcClient))
                continue;
            if (r == 0) {
                if (k == 0 || k == 3)
                    DrawBookCell(pDC, rcCell, rc, k == 0 ? kBidTotal : kAskTotal, 2);
                else
                    DrawBookCaption(pDC, rcCell, rc, k == 1 ? 40 : 42, 2);
                continue;
            }
            const int anFirst[4] = {kBidVolume, kBidPrice, kAskPrice, kAskVolume};
            // Volumes are inset by the width of one parenthesis, so their last digits line up with
            // those of the total drawn in parentheses above them.
            if (k == 0 || k == 3)
                rcCell.DeflateRect(rp, 0);
            DrawBookCell(pDC, rcCell, rc, anFirst[k] + r - 1, 2);
        }
        if (bBars && r > 0) {
            // Wide gaps lend the bars their room.
            CRect rcBid = cellOf(1, nTop);
            CRect rcAsk = cellOf(4, nTop);
            // Bars grow outwards, towards the volume columns, and leave 10 pixels of the gap. With
            // nGap at 30 each bar gains 20 pixels.
            if (nGap > 15) {
                rcBid.left -= nGap - 10;
                rcAsk.right += nGap - 10;
            }
            DrawBar(pDC, rcBid, kBidVolume + r - 1, TRUE);
            DrawBar(pDC, rcAsk, kAskVolume + r - 1, FALSE);
        }
        nTop += h;
        ++nRows;
    }
    // One empty row under the table.
    rc.top += (nRows + 1) * h;
}

void CTickHTSTableWnd::DrawBar(CDC* pDC, CRect rcBar, int nField, BOOL bBid)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pColors == NULL || pData == NULL)
        return;
    CClientDC dc(this);
    const int nEight = GetSampleHeight(&dc, pData->GetFont(0), "8");
    // The bar stands on the cell's bottom edge at about the height of a digit, and the pixel taken
    // off below keeps the bars of neighbouring rows apart.
    rcBar.top = rcBar.bottom - nEight;
    rcBar.bottom -= 1;
    CString strText;
    const long nValue = FormatBookField(nField, strText);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcMeet;
    if (nValue != MU_NOVALUE && rcMeet.IntersectRect(&rcBar, &rcClient))
        CBar::DrawBar(pDC, rcBar, GetMaxBookVolume(), nValue, pColors->GetColor(bBid ? kBidBarColor : kAskBarColor),
            bBid ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
}

void CTickHTSTableWnd::DrawBookCaption(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (GetStockKey() == NULL || pData == NULL || pColors == NULL)
        return;
    CString strCaption = BookCaptionOf(nField);
    if (strCaption.IsEmpty())
        return;
    CCellTextScope scope(pDC, pData->GetFont(0), pColors->GetColor(kHeadColor), pColors->GetColor(kBackColor));
    rcCell.right = std::min(rcCell.right, rcClip.right);
    pDC->DrawText(strCaption, &rcCell, DT_RIGHT | kCellFormat);
}

// Text starts in the even colour on the normal background. Totals take the heading colour, and
// prices with a value are coloured by GetPriceColors, which may set the background too. Volumes
// and missing or zero prices keep the defaults.
void CTickHTSTableWnd::GetBookCellColors(int nField, long nValue, int* pnText, int* pnBack)
{
    *pnBack = kBackColor;
    *pnText = kEvenColor;
    CStockKey* pKey = GetStockKey();
    if (nField == kBidTotal || nField == kAskTotal) {
        *pnText = kHeadColor;
        return;
    }
    if (pKey == NULL || !IsBookPrice(nField) || nValue == 0 || nValue == MU_NOVALUE)
        return;
    CString strUnused;
    CTickTSColumns::GetPriceColors(pKey, static_cast<int>(nValue), FALSE, &strUnused, pnText, pnBack);
}

void CTickHTSTableWnd::DrawBookCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pColors == NULL || GetStockKey() == NULL || pData == NULL || pData->GetFont(1) == NULL)
        return;
    rcCell.bottom += 1;
    CString strText;
    const long nValue = FormatBookField(nField, strText);
    // Totals are written again with parentheses, from the number and not from the formatted text.
    // A sum of 0 shows as "(--)".
    if (nField == kBidTotal || nField == kAskTotal) {
        if (nValue != 0)
            strText.Format("(%ld)", nValue);
        else
            strText = "(--)";
    }
    int nText = kEvenColor;
    int nBack = kBackColor;
    GetBookCellColors(nField, nValue, &nText, &nBack);
    CCellTextScope scope(pDC, pData->GetFont(1), pColors->GetColor(nText), pColors->GetColor(nBack));
    const BOOL bHighlight = nBack != kBackColor;
    // A highlighted cell shrinks to the width of its text, so the fill marks the figure and not
    // the whole column. The fill has to come before the text, or it would cover it.
    if (bHighlight && nAlign == 2)
        rcCell.left = std::max(rcCell.left, rcCell.right - pDC->GetTextExtent(strText).cx);
    rcCell.right = std::min(rcCell.right, rcClip.right);
    const UINT nFit = FitQuoteCellText(pDC, strText, rcCell);
    if (bHighlight)
        pDC->FillSolidRect(&rcCell, pColors->GetColor(nBack));
    pDC->DrawText(strText, &rcCell, (bHighlight ? nFit : DT_RIGHT) | kCellFormat);
}

void CTickHTSTableWnd::DrawStatTitle(CDC* pDC, CRect& rc)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    const int h = GetBookRowHeight(pDC);
    if (pData != NULL && pColors != NULL) {
        CString strCaption = LoadResString(kStatCaption);
        if (!strCaption.IsEmpty()) {
            CCellTextScope scope(pDC, pData->GetFont(0), pColors->GetColor(kGridColor), pColors->GetColor(kBackColor));
            CRect rcLine(rc.left, rc.top, rc.right, rc.top + h);
            ShortenToFit(pDC, strCaption, rcLine, FALSE);
            pDC->DrawText(strCaption, &rcLine, DT_LEFT | kCellFormat);
        }
    }
    // The line's height is used up even when no caption was drawn, so the grid keeps its place.
    rc.top += h;
}

// Gives the text of one grid cell and its colour. Fields 40 to 43 are read from the record; 115
// and 116 are the differences 40 - 42 and 41 - 43; 117 and 118 are the ratios 40 / 41 and 42 / 43;
// 120 is the first ratio less the second. A missing input or a zero divisor gives "--" in the even
// colour, because the colour is set after those checks.
CString CTickHTSTableWnd::GetStatText(int nField, int nIndex, int* pnColor)
{
    *pnColor = kEvenColor;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return CString();
    auto field = [&](int f) { return pKey->GetTickField(HTS_STAT_SERIES, nIndex, f); };
    CString strText;
    switch (nField) {
    case 40:
    case 41:
    case 42:
    case 43: {
        const int v = pKey->GetTickFieldString(HTS_STAT_SERIES, nIndex, nField, strText, 0);
        if (v == MU_NOVALUE)
            return "--";
        *pnColor = nField <= 41 ? kUpColor : kDownColor;
        return v == 0 ? CString("0") : strText;
    }
    case 115:
    case 116: {
        const int a = field(nField == 115 ? 40 : 41);
        const int b = field(nField == 115 ? 42 : 43);
        if (a == MU_NOVALUE || b == MU_NOVALUE)
            return "--";
        const long d = static_cast<long>(a) - b;
        *pnColor = d > 0 ? kUpColor : d < 0 ? kDownColor : kEvenColor;
        if (d == 0)
            return "0";
        // A negative number brings its own sign, so the format adds only the plus: 120 against 150
        // gives "-30", and the reverse "+30".
        strText.Format(d > 0 ? "+%ld" : "%ld", d);
        return strText;
    }
    case 117:
    case 118: {
        const int a = field(nField == 117 ? 40 : 42);
        const int b = field(nField == 117 ? 41 : 43);
        if (a == MU_NOVALUE || b == MU_NOVALUE || b == 0)
            return "--";
        const float r = static_cast<float>(a) / static_cast<float>(b);
        *pnColor = nField == 117 ? kUpColor : kDownColor;
        if (r == 0.0f)
            return "0";
        strText.Format("%.2f", static_cast<double>(r));
        return strText;
    }
    case 120: {
        const int a = field(40);
        const int b = field(41);
        const int c = field(42);
        const int d = field(43);
        if (a == MU_NOVALUE || b == MU_NOVALUE || c == MU_NOVALUE || d == MU_NOVALUE || b == 0 || d == 0)
            return "--";
        // Each ratio as it is shown, two decimals.
        CString strBid;
        CString strAsk;
        strBid.Format("%.2f", static_cast<double>(static_cast<float>(a) / static_cast<float>(b)));
        strAsk.Format("%.2f", static_cast<double>(static_cast<float>(c) / static_cast<float>(d)));
        // Subtracting the rounded figures keeps this cell in step with the two ratios above it.
        // 100 / 30 and 50 / 40 show as 3.33 and 1.25, so this gives "+2.08". Ratios of 1.004 and
        // 0.996 both show as 1.00, so the difference is "0".
        const float diff = static_cast<float>(atof(strBid)) - static_cast<float>(atof(strAsk));
        *pnColor = diff > 0.0f ? kUpColor : diff < 0.0f ? kDownColor : kEvenColor;
        if (diff == 0.0f)
            return "0";
        strText.Format(diff > 0.0f ? "+%.2f" : "%.2f", static_cast<double>(diff));
        return strText;
    }
    default: return CString();
    }
}

void CTickHTSTableWnd::DrawStatCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nIndex, int nAlign)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (GetStockKey() == NULL || pData == NULL || pColors == NULL)
        return;
    int nColor = kEvenColor;
    CString strText = GetStatText(nField, nIndex, &nColor);
    CCellTextScope scope(pDC, pData->GetFont(1), pColors->GetColor(nColor), pColors->GetColor(kBackColor));
    if (nAlign == 2)
        rcCell.left = std::max(rcCell.left, rcCell.right - pDC->GetTextExtent(strText).cx);
    rcCell.right = std::min(rcCell.right, rcClip.right);
    ShortenToFit(pDC, strText, rcCell, TRUE);
    pDC->DrawText(strText, &rcCell, DT_RIGHT | kCellFormat);
}

void CTickHTSTableWnd::DrawStatCaption(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pData == NULL || pColors == NULL)
        return;
    const UINT nID = CaptionOf(nField);
    CString strCaption = nID != 0 ? LoadResString(nID) : CString();
    if (strCaption.IsEmpty())
        return;
    CCellTextScope scope(pDC, pData->GetFont(0), pColors->GetColor(kGridColor), pColors->GetColor(kBackColor));
    if (nAlign == 2)
        rcCell.left = std::max(rcCell.left, rcCell.right - pDC->GetTextExtent(strCaption).cx);
    rcCell.right = std::min(rcCell.right, rcClip.right);
    ShortenToFit(pDC, strCaption, rcCell, FALSE);
    pDC->DrawText(strCaption, &rcCell, (nAlign == 2 ? DT_RIGHT : DT_LEFT) | kCellFormat);
}

// Sets each column to its caption's width, then widens columns 1 to 3 to the values they will
// show. A negative nIndex means the series has no record yet, so the captions alone decide.
void CTickHTSTableWnd::CalcStatWidths(CDC* pDC, int nIndex)
{
    for (int c = 0; c < 4; ++c)
        m_anStatWidth[c] = GetTextWidthCached(pDC, 0, LoadResString(kStatMeasures[c]), FALSE);
    if (nIndex < 0)
        return;
    for (int c = 1; c < 4; ++c) {
        for (int nField : kStatFields[c - 1]) {
            int nColor = 0;
            m_anStatWidth[c] = std::max(m_anStatWidth[c],
                GetTextWidthCached(pDC, 1, GetStatText(nField, nIndex, &nColor), FALSE));
        }
    }
}

// Returns one width for all columns when the widest fits n times, else 0, which tells
// DrawOrderStats to use each column's own width. Widths {50, 60, 60, 40} in 300 give 60 with a gap
// of 19; in 230 they give 0 with a gap of 5.
int CTickHTSTableWnd::FitStatColumns(CRect rc, int& nGap)
{
    int n = 0;
    int m = 0;
    for (int w : m_anStatWidth) {
        if (w > 0)
            ++n;
        m = std::max(m, w);
    }
    const int W = rc.Width();
    // Spare room is split over the n - 1 gaps and one pixel is taken off each, never going below
    // 0. 60 spare pixels over three gaps make 20, so the gap is 19.
    auto gapOf = [n](int nSpare) {
        const int q = n > 1 ? nSpare / (n - 1) : 0;
        return q > 0 ? q - 1 : 0;
    };
    if (n > 0 && n * m <= W) {
        nGap = gapOf(W - n * m);
        return m;
    }
    nGap = 0;
    // Looks for the longest run of leading columns that fits. If all fit, the spare room becomes
    // gaps; if only some do, they stand one pixel apart and the rest run past the edge.
    for (int i = n; i >= 1; --i) {
        int nSum = 0;
        for (int c = 0; c < i; ++c)
            nSum += m_anStatWidth[c];
        if (nSum <= W) {
            nGap = i == n ? gapOf(W - nSum) : 1;
            break;
        }
    }
    return 0;
}

void CTickHTSTableWnd::DrawOrderStats(CDC* pDC, CRect& rc)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    const int h = GetBookRowHeight(pDC);
    // The newest record lies one before the series' current index, so an empty series with index 0
    // gives -1.
    const int nIndex = pKey->GetTickCurrentIndex(HTS_STAT_SERIES) - 1;
    CalcStatWidths(pDC, nIndex);
    int nGap = 0;
    const int nUniform = FitStatColumns(rc, nGap);
    // Row 0 and column 0 hold caption fields, the inner 3 by 3 block holds values. Column 0
    // repeats the field of column 1 to name the row, except in the corner.
    static const int kCells[4][4] = {{149, 150, 151, 152}, {40, 40, 41, 117}, {42, 42, 43, 118}, {115, 115, 116, 120}};
    int anLeft[4] = {};
    int nColumns = 0;
    for (int c = 0, x = rc.left; c < 4; ++c) {
        anLeft[c] = x;
        ++nColumns;
        x += (nUniform > 0 ? nUniform : m_anStatWidth[c]);
        if (x == rc.right)
            break;
        x += nGap;
    }
    for (int r = 0; r < 4; ++r) {
        const int nTop = rc.top + r * h;
        // A row that does not fit whole is left out, and so are the rows after it.
        if (nTop + h > rc.bottom)
            break;
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell(anLeft[c], nTop, anLeft[c] + (nUniform > 0 ? nUniform : m_anStatWidth[c]), nTop + h);
            if (r == 0 || c == 0)
                DrawStatCaption(pDC, rcCell, rc, kCells[r][c], c == 0 ? 0 : 2);
            else
                DrawStatCell(pDC, rcCell, rc, kCells[r][c], nIndex, 2);
        }
    }
}

void CTickHTSTableWnd::ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits)
{
    CTickBATableWnd::ShortenToFit(pDC, strText, rc, bDigits);
}
