/*
 * Lays out and paints the odd-lot chart and works out which part of it new data repaint.
 * DrawContent, through a buffer, and Print, directly, both end in Paint, which notes the clip box,
 * renews a stale layout, reads the price mapping and draws from the background up to the tools.
 * The drawing helpers rely on that state. DoDrawMin also records the day's high and low, which the
 * marks drawn after it and InvalidateNewData read. The update rectangles map times to columns as
 * the lines and bars do, so the two have to change together.
 */
#include "panes/tick/OddTickChart.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/OddLotNotice.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickTSColumns.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// These are indexes for GetSetColor, not colour values; the colour behind each depends on the
// window's colour set.
const int kColorBackground = 20;
const int kColorLabel = 21;
const int kColorText = 22;
const int kColorLevel = 27;
const int kColorUp = 28;
const int kColorDown = 29;
const int kColorLimitUpBack = 31;
const int kColorLimitDownBack = 33;
const int kColorBody = 41;
const int kColorGrid = 73;
const int kColorVolume = 75;
const int kColorOddLine = 78;
const int kColorNotice = 152;
const int kColorLimitUpText = 347;
const int kColorLimitDownText = 348;
const int kColorHigh = 443;
const int kColorLow = 444;
const int kColorStateNotice = 548;
const int kColorBoardLine = 612;
const UINT kTitleString = 39095;
const UINT kHighCaption = 39153;
const UINT kLowCaption = 39154;

} // namespace

// Cuts the title band off the top of *pClient and leaves the rest there. With text 14 high and a
// client starting at 0, the title covers 0 to 20 and the rest starts at 26. On FALSE neither
// rectangle has been touched.
BOOL COddTickChart::CalcTitleRect(CDC* pDC, CRect* pTitle, CRect* pClient)
{
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pDC == NULL || pClient->IsRectEmpty() || pFont == NULL)
        return FALSE;
    CFont* pOld = pDC->SelectObject(pFont);
    const int h = pDC->GetTextExtent("國").cy;
    pDC->SelectObject(pOld);
    *pTitle = *pClient;
    pTitle->bottom = pTitle->top + h + 6;
    pClient->top = pTitle->bottom + 6;
    // In a client lower than the title and its gap, top has passed bottom; the edges are swapped
    // so that the rest is not inverted.
    pClient->NormalizeRect();
    return TRUE;
}

// Returns the x at which the title text may start: behind the button and a gap of 4, or the
// title's left edge when there is no button or no room for it.
int COddTickChart::PlaceSettingButton(CDC* pDC, CRect rcTitle, int nStyle)
{
    if (!::IsWindow(m_btnSetting.GetSafeHwnd()))
        return rcTitle.left;
    const int t = GetTextHeight(pDC, 0, FALSE, TRUE);
    // The side is about three quarters of the text height, rounded up: a height of 14 gives 48 / 4
    // = 12.
    const int s = (3 * t + 6) / 4;
    if (rcTitle.Width() < s) {
        m_btnSetting.MoveWindow(CRect(), FALSE);
        m_btnSetting.ShowWindow(SW_HIDE);
        return rcTitle.left;
    }
    const CSize size(s, s);
    // The icons are taken again with the current style on each placement. That is how a new colour
    // set reaches the button, since OnColorSetChange only invalidates.
    if (m_ilSettingIcons[0].GetSafeHandle() != NULL && m_ilSettingIcons[1].GetSafeHandle() != NULL)
        m_btnSetting.SetActiveIcon(
            size, m_ilSettingIcons[1].ExtractIcon(nStyle), size, m_ilSettingIcons[0].ExtractIcon(nStyle));
    const int top = rcTitle.top + rcTitle.Height() / 2 - s / 2;
    // FALSE moves the button without asking for a repaint, as this runs in the middle of one.
    m_btnSetting.MoveWindow(CRect(rcTitle.left, top, rcTitle.left + s, top + s), FALSE);
    m_btnSetting.ShowWindow(SW_SHOW);
    return rcTitle.left + s + 4;
}

