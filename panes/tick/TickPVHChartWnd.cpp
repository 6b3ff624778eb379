/*
 * Draws the rows of m_arrShow as a chart: each row is a horizontal line whose height stands for
 * its price and whose length stands for its volume. UpdatePriceRange keeps the price scale in two
 * members, where -1 means there is none, and the volume scale is worked out anew in each
 * DrawChart. DrawChart then sizes the plot from the label widths and paints background, price
 * labels, volume labels and row lines in that order. DrawRowLines also rebuilds the tooltips and
 * the highlighted point, so both match the last painted rows.
 */
#include "panes/tick/TickPVHChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

IMPLEMENT_DYNCREATE(CTickPVHChartWnd, CTickPVHWnd)

BEGIN_MESSAGE_MAP(CTickPVHChartWnd, CTickPVHWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kChartName = 39055;
const int kPlotBack = 41;
const int kFrame = 70;
const int kGrid = 73;
const int kVolumeLabel = 96;
const int kRowLine = 97;
const int kHighlightLine = 99;
const int kGridPattern = 0xAA;
const int kIndexLikeType = 17;

// Draws horizontal or vertical lines only: with different y values it goes down from x1 and
// ignores x2. The first pixel takes the gap colour, and the end pixel is left out.
void DrawDottedLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF crDot, COLORREF crGap)
{
    // Every other pixel of the pattern 0xAA: dots and gaps alternate.
    const BOOL bHorizontal = y1 == y2;
    const int nFrom = bHorizontal ? x1 : y1;
    const int nTo = bHorizontal ? x2 : y2;
    for (int i = nFrom; i < nTo; ++i) {
        const COLORREF cr = ((kGridPattern >> ((i - nFrom) % 8)) & 1) ? crDot : crGap;
        if (bHorizontal)
            pDC->SetPixel(i, y1, cr);
        else
            pDC->SetPixel(x1, i, cr);
    }
}

} // namespace

CTickPVHChartWnd::CTickPVHChartWnd() = default;

int CTickPVHChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base comes first, since the scroll bar and the tooltip need an existing parent window.
    // Returning -1 makes the window's creation fail.
    if (CTickPVHWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateScrollBar())
        return -1;
    EnableToolTips(TRUE);
    m_barTip.Create(this);
    return 0;
}

UINT CTickPVHChartWnd::GetNoticeNameString()
{
    return kChartName;
}

CRect CTickPVHChartWnd::GetContentRect(BOOL bLessScrollBar)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1, 2, 1);
    if (bLessScrollBar)
        rc.right -= PVH_BUTTON_SIZE + 3;
    return rc;
}

void CTickPVHChartWnd::LayoutControls()
{
    CTickPVHWnd::LayoutControls();
    // The chart fits all rows into the plot at once, so there is nothing to scroll. This follows
    // the base layout so that the disabled state is the last one set.
    m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
}

void CTickPVHChartWnd::DrawRows(CDC* pDC, CRect rcPaint)
{
    DrawChart(pDC, rcPaint);
}

// Relies on m_arrShow being sorted by rising price: the last row gives the high, the first the
// low. A single price is widened to its neighbours on both sides, so the scale has a height.
// Without rows or a key both outputs are -1.
BOOL CTickPVHChartWnd::GetPriceRange(CStockKey* pKey, long* pnHigh, long* pnLow)
{
    *pnHigh = -1;
    *pnLow = -1;
    const int n = m_arrShow.fnGetSize();
    if (n == 0 || pKey == NULL)
        return FALSE;
    long nHigh = m_arrShow.fnGetSession(n - 1, TRUE)->GetPrice();
    long nLow = m_arrShow.fnGetSession(0, TRUE)->GetPrice();
    if (nHigh == nLow) {
        nHigh = pKey->FindUpperPrice(static_cast<int>(nHigh) + 1);
        nLow = pKey->FindLowerPrice(static_cast<int>(nLow) - 1);
    }
    // Today's scale stays within the day's limits, so a lone price at the upper limit is widened
    // downwards only. A limit of 0 or MU_NOVALUE is ignored.
    if (m_nFreq == PVH_FREQ_TODAY) {
        const int nUp = pKey->GetField(MU_FIELD_LIMITUP);
        const int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
        if (nUp > 0 && nUp != MU_NOVALUE)
            nHigh = std::min<long>(nHigh, nUp);
        if (nDown > 0 && nDown != MU_NOVALUE)
            nLow = std::max<long>(nLow, nDown);
    }
    *pnHigh = nHigh;
    *pnLow = nLow;
    return TRUE;
}

