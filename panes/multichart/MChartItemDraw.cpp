/*
 * Paints one mini chart from tick data, the stored minute buckets and the rectangles of the
 * layout, and tests whether a point lies on one of its lines. The price and benchmark lines both
 * run through DrawColumns, which turns ticks into points with TickPoint; HitTestLine uses the same
 * conversion and starting point, so hits follow what was painted. For the title, CalcTitleMode
 * measures the fields and picks a mode, which the caller hands to DrawTitle. LookOfField settles
 * the text and colours for both measuring and painting. The layout has to be calculated before any
 * of this.
 */
#include "panes/multichart/MChartItem.h"

#include "base/SymbolInput.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/multichart/MultiChartModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

namespace {

// The constants from here to kDownLimitText, apart from none of the field numbers below, are
// indexes for Color().
constexpr int kLabelBack = 20;
constexpr int kTitleText = 22;
constexpr int kUnchanged = 27;
constexpr int kUp = 28;
constexpr int kDown = 29;
constexpr int kUpLimitBack = 31;
constexpr int kDownLimitBack = 33;
constexpr int kChartBack = 41;
constexpr int kChartFrame = 70;
constexpr int kGridLine = 73;
constexpr int kTimeLabel = 74;
constexpr int kVolumeBar = 75;
constexpr int kPriceLine = 78;
constexpr int kMarkLine = 79;
constexpr int kFieldText = 91;
constexpr int kUpLimitText = 347;
constexpr int kDownLimitText = 348;
constexpr BYTE kDotted = 0xAA;
// From here to kDownLimitField these are quote fields for GetField, not colours. Some values occur
// in both groups, such as 78 for kPriceLine and kChangeQuote, so the two must not be mixed.
constexpr int kPriceQuote = 48;
constexpr int kChangeQuote = 78;
constexpr int kRatioQuote = 79;
constexpr int kUpLimitField = 10;
constexpr int kDownLimitField = 11;
constexpr int kFieldGap = 8;

// Zero counts as missing here, not just NO_VALUE. That rejects ticks without a time or price, and
// keeps a change of exactly 0 from being coloured as a rise.
BOOL IsValid(int n)
{
    return n != 0 && n != CMChartItem::NO_VALUE;
}

// Measures with the font currently selected into the DC, so select the right one first or the
// widths won't match the painted text.
int TextWidth(CDC* pDC, const CString& str)
{
    return str.IsEmpty() ? 0 : static_cast<int>(pDC->GetTextExtent(str).cx);
}

// pKey must not be null. A null pData is accepted and counts as not showing the symbol ID.
CString DisplayName(CStockKey* pKey, CMultiChartModeData* pData)
{
    CString strID;
    pKey->GetID(strID, 0);
    return GetSymbolDisplayName(strID, "", pData != NULL && pData->GetShowSymbolID());
}

} // namespace

COLORREF CMChartItem::Color(int nIndex) const
{
    return m_pColors != nullptr ? m_pColors->GetColor(nIndex) : RGB(0, 0, 0);
}

void CMChartItem::DrawBackground(CDC* pDC)
{
    const CRect& rc = m_layout.GetChart();
    if (!rc.IsRectEmpty())
        pDC->FillSolidRect(&rc, Color(kChartBack));
}