// Draws the texts from left to right, starting at the x that PlaceSettingButton returned. The
// first two items are names and the others quote fields, which is why the loop below treats an
// index of 2 and more differently.
void COddTickChart::DrawTitle(CDC* pDC, int x)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL || pKey == NULL)
        return;
    CRect rc = m_rcTitle;
    rc.DeflateRect(0, 1);
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(kColorBackground));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kColorText));
    CString strTitle;
    strTitle.LoadString(kTitleString);
    std::vector<std::pair<CString, int>> items = {{pKey->GetName(), kColorText}, {strTitle, kColorText}};
    // The odd lots' time, last price, change, change ratio and volume.
    const int nRef = GetQuoteField(pKey, MU_FIELD_REF);
    // No value and zero share the neutral colour, so a missing change does not look like a fall.
    const auto signColor = [](int v) { return v == MU_NOVALUE || v == 0 ? kColorLevel : v > 0 ? kColorUp : kColorDown; };
    for (const int nField : {MU_FIELD_ODDTIME, MU_FIELD_ODDLAST, MU_FIELD_ODDDIFF, MU_FIELD_ODDCHANGEPCT, MU_FIELD_ODDTOTALVOL}) {
        CString strText;
        const int v = GetQuoteFieldString(pKey, nField, &strText, 0);
        int nColor = kColorLevel;
        // The last price has no sign of its own, so it is coloured by its distance from the
        // reference. A price at one of the odd lots' limits takes the limit's colour instead, and
        // an invalid price is shown as dashes.
        if (nField == MU_FIELD_ODDLAST) {
            if (!IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), v))
                strText = "--";
            else if (v == GetQuoteField(pKey, MU_FIELD_ODDLIMITUP) || v == GetQuoteField(pKey, MU_FIELD_ODDLIMITDOWN))
                nColor = v == GetQuoteField(pKey, MU_FIELD_ODDLIMITUP) ? kColorLimitUpText : kColorLimitDownText;
            else if (IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), nRef))
                nColor = signColor(v - nRef);
        } else if (nField == MU_FIELD_ODDDIFF || nField == MU_FIELD_ODDCHANGEPCT) {
            nColor = signColor(v);
        }
        items.emplace_back(strText, nColor);
    }
    x += 2;
    for (size_t i = 0; i < items.size() && x < rc.right; ++i) {
        const CString& strText = items[i].first;
        // An empty text is passed over without moving x, so it leaves no double gap.
        if (strText.IsEmpty())
            continue;
        const int w = pDC->GetTextExtent(strText).cx;
        // A quote field that does not fit before the right edge ends the title; the names are cut.
        if (i >= 2 && x + w > rc.right)
            break;
        pDC->SetTextColor(GetSetColor(items[i].second));
        CRect rcText(x, rc.top, rc.right, rc.bottom + 1);
        pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        // x moves on by the full text width even when a name was cut, so after a cut name it is
        // past the right edge and the loop ends.
        x += w + 8;
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
    pDC->SelectObject(pOld);
}

BOOL COddTickChart::CalcOddLayout(CDC* pDC, CRect rcClient)
{
    m_rcSpare[3].SetRectEmpty();
    CFont* pFont = NULL;
    if (!GetChartFont(&pFont, FALSE))
        return FALSE;
    // The two modes are set before CalcLayout runs, so the layout does not depend on InitChartMode
    // having been called.
    SetVolumeMode(1);
    SetIndicatorShown(FALSE);
    CRect rcInd;
    CRect rcIndAxis;
    const BOOL bLaidOut = CalcLayout(pDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom,
        &m_rcChartBody, &m_rcPriceArea, &m_rcPriceLabel, &m_rcVolumeArea, &m_rcVolumeLabel, &m_rcSpare[0], &rcInd,
        &rcIndAxis, &m_rcTimeAxis);
    m_rcSpare[1] = rcInd;
    m_rcSpare[2] = rcIndAxis;
    return bLaidOut;
}

// Lays out the title and then the chart in what is left of the client. Without a title the chart
// body is emptied as well, which makes the next paint try again even if m_bLayoutDirty is not set.
BOOL COddTickChart::CalcBodyLayout(CDC* pDC)
{
    CRect rcRest;
    GetClientRect(&rcRest);
    m_rcTitle.SetRectEmpty();
    if (!CalcTitleRect(pDC, &m_rcTitle, &rcRest)) {
        m_rcChartBody.SetRectEmpty();
        return FALSE;
    }
    // The flag is cleared only by a layout that succeeded; after a failure it stays set and the
    // next paint repeats the attempt.
    m_bLayoutDirty = !CalcOddLayout(pDC, rcRest);
    return !m_bLayoutDirty;
}

// TRUE means that the notice has taken the place of the chart and the caller must not draw over
// it. FALSE means that the chart is to be drawn, or that something the notice needs is absent.
BOOL COddTickChart::DrawNotice(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || GetTickPaneOf(NULL) == NULL || pData == NULL || GetColorSet() == NULL)
        return FALSE;
    if ((pKey != NULL && HasOddTradeTime(pKey)) && IsVisibleSubchart())
        return FALSE;
    DrawOddLotNotice(this, pDC, pData);
    return TRUE;
}

void COddTickChart::DrawContent(CDC* pDC)
{
    if (pDC == NULL || GetColorSet() == NULL)
        return;
    CRect rcClip;
    CRect rcClient;
    GetClientRect(&rcClient);
    // An empty clip box, or one outside the client, is replaced by the whole client, so the paint
    // never runs with an empty box.
    if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) == NULLREGION || !rcClip.IntersectRect(&rcClip, &rcClient))
        rcClip = rcClient;
    CTickTSColumns::PaintBuffered(this, pDC, rcClip, [this, rcClip](CDC* pDraw) { Paint(pDraw, FALSE, rcClip); });
}

// Printing takes the whole client without a buffer and does not use the scale. The print flag lets
// Paint show the delay notice and leaves out the tools.
void COddTickChart::Print(CDC* pDC, int)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (pDC != NULL && GetColorSet() != NULL)
        Paint(pDC, TRUE, rcClient);
}