void CTickPVHChartWnd::UpdatePriceRange()
{
    // Reset first, so a failed range leaves -1 and the drawing methods skip the labels and rows
    // instead of using an old scale.
    m_nScaleHigh = -1;
    m_nScaleLow = -1;
    long nHigh = -1;
    long nLow = -1;
    if (GetPriceRange(GetStockKey(), &nHigh, &nLow)) {
        m_nScaleHigh = nHigh;
        m_nScaleLow = nLow;
    }
}

// The low lies on the last pixel row and the high on the first. With top 10, bottom 111 and a
// scale of 100 to 110, price 105 gives 110 - 100 * 5 / 10 = 60. Prices outside the scale are held
// at the edge.
int CTickPVHChartWnd::PriceToY(long nPrice, const CRect& rcPlot, long nHigh, long nLow)
{
    const int nBottom = rcPlot.bottom - 1;
    if (nHigh == nLow)
        return nBottom;
    const double y = nBottom - static_cast<double>(nBottom - rcPlot.top) * static_cast<double>(nPrice - nLow)
            / static_cast<double>(nHigh - nLow);
    return std::max<int>(rcPlot.top, std::min<int>(nBottom, static_cast<int>(y)));
}

// Unlike PriceToY this does not clamp, so dMax must be at least the largest volume passed in;
// CalcVolumeScaleMax sees to that.
int CTickPVHChartWnd::VolumeToX(double dVolume, const CRect& rcPlot, double dMax)
{
    if (dMax <= 0.0)
        return rcPlot.left;
    return rcPlot.left + static_cast<int>(static_cast<double>(rcPlot.right - 1 - rcPlot.left) * dVolume / dMax);
}

// Adds a fifth to the volume and rounds up to a step that grows with the size. 100 gives 120 and
// then 140, as the first branch always moves on to the next multiple of 20. 250 gives 300 and then
// 320, 450 gives 540 and then 560. Above 600 the step is the leading power of ten, doubled when
// the leading digit is over 4: 700 gives 840 and then 1000, 1200 gives 1440 and then 2000.
double CTickPVHChartWnd::CalcVolumeScaleMax(double dVolume)
{
    if (dVolume == 0.0)
        return 12.0;
    double c = dVolume * 12.0 / 10.0;
    double p = 1.0;
    for (double d = c; d > 10.0; d /= 10.0)
        p *= 10.0;
    // The steps work in 64 bits: a day's volume at a price passes 32.
    const auto whole = [](double v) { return static_cast<long long>(v); };
    if (p < 100.0 || c < 200.0) {
        c = static_cast<double>(whole(c) / 20 * 20 + 20);
    } else if (c <= 400.0) {
        if (whole(c) % 40 != 0)
            c = static_cast<double>(whole(c / 40.0 + 1) * 40);
    } else if (c <= 600.0) {
        if (whole(c) % 80 != 0)
            c = static_cast<double>(whole(c / 80.0 + 1) * 80);
    } else if (whole(c) % whole(p) != 0) {
        if (whole(c) / whole(p) > 4)
            p *= 2.0;
        c = static_cast<double>(whole(c / p + 1) * whole(p));
    }
    return static_cast<double>(whole(c));
}

CString CTickPVHChartWnd::GetVolumeText(double dValue, double* pShown)
{
    CString strText;
    FormatKeyFieldValue(GetStockKey(), &strText, dValue, MU_FIELD_TICKVOL, pShown, TRUE);
    return strText;
}

// Falls back to the first trade in the list with a usable price when the reference field is 0 or
// MU_NOVALUE. *pnRef stays 0 if neither is found.
CString CTickPVHChartWnd::GetRefPriceText(long* pnRef)
{
    CString strText;
    *pnRef = 0;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return strText;
    const int nRef = pKey->GetFieldString(MU_FIELD_REF, strText, 0);
    if (nRef != 0 && nRef != MU_NOVALUE) {
        *pnRef = nRef;
        return strText;
    }
    const int nField = pKey->GetSymbolType() == kIndexLikeType ? 49 : MU_FIELD_LAST;
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    for (int i = 0; i < n; ++i) {
        CString strPrice;
        const int nPrice = pKey->GetTickFieldString(MU_TICKLIST_TRADES, i, nField, strPrice, 0);
        if (nPrice != 0 && nPrice != MU_NOVALUE) {
            *pnRef = nPrice;
            return strPrice;
        }
    }
    return strText;
}