void CMChartItem::DrawFrame(CDC* pDC)
{
    const CRect& rc = m_layout.GetChart();
    if (rc.IsRectEmpty())
        return;
    CBrush brush;
    if (brush.CreateSolidBrush(Color(kChartFrame)))
        pDC->FrameRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

void CMChartItem::DrawGridLine(CDC* pDC, int y)
{
    const CRect& rc = m_layout.GetChart();
    // Starts one pixel in, so the pattern does not overwrite the left edge of the frame.
    DrawPatternLine(pDC, rc.left + 1, y, rc.right, y, kDotted, Color(kGridLine), Color(kLabelBack));
}

void CMChartItem::DrawLabel(CDC* pDC, const CString& strText, int x, int y, const CRect* pClip, CFont* pFont,
    COLORREF crText, COLORREF crBack, UINT nOptions)
{
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const COLORREF crOldBack = pDC->SetBkColor(crBack);
    // Without a font no text is drawn, but the two colours are still put back below.
    if (pFont != NULL) {
        CFont* pOld = pDC->SelectObject(pFont);
        ::ExtTextOut(pDC->GetSafeHdc(), x, y, ETO_CLIPPED | nOptions, pClip, strText, static_cast<UINT>(strText.GetLength()), NULL);
        pDC->SelectObject(pOld);
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

// Walks both trade periods and marks their whole hours with a label, a short tick below the chart
// and a dotted vertical line. Labels are dropped when they would crowd each other, while the lines
// have their own test, so an hour can have a line without a label.
void CMChartItem::DrawTimeAxis(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return;
    const CRect& rc = m_layout.GetChart();
    const CRect& rcRow = m_layout.GetLabelRow();
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize zero = pDC->GetTextExtent("0");
    pDC->SelectObject(pOld);
    // The space kept between labels is the width of a "0", but at least 3 pixels.
    const int nGap = std::max(3, static_cast<int>(zero.cx));
    if (rc.Width() < 2 * nGap || rc.Height() < zero.cy)
        return;
    // Both markers live outside the period loop, so the first label of the second period is also
    // checked against the last one of the first. -1 means nothing has been placed yet.
    int nLabelEnd = -1;
    int nLastLineX = -1;
    for (int p = 0; p < 2; ++p) {
        if (m_nStart[p] == m_nEnd[p] || m_nStart[p] < 0)
            continue;
        // Rounds up to the first whole hour in the period: a start of 34200 (9:30) gives 37799 /
        // 3600 = 10, while 32400 (9:00) gives 35999 / 3600 = 9.
        int nFirst = (m_nStart[p] + 3599) / 3600;
        // When the second period starts at the time of day the first one ended, that hour was
        // already handled. With both at 43200, nFirst goes from 12 to 13. The modulo also matches
        // an end of 86400 with a start of 0.
        if (p == 1 && m_nEnd[0] % 86400 == m_nStart[1] % 86400)
            ++nFirst;
        const int nLastHour = m_nEnd[p] / 3600;
        for (int h = nFirst; h <= nLastHour; ++h) {
            CString strLabel;
            strLabel.Format("%d:00", h);
            const int x = TimeToX(rc, h * 3600);
            pOld = pDC->SelectObject(pFont);
            const CSize size = pDC->GetTextExtent(strLabel);
            pDC->SelectObject(pOld);
            const int w = static_cast<int>(size.cx);
            const int nLeft = x - w / 2;
            // A label must start beyond the previous one plus its gap and end inside the row. With
            // x = 100, w = 30 and a gap of 6, the label starts at 85 and nLabelEnd becomes 121, so
            // the next must start at 122 or later.
            if ((nLabelEnd < 0 || nLeft > nLabelEnd) && nLeft + w < rcRow.right) {
                DrawLabel(pDC, strLabel, nLeft, rcRow.top, &rcRow, pFont, Color(kTimeLabel), Color(kLabelBack), 0);
                pDC->FillSolidRect(x, rc.bottom, 1, static_cast<int>(size.cy) / 2, Color(kTimeLabel));
                nLabelEnd = x + w / 2 + nGap;
            }
            // Leaves out lines that would fall on the pixels just inside the frame, and a second
            // line in the column used last.
            if (x != rc.left + 1 && x != rc.right - 1 && x != nLastLineX)
                DrawPatternLine(pDC, x, rc.top + 1, x, rc.bottom, kDotted, Color(kGridLine), Color(kLabelBack));
            nLastLineX = x;
        }
    }
}

// Leaves *pPt untouched when the tick has no valid time or price. HitTestLine relies on this to
// keep its fallback point while it searches backwards.
BOOL CMChartItem::TickPoint(CStockKey* pKey, int i, double dHigh, double dLow, CPoint* pPt) const
{
    const int t = pKey->GetTickField(TICK_LIST, i, TIME_FIELD);
    const int nPrice = pKey->GetTickField(TICK_LIST, i, PRICE_FIELD);
    if (!IsValid(t) || !IsValid(nPrice))
        return FALSE;
    *pPt = CPoint(TimeToX(m_layout.GetChart(), t), PriceToY(nPrice, dHigh, dLow));
    return TRUE;
}

// Many ticks can share one pixel column, so each column is reduced to its first, lowest, highest
// and last y and painted with at most three strokes. The caller selects the pen. Ticks must come
// in time order, since one that falls left of the open column is dropped.
void CMChartItem::DrawColumns(CDC* pDC, CStockKey* pKey, int nRef, double dTop, int nFirst, int nLast,
    BOOL bJoinFirst)
{
    double dHigh = 0;
    double dLow = 0;
    CalcPriceBounds(pKey, nRef, dTop, &dHigh, &dLow);
    const CRect& rc = m_layout.GetChart();
    // The line starts at the reference price at the opening of the first period, not at the first
    // tick.
    pDC->MoveTo(TimeToX(rc, m_nStart[0]), PriceToY(nRef, dHigh, dLow));
    BOOL bOpen = FALSE;
    int nColX = 0;
    int nFirstY = 0;
    int nMinY = 0;
    int nMaxY = 0;
    int nLastY = 0;
    // Paints the pending column and leaves the pen at its last y, where the next column connects.
    // For y values 50, 40, 60, 55 it draws to 50, then 40 to 55 and 60 to 55, which covers the
    // whole span from 40 to 60, and goes on from 55.
    auto finish = [&]() {
        pDC->LineTo(nColX, nFirstY);
        if (nMinY != nLastY) {
            pDC->MoveTo(nColX, nMinY);
            pDC->LineTo(nColX, nLastY);
        }
        if (nMaxY != nLastY) {
            pDC->MoveTo(nColX, nMaxY);
            pDC->LineTo(nColX, nLastY);
        }
        pDC->MoveTo(nColX, nLastY);
    };
    for (int i = nFirst; i <= nLast; ++i) {
        CPoint pt;
        // Points at or below 0 in either coordinate are skipped, as are ticks without a usable
        // time or price; the line then runs straight to the next good one.
        if (!TickPoint(pKey, i, dHigh, dLow, &pt) || pt.x <= 0 || pt.y <= 0 || (bOpen && pt.x < nColX))
            continue;
        if (bJoinFirst) {
            pDC->LineTo(pt);
            bJoinFirst = FALSE;
        }
        // Still in the same column, so only the extremes and the last y change and nothing is
        // painted yet.
        if (bOpen && pt.x == nColX) {
            nMinY = std::min(nMinY, static_cast<int>(pt.y));
            nMaxY = std::max(nMaxY, static_cast<int>(pt.y));
            nLastY = pt.y;
            continue;
        }
        if (bOpen)
            finish();
        bOpen = TRUE;
        nColX = pt.x;
        nFirstY = nMinY = nMaxY = nLastY = pt.y;
    }
    // The loop paints a column only when a later one begins, so the last one is still waiting
    // here.
    if (bOpen)
        finish();
}

// The bottom ratio is ignored, as DrawColumns derives both price bounds from dTop.
void CMChartItem::DrawPriceLine(CDC* pDC, CStockKey* pKey, double dTop, double)
{
    const int nRef = GetRefPrice(pKey);
    const int nCount = pKey != NULL ? pKey->GetTickCurrentIndex(TICK_LIST) : 0;
    if (nRef <= 0 || nRef == NO_VALUE || nCount <= 0)
        return;
    int nFirst = 0;
    CPen pen;
    // Both checks come before the pen is selected, so returning here leaves nothing to restore.
    if (!pen.CreatePen(PS_SOLID, m_nLineWidth, Color(kPriceLine)) || !FindFirstValidTick(pKey, nCount, &nFirst))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    DrawColumns(pDC, pKey, nRef, dTop, nFirst, nCount - 1, FALSE);
    // Puts the old pen back before the local one is destroyed; GDI objects must not be deleted
    // while selected.
    pDC->SelectObject(pOld);
}

// Draws the benchmark against its own reference price but with the same ratio as the price line.
// Both lines thus show relative change, and stocks at very different price levels can share one
// chart.
void CMChartItem::DrawMarkLine(CDC* pDC, CStockKey* pMarkKey, CStockKey* pKey, double dTop, double)
{
    const int nRef = GetRefPrice(pMarkKey);
    int nFirst = 0;
    int nLast = 0;
    int nCount = 0;
    if (nRef <= 0 || nRef == NO_VALUE || !GetTickRange(pMarkKey, pKey, &nFirst, &nLast, &nCount))
        return;
    CPen pen;
    // nLast is an inclusive index while FindFirstValidTick takes a count, hence the + 1.
    if (!pen.CreatePen(PS_SOLID, m_nMarkLineWidth, Color(kMarkLine)) ||
        !FindFirstValidTick(pMarkKey, nLast + 1, &nFirst))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    DrawColumns(pDC, pMarkKey, nRef, dTop, nFirst, nLast, TRUE);
    pDC->SelectObject(pOld);
}

void CMChartItem::DrawVolumeBars(CDC* pDC)
{
    // Guards VolumeToY, which gets this value as its scale.
    if (m_nVolumeScale <= 0)
        return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, Color(kVolumeBar)))
        return;
    const CRect& rc = m_layout.GetVolume();
    CPen* pOld = pDC->SelectObject(&pen);
    for (INT_PTR i = 0; i < m_minuteTimes.GetSize(); ++i) {
        const int v = static_cast<int>(m_minuteVolumes[i]);
        if (v == 0)
            continue;
        const int x = TimeToX(rc, static_cast<int>(m_minuteTimes[i]));
        pDC->MoveTo(x, VolumeToY(v, rc, m_nVolumeScale));
        // LineTo does not paint its end point, so a bar stops just above the row at rc.bottom - 1.
        pDC->LineTo(x, rc.bottom - 1);
    }
    pDC->SelectObject(pOld);
}

CMChartItem::CFieldLook CMChartItem::LookOfField(CStockKey* pKey, int nField)
{
    CFieldLook look;
    const int nValue = pKey->GetField(nField);
    // A price of 0 means there is no quote yet, whereas 0 in the change or ratio field is a real
    // value and is shown as such.
    if (nValue == NO_VALUE || (nField == kPriceQuote && nValue == 0)) {
        look.strText = "--";
        return look;
    }
    pKey->GetFieldString(nField, look.strText, nField == kChangeQuote ? 1 : 0);
    if (nField == kPriceQuote) {
        const int nRef = pKey->GetField(REF_FIELD);
        // The limits are tested before the reference price, because a limit price would otherwise
        // get the plain up or down colour. With a reference of 100 and an upper limit of 110, a
        // price of 110 gets the limit text and background, and 105 gets kUp.
        if (nValue == pKey->GetField(kUpLimitField)) {
            look.nColor = kUpLimitText;
            look.nBack = kUpLimitBack;
        } else if (nValue == pKey->GetField(kDownLimitField)) {
            look.nColor = kDownLimitText;
            look.nBack = kDownLimitBack;
        } else if (nRef > 0 && nRef != NO_VALUE)
            look.nColor = nValue > nRef ? kUp : nValue < nRef ? kDown : kUnchanged;
    } else if (nField == kChangeQuote || nField == kRatioQuote) {
        // The ratio takes its colour from the sign of the change as well, so the two fields can't
        // disagree.
        const int nChange = pKey->GetField(kChangeQuote);
        // A change of 0 or NO_VALUE keeps the default colour and gets no arrow. Without this test
        // NO_VALUE, being negative, would look like a fall.
        if (IsValid(nChange)) {
            look.nColor = nChange < 0 ? kDown : kUp;
            if (nField == kChangeQuote)
                look.nArrow = nChange < 0 ? -1 : 1;
        }
    }
    return look;
}

int CMChartItem::FieldWidth(CDC* pDC, CStockKey* pKey, int nField) const
{
    const CFieldLook look = LookOfField(pKey, nField);
    const int nText = TextWidth(pDC, look.strText);
    // The arrow is a square of the text height plus 2, followed by 2 pixels of space: a height of
    // 14 adds 18. Change this together with DrawField.
    const int nArrow = look.nArrow != 0 ? static_cast<int>(pDC->GetTextExtent("0").cy) + 2 + 2 : 0;
    return nText + nArrow;
}

int CMChartItem::DrawField(CDC* pDC, CStockKey* pKey, int nField, int x, const CRect& rcLine, BOOL bInfo,
    BOOL bFirstPass)
{
    const CFieldLook look = LookOfField(pKey, nField);
    // On the info line a later pass paints text without its background, so what was painted in
    // between stays visible around the letters.
    const int nOldMode = pDC->SetBkMode(bInfo && !bFirstPass ? TRANSPARENT : OPAQUE);
    const COLORREF crOldBack = pDC->SetBkColor(Color(bInfo ? kChartBack : kLabelBack));
    const COLORREF crOldText = pDC->SetTextColor(Color(kFieldText));
    int nUsed = 0;
    int nArrowWidth = 0;
    if (look.nArrow != 0) {
        const int nSide = static_cast<int>(pDC->GetTextExtent("0").cy) + 2;
        // The arrow is given up before the text. With x = 100, a side of 16, a text width of 30
        // and a right edge at 146, 146 < 146 fails, so the text is drawn alone from 100 to 130.
        if (x + nSide + TextWidth(pDC, look.strText) < rcLine.right) {
            const int y = rcLine.top + (rcLine.Height() - nSide) / 2;
            DrawUpDownTriangle(pDC, CRect(x, y, x + nSide, y + nSide), Color(look.nColor), look.nArrow > 0);
            nArrowWidth = nSide + 2;
        }
    }
    const int nText = TextWidth(pDC, look.strText);
    CRect rcText(x + nArrowWidth, rcLine.top, x + nArrowWidth + nText, rcLine.bottom);
    // A field that would cross the right edge is left out whole, because a shortened number could
    // be misread.
    if (rcText.right <= rcLine.right) {
        if (look.nBack != 0) {
            // The background colour has no effect in transparent mode, so limit prices switch to
            // opaque even in a later pass.
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(Color(look.nBack));
        }
        pDC->SetTextColor(Color(look.nColor));
        pDC->DrawText(look.strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        nUsed = nArrowWidth + nText + kFieldGap;
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    pDC->SetBkMode(nOldMode);
    return nUsed;
}

// Meant to run in passes. The first paints the name and the fields on both lines; a later one
// repaints just the fields on the info line. Each pass still advances x over the parts it skips,
// so positions agree between passes.
void CMChartItem::DrawTitle(CDC* pDC, CStockKey* pKey, CMultiChartModeData* pData, int nTitleMode,
    CFont* pFieldFont, CFont* pNameFont, const CRect& rcClip, BOOL bFirstPass)
{
    const CRect& rcTitle = m_layout.GetTitle();
    const CRect& rcInfo = m_layout.GetInfo();
    if (pKey == NULL || pData == NULL || rcTitle.IsRectEmpty() || rcInfo.IsRectEmpty() ||
        rcTitle.left + 2 >= rcTitle.right || pNameFont == NULL || pFieldFont == NULL)
        return;
    CRect rcBoth = GetTitleArea(TRUE);
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcBoth, &rcClip))
        return;
    const COLORREF crOldBack = pDC->SetBkColor(Color(kLabelBack));
    const COLORREF crOldText = pDC->SetTextColor(Color(kTitleText));
    CFont* pOld = pDC->SelectObject(pNameFont);
    int x = rcTitle.left + 2;
    CString strID;
    pKey->GetID(strID, 0);
    const CString strName = DisplayName(pKey, pData);
    const COLORREF crName = m_pColors != nullptr ? GetSymbolColor(strID, m_pColors) : Color(kTitleText);
    if (bFirstPass) {
        pDC->SetTextColor(crName);
        CRect rcName(x, rcTitle.top, rcTitle.right, rcTitle.bottom);
        pDC->DrawText(strName, &rcName, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        if (m_bHot)
            pDC->FillSolidRect(x, rcTitle.bottom - 1, std::min(TextWidth(pDC, strName), rcName.Width()), 1, crName);
    }
    x += TextWidth(pDC, strName) + kFieldGap;
    // The side comes from the name font, so it must be measured before the field font is selected
    // below.
    const int nSide = std::max(1, static_cast<int>(pDC->GetTextExtent("國").cy) - 1);
    // Cleared first, so that a title without room for the mark does not keep the old position.
    m_alertMark = CSymbolAlertMark();
    if (x + nSide < m_layout.GetChart().right) {
        const int y = rcTitle.top + (rcTitle.Height() - nSide) / 2;
        m_alertMark.m_strID = strID;
        m_alertMark.m_rect = CRect(x, y, x + nSide, y + nSide);
        x += nSide + kFieldGap;
    }
    pDC->SelectObject(pFieldFont);
    const int fields[3] = {kPriceQuote, kChangeQuote, kRatioQuote};
    for (int i = 0; i < 3; ++i) {
        // Mode 1 moves the change and ratio to the info line, and mode 2 moves the price as well.
        // The first field moved restarts x at the left of that line.
        const BOOL bInfo = (nTitleMode == 1 && i >= 1) || (nTitleMode == 2 && i >= 0);
        if (bInfo && ((nTitleMode == 1 && i == 1) || (nTitleMode == 2 && i == 0)))
            x = rcInfo.left + 2;
        const BOOL bDraw = bInfo || bFirstPass;
        if (bDraw)
            x += DrawField(pDC, pKey, fields[i], x, bInfo ? rcInfo : rcTitle, bInfo, bFirstPass);
        else
            x += FieldWidth(pDC, pKey, fields[i]) + kFieldGap;
    }
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

// Draws a title from plain text, without a key or quote fields. It leaves m_alertMark as it was.
void CMChartItem::DrawTitleText(CDC* pDC, const CString& strText, CFont* pNameFont)
{
    const CRect& rcTitle = m_layout.GetTitle();
    if (rcTitle.IsRectEmpty() || pNameFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pNameFont);
    const COLORREF crOldBack = pDC->SetBkColor(Color(kLabelBack));
    const COLORREF cr = m_pColors != nullptr ? GetSymbolColor(strText, m_pColors) : Color(kTitleText);
    const COLORREF crOldText = pDC->SetTextColor(cr);
    CRect rc(rcTitle.left + 2, rcTitle.top, rcTitle.right, rcTitle.bottom);
    pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (m_bHot)
        pDC->FillSolidRect(rc.left, rcTitle.bottom - 1, std::min(TextWidth(pDC, strText), rc.Width()), 1, cr);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    pDC->SelectObject(pOld);
}

// Takes the first mode that fits. For a name of 60, a price of 40 and changes of 80, a width of
// 212 or more gives 0, 108 to 211 gives 1, and anything less gives 2.
int CMChartItem::TitleModeFor(int nWidth, int nName, int nPrice, int nChanges)
{
    if (nWidth >= nName + nPrice + nChanges + 32)
        return 0;
    return nWidth >= nName + nPrice + 8 ? 1 : 2;
}

// Needs the title rectangle, so calculate the layout first. It measures on a screen DC and can
// therefore run outside painting; the fonts must be those later given to DrawTitle, or the mode
// won't suit the text.
int CMChartItem::CalcTitleMode(CStockKey* pKey, CMultiChartModeData* pData, CFont* pFieldFont, CFont* pNameFont)
{
    if (pKey == NULL || pFieldFont == NULL || pNameFont == NULL)
        return m_nTitleMode;
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(pNameFont);
    const int n = TextWidth(&dc, DisplayName(pKey, pData));
    dc.SelectObject(pFieldFont);
    const int p = FieldWidth(&dc, pKey, kPriceQuote);
    const int c = FieldWidth(&dc, pKey, kChangeQuote) + FieldWidth(&dc, pKey, kRatioQuote);
    dc.SelectObject(pOld);
    m_nTitleMode = TitleModeFor(m_layout.GetTitle().Width(), n, p, c);
    return m_nTitleMode;
}

// Uses the sign of the cross product to tell on which side of the line through p0 and p1 each
// corner lies. The products are taken in 64 bits so that large coordinates don't overflow.
BOOL CMChartItem::SegmentHitsRect(CPoint p0, CPoint p1, const CRect& rc)
{
    const long long dx = p1.x - p0.x;
    const long long dy = p1.y - p0.y;
    int nPositive = 0;
    int nNegative = 0;
    const CPoint corners[4] = {
        CPoint(rc.left, rc.top), CPoint(rc.right, rc.top), CPoint(rc.left, rc.bottom), CPoint(rc.right, rc.bottom)};
    for (const CPoint& c : corners) {
        const long long cross = (c.x - p0.x) * dy - (c.y - p0.y) * dx;
        if (cross > 0)
            ++nPositive;
        else if (cross < 0)
            ++nNegative;
    }
    // All four corners strictly on one side means the line misses. For (0,0) to (10,0) and a
    // rectangle from (2,3) to (6,8), the products are -30 and -80, all negative. A corner exactly
    // on the line counts for neither side, so touching is no miss.
    if (nPositive == 4 || nNegative == 4)
        return FALSE;
    return std::max(p0.y, p1.y) >= rc.top && std::min(p0.y, p1.y) <= rc.bottom;
}

// Tests only the piece of line that ends at the tick found under pt.x, not the whole line. The
// bottom ratio is ignored, as in the draw methods.
BOOL CMChartItem::HitTestLine(CStockKey* pOtherKey, CStockKey* pKey, double dTop, double, const CRect& rcHit,
    CPoint pt, int* pHit, BOOL bMark) const
{
    int nTick = -1;
    if (pKey == NULL || !HitTestFrame(pt) ||
        !FindTickAtX(pOtherKey, pKey, m_layout.GetChart(), pt.x, &nTick, bMark))
        return FALSE;
    double dHigh = 0;
    double dLow = 0;
    CalcPriceBounds(pKey, GetRefPrice(pKey), dTop, &dHigh, &dLow);
    CPoint p1;
    if (!TickPoint(pKey, nTick, dHigh, dLow, &p1))
        return FALSE;
    // The fallback for a tick with no valid one before it: the same opening point from which
    // DrawColumns starts the line.
    CPoint p0(TimeToX(m_layout.GetChart(), m_nStart[0]), PriceToY(GetRefPrice(pKey), dHigh, dLow));
    for (int i = nTick - 1; i >= 0; --i) {
        if (TickPoint(pKey, i, dHigh, dLow, &p0) && pKey->GetTickField(TICK_LIST, i, PRICE_FIELD) > 0)
            break;
    }
    // The end points are tried first because that is cheap. Equal points are kept away from
    // SegmentHitsRect, where every cross product would be 0 and the side test could reject
    // nothing.
    if (rcHit.PtInRect(p1) || rcHit.PtInRect(p0) || (p0 != p1 && SegmentHitsRect(p0, p1, rcHit))) {
        *pHit = 1;
        return TRUE;
    }
    return FALSE;
}