void COddTickChart::Paint(CDC* pDC, BOOL bPrint, const CRect& rcClip)
{
    // The helpers read the box from this member. It has to be set before anything is drawn, or
    // they would leave out columns and rows by the box of an earlier paint.
    m_rcPaintClip = rcClip;
    pDC->FillSolidRect(&rcClip, GetSetColor(kColorBackground));
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || DrawNotice(pDC) || (bPrint && DrawDelayNotice(pDC, pKey))) {
        // The button is a child window and would stay visible on top of the notice, so it is
        // hidden. The next title paint shows it again.
        if (::IsWindow(m_btnSetting.GetSafeHwnd()))
            m_btnSetting.ShowWindow(SW_HIDE);
        return;
    }
    // The mapping belongs to one price area. It is dropped before the layout can move that area
    // and read again afterwards; in between, PriceY uses its own calculation.
    m_bPriceMap = FALSE;
    const BOOL bLaidOut = m_bLayoutDirty || m_rcChartBody.IsRectEmpty() ? CalcBodyLayout(pDC) : TRUE;
    if (m_rcTitle.IsRectEmpty())
        return;
    CRect rcPart;
    // The button is placed only when the title is in the clip box, so a repaint of the data alone
    // leaves it untouched.
    if (rcPart.IntersectRect(&m_rcTitle, &rcClip))
        DrawTitle(pDC, PlaceSettingButton(pDC, m_rcTitle, GetColorSet()->GetStyle()));
    CRect rcBelow;
    GetClientRect(&rcBelow);
    rcBelow.top = m_rcTitle.bottom;
    // The title paint that InvalidateNewData starts ends here, because its box does not reach
    // below the title.
    if (!bLaidOut || !rcPart.IntersectRect(&rcBelow, &rcClip))
        return;
    m_bPriceMap = GetPriceMapping(pKey, m_rcPriceArea, &m_priceMap);
    // From here each step draws over the ones before it: the body's fill first, the watermark
    // under the labels and lines, the marks and tools last.
    pDC->FillSolidRect(&m_rcChartBody, GetSetColor(kColorBody));
    DrawMinTimeAxis(pDC, m_rcTimeAxis, m_rcChartBody);
    DrawStatusWatermark(pDC);
    DrawPriceLabelsAroundRef(pDC);
    DrawVolumeAxisLabels(pDC);
    FillChartAreas(pDC, m_rcChartBody, m_rcPriceArea, m_rcVolumeArea, CRect());
    DrawChartData(pDC);
    // The marks come after the data because DoDrawMin finds the high and low they show.
    DrawHighLowMarks(pDC);
    if (!bPrint)
        DrawCurrentTool(pDC);
}

// Looks at the column only, not the row. With a box from 100 to 150, the columns 92 to 158 count
// as inside.
BOOL COddTickChart::IsInPaintColumns(int x) const
{
    // A wide pen's stroke either side of the box still reaches into it.
    const int nReach = 8;
    return x >= m_rcPaintClip.left - nReach && x <= m_rcPaintClip.right + nReach;
}

void COddTickChart::DrawGridDots(CDC* pDC, const CRect& rcArea, int y)
{
    if (y < m_rcPaintClip.top || y >= m_rcPaintClip.bottom)
        return;
    // Every third pixel of the area's row, counted from its left edge as a whole paint counts them.
    const int nFrom = std::max(static_cast<int>(rcArea.left), static_cast<int>(m_rcPaintClip.left));
    const int nEnd = std::min(static_cast<int>(rcArea.right), static_cast<int>(m_rcPaintClip.right));
    const COLORREF cr = GetSetColor(kColorGrid);
    // The offset is rounded up to a multiple of 3 so that the dots of a partial paint meet those
    // already there. With the area at 50 and the box at 100, (50 + 2) / 3 * 3 is 51, so the first
    // dot is at 101 and not at 100.
    for (int x = rcArea.left + (nFrom - rcArea.left + 2) / 3 * 3; x < nEnd; x += 3)
        pDC->SetPixel(x, y, cr);
}

// Uses the mapping read for this paint if there is one, and otherwise works from the price range
// and the price area. Lines, labels and marks all go through here and so agree on the row of a
// price.
int COddTickChart::PriceY(int nPrice) const
{
    if (m_bPriceMap)
        return m_priceMap.ToY(nPrice);
    return PriceToY(nPrice, m_rcPriceArea, m_rcPriceArea, m_nMinPrice, m_nMaxPrice, m_nMinPrice, TRUE);
}

// FALSE means that there is no usable price range; a range whose bounds are equal or reversed has
// no scale to draw on. An empty price area is no failure, there is just nothing to draw.
BOOL COddTickChart::DrawChartData(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || !IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), m_nMaxPrice)
        || !IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), m_nMinPrice) || m_nMinPrice >= m_nMaxPrice)
        return FALSE;
    if (m_rcPriceArea.IsRectEmpty())
        return TRUE;
    // The board lot's line is drawn first so that the odd lots' line lies over it.
    if (pData->GetShowTickChartForOdd())
        DoDrawMinBenchmark(pDC, m_rcPriceArea);
    DoDrawMin(pDC, m_rcPriceArea);
    if (!m_rcVolumeArea.IsRectEmpty())
        DoDrawOddVolume(pDC, m_rcVolumeArea);
    // This sets m_rcRefLabel, which the strip is drawn in and CalcPriceDifUpdateRect reads later.
    // It therefore comes before the strip and runs even while the strip is switched off.
    SetPriceDifArea(m_rcChartBody, m_rcVolumeArea);
    if (pData->GetShowOddPriceDifForOdd())
        DoDrawOddPriceDif(pDC, m_rcRefLabel);
    return TRUE;
}