int CTickPVHChartWnd::MaxPriceLabelWidth(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    long nRef = 0;
    int nWidth = GetTextWidth(pDC, 1, GetRefPriceText(&nRef), TRUE);
    if (pKey != NULL && m_nScaleHigh != -1 && m_nScaleLow != -1) {
        CString strHigh;
        CString strLow;
        pKey->GetPriceString(static_cast<int>(m_nScaleHigh), strHigh);
        pKey->GetPriceString(static_cast<int>(m_nScaleLow), strLow);
        nWidth = std::max({nWidth, GetTextWidth(pDC, 1, strHigh, TRUE), GetTextWidth(pDC, 1, strLow, TRUE)});
    }
    return nWidth + GetTextWidth(pDC, 1, "0", TRUE);
}

// The margins follow from where the labels go: the high price is centred on the top edge and needs
// half a line above it, and the last volume label is centred near the right edge. Volume labels
// start half a line below the plot, hence one and a half lines there.
CRect CTickPVHChartWnd::CalcPlotRect(CDC* pDC, const CRect& rcArea, double dMax)
{
    if (GetStockKey() == NULL)
        return rcArea;
    const int h = GetTextHeight(pDC, 1, TRUE, TRUE);
    CRect rc = rcArea;
    rc.left += MaxPriceLabelWidth(pDC) + 3;
    rc.top += h / 2 + 3;
    rc.right -= GetTextWidth(pDC, 1, GetVolumeText(dMax, NULL), TRUE) / 2 + GetTextWidth(pDC, 1, "-", TRUE) / 2 + 1;
    rc.bottom -= h * 3 / 2 + 3;
    return rc;
}

// Returns the number of intervals, so one label fewer than are drawn. With a gap of 12 and a label
// of 48, a width of 300 fits 5 and is cut to 4. Three intervals are kept only if dMax divides by
// 3; for 140, width 200 goes down to 2 and width 210 up to 4. Wide plots take 8, 6 or 5 when dMax
// divides evenly. 0 means no room.
int CTickPVHChartWnd::VolumeLabelCount(CDC* pDC, double dMax, int w)
{
    const int d = GetTextWidth(pDC, 1, "00", TRUE);
    const int lw = std::max(d, GetTextWidth(pDC, 1, GetVolumeText(dMax, NULL), TRUE));
    if (d + lw <= 0)
        return 0;
    int n = w / (d + lw);
    if (n < 2)
        n = w >= 2 * d + lw * 3 / 2 ? 2 : w >= d + lw / 2 ? 1 : 0;
    const long long v = static_cast<long long>(dMax);
    if (n > 8 && w > 500)
        return v % 8 == 0 ? 8 : v % 6 == 0 ? 6 : v % 5 == 0 ? 5 : 4;
    if (n == 3 && v % 3 != 0)
        n = w - lw / 2 < (d + lw) * 3 ? 2 : 4;
    return std::min(n, 4);
}

void CTickPVHChartWnd::DrawChart(CDC* pDC, CRect rcPaint)
{
    const CRect rcArea = GetContentRect(TRUE);
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcArea, &rcPaint))
        return;
    // The scale must be known before the plot, because the width of its largest label sets the
    // right margin.
    const double dMax = CalcVolumeScaleMax(static_cast<double>(m_arrShow.fnGetMaxVolume()));
    const CRect rcPlot = CalcPlotRect(pDC, rcArea, dMax);
    if (rcMeet.IntersectRect(&rcPlot, &rcPaint))
        pDC->FillSolidRect(&rcMeet, GetSetColor(kPlotBack));
    CBrush brFrame(GetSetColor(kFrame));
    pDC->FrameRect(&rcPlot, brFrame);
    const int h = GetTextHeight(pDC, 1, FALSE, TRUE);
    if (rcPlot.Width() < 3 || rcPlot.Height() < 2 * h)
        return;
    const CRect rcPriceLabels(rcArea.left, rcArea.top, rcPlot.right, rcArea.bottom);
    if (rcMeet.IntersectRect(&rcPriceLabels, &rcPaint))
        DrawPriceLabels(pDC, rcPriceLabels, rcPlot);
    const int n = VolumeLabelCount(pDC, dMax, rcPlot.Width());
    // A plot too narrow for one interval gets no row lines either.
    if (n == 0)
        return;
    const CRect rcVolumeLabels(rcArea.left, rcPlot.top, rcArea.right, rcArea.bottom);
    if (rcMeet.IntersectRect(&rcVolumeLabels, &rcPaint))
        DrawVolumeLabels(pDC, rcVolumeLabels, rcPlot, dMax, n);
    // Row lines come last, so they lie over the dotted grid.
    if (rcMeet.IntersectRect(&rcPlot, &rcPaint))
        DrawRowLines(pDC, rcPlot, dMax);
}

