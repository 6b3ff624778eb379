/*
 * Draws per-broker quote boxes in two halves, in a detailed and a summary form, and a broker queue
 * grouped by price level. The table entry points measure column widths into member arrays first,
 * then draw a heading and the rows below it. ForEachBrokerBox walks the visible boxes for both box
 * forms and leaves the text inside to a callback, while DrawBrokerQueue turns scroll lines into
 * levels itself. Both halves share one scroll position, and DrawCellText uses whatever colours its
 * caller has set on the device context.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickBATableHKDataWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SideVolumeBar.h"

#include <algorithm>
#include <functional>

// The brokers' quotes of an emerging or a named-quote symbol: one box per
// broker, the bids on the left and the asks on the right, scrolled together;
// and a Hong Kong symbol's broker queue.

namespace {

const int kBack = 20;
const int kNormal = 21;
const int kHeaderText = 91;
// Width kept free at the right edge when the table is not full screen; the summary form uses
// kSummaryRoom instead.
const int kBarRoom = 16;
const int kSummaryRoom = 21;
// Paired by index with kQuoteCaptions: column c is measured from caption c and the value of field
// c.
const int kQuoteFields[4] = {17, 22, 27, 32};
const UINT kQuoteCaptions[4] = {39007, 39011, 39008, 39012};
const UINT DT_CELL = DT_SINGLELINE | DT_END_ELLIPSIS;
const int kQueueVolumeField = 72;
// The stock library's broker list: number ranges with their firm's name.
const int kBrokerNames = 7;

// The colours of a box: even boxes (row + side) one set, odd ones the other.
struct CBoxColors {
    int nBack;
    int nFill;
    int nFrame;
};

// Parity of row plus side makes a checkerboard, so neighbours across and down differ: row 2 on
// side 1 sums to 3 and takes the odd set. The members are indexes into the colour set, not
// colours.
CBoxColors BoxColorsOf(int nRow, int nSide)
{
    return (nRow + nSide) % 2 == 0 ? CBoxColors {98, 124, 126} : CBoxColors {31, 125, 127};
}

} // namespace

BOOL CTickBATableWnd::IsFullScreenTable()
{
    return GetModeData() != NULL && IsBorderlessFullScreenOf(this);
}

// Counts boxes for the broker tables but single text lines for the broker queue. Without a scroll
// bar window it is 0.
int CTickBATableWnd::GetFirstScrollRow()
{
    return m_wndVScroll.GetSafeHwnd() != NULL ? std::max(0, m_wndVScroll.GetScrollPos()) : 0;
}

// An empty or inverted rectangle draws nothing, so callers can clip an edge past its opposite one
// without checking first. Font 1 is used for digits and font 0 for other text.
void CTickBATableWnd::DrawCellText(CDC* pDC, CRect rc, const CString& strText, BOOL bDigits, UINT nFormat)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || rc.IsRectEmpty() || strText.IsEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(bDigits ? 1 : 0));
    CString strShown = strText;
    pDC->DrawText(strShown, &rc, nFormat);
    pDC->SelectObject(pOld);
}

// Each column gets the wider of its caption and its value. Without a symbol the captions alone
// decide. This has to run before DrawQuoteLine, which places its columns by these widths.
void CTickBATableWnd::CalcQuoteLineWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    for (int c = 0; c < 4; ++c) {
        CString strCaption;
        strCaption.LoadString(kQuoteCaptions[c]);
        m_anColWidth[c] = GetTextWidth(pDC, 0, strCaption, FALSE);
        if (pKey != NULL) {
            CString strText;
            pKey->GetFieldString(kQuoteFields[c], strText, 0);
            m_anColWidth[c] = std::max(m_anColWidth[c], GetTextWidth(pDC, 1, strText, FALSE));
        }
    }
}

// Takes a title row and a value row, hText + hDigit high in all; DrawBrokerQuotes starts the boxes
// at that same offset. A nonzero nUniform replaces the measured widths, and columns starting at or
// past the right edge are dropped.
void CTickBATableWnd::DrawQuoteLine(CDC* pDC, CRect rc, int nGap, int nUniform)
{
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    for (int c = 0; c < 4; ++c) {
        const int x = ColumnLeft(c, rc, nGap, nUniform, m_anColWidth, 4, FALSE);
        if (x >= rc.right)
            break;
        const int nRight = std::min<int>(x + (nUniform != 0 ? nUniform : m_anColWidth[c]), rc.right);
        DrawFieldTitle(pDC, CRect(x, rc.top, nRight, rc.top + hText), rc, kQuoteFields[c], 2, FALSE, FALSE);
        DrawFieldValue(pDC, CRect(x, rc.top + hText, nRight, rc.top + hText + hDigit), rc, kQuoteFields[c], 2, FALSE,
            FALSE, FALSE, 0);
    }
}

void CTickBATableWnd::DrawSideVolumeLine(CDC* pDC, CRect rc)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    CArray<int, int> values;
    for (int v : m_arrSideVolumes)
        values.Add(v);
    CString strText1;
    CString strText2;
    HFONT hDigits = static_cast<HFONT>(pData->GetFont(1)->GetSafeHandle());
    // Called with an empty rectangle, this supplies the two texts, which must be measured before
    // the bar can be placed. The second call below draws the bar in the room that is left.
    DrawSideVolumeCell(pDC, GetColorSet(), CRect(), pKey, hDigits, &strText1, &strText2, &values);
    const int half = GetTextWidth(pDC, 0, "0", FALSE) / 2;
    const int wv = std::max(GetTextWidth(pDC, 1, strText1, FALSE), GetTextWidth(pDC, 1, strText2, FALSE));
    CString strBid;
    CString strAsk;
    strBid.LoadString(39120);
    strAsk.LoadString(39121);
    // The width reserved for the right-hand caption and number, taken from the left caption. With
    // a caption of 24, numbers of 40, half 4 and a row from 0 to 300, the group is 76, the bar
    // runs from 76 to 224, and the right number ends exactly at 300.
    const int nGroup = GetTextWidth(pDC, 0, strBid, FALSE) + wv + 3 * half;
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(kBack));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(29));
    const int x1 = std::min<int>(rc.left + GetTextWidth(pDC, 0, strBid, FALSE) + half, rc.right);
    DrawCellText(pDC, CRect(rc.left, rc.top, x1, rc.bottom), strBid, FALSE, DT_CELL | DT_VCENTER);
    const int x2 = std::min<int>(x1 + wv + 2 * half, rc.right);
    DrawCellText(pDC, CRect(x1, rc.top, x2, rc.bottom), strText1, TRUE, DT_CELL | DT_VCENTER);
    if (x2 <= rc.right) {
        // The bar never gets less than 30 pixels. In a narrow row the right-hand group is
        // therefore cut at the edge, or left out when it would start beyond it.
        const int nGap = std::max<int>(30, rc.right - x2 - nGroup);
        CFont* pOld = pDC->SelectObject(pData->GetSmallerFont(0));
        // The height of one full-width character in the smaller font sets the bar's lower edge.
        const int hSmall = pDC->GetTextExtent("國").cy;
        pDC->SelectObject(pOld);
        DrawSideVolumeCell(pDC, GetColorSet(), CRect(x2, rc.top + 2, x2 + nGap, rc.top + hSmall), pKey, hDigits,
            &strText1, &strText2, &values);
        const int x3 = x2 + nGap + 2 * half;
        if (x3 <= rc.right) {
            pDC->SetTextColor(GetSetColor(28));
            const int x4 = std::min<int>(x3 + GetTextWidth(pDC, 0, strAsk, FALSE) + half, rc.right);
            DrawCellText(pDC, CRect(x3, rc.top, x4, rc.bottom), strAsk, FALSE, DT_CELL | DT_VCENTER);
            DrawCellText(pDC, CRect(x4, rc.top, std::min<int>(x4 + wv, rc.right), rc.bottom), strText2, TRUE,
                DT_CELL | DT_VCENTER);
        }
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
}

void CTickBATableWnd::DrawBrokerQuoteTables(CDC* pDC, CRect rc)
{
    DrawBrokerQuotes(pDC, rc, TRUE);
}

void CTickBATableWnd::DrawBrokerQuoteTablesPlain(CDC* pDC, CRect rc)
{
    DrawBrokerQuotes(pDC, rc, FALSE);
}

// Stacks the optional side volume row, the quote line and the broker boxes. If the side volume row
// does not fit, nothing is drawn at all. The column widths are cleared and measured before the
// quote line uses them.
void CTickBATableWnd::DrawBrokerQuotes(CDC* pDC, CRect rc, BOOL bSideVolumes)
{
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int hRow = std::max(hText, hDigit);
    std::fill(std::begin(m_anColWidth), std::end(m_anColWidth), 0);
    CalcQuoteLineWidths(pDC);
    // Full screen leaves no room for a scroll bar and runs two pixels past the right edge instead.
    const int nRight = IsFullScreenTable() ? rc.right + 2 : rc.right - kBarRoom;
    int nTop = rc.top;
    if (bSideVolumes) {
        if (rc.top + hRow > rc.bottom)
            return;
        DrawSideVolumeLine(pDC, CRect(rc.left, rc.top, rc.right - kBarRoom, rc.top + hRow));
        nTop += hRow;
    }
    int nGap = 5;
    const int nUniform = CalcColumnGap(CRect(rc.left, nTop, rc.right - kBarRoom, rc.bottom), nGap);
    DrawQuoteLine(pDC, CRect(rc.left, nTop, nRight, rc.bottom), nGap, nUniform);
    DrawBrokerRows(pDC, CRect(rc.left, nTop + hText + hDigit, nRight, rc.bottom));
}

// Leaves the box's background colour set on the device context for the text that follows;
// ForEachBrokerBox puts the old one back after the last box.
void CTickBATableWnd::DrawBrokerBox(CDC* pDC, CRect rcBox, int nRow, int nSide)
{
    const CBoxColors colors = BoxColorsOf(nRow, nSide);
    pDC->FillSolidRect(&rcBox, GetSetColor(colors.nFill));
    CBrush brFrame;
    brFrame.CreateSolidBrush(GetSetColor(colors.nFrame));
    pDC->FrameRect(&rcBox, static_cast<HBRUSH>(brFrame.GetSafeHandle()));
    pDC->SetBkColor(GetSetColor(colors.nBack));
}

// Fills and frames each visible box, then hands the callback the inside of the frame, one pixel
// smaller on every side, with the row and its four texts. The last box may overhang rc.bottom, so
// callbacks clip their own text. With hBox 50, a top of 100, a bottom of 220 and first row 3,
// boxes 3, 4 and 5 are drawn and the next, at 250, ends the side.
void CTickBATableWnd::ForEachBrokerBox(CDC* pDC, CRect rc, int hBox,
    const std::function<void(CRect, const CTickInfoItem&, const CString*)>& draw)
{
    CStockKey* pKey = GetStockKey();
    const int nFirst = GetFirstScrollRow();
    const int nMid = rc.left + rc.Width() / 2;
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kNormal));
    const COLORREF crBack = pDC->GetBkColor();
    for (int nSide = 0; nSide < 2; ++nSide) {
        const int nLeft = nSide == 0 ? rc.left : nMid;
        const int nRight = nSide == 0 ? nMid : rc.right;
        int nTop = rc.top;
        // One scroll position for both sides: a side with fewer rows shows none.
        for (int i = nFirst; i < GetBrokerCount(nSide); ++i, nTop += hBox) {
            // The first box is drawn even when the area has no height left for it.
            if (i > nFirst && nTop >= rc.bottom)
                break;
            const CTickInfoItem& row = GetBroker(nSide, i);
            CString texts[4];
            row.GetTexts(texts, TRUE, pKey);
            CRect rcBox(nLeft, nTop, nRight, nTop + hBox);
            DrawBrokerBox(pDC, rcBox, i, nSide);
            rcBox.DeflateRect(1, 1);
            // Set again for each box, because a callback may have left another text colour.
            pDC->SetTextColor(GetSetColor(kNormal));
            draw(rcBox, row, texts);
        }
    }
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
}

// Each box holds three lines: the first as high as the taller font, the second a text line, the
// third a digit line.
void CTickBATableWnd::DrawBrokerRows(CDC* pDC, CRect rc)
{
    if (GetModeData() == NULL || GetColorSet() == NULL)
        return;
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int hRow = std::max(hText, hDigit);
    ForEachBrokerBox(pDC, rc, hText + hDigit + hRow, [&](CRect rcBox, const CTickInfoItem&, const CString* texts) {
        const int nLine2 = std::min<int>(rcBox.top + hRow, rc.bottom);
        const int nLine3 = std::min<int>(nLine2 + hText, rc.bottom);
        const int nBottom = std::min<int>(rcBox.bottom, rc.bottom);
        int nTextRight = rcBox.right;
        const int w0 = GetTextWidth(pDC, 1, texts[0], FALSE);
        const int w3 = GetTextWidth(pDC, 1, texts[3], FALSE);
        // texts[3] is shown only if it fits beside texts[0]. Its width is then taken off all three
        // lines, not just the first, so nothing runs beneath it.
        if (w0 + w3 <= rcBox.Width()) {
            nTextRight = rcBox.right - w3;
            DrawCellText(pDC, CRect(nTextRight, rcBox.top, rcBox.right, nLine2), texts[3], TRUE, DT_CELL | DT_RIGHT);
        }
        DrawCellText(pDC, CRect(rcBox.left, rcBox.top, nTextRight, nLine2), texts[0], FALSE, DT_CELL);
        DrawCellText(pDC, CRect(rcBox.left, nLine2, nTextRight, nLine3), texts[1], FALSE, DT_CELL);
        DrawCellText(pDC, CRect(rcBox.left, nLine3, nTextRight, nBottom), texts[2], TRUE, DT_CELL);
    });
}

// Adds up all brokers of each side, including those scrolled out of view. Both results are set to
// zero first, so a side without brokers gives 0.
void CTickBATableWnd::SumBrokerVolumes(double& dSide0, double& dSide1)
{
    dSide0 = 0;
    dSide1 = 0;
    for (int i = 0; i < m_nSide0Brokers; ++i)
        dSide0 += m_aSide0Brokers[i].GetValue();
    for (int i = 0; i < m_nSide1Brokers; ++i)
        dSide1 += m_aSide1Brokers[i].GetValue();
}

void CTickBATableWnd::GetBrokerSideSummary(BOOL bSide0, CString& strCaption, CString& strSide, CString& strTotal)
{
    strCaption.LoadString(39141);
    CString strName;
    strName.LoadString(bSide0 ? 39007 : 39008);
    strSide = "/" + strName;
    double dSide0 = 0;
    double dSide1 = 0;
    SumBrokerVolumes(dSide0, dSide1);
    // The total is shown without decimals or separators: 12500 gives "12500".
    strTotal.Format("%.0f", bSide0 ? dSide0 : dSide1);
}

// Fills three slots per side in the order caption, side name, total: 0 to 2 for side 0 and 3 to 5
// for side 1. DrawBrokerSummaryHeader reads them by the same rule.
void CTickBATableWnd::CalcBrokerSummaryWidths(CDC* pDC)
{
    for (int nSide = 0; nSide < 2; ++nSide) {
        CString strCaption;
        CString strSide;
        CString strTotal;
        GetBrokerSideSummary(nSide == 0, strCaption, strSide, strTotal);
        m_anColWidth3[nSide * 3] = GetTextWidth(pDC, 0, strCaption, FALSE);
        m_anColWidth3[nSide * 3 + 1] = GetTextWidth(pDC, 0, strSide, FALSE);
        m_anColWidth3[nSide * 3 + 2] = GetTextWidth(pDC, 1, strTotal, FALSE);
    }
}

void CTickBATableWnd::DrawBrokerSummaryHeader(CDC* pDC, CRect rc)
{
    if (GetModeData() == NULL)
        return;
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(kBack));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kHeaderText));
    // DrawBrokerSummaryRows takes off the same room, which keeps the header's middle in line with
    // that of the boxes.
    if (!IsFullScreenTable())
        rc.right -= kSummaryRoom;
    const int nMid = rc.left + rc.Width() / 2;
    for (int nSide = 0; nSide < 2; ++nSide) {
        const CRect rcHalf(nSide == 0 ? rc.left : nMid, rc.top, nSide == 0 ? nMid : rc.right, rc.bottom);
        CString strCaption;
        CString strSide;
        CString strTotal;
        GetBrokerSideSummary(nSide == 0, strCaption, strSide, strTotal);
        const int* w = &m_anColWidth3[nSide * 3];
        const int nInner = rcHalf.right - 4;
        const CRect rcCaption(rcHalf.left, rcHalf.top, std::min(rcHalf.left + w[0], nInner), rcHalf.bottom);
        // The total sits at the right but gives way to the caption and side name. With widths 40,
        // 30 and 50, a half from 0 to 200 puts it at 146 to 196; a half from 0 to 100 puts it at
        // 72 to 96, where it ends in an ellipsis.
        const CRect rcTotal(std::max(nInner - w[2], rcCaption.right + w[1] + 2), rcHalf.top, nInner, rcHalf.bottom);
        const CRect rcSide(rcCaption.right, rcHalf.top, rcTotal.left - 2, rcHalf.bottom);
        DrawCellText(pDC, rcCaption, strCaption, FALSE, DT_CELL | DT_VCENTER | DT_RIGHT);
        DrawCellText(pDC, rcSide, strSide, FALSE, DT_CELL | DT_VCENTER);
        DrawCellText(pDC, rcTotal, strTotal, TRUE, DT_CELL | DT_VCENTER | DT_RIGHT);
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
}

void CTickBATableWnd::DrawBrokerSummaryRows(CDC* pDC, CRect rc)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    if (GetModeData() == NULL || pColors == NULL)
        return;
    if (!IsFullScreenTable())
        rc.right -= kSummaryRoom;
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    // The extra 2 makes up for the frame, which takes one pixel at the top and one at the bottom,
    // so both lines keep their full height.
    ForEachBrokerBox(pDC, rc, hText + 2 + hDigit, [&](CRect rcBox, const CTickInfoItem& row, const CString* texts) {
        const COLORREF crBox = pDC->GetBkColor();
        const int nLine2 = std::min<int>(rcBox.top + hText, rc.bottom);
        const int nBottom = std::min<int>(rcBox.bottom, rc.bottom);
        DrawCellText(pDC, CRect(rcBox.left, rcBox.top, rcBox.right, nLine2), texts[0], FALSE, DT_CELL);
        const int w2 = GetTextWidth(pDC, 1, texts[2], FALSE);
        const int w1 = GetTextWidth(pDC, 1, texts[1], FALSE);
        COLORREF crRowText = 0;
        COLORREF crRowBack = 0;
        row.GetColors(pColors, pKey, &crRowText, &crRowBack);
        pDC->SetTextColor(crRowText);
        // A row background equal to the table's plain one is ignored, and the price then keeps the
        // box's own colour behind it.
        if (crRowBack != GetSetColor(kBack))
            pDC->SetBkColor(crRowBack);
        DrawCellText(pDC, CRect(rcBox.left, nLine2, std::min<int>(rcBox.left + w2, rcBox.right), nBottom), texts[2],
            TRUE, DT_CELL);
        // The price's colours end here; the quantity is drawn in the box's colours again.
        pDC->SetBkColor(crBox);
        pDC->SetTextColor(GetSetColor(kNormal));
        // The quantity at the right, or just after the price when both do not fit.
        if (w2 + 2 <= rcBox.Width()) {
            // In a box 98 wide with a price of 40, a quantity of 30 fits and starts at 68. One of
            // 70 does not, so it starts at 42 and ends in an ellipsis.
            const int nValueLeft = w1 + w2 + 2 <= rcBox.Width() ? rcBox.right - w1 : rcBox.left + w2 + 2;
            DrawCellText(pDC, CRect(nValueLeft, nLine2, rcBox.right, nBottom), texts[1], TRUE, DT_CELL | DT_RIGHT);
        }
    });
}

void CTickBATableWnd::DrawBrokerSummaryTables(CDC* pDC, CRect rc)
{
    if (pDC == NULL)
        return;
    const int hRow = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    std::fill(std::begin(m_anColWidth3), std::end(m_anColWidth3), 0);
    // Must come before the header, which places its three texts by these widths.
    CalcBrokerSummaryWidths(pDC);
    DrawBrokerSummaryHeader(pDC, CRect(rc.left, rc.top, rc.right, rc.top + hRow));
    if (rc.top + hRow < rc.bottom)
        DrawBrokerSummaryRows(pDC, CRect(rc.left, rc.top + hRow, rc.right, rc.bottom));
}

// The Hong Kong broker queue: per level a price row, a caption row and a
// row per broker, each side's levels in its half under one scroll position.

void CTickBATableWnd::CalcQuoteLineWidthsHK(CDC* pDC)
{
    CalcQuoteLineWidths(pDC);
}

void CTickBATableWnd::DrawBrokerQueueTables(CDC* pDC, CRect rc)
{
    std::fill(std::begin(m_anColWidth), std::end(m_anColWidth), 0);
    CalcQuoteLineWidthsHK(pDC);
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int nRight = IsFullScreenTable() ? rc.right + 2 : rc.right - kBarRoom;
    DrawQuoteCaptionRow(pDC, CRect(rc.left, rc.top, nRight, rc.bottom));
    DrawBrokerQueue(pDC, CRect(rc.left, rc.top + hText, nRight, rc.bottom));
}

// Four equal cells, whatever the measured widths. Up to three pixels are left over at the right: a
// width of 403 gives cells of 100.
void CTickBATableWnd::DrawQuoteCaptionRow(CDC* pDC, CRect rc)
{
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int w = rc.Width() / 4;
    for (int c = 0; c < 4; ++c) {
        CRect rcCell(rc.left + c * w, rc.top, rc.left + (c + 1) * w, rc.top + hText);
        rcCell.DeflateRect(2, 0);
        DrawFieldTitle(pDC, rcCell, rc, kQuoteFields[c], 0, FALSE, FALSE);
    }
}

// Each level takes its broker lines plus two, for the price row and the caption row: levels with 3
// and 1 broker lines give 5 + 3 = 8. DrawBrokerQueue must use the same + 2 to find a level from a
// line.
int CTickBATableWnd::GetQueueLineCount() const
{
    int nLines = 0;
    for (INT_PTR k = 0; k < m_arrQueueLines.GetSize(); ++k)
        nLines += static_cast<int>(m_arrQueueLines[k]) + 2;
    return nLines;
}

// In layout 1 each level has its own price, and a missing row gives MU_NOVALUE. In other layouts
// nLevel is ignored and the side's best price is returned.
int CTickBATableWnd::GetQueueLevelPrice(int nLevel, int nSide)
{
    if (m_brokerQueue.GetLayout() == 1) {
        const CHKQueueRow* pRow = m_brokerQueue.GetRow(nLevel, nSide);
        return pRow != NULL ? pRow->m_nPrice : MU_NOVALUE;
    }
    CString strScratch;
    return m_brokerQueue.GetBestPriceText(GetStockKey(), nSide, &strScratch);
}

// A price of 0 or MU_NOVALUE counts as none: both texts stay "--" and the volume is not even
// looked up. A price without a volume shows "--" for the volume alone.
void CTickBATableWnd::DrawQueueLevelRow(CDC* pDC, CRect rcCell, CRect rcClip, int nLevel, BOOL bSide1, int nAlign)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    const int nSide = bSide1 ? 1 : 0;
    const int nPrice = GetQueueLevelPrice(nLevel, nSide);
    const BOOL bPrice = nPrice != 0 && nPrice != MU_NOVALUE;
    CString strPrice = "--";
    CString strVolume = "--";
    if (bPrice) {
        pKey->GetPriceString(nPrice, strPrice, 0);
        CString strScratch;
        const int nVolume = m_brokerQueue.GetRowValueText(nLevel, nSide, &strScratch);
        if (nVolume != MU_NOVALUE)
            strVolume = UnitQuantityText(pKey, nVolume, kQueueVolumeField, pKey->GetField(MU_FIELD_MULTIPLIER));
    }
    int nColor = 0;
    int nBack = kBack;
    ValueCellColors(kQuoteFields[0], bPrice ? nPrice : 0, nColor, nBack);
    const int nMid = rcCell.left + rcCell.Width() / 2;
    DrawTableText(pDC, CRect(rcCell.left, rcCell.top, nMid, rcCell.bottom), rcClip, strPrice, nColor, nBack, TRUE,
        nAlign);
    DrawTableText(pDC, CRect(nMid, rcCell.top, rcCell.right, rcCell.bottom), rcClip, strVolume, kNormal, kBack, TRUE,
        nAlign);
}

// nLine is 0 for the caption row and 1 to n for the broker lines, one less than the offset used in
// DrawBrokerQueue.
void CTickBATableWnd::FillQueueCell(CDC* pDC, CRect rc, int nLevel, int nSide, int nLine)
{
    const int n = nLevel < m_arrQueueLines.GetSize() ? static_cast<int>(m_arrQueueLines[nLevel]) : 0;
    const CBoxColors colors = BoxColorsOf(nLevel, nSide);
    const COLORREF crOutline = GetSetColor(colors.nFrame);
    pDC->Draw3dRect(&rc, crOutline, crOutline);
    // The lines of one level make one outlined block.
    CRect rcFill = rc;
    rcFill.DeflateRect(1, 0);
    if (nLine == 0 || n == 0)
        rcFill.top += 1;
    if (nLine == n || n == 0)
        rcFill.bottom -= 1;
    pDC->FillSolidRect(&rcFill, GetSetColor(colors.nFill));
    pDC->SetBkColor(GetSetColor(colors.nBack));
}

const CStringArray* CTickBATableWnd::FindBrokerByCode(const CPtrArray* pList, CString strCode)
{
    return CTickBATableHKDataWnd::FindBrokerEntry(pList, strCode);
}

// Pads to four digits, so 57 becomes "0057". The result is both the text shown and the code looked
// up in the broker list.
CString CTickBATableWnd::BrokerNumberText(int nBroker)
{
    CString strText;
    strText.Format("%04d", nBroker);
    return strText;
}

// nLine is the offset within the level: 1 is the caption row, and from 2 on it is a broker,
// numbered from nLine - 2. A side with fewer brokers than the level has lines leaves its cell
// painted but without text.
void CTickBATableWnd::DrawQueueBrokerLine(CDC* pDC, CRect rcRow, int nLevel, int nSide, int nLine)
{
    CRect rcLeft(rcRow.left, rcRow.top, rcRow.left + rcRow.Width() / 2, rcRow.bottom);
    CRect rcRight(rcLeft.right, rcRow.top, rcRow.right, rcRow.bottom);
    rcLeft.DeflateRect(2, 0);
    rcRight.DeflateRect(2, 0);
    CString strLeft;
    CString strRight;
    if (nLine == 1) {
        strLeft.LoadString(47353);
        strRight.LoadString(47354);
    } else {
        const int nBroker = m_brokerQueue.GetBroker(nLevel, nSide, nLine - 2);
        if (nBroker == MU_NOVALUE)
            return;
        strLeft = BrokerNumberText(nBroker);
        // The name is the entry's third element. A shorter entry gives an empty name, and an
        // unknown number is shown by itself.
        if (const CStringArray* pEntry = FindBrokerByCode(CStockKey::GetInfoArray(kBrokerNames), strLeft))
            strRight.Format("%s", pEntry->GetSize() > 2 ? static_cast<LPCSTR>(pEntry->GetAt(2)) : "");
    }
    // A left text wider than its cell takes the room it needs, the whole row at most.
    const int wLeft = std::max(GetTextWidth(pDC, 1, strLeft, FALSE), GetTextWidth(pDC, 0, strLeft, FALSE));
    if (wLeft > rcRow.Width()) {
        rcLeft = rcRow;
        rcRight.SetRectEmpty();
    } else if (wLeft > rcLeft.Width()) {
        // In a row 200 wide starting at 0, the left cell is 2 to 98. A text of 120 widens it to
        // 124, and the right cell shrinks to 124 to 198.
        rcLeft.right = rcLeft.left + wLeft + 2;
        rcRight.left = rcLeft.right;
    }
    const UINT nFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    DrawCellText(pDC, rcLeft, strLeft, nLine != 1, nFormat);
    // A caption is shown only in full, while a firm's name needs room for just one full-width
    // character, since the ellipsis shortens the rest.
    const BOOL bFits = nLine == 1 ? GetTextWidth(pDC, 0, strRight, FALSE) <= rcRight.Width()
                                  : rcRight.Width() >= GetTextWidth(pDC, 0, "國", FALSE);
    if (bFits)
        DrawCellText(pDC, rcRight, strRight, FALSE, nFormat);
}

// Walks the scroll lines once per side. The line counts in m_arrQueueLines serve both sides, so a
// level starts at the same height in each half. A row that would cross the bottom is not drawn.
void CTickBATableWnd::DrawBrokerQueue(CDC* pDC, CRect rc)
{
    if (GetStockKey() == NULL || GetModeData() == NULL || GetColorSet() == NULL)
        return;
    const int hRow = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    const int nMid = rc.left + rc.Width() / 2;
    const int nFirst = GetFirstScrollRow();
    const int nLines = GetQueueLineCount();
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kNormal));
    const COLORREF crBack = pDC->GetBkColor();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    for (int nSide = 0; nSide < 2; ++nSide) {
        const int nLevels = nSide == 0 ? m_brokerQueue.GetBuyCount() : m_brokerQueue.GetSellCount();
        const int nLeft = nSide == 0 ? rc.left : nMid;
        const int nRight = nSide == 0 ? nMid : rc.right;
        int nTop = rc.top;
        for (int nLine = nFirst; nLine < nLines; ++nLine) {
            int k = 0;
            int o = nLine;
            while (k < m_arrQueueLines.GetSize() && o >= static_cast<int>(m_arrQueueLines[k]) + 2)
                o -= static_cast<int>(m_arrQueueLines[k++]) + 2;
            if (k >= nLevels)
                continue;
            const CRect rcRow(nLeft, nTop, nRight, nTop + hRow);
            nTop += hRow;
            if (rcRow.bottom > rc.bottom)
                break;
            // The price row stands outside the outlined block, so it gets no box fill.
            if (o == 0) {
                CRect rcCell = rcRow;
                rcCell.DeflateRect(2, 0);
                DrawQueueLevelRow(pDC, rcCell, rc, k, nSide == 1, 0);
                continue;
            }
            // The fill comes first, as it would cover the text. It counts lines from the caption
            // row, hence o - 1.
            FillQueueCell(pDC, rcRow, k, nSide, o - 1);
            DrawQueueBrokerLine(pDC, rcRow, k, nSide, o);
        }
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
}