// Joins two series by index: the time of entry i comes from the deal series, its prices from the
// minute series. The line starts with a lead-in at the reference price, and the matches are then
// placed in the area narrowed by kLeadIn.
void COddTickChart::DoDrawMin(CDC* pDC, CRect rcPrice)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    const int nCount = pKey != NULL ? GetTickCurrentIndex(pKey, m_nOddMinuteSeries) : 0;
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (pDC == NULL || pData == NULL || nCount <= 0 || GetSessionCount() == 0 || !bValid)
        return;
    CPen pen(PS_SOLID | PS_ENDCAP_FLAT, std::max(1, pData->GetLineWidth()), GetSetColor(kColorOddLine));
    CPen* pOld = pDC->SelectObject(&pen);
    const int x0 = TimeToX(rcPrice.left, rcPrice.top, rcPrice.right, rcPrice.bottom,
        static_cast<int>(m_arrTradeStart[0]), FALSE);
    const int y0 = PriceY(nRef);
    pDC->MoveTo(x0, y0);
    pDC->LineTo(x0 + kLeadIn, y0);
    rcPrice.left += kLeadIn;
    const int nTimes = GetTickCurrentIndex(pKey, m_nOddDealSeries);
    BOOL bFirst = TRUE;
    int nPrevX = 0;
    // The high and low are collected anew over all drawable entries, including those outside the
    // paint box, so a partial paint still finds the whole day's values.
    m_nOddHigh = m_nOddLow = m_nOddHighTime = m_nOddLowTime = MU_NOVALUE;
    // The two series can differ in length for a moment, so only indexes present in both are read.
    for (int i = 0; i < std::min(nCount, nTimes); ++i) {
        const int t = GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_TIME);
        const int nClose = GetTickField(pKey, m_nOddMinuteSeries, i, MU_FIELD_ODDPRICE);
        if (!IsValidDaySeconds(t) || !IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), nClose))
            continue;
        const int x = TimeToX(rcPrice.left, rcPrice.top, rcPrice.right, rcPrice.bottom, t, FALSE);
        const int y = PriceY(nClose);
        // A point left of the one before would draw the line backwards and is skipped. Points in
        // the same column are kept and give a vertical stroke.
        if (x <= 0 || y <= 0 || (!bFirst && x < nPrevX))
            continue;
        if (bFirst) {
            // The lead-in runs on at the reference to the first match's minute.
            pDC->LineTo(TimeToX(rcPrice.left, rcPrice.top, rcPrice.right, rcPrice.bottom, t / 60 * 60, FALSE), y0);
            bFirst = FALSE;
        }
        const int h = GetTickField(pKey, m_nOddMinuteSeries, i, 512);
        const int l = GetTickField(pKey, m_nOddMinuteSeries, i, 513);
        // The comparison is strict, so of several equal highs the earliest keeps its time; the low
        // below works the same way.
        if (h != MU_NOVALUE && (m_nOddHigh == MU_NOVALUE || h > m_nOddHigh)) {
            m_nOddHigh = h;
            m_nOddHighTime = t;
        }
        if (l != MU_NOVALUE && (m_nOddLow == MU_NOVALUE || l < m_nOddLow)) {
            m_nOddLow = l;
            m_nOddLowTime = t;
        }
        // Outside the paint box the pen only moves on: the segment into it is still drawn.
        if (IsInPaintColumns(x))
            pDC->LineTo(x, y);
        else
            pDC->MoveTo(x, y);
        nPrevX = x;
    }
    pDC->SelectObject(pOld);
}

// Draws the board lot's minutes, whose time and prices come from one list, and passes TRUE to
// TimeToX where the odd-lot line passes FALSE. It records no high or low, so the marks stay those
// of the odd lots.
void COddTickChart::DoDrawMinBenchmark(CDC* pDC, CRect rcPrice)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    const int nCount = pKey != NULL ? GetTickCurrentIndex(pKey, MU_TICKLIST_MINUTES) : 0;
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (pDC == NULL || pData == NULL || nCount <= 0 || GetSessionCount() == 0 || !bValid)
        return;
    CPen pen(PS_SOLID | PS_ENDCAP_FLAT, std::max(1, pData->GetLineWidth()), GetSetColor(kColorBoardLine));
    CPen* pOld = pDC->SelectObject(&pen);
    const int x0 = TimeToX(rcPrice.left, rcPrice.top, rcPrice.right, rcPrice.bottom,
        static_cast<int>(m_arrTradeStart[0]), TRUE);
    pDC->MoveTo(x0, PriceY(nRef));
    pDC->LineTo(x0 + kLeadIn, PriceY(nRef));
    rcPrice.left += kLeadIn;
    for (int i = 0; i < nCount; ++i) {
        const int t = GetTickField(pKey, MU_TICKLIST_MINUTES, i, MU_FIELD_TIME);
        const int nClose = GetTickField(pKey, MU_TICKLIST_MINUTES, i, MU_FIELD_LAST);
        if (!IsValidDaySeconds(t) || !IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(), nClose))
            continue;
        const int x = TimeToX(rcPrice.left, rcPrice.top, rcPrice.right, rcPrice.bottom, t, TRUE);
        const int h = GetTickField(pKey, MU_TICKLIST_MINUTES, i, 512);
        const int l = GetTickField(pKey, MU_TICKLIST_MINUTES, i, 513);
        // The minute's stroke over its range, the pen left at its close.
        if (!IsInPaintColumns(x)) {
            pDC->MoveTo(x, PriceY(nClose));
            continue;
        }
        pDC->LineTo(x, PriceY(nClose));
        // The stroke runs from high to low through the close just reached. The pen then returns to
        // the close, or the next segment would start at the minute's low.
        if (h != MU_NOVALUE && l != MU_NOVALUE && h != l) {
            pDC->MoveTo(x, PriceY(h));
            pDC->LineTo(x, PriceY(l));
            pDC->MoveTo(x, PriceY(nClose));
        }
    }
    pDC->SelectObject(pOld);
}