void CTickPVHChartWnd::DrawPriceLabel(CDC* pDC, long nPrice, long nRef, const CString& strText, const CRect& rcClip,
    int y, int nRight)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CString strShown = strText;
    int nText = TS_COLOR_EVEN;
    int nBack = TS_COLOR_BACK;
    if (nPrice == MU_NOVALUE) {
        strShown = "--";
    } else if (nPrice != 0) {
        CString strNone;
        CTickTSColumns::GetPriceColors(pKey, static_cast<int>(nPrice), FALSE, &strNone, &nText, &nBack);
        // Without a reference price there is no rise or fall to show, so a label on the plain
        // background keeps the neutral colour.
        if (nBack == TS_COLOR_BACK && nRef <= 0)
            nText = TS_COLOR_EVEN;
    }
    const COLORREF crText = pDC->SetTextColor(GetSetColor(nText));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(nBack));
    const int x = nRight - pDC->GetTextExtent(strShown).cx - 3;
    ::ExtTextOut(pDC->GetSafeHdc(), x, y, ETO_CLIPPED | (nBack != TS_COLOR_BACK ? ETO_OPAQUE : 0), &rcClip, strShown,
        static_cast<UINT>(strShown.GetLength()), NULL);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
}

void CTickPVHChartWnd::DrawPriceLabels(CDC* pDC, CRect rcLabels, CRect rcPlot)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || m_nScaleHigh == -1 || m_nScaleLow == -1)
        return;
    CFont* pOld = pDC->SelectObject(pData->GetSmallerFont(1));
    const int h1 = GetTextHeight(pDC, 1, TRUE, TRUE);
    const int h2 = GetTextHeight(pDC, 1, TRUE, FALSE);
    const long nRef = pKey->GetField(MU_FIELD_REF);
    const long nHigh = m_nScaleHigh;
    const long nLow = m_nScaleLow;
    auto label = [&](long nPrice) {
        CString strText;
        pKey->GetPriceString(static_cast<int>(nPrice), strText);
        DrawPriceLabel(pDC, nPrice, nRef, strText, rcLabels, PriceToY(nPrice, rcPlot, nHigh, nLow) - h2 / 2,
            rcPlot.left);
    };
    label(nHigh);
    label(nLow);
    const long nStep = pKey->FindSpread(static_cast<int>(nHigh));
    const int nSlots = h1 > 0 ? (rcPlot.Height() - h1) / h1 : 0;
    if (nStep > 0 && nSlots > 0 && nHigh > nLow) {
        const long nTicks = (nHigh - nLow) / nStep;
        // Rounds the interval up to whole price steps so that the labels fit the slots. From 1000
        // to 1100 with step 5 and 6 slots there are 20 ticks, so 4 ticks or 20 per interval, and
        // 1020, 1040, 1060 and 1080 are labelled between the ends.
        long nInterval = nTicks % nSlots == 0 ? nTicks / nSlots * nStep : (nTicks / nSlots + 1) * nStep;
        long k = nInterval > 0 ? (nHigh - nLow) / nInterval - 1 : 0;
        // Widens the interval step by step until at most 8 inner labels remain: in the same range,
        // 5 gives 19, 10 gives 9 and 15 gives 5.
        while (nInterval > 0 && k > 8) {
            nInterval = (nInterval / nStep + 1) * nStep;
            k = (nHigh - nLow) / nInterval - 1;
        }
        for (long i = 1; nInterval > 0 && k > 0 && i <= k + 1; ++i) {
            const long nPrice = pKey->CheckUpperPrice(static_cast<int>(nLow + i * nInterval));
            // Less than a full interval below the top, the label would crowd the one for the high.
            if (nHigh - nPrice < nInterval)
                continue;
            label(nPrice);
            const int y = PriceToY(nPrice, rcPlot, nHigh, nLow);
            DrawDottedLine(pDC, rcPlot.left + 1, y, rcPlot.right, y, GetSetColor(kGrid), GetSetColor(TS_COLOR_BACK));
        }
    }
    pDC->SelectObject(pOld);
}

