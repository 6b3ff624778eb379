/*
 * Draws a table with a caption column and three value columns for an index, and a one-line notice
 * for other symbols. DrawContent chooses between the two; DrawMatchStats first sets the column
 * widths from sample texts, then walks the cells, and DrawMatchCell gets each text from
 * GetMatchValue. Measuring and drawing share that method, so both see the same formatting.
 * GetMatchValue also sets m_nBAMarket for market rows, so the member changes while the table is
 * measured and drawn.
 */
#include "panes/tick/TickMatchStatisticsWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickMatchStatisticsWnd, CTickBATableWnd)

BEGIN_MESSAGE_MAP(CTickMatchStatisticsWnd, CTickBATableWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const int kBack = 20;
const int kNormal = 21;
const int kValue = 27;
const int kIndexType = 2;
const int kNoticeString = 63563;
// Quote fields of rows 1 to 7; row 4 is the sum of fields 349 and 350.
const int kQuoteFields[8] = {0, 52, 348, 347, 0, 349, 350, 960};
// Each id serves twice: as the column's key in GetMatchValue and as the string resource of the
// caption that CalcMatchLayout measures.
const int kColumnIds[3] = {MATCH_COLUMN_QUOTE, MATCH_COLUMN_VOLUME, MATCH_COLUMN_COUNT};

} // namespace

CTickMatchStatisticsWnd::CTickMatchStatisticsWnd()
{
    m_nVariant = 2;
    m_bNoUpDown = FALSE;
}

int CTickMatchStatisticsWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A missing scroll bar counts as a failed creation: returning -1 makes Windows destroy the new
    // window.
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1 || !CreateScrollBar())
        return -1;
    return 0;
}

// No symbol is turned away here, because DrawContent shows the notice for those that are not an
// index.
BOOL CTickMatchStatisticsWnd::IsSymbolSupported()
{
    return TRUE;
}

// Exchanges 'T' and 'O' have row 7 as well; others, and a pane without a key, stop at row 6.
int CTickMatchStatisticsWnd::GetMatchRows()
{
    CStockKey* pKey = GetStockKey();
    const char chExchange = pKey != NULL ? pKey->GetExChar() : 0;
    return chExchange == 'T' || chExchange == 'O' ? 7 : 6;
}

void CTickMatchStatisticsWnd::DrawContent(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CRect rcClient;
    CRect rcClip;
    CDC* pBuffer = NULL;
    // Also fills in rcClient and rcClip, so it has to come before the rectangles are used.
    CDC* pDraw = BeginBufferedPaint(pDC, rcClient, rcClip, pBuffer);
    if (!IsPaneReady())
        return;
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    CRect rcMeet;
    // rcMeet only tells whether the clip reaches inside the one-pixel border; the drawing still
    // gets the whole of rc.
    if (rcMeet.IntersectRect(&rc, &rcClip)) {
        if (pKey->GetSymbolType() == kIndexType)
            DrawMatchStats(pDraw, rc);
        else
            DrawMatchNotice(pDraw, rc);
    }
    if (pBuffer != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top, SRCCOPY);
}

void CTickMatchStatisticsWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetColorSet() == NULL || !IsPaneReady() || GetStockKey() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Printing goes straight to pDC without the buffer, so the background is laid down here first.
    pDC->FillSolidRect(&rcClient, GetSetColor(kBack));
    DrawMatchStats(pDC, rcClient);
}

void CTickMatchStatisticsWnd::DrawMatchNotice(CDC* pDC, CRect rc)
{
    if (pDC == NULL || GetColorSet() == NULL || rc.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rc, GetSetColor(kBack));
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CString strNotice;
    strNotice.LoadString(kNoticeString);
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kNormal));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(kBack));
    pDC->DrawText(strNotice, &rc, DT_CENTER | DT_TOP | DT_SINGLELINE);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
    pDC->SelectObject(pOld);
}