// Draws one bar a pixel wide for each match, its time and volume joined by index as in DoDrawMin.
// Bars sharing a column have the same colour and foot, so the tallest is the one seen.
void COddTickChart::DoDrawOddVolume(CDC* pDC, CRect rcVolume)
{
    CStockKey* pKey = GetStockKey();
    int nMax = 0;
    int nStep = 0;
    const int nCount = pKey != NULL ? GetTickCurrentIndex(pKey, m_nOddMinuteSeries) : 0;
    if (pDC == NULL || nCount <= 0 || GetSessionCount() == 0 || !GetVolumeScale(&nMax, &nStep) || nMax <= 0)
        return;
    // The bars end one row above the area's bottom edge.
    const int nBottom = rcVolume.bottom - 1;
    rcVolume.left += kLeadIn;
    const COLORREF cr = GetSetColor(kColorVolume);
    const int nTimes = GetTickCurrentIndex(pKey, m_nOddDealSeries);
    for (int i = 0; i < std::min(nCount, nTimes); ++i) {
        const int t = GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_TIME);
        const int v = GetTickField(pKey, m_nOddMinuteSeries, i, MU_FIELD_ODDBARVOL);
        if (!IsValidDaySeconds(t) || v == MU_NOVALUE || v < 0)
            continue;
        const int x = TimeToX(rcVolume.left, rcVolume.top, rcVolume.right, rcVolume.bottom, t, FALSE);
        if (!IsInPaintColumns(x))
            continue;
        const int y = VolumeToY(v, rcVolume, TRUE, nMax);
        pDC->FillSolidRect(x, y, 1, nBottom - y, cr);
    }
}

void COddTickChart::SetPriceDifArea(CRect rcBody, CRect rcVolume)
{
    // The strip's zero line is the boundary of the two areas, half the volume area each way.
    m_nRefLineY = rcVolume.top;
    const int nHalf = rcVolume.Height() / 2;
    // With a volume area from 200 to 260 the strip runs from 170 to 230, so it overlaps the foot
    // of the price area and the head of the volume area. It spans the full body width, lead-in
    // included.
    m_rcRefLabel.SetRect(rcBody.left, m_nRefLineY - nHalf, rcBody.right, m_nRefLineY + nHalf);
}

// Works out the text and box of one mark without drawing it. The time is placed in the area
// narrowed by kLeadIn, as DoDrawMin does, or the mark would stand beside its point. FALSE means no
// mark: the setting is off, or no high or low has been recorded.
BOOL COddTickChart::CalcHighLowMark(CDC* pDC, BOOL bHigh, CRect* pBox, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pFont = NULL;
    const int nValue = bHigh ? m_nOddHigh : m_nOddLow;
    const int nTime = bHigh ? m_nOddHighTime : m_nOddLowTime;
    if (pDC == NULL || pKey == NULL || pData == NULL || !pData->GetShowHighLowPriceForOdd() || nValue == MU_NOVALUE
        || nTime == MU_NOVALUE || m_rcPriceArea.IsRectEmpty() || !GetChartFont(&pFont, FALSE))
        return FALSE;
    CRect rc = m_rcPriceArea;
    rc.left += kLeadIn;
    const int x = TimeToX(rc.left, rc.top, rc.right, rc.bottom, nTime, FALSE);
    const int y = PriceY(nValue);
    CString strPrice;
    pKey->GetPriceString(nValue, strPrice);
    CString strCaption;
    strCaption.LoadString(kHighCaption);
    *pText = strCaption + strPrice;
    CFont* pOld = pDC->SelectObject(pFont);
    CSize size = pDC->GetTextExtent(*pText);
    pBox->SetRect(x, y, x + size.cx, y + size.cy);
    // The box hangs below its point by default; for the high it is moved up by the text height,
    // clear of the line.
    if (bHigh)
        pBox->OffsetRect(0, -size.cy);
    // A text that would cross the right edge is put left of the point, with the price first and
    // the other caption behind it. With the edge at 500, a point at 480 and a text 40 wide, the
    // box moves from 480-520 to 440-480. The caption depends on this side, not on bHigh.
    if (pBox->right > rc.right) {
        CString strAfter;
        strAfter.LoadString(kLowCaption);
        *pText = strPrice + strAfter;
        size = pDC->GetTextExtent(*pText);
        pBox->left = x - size.cx;
        pBox->right = x;
    }
    pDC->SelectObject(pOld);
    return TRUE;
}