void CTickPVHChartWnd::DrawVolumeLabels(CDC* pDC, CRect rcLabels, CRect rcPlot, double dMax, int n)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || GetStockKey() == NULL || n <= 0)
        return;
    CFont* pOld = pDC->SelectObject(pData->GetSmallerFont(1));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kVolumeLabel));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    const int y = rcPlot.bottom + GetTextHeight(pDC, 1, TRUE, TRUE) / 2;
    const CString strZero = GetVolumeText(0.0, NULL);
    for (int i = 0; i <= n; ++i) {
        double dValue = dMax / n * i;
        double dShown = dValue;
        const CString strText = GetVolumeText(dValue, &dShown);
        if (i > 0 && strText == strZero)
            continue;
        // The label goes where its shown value lies, not at the exact division, so the text and
        // the grid line agree.
        dValue = strText == "--" ? 0.0 : dShown;
        if (i > 0 && dValue <= 0.0)
            continue;
        const int x = VolumeToX(dValue, rcPlot, dMax);
        const int nWidth = pDC->GetTextExtent(strText).cx;
        ::ExtTextOut(pDC->GetSafeHdc(), x - nWidth / 2, y, ETO_CLIPPED, &rcLabels, strText,
            static_cast<UINT>(strText.GetLength()), NULL);
        // No grid line beside the right edge, where the frame already runs.
        if (i > 0 && std::abs(x - rcPlot.right) > 3)
            DrawDottedLine(pDC, x, rcPlot.top + 1, x, rcPlot.bottom - 1, GetSetColor(kGrid),
                GetSetColor(TS_COLOR_BACK));
    }
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
    pDC->SelectObject(pOld);
}

void CTickPVHChartWnd::DrawRowLine(CDC* pDC, int y, int x1, int x2, int nKind)
{
    CPen pen(PS_SOLID, 1, GetSetColor(nKind == 3 ? kHighlightLine : kRowLine));
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
    pDC->SelectObject(pOld);
}

void CTickPVHChartWnd::DrawRowLines(CDC* pDC, CRect rcPlot, double dMax)
{
    const long nLast = GetLastPrice();
    ClearRowTips(&m_barTip, &m_nBarTips);
    m_ptHighlight = CPoint(-1, -1);
    if (GetStockKey() == NULL || m_nScaleHigh == -1 || m_nScaleLow == -1)
        return;
    for (int i = 0; i < m_arrShow.fnGetSize(); ++i) {
        const CSession* pRow = m_arrShow.fnGetSession(i, TRUE);
        if (pRow->GetVolume() < 0)
            continue;
        const int x = VolumeToX(static_cast<double>(pRow->GetVolume()), rcPlot, dMax);
        const int y = PriceToY(pRow->GetPrice(), rcPlot, m_nScaleHigh, m_nScaleLow);
        const BOOL bRange = pRow->GetLowerPrice() != pRow->GetUpperPrice();
        // A row that covers a span of prices is lit when the last price lies anywhere in it, both
        // ends included: 102 lights a row of 100 to 104.
        const BOOL bHighlight = nLast != -1
            && (nLast == pRow->GetPrice()
                || (bRange && nLast >= pRow->GetLowerPrice() && nLast <= pRow->GetUpperPrice()));
        if (bHighlight)
            m_ptHighlight = CPoint(x, y);
        DrawRowLine(pDC, y, rcPlot.left, x, bHighlight ? 3 : 2);
        const CString strVolume = GetVolumeText(static_cast<double>(pRow->GetVolume()), NULL);
        const CRect rcTip(rcPlot.left, y - 1, x + 1, y + 1);
        AddRowTip(&m_barTip, &m_nBarTips, GetRowTip(*pRow, strVolume), rcTip);
    }
    // Drawn a second time because a later row can fall on the same pixel line and cover the
    // highlight.
    if (m_ptHighlight.x != -1)
        DrawRowLine(pDC, m_ptHighlight.y, rcPlot.left + 1, m_ptHighlight.x, 3);
}