// Writes a cell's text and returns its number. The text starts as "--", which is what the early
// exits leave behind; the callers here use only the text.
long long CTickMatchStatisticsWnd::GetMatchValue(int nColumnId, int nRow, CString* pText)
{
    *pText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nRow < 1 || nRow > 7)
        return MU_NOVALUE;
    if (nColumnId == MATCH_COLUMN_QUOTE) {
        CString strID;
        pKey->GetID(strID, 0);
        auto format = [&](long long nValue, int nField) {
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), pText,
                static_cast<double>(nValue), nField, pKey->GetField(MU_FIELD_UNIT),
                pKey->GetField(MU_FIELD_MULTIPLIER), NULL, TRUE);
        };
        if (nRow == 4) {
            // Both parts must be present, or the row stays "--". The sum is taken in 64 bits
            // because two int values can exceed an int: 1,500,000,000 and 1,000,000,000 make
            // 2,500,000,000.
            const int a = pKey->GetField(349);
            const int b = pKey->GetField(350);
            if (a == MU_NOVALUE || b == MU_NOVALUE)
                return MU_NOVALUE;
            const long long nSum = static_cast<long long>(a) + b;
            format(nSum, 349);
            return nSum;
        }
        const int nField = kQuoteFields[nRow];
        const int nValue = pKey->GetFieldString(nField, *pText, 0);
        // GetFieldString was given pText as well, so the dashes are put back for a missing value.
        if (nValue == MU_NOVALUE) {
            *pText = "--";
            return 0;
        }
        if (nValue == 0)
            *pText = "0";
        else
            format(nValue, nField);
        return nValue;
    }
    if (nColumnId != MATCH_COLUMN_VOLUME && nColumnId != MATCH_COLUMN_COUNT)
        return MU_NOVALUE;
    const int nField = nColumnId == MATCH_COLUMN_VOLUME ? 97 : 98;
    // Rows 4 to 6 are periods 1 to 3, so row 5 asks for period 2.
    if (nRow >= 4 && nRow <= 6)
        return GetPeriodStatValue(nField, pText, nRow - 3);
    // The market goes through the member since the call below takes no market: rows 1 to 3 use
    // their own number, row 7 uses 6. The member keeps that value afterwards.
    m_nBAMarket = nRow == 7 ? 6 : nRow;
    return GetMarketStatValue(nField, pText, FALSE);
}

void CTickMatchStatisticsWnd::DrawMatchCell(CDC* pDC, CRect rcCell, CRect rcClip, int nColumnId, int nRow,
    int nAlign)
{
    CString strText;
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return;
    // The range test relies on the three column ids being consecutive.
    if (nColumnId >= MATCH_COLUMN_QUOTE && nColumnId <= MATCH_COLUMN_COUNT)
        GetMatchValue(nColumnId, nRow, &strText);
    DrawTableText(pDC, rcCell, rcClip, strText, kValue, kBack, TRUE, nAlign);
}

int CTickMatchStatisticsWnd::CalcMatchColumnWidth(CDC* pDC, int nColumnId)
{
    if (GetStockKey() == NULL)
        return 0;
    int nWidest = 0;
    for (int nRow = 1; nRow <= 4; ++nRow) {
        CString strText;
        GetMatchValue(nColumnId, nRow, &strText);
        nWidest = std::max(nWidest, GetTextWidth(pDC, 1, strText, FALSE));
    }
    return nWidest;
}

void CTickMatchStatisticsWnd::CalcMatchLayout(CDC* pDC, const CRect&)
{
    // Five full-width characters set the caption column; each value column takes the wider of its
    // caption and its measured values.
    m_anColWidth[0] = GetTextWidth(pDC, 0, "國國國國國", FALSE);
    for (int c = 0; c < 3; ++c) {
        CString strCaption;
        strCaption.LoadString(static_cast<UINT>(kColumnIds[c]));
        m_anColWidth[c + 1] = std::max(GetTextWidth(pDC, 0, strCaption, FALSE), CalcMatchColumnWidth(pDC, kColumnIds[c]));
    }
    m_anColWidth[4] = 0;
}

void CTickMatchStatisticsWnd::DrawMatchStats(CDC* pDC, CRect rc)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL)
        return;
    const int nIndent = GetTextWidth(pDC, 0, "國", FALSE);
    // Has to run before the gap and the cells are worked out, since it puts the widths into
    // m_anColWidth.
    CalcMatchLayout(pDC, rc);
    int nGap = 0;
    const int nUniform = CalcColumnGap(rc, nGap);
    // Captions are measured in font 0 and values in font 1, so the row takes the taller of the
    // two.
    const int h = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    const int nRows = GetMatchRows();
    const int nExchangeCaption = pKey->GetExChar() == 'T' ? 160 : 161;
    for (int r = 0; r <= nRows; ++r) {
        for (int c = 0; c < 4; ++c) {
            CRect rcCell = StatCell(rc, c, r, h, nGap, nUniform);
            if (rcCell.IsRectEmpty())
                continue;
            if (c == 0) {
                // Rows 1 to 6 use captions 154 to 159; the header corner has 149, and row 7 has
                // 160 or 161 depending on the exchange.
                const int nCaption = r == 0 ? 149 : r == 7 ? nExchangeCaption : 153 + r;
                // Rows 5 and 6 show the two fields that row 4 adds up, so they are indented by one
                // character; the minimum keeps a narrow cell from getting a negative width.
                if (r == 5 || r == 6)
                    rcCell.left = std::min(rcCell.left + nIndent, rcCell.right);
                DrawFieldTitle(pDC, rcCell, rc, nCaption, 0, FALSE, FALSE);
            } else if (r == 0) {
                DrawFieldTitle(pDC, rcCell, rc, 161 + c, 2, FALSE, FALSE);
            } else {
                DrawMatchCell(pDC, rcCell, rc, kColumnIds[c - 1], r, 2);
            }
        }
    }
}