void COddTickChart::DrawHighLowMarks(CDC* pDC)
{
    CFont* pFont = NULL;
    if (!GetChartFont(&pFont, FALSE))
        return;
    const int nMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(pFont);
    for (const BOOL bHigh : {TRUE, FALSE}) {
        CRect rc;
        CString strText;
        if (!CalcHighLowMark(pDC, bHigh, &rc, &strText))
            continue;
        // A high mark that sticks out of the price area is moved to its top edge, and a low mark
        // below to its bottom edge. In an area ending at 200, a low box from 190 to 204 becomes
        // 186 to 200.
        if (bHigh && (rc.top < m_rcPriceArea.top || rc.bottom > m_rcPriceArea.bottom))
            rc.OffsetRect(0, m_rcPriceArea.top - rc.top);
        if (!bHigh && (rc.top < m_rcPriceArea.top || rc.bottom > m_rcPriceArea.bottom))
            rc.OffsetRect(0, m_rcPriceArea.bottom - rc.bottom);
        const COLORREF crOld = pDC->SetTextColor(GetSetColor(bHigh ? kColorHigh : kColorLow));
        pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetTextColor(crOld);
        m_rcMarkLabel[bHigh ? 0 : 1] = rc;
    }
    pDC->SelectObject(pOld);
    pDC->SetBkMode(nMode);
}

// Returns the text for the first state that applies, or an empty string for none. *pOddState is
// TRUE for a trading state or a delay and FALSE for end-of-day data; DrawStatusWatermark picks the
// colour by it.
CString COddTickChart::GetStatusText(CStockKey* pKey, BOOL* pOddState)
{
    *pOddState = FALSE;
    CString text;
    if (pKey == NULL)
        return text;
    const int f872 = GetQuoteField(pKey, 872);
    const int f826 = GetQuoteField(pKey, 826);
    // The fields hold character codes, so they are compared with '2' and not with 2. Field 826
    // counts only when 872 has none of the listed values.
    const UINT nState = f872 == '2' ? 40114 : f872 == '3' ? 40115 : f872 == '7' ? 40118
        : f826 == '1'                ? 64795 : f826 == '2' ? 64796 : 0;
    if (nState != 0) {
        *pOddState = TRUE;
        text.LoadString(nState);
        return text;
    }
    const int a = GetQuoteField(pKey, MU_FIELD_QUOTERIGHT);
    const std::pair<BOOL, int> delay = CExchAuthUtil::IsDelay(pKey->GetExchID(), a);
    // The second part of the pair is the number put into the format string. The delay is tested
    // before end of day, so it wins if both apply.
    if (delay.first) {
        *pOddState = TRUE;
        CString format;
        format.LoadString(64702);
        text.Format(format, delay.second);
    } else if (CExchAuthUtil::IsEOD(pKey->GetExchID(), a)) {
        text.LoadString(64700);
    }
    return text;
}

int COddTickChart::CalcWatermarkFontHeight(int nFontHeight, int nBodyWidth, int nChars)
{
    // Three times the font, but no wider than the body; at least one pixel.
    const int nTriple = 3 * std::abs(nFontHeight);
    // Each character is allowed a width equal to the font height. A font height of 12 gives 36,
    // but ten characters in a body 300 wide fit at 30, so 30 is used. Without characters the
    // division is skipped.
    const int nFit = nChars > 0 ? std::max(1, nBodyWidth / nChars) : nTriple;
    return std::min(nTriple, nFit);
}

void COddTickChart::DrawStatusWatermark(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pBase = pData != NULL ? pData->GetFont(0) : NULL;
    BOOL bOddState = FALSE;
    const CString text = GetStatusText(pKey, &bOddState);
    LOGFONT lf {};
    if (text.IsEmpty() || pBase == NULL || !pBase->GetLogFont(&lf))
        return;
    // A negative height asks GDI for the height of the characters rather than of the whole cell.
    // The other attributes are those of the title's font.
    lf.lfHeight = -CalcWatermarkFontHeight(lf.lfHeight, m_rcChartBody.Width(), Utf8DisplayWidth(text));
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* pOld = pDC->SelectObject(&font);
    const int nMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(GetSetColor(bOddState ? kColorStateNotice : kColorNotice));
    CRect rc = m_rcChartBody;
    pDC->DrawText(text, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nMode);
    // The local font has to leave the device context before it is destroyed at the end of the
    // function.
    pDC->SelectObject(pOld);
}

// Draws the price labels and the dotted grid rows that go with them. Both come from one loop, so a
// label left out for lack of room takes its grid row with it.
void COddTickChart::DrawPriceLabelsAroundRef(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CFont* pFont = NULL;
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (!bValid || !GetChartFont(&pFont, FALSE) || m_nMaxPrice == MU_NOVALUE || m_nMaxPrice <= m_nMinPrice)
        return;
    // The scale covers two markets' limits, so the outer ones are marked: the higher limit up and
    // the lower limit down. A board lot limit down of 0 would win the minimum, so the odd lots'
    // value is then taken alone.
    const int nUp = std::max(GetQuoteField(pKey, MU_FIELD_LIMITUP), GetQuoteField(pKey, MU_FIELD_ODDLIMITUP));
    const int nDown11 = GetQuoteField(pKey, MU_FIELD_LIMITDOWN);
    const int nDown854 = GetQuoteField(pKey, MU_FIELD_ODDLIMITDOWN);
    const int nDown = nDown11 == 0 || nDown854 == 0 ? nDown854 : std::min(nDown11, nDown854);
    CFont* pOld = pDC->SelectObject(pFont);
    const int nRefY = PriceY(nRef);
    const int nGap = pDC->GetTextExtent("0").cy;
    std::vector<int> drawn;
    // Outside the paint box only the grid rows count.
    CRect rcPart;
    const BOOL bLabelsShown = rcPart.IntersectRect(&m_rcPriceLabel, &m_rcPaintClip);
    for (int nValue : m_nPriceLabel) {
        if (nValue == MU_NOVALUE || nValue > m_nMaxPrice || nValue < m_nMinPrice)
            continue;
        const int y = PriceY(nValue);
        // A label that would overlap one drawn already is left out; the reference comes first.
        if (std::any_of(drawn.begin(), drawn.end(), [y, nGap](int d) { return std::abs(d - y) < nGap; }))
            continue;
        // The row is noted even when the label column is outside the paint box. A partial paint
        // thus picks the same grid rows as a full one.
        drawn.push_back(y);
        // No dots are drawn on the reference, within 2 pixels of it, or in the top 3 pixels of the
        // area, where they would run into another line.
        if (nValue != nRef && std::abs(y - nRefY) > 2 && y - m_rcPriceArea.top > 3)
            DrawGridDots(pDC, m_rcPriceArea, y);
        if (!bLabelsShown)
            continue;
        CString strText;
        pKey->GetPriceString(nValue, strText);
        int nBack = kColorBackground;
        int nText = nValue > nRef ? kColorUp : nValue < nRef ? kColorDown : kColorLevel;
        if (nValue == nUp) {
            nBack = kColorLimitUpBack;
            nText = kColorLimitUpText;
        } else if (nValue == nDown) {
            nBack = kColorLimitDownBack;
            nText = kColorLimitDownText;
        }
        const CSize size = pDC->GetTextExtent(strText);
        // The box is as wide as its text, flush right and centred on the row, so the limit colours
        // back only the figures. It is then cut to the label column.
        CRect rc(m_rcPriceLabel.right - size.cx, y - size.cy / 2, m_rcPriceLabel.right, y - size.cy / 2 + size.cy);
        rc.IntersectRect(&rc, &m_rcPriceLabel);
        pDC->FillSolidRect(&rc, GetSetColor(nBack));
        pDC->SetBkColor(GetSetColor(nBack));
        pDC->SetTextColor(GetSetColor(nText));
        pDC->DrawText(strText, &rc, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    pDC->SelectObject(pOld);
}

void COddTickChart::DrawVolumeAxisLabels(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CFont* pFont = NULL;
    int nMax = 0;
    int nStep = 0;
    // A step of 0 would keep the loop below from ending, so it is refused here together with an
    // empty scale.
    if (pKey == NULL || !GetVolumeScale(&nMax, &nStep) || nMax <= 0 || nStep <= 0 || !GetChartFont(&pFont, FALSE)
        || m_rcVolumeArea.IsRectEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const int nGap = pDC->GetTextExtent("0").cy * 108 / 100;
    pDC->SetBkColor(GetSetColor(kColorBackground));
    pDC->SetTextColor(GetSetColor(kColorLabel));
    CString strPrevious;
    CRect rcPart;
    const BOOL bLabelsShown = rcPart.IntersectRect(&m_rcVolumeLabel, &m_rcPaintClip);
    for (int v = 0; v <= nMax; v += nStep) {
        const int y = VolumeToY(v, m_rcVolumeArea, TRUE, nMax);
        // Labels stop once they come closer to the top of the area than 108 percent of the text
        // height, which is 15 pixels for a height of 14. The zero label is exempt and is drawn
        // even in a very low area.
        if (v > 0 && y - m_rcVolumeArea.top < nGap)
            break;
        CString strText;
        strText.Format("%d", v);
        if (v > 0 && strText == strPrevious)
            continue;
        strPrevious = strText;
        if (v > 0)
            DrawGridDots(pDC, m_rcVolumeArea, y);
        if (!bLabelsShown)
            continue;
        const CSize size = pDC->GetTextExtent(strText);
        CRect rc(m_rcVolumeLabel.left, y - size.cy / 2, m_rcVolumeLabel.right, y - size.cy / 2 + size.cy);
        pDC->DrawText(strText, &rc, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }
    pDC->SelectObject(pOld);
}

// Gives the columns the newest entries of a series can change, over the full height of its area.
// TRUE with an empty rectangle means that nothing has to be repainted; FALSE means that the symbol
// or the mode data are missing. bMinutes must be what the series is drawn with, or the columns
// will not match.
BOOL COddTickChart::CalcTailRect(int nSeries, BOOL bMinutes, CRect rcArea, CRect* pOut)
{
    pOut->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    rcArea.left += kLeadIn;
    if (rcArea.IsRectEmpty())
        return TRUE;
    const int nCount = nSeries == m_nOddDealSeries ? GetToolPointCount(pKey) : GetTickCurrentIndex(pKey, nSeries);
    const auto timeOf = [&](int i) { return GetTickField(pKey, nSeries, i, MU_FIELD_TIME); };
    const auto xOf = [&](int t) { return TimeToX(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, t, bMinutes); };
    int nLast = nCount - 1;
    // Entries at the end without a valid time are not drawn, so the newest drawable one is looked
    // for.
    while (nLast >= 0 && !IsValidDaySeconds(timeOf(nLast)))
        --nLast;
    if (nLast < 0)
        return TRUE;
    const int xLast = xOf(timeOf(nLast));
    // Back to two points left of the newest one: the segments into it change, and a pen's width around them.
    int xFirst = MU_NOVALUE;
    for (int i = nLast - 2; i >= 0 && xFirst == MU_NOVALUE; --i) {
        const int t = timeOf(i);
        if (IsValidDaySeconds(t) && xOf(t) <= xLast - 1)
            xFirst = xOf(t);
    }
    const int nPen = std::max(1, pData->GetLineWidth());
    // With the last point at 105, an earlier one at 104 and a pen of 1, the box runs from 102 to
    // 108. If no earlier point qualifies, it starts at the area's left edge.
    const int left = xFirst == MU_NOVALUE ? rcArea.left : std::max<int>(rcArea.left, xFirst - nPen - 1);
    pOut->SetRect(left, rcArea.top, std::min<int>(rcArea.right, xLast + nPen + 2), rcArea.bottom);
    return TRUE;
}

// Joins the tails of everything that lies over the price area: the odd-lot line and, if switched
// on, the board lot's line and the strip, which also reaches into the volume area.
BOOL COddTickChart::CalcPriceUpdateRect(CRect* pOut)
{
    if (!CalcTailRect(m_nOddDealSeries, FALSE, m_rcPriceArea, pOut))
        return FALSE;
    // This needs no check for NULL, because CalcTailRect has already returned FALSE without mode
    // data.
    CTickModeData* pData = GetModeData();
    CRect rc;
    if (pData->GetShowTickChartForOdd() && CalcBoardLotUpdateRect(&rc) && !rc.IsRectEmpty())
        pOut->UnionRect(pOut, &rc);
    if (pData->GetShowOddPriceDifForOdd() && CalcPriceDifUpdateRect(&rc) && !rc.IsRectEmpty())
        pOut->UnionRect(pOut, &rc);
    return TRUE;
}

BOOL COddTickChart::CalcVolumeUpdateRect(CRect* pOut)
{
    // The bars take their times from the deal series, so the tail is measured on that series and
    // not on the one holding the volumes.
    return CalcTailRect(m_nOddDealSeries, FALSE, m_rcVolumeArea, pOut);
}

BOOL COddTickChart::CalcBoardLotUpdateRect(CRect* pOut)
{
    return CalcTailRect(MU_TICKLIST_MINUTES, TRUE, m_rcPriceArea, pOut);
}

// Reads the strip's place from m_rcRefLabel, which DrawChartData sets, so it describes the strip
// as last painted.
BOOL COddTickChart::CalcPriceDifUpdateRect(CRect* pOut)
{
    if (!CalcTailRect(MU_TICKLIST_ODDDIF, FALSE, m_rcRefLabel, pOut))
        return FALSE;
    // A larger difference rescales every bar of the strip.
    const int nMax = GetLargestPriceDif(GetStockKey());
    // The new maximum is stored here, so a change is reported as the whole strip only once; a
    // second call gives just the tail. A smaller maximum counts as a change too.
    if (nMax != m_nDifMax) {
        m_nDifMax = nMax;
        *pOut = m_rcRefLabel;
    }
    return TRUE;
}

// Signs are ignored, so differences of -30 and 20 give 30. An empty list or no symbol gives 0.
int COddTickChart::GetLargestPriceDif(CStockKey* pKey)
{
    int nMax = 0;
    const int n = pKey != NULL ? GetTickCurrentIndex(pKey, MU_TICKLIST_ODDDIF) : 0;
    for (int i = 0; i < n; ++i) {
        const int d = GetTickField(pKey, MU_TICKLIST_ODDDIF, i, MU_FIELD_ODDDIF);
        if (d != MU_NOVALUE)
            nMax = std::max(nMax, std::abs(d));
    }
    return nMax;
}

// OnZNDataNotify calls this only when the scales are unchanged, no tool is drawn by this window
// and the chart has a layout. Otherwise pixels outside the newest columns could be out of date and
// the whole window is repainted.
void COddTickChart::InvalidateNewData(CStockKey* pKey)
{
    CTickModeData* pData = GetModeData();
    CRect rcPrice;
    CRect rcVolume;
    CalcPriceUpdateRect(&rcPrice);
    CalcVolumeUpdateRect(&rcVolume);
    CRect rcData;
    rcData.UnionRect(&rcPrice, &rcVolume);
    // A new high or low moves its mark: where it stood is repainted too.
    const int n = GetToolPointCount(pKey);
    if (pData != NULL && pData->GetShowHighLowPriceForOdd() && n > 0) {
        // Only the newest entry is compared with the high and low of the last line paint. If it
        // beats one of them, the box is widened to the whole price area, because the old mark may
        // stand anywhere in the day.
        const int h = GetTickField(pKey, m_nOddMinuteSeries, n - 1, 512);
        const int l = GetTickField(pKey, m_nOddMinuteSeries, n - 1, 513);
        if ((h != MU_NOVALUE && (m_nOddHigh == MU_NOVALUE || h > m_nOddHigh))
            || (l != MU_NOVALUE && (m_nOddLow == MU_NOVALUE || l < m_nOddLow))) {
            rcData.left = m_rcPriceArea.left;
            rcData.right = m_rcPriceArea.right;
        }
    }
    // The title is drawn at once: one update box with it would reach across the whole chart.
    if (!m_rcTitle.IsRectEmpty()) {
        // The paint is limited to the title, so Paint returns before the chart. The data part
        // below goes through InvalidateOrDefer instead.
        CClientDC dc(this);
        const CRect rcTitle = m_rcTitle;
        CTickTSColumns::PaintBuffered(this, &dc, rcTitle, [this, rcTitle](CDC* pDraw) { Paint(pDraw, FALSE, rcTitle); });
    }
    if (!rcData.IsRectEmpty())
        InvalidateOrDefer(&rcData);
}
