/*
 * Draws a minute chart of two or three lines with a histogram at its foot. DrawContent and Print
 * lead to Paint, which stacks the button row, legend and chart from the top down. DrawChart works
 * out m_rcLine and m_rcHist, and the value labels, bars, lines and InvalidateLatest are placed by
 * them, so they hold the layout of the last paint. InvalidateLatest also records in m_lineMark and
 * m_histMark a row left of the strip it invalidates; StartRow reads the marks in the next paint to
 * skip the rows before it.
 */
#include "panes/tick/TickBAChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cmath>

// The chart's paint: button row, legend, value labels, hour axis, the lines
// and the difference histogram, and the repaint of the right end after new
// ticks.

namespace {

// The colour constants are indexes for GetSetColor, not COLORREF values.
const int kBackColor = 20;
const int kLabelColor = 21;
const int kFillColor = 41;
const int kFrameColor = 70;
const int kGridColor = 73;
const int kHourColor = 74;
const int kLineColors[3] = {76, 77, 78};
const int kNoticeColor = 120;
const int kPositiveColor = 132;
const int kNegativeColor = 133;
const BYTE kDotted = 0xAA;
const UINT kNoticeLead = 39122;
const UINT kNoticeText = 39062;
const int kButtonRowHeight = 18;

// Item i takes string nFirstString + i and colors[i], so the string IDs have to be consecutive;
// the third colour is not read when nItems is 2.
struct CLegendKind {
    int nItems;
    UINT nFirstString;
    int colors[3];
};

CLegendKind LegendOf(int nSymbolType)
{
    if (nSymbolType == 2 || nSymbolType == 11)
        return {3, 40431, {28, 29, 78}};
    if (nSymbolType == 6 || nSymbolType == 9)
        return {2, 40436, {28, 29, 0}};
    return {2, 40434, {29, 28, 0}};
}

int TextWidthIn(CDC* pDC, CFont* pFont, const CString& strText)
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cx = pDC->GetTextExtent(strText).cx;
    pDC->SelectObject(pOld);
    return cx;
}

// The top of the value range and the base the lines rise from.
void ScaleEnds(double dLower, double dUpper, double* pTop, double* pBase)
{
    *pTop = dUpper <= std::fabs(dLower) ? std::fabs(dLower) : dUpper;
    *pBase = dLower >= 0 ? dLower : 0;
}

} // namespace

int CTickBAChartWnd::IndexToX(int nRow, const CRect& rc) const
{
    // Row 0, a row out of range and a row without a time sit at the left edge, so InvalidateLatest
    // may pass -1 when there is a single row.
    if (nRow <= 0 || nRow >= static_cast<int>(m_minutes.size()) || m_minutes[static_cast<size_t>(nRow)].minute <= 0)
        return rc.left + 1;
    const int t = m_minutes[static_cast<size_t>(nRow)].minute;
    if (m_periods.GetCount() <= 1)
        return CTradePeriods::TimeToX(t, m_periods.GetStart(0), m_periods.GetEnd(0), rc);
    const int nLength = m_periods.GetLength();
    if (nLength <= 0)
        return rc.left + 1;
    // Several periods share one axis by length: an offset of 3600 out of 18000 over 500 pixels
    // lands 100 pixels past rc.left + 1.
    return static_cast<int>(static_cast<double>(m_periods.GetOffset(t)) * rc.Width() / nLength) + rc.left + 1;
}

int CTickBAChartWnd::ValueToY(double dValue, const CRect& rc) const
{
    double dTop = 0;
    double dBase = 0;
    ScaleEnds(m_dLower, m_dUpper, &dTop, &dBase);
    // A flat or empty series spans one unit.
    const double dRange = dTop != dBase ? dTop - dBase : 1.0;
    // Height 100, lower 100 and upper 500 put the value 300 at 50 pixels above bottom - 1.
    const double y = (rc.bottom - 1) - rc.Height() * (dValue - m_dLower) / dRange;
    // Clamped while still a double, since converting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp(std::trunc(y), static_cast<double>(rc.top), static_cast<double>(rc.bottom)));
}

int CTickBAChartWnd::LabelToY(double dValue, const CRect& rc) const
{
    // Scales from zero by m_dUpper, unlike ValueToY: height 100, upper 500 and value 300 give 60
    // pixels above bottom - 1. An upper end of 0 would divide by zero.
    if (m_dUpper == 0)
        return rc.bottom - 1;
    const int y = (rc.bottom - 1) - static_cast<int>(std::trunc(rc.Height() * dValue / m_dUpper));
    // The upper bound is held at rc.top or more because std::clamp needs ordered bounds, even for
    // an empty rectangle.
    return std::clamp(y, static_cast<int>(rc.top), std::max(static_cast<int>(rc.bottom) - 1, static_cast<int>(rc.top)));
}

int CTickBAChartWnd::GetYLabelWidth()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pFont = pData->GetSmallerFont(1);
    int nWidth = TextWidthIn(&dc, pFont, "國");
    const double dFifth = (m_dUpper - m_dLower) / 5;
    // A range under 5 gives a step that truncates to 0; the labels are then not measured and the
    // width of one wide character stands.
    if (m_dUpper == 0 || std::trunc(dFifth) == 0)
        return nWidth;
    for (int i = 0; i <= 5; ++i) {
        CString strText;
        FormatKeyFieldValue(pKey, &strText, m_dLower + i * dFifth, 51, NULL, pKey->GetSymbolType() == 2);
        nWidth = std::max(nWidth, TextWidthIn(&dc, pFont, strText));
    }
    return nWidth + TextWidthIn(&dc, pFont, " ") + 4;
}

BOOL CTickBAChartWnd::LayoutButtons(CRect rcRow)
{
    CStockKey* pKey = GetStockKey();
    if (!m_buttons.Exists() || rcRow.IsRectEmpty() || pKey == NULL)
        return FALSE;
    // FALSE tells Paint to leave the legend at the top, so the buttons are hidden to keep them
    // from covering it.
    if (!HasSubMarket(pKey->GetSymbolType())) {
        ShowButtons(FALSE);
        return FALSE;
    }
    // rcRow is a copy, so Paint's rectangle keeps its size; a row of 18 pixels leaves 16 for the
    // buttons.
    rcRow.bottom = rcRow.top + std::max(kButtonRowHeight, rcRow.Height());
    rcRow.DeflateRect(0, 1);
    m_buttons.Place(rcRow.left + 2, rcRow.top, rcRow.Height());
    m_buttons.InitBitmaps(GetColorSet());
    ShowButtons(TRUE);
    return TRUE;
}

void CTickBAChartWnd::DrawNotice(CDC* pDC, const CRect& rcClient)
{
    ShowButtons(FALSE);
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CString strLead;
    CString strText;
    strLead.LoadString(kNoticeLead);
    strText.LoadString(kNoticeText);
    DrawColoredText(pDC, strLead + strText, rcClient.left, rcClient.top, &rcClient, pData->GetLargerFont(1),
        GetSetColor(kNoticeColor), GetSetColor(kBackColor), 0);
}

void CTickBAChartWnd::DrawContent(CDC* pDC)
{
    IAppContext* pApp = GetAppContext();
    LARGE_INTEGER start {};
    const BOOL bTimed = pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
    if (bTimed)
        QueryPerformanceCounter(&start);
    CRect client;
    GetClientRect(&client);
    CRect rcClip;
    // Without a clip box the whole client area is painted straight to pDC, with no buffer.
    const BOOL bClip = ::GetClipBox(pDC->GetSafeHdc(), &rcClip) != ERROR;
    if (!bClip || rcClip.IsRectEmpty())
        rcClip = client;
    CDC* pBuffer = bClip ? GetBufferDC(client.Width(), client.Height(), FALSE) : NULL;
    if (pBuffer == NULL) {
        Paint(pDC, rcClip, FALSE);
    } else {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(&rcClip);
        // Keeps the drawing inside the part that is copied out below.
        pBuffer->SelectClipRgn(&rgn);
        Paint(pBuffer, rcClip, FALSE);
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
            SRCCOPY);
        // The buffer DC is not created here, so the clip is taken off again rather than left for
        // its next use.
        pBuffer->SelectClipRgn(NULL);
    }
    if (bTimed)
        LogIfSlow(start.QuadPart, "[%s]TickBAChartWnd OnDraw over elapse([%d]millisecs)!", 0);
}

void CTickBAChartWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    // With the marks reset and the full client area as clip, StartRow returns 0 and the print
    // takes the rows from the first on.
    m_lineMark = CRedrawMark();
    m_histMark = CRedrawMark();
    CRect client;
    GetClientRect(&client);
    Paint(pDC, client, TRUE);
}

void CTickBAChartWnd::Paint(CDC* pDC, const CRect& rcClip, BOOL bPrint)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&rcClip, GetSetColor(kBackColor));
    CTickModeData* pData = GetModeData();
    if (GetTickID() == -1 || pData == NULL) {
        DrawNotice(pDC, client);
        return;
    }
    const int nText = CTickChildWnd::GetSampleHeight(pDC, pData->GetFont(0), "國") + 2;
    const int nDigit = CTickChildWnd::GetSampleHeight(pDC, pData->GetSmallerFont(1), "0");
    const int nTop = client.top + (bPrint ? 2 : 1);
    const CRect rcButtons(client.left, nTop, client.right, nTop + std::max({kButtonRowHeight, nText, nDigit}));
    CRect rcLegend(GetYLabelWidth(), client.top, client.right, client.top + nText);
    // On screen with client.top 0, nText 16 and nDigit 12, the buttons take 1 to 19, the legend 21
    // to 37 and the chart starts at 41. Without buttons the legend stays at 0 to 16 and the chart
    // starts at 20.
    if (LayoutButtons(rcButtons)) {
        rcLegend.top = rcButtons.bottom + 2;
        rcLegend.bottom = rcLegend.top + nText;
    }
    const CRect rcChart(client.left, rcLegend.bottom + (bPrint ? 0 : 4), client.right, client.bottom);
    DrawLegend(pDC, rcLegend);
    DrawChart(pDC, rcChart, rcClip);
}

void CTickBAChartWnd::DrawLegend(CDC* pDC, const CRect& rcLegend)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    const CLegendKind kind = LegendOf(pKey->GetSymbolType());
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    const COLORREF crOld = pDC->GetTextColor();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const int d = pDC->GetTextExtent("-").cx;
    int x = rcLegend.left;
    int nPrevWidth = 0;
    for (int i = 0; i < kind.nItems; ++i) {
        CString strText;
        strText.LoadString(kind.nFirstString + static_cast<UINT>(i));
        // Each item starts past the one before, whatever their widths.
        x += i == 0 ? d : nPrevWidth + d;
        // x is the left edge of the text, with its dash in the d pixels before it. With d 5,
        // rcLegend.left 40 and a first text 30 wide, the texts start at 45 and 85.
        nPrevWidth = pDC->GetTextExtent(strText).cx + d;
        pDC->SetTextColor(GetSetColor(kind.colors[i]));
        CRect rcDash(x - d, rcLegend.top, x, rcLegend.bottom);
        pDC->DrawText("-", &rcDash, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        CRect rcText(x, rcLegend.top, rcLegend.right, rcLegend.bottom);
        pDC->DrawText(strText, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    pDC->SelectObject(pOld);
}

void CTickBAChartWnd::DrawChart(CDC* pDC, const CRect& rc, const CRect& rcClip)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CFont* pFont = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    const int fh = CTickChildWnd::GetSampleHeight(pDC, pFont, "0");
    const int dh = fh;
    // Leaves one and a half digit heights for the hour labels: with dh 12 and bottom 300 the plot
    // ends at 282 and the labels take 288 to 300.
    const int yAxis = std::max(static_cast<int>(rc.top) + 2, static_cast<int>(rc.bottom) - dh * 3 / 2);
    const int r = pKey != NULL && pKey->GetSymbolType() == 11 ? TextWidthIn(pDC, pFont, ":00") : 3;
    const CRect R(rc.left + GetYLabelWidth(), rc.top, rc.right - r, yAxis);
    const CRect rcLabels(rc.left, std::max(static_cast<int>(rc.bottom) - dh, yAxis + dh / 2), rc.right, rc.bottom);
    // Set before the size check, so that a chart too small to draw still leaves rectangles of its
    // current size for InvalidateLatest.
    m_rcLine = R;
    m_rcHist = CRect(R.left, R.bottom, R.right, R.bottom);
    if (R.Width() <= 0 || R.Height() <= 0)
        return;
    CBrush frame(GetSetColor(kFrameColor));
    pDC->FrameRect(&R, frame);
    CRect rcFill(R);
    rcFill.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcFill, GetSetColor(kFillColor));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->GetTextColor();
    double dTop = 0;
    double dBase = 0;
    // Lower 100 and upper 500 give base 100 and top 500; lower -300 and upper 200 give base 0 and
    // top 300.
    ScaleEnds(m_dLower, m_dUpper, &dTop, &dBase);
    int h = 0;
    if (dTop != dBase) {
        // The histogram is 2h high with its middle at m_rcLine.bottom, so bars above zero rise
        // into the line area. Base 0, top 600 and height 240 give a sixth of 100, h 40 and a
        // histogram of 80 pixels. With base 0 and a top below 6 the sixth truncates to 0 and no
        // histogram is drawn.
        const double dSixth = std::trunc(dBase + (dTop - dBase) / 6);
        h = static_cast<int>(std::trunc(R.Height() * dSixth / (dTop - dBase)));
    }
    m_rcHist = CRect(R.left, R.bottom - 2 * h, R.right, R.bottom);
    m_rcLine = CRect(R.left, R.top, R.right, R.bottom - h);
    if (fh * 4 / 3 < R.Height())
        DrawYLabels(pDC, R, pFont, fh);
    DrawTimeAxis(pDC, R, rcLabels, pFont);
    DrawVolumeDiff(pDC, rcClip);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    // Drawn last so that the lines lie over the bars and the grid.
    DrawChartLine(pDC, rcClip);
}

void CTickBAChartWnd::DrawYLabels(CDC* pDC, const CRect& R, CFont* pFont, int fh)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || R.Width() <= 0)
        return;
    double dTop = 0;
    double dBase = 0;
    ScaleEnds(m_dLower, m_dUpper, &dTop, &dBase);
    const double dFifth = (dTop - dBase) / 5;
    // Starts far enough below the line area for the lowest label to pass the spacing test.
    int nPrevY = m_rcLine.bottom + fh + 2;
    for (int i = 0; i <= 5; ++i) {
        const double v = std::trunc(dBase + dFifth * i);
        const int y = LabelToY(v, m_rcLine);
        if (i >= 1 && i <= 4)
            DrawPatternLine(pDC, R.left + 1, y, R.right, y, kDotted, GetSetColor(kGridColor), GetSetColor(kBackColor));
        // A flat scale labels its base once.
        if (dFifth == 0 && i != 0)
            continue;
        // A label needs fh + 1 pixels to the one below it, and those under the top one need as
        // much to R.top, which keeps room for the top label. The grid line is already drawn and
        // does not depend on this.
        if (nPrevY - y < fh + 1 || (i != 5 && y - R.top < fh + 1))
            continue;
        CString strText;
        FormatKeyFieldValue(pKey, &strText, i * dFifth + m_dLower, 51, NULL, pKey->GetSymbolType() == 2);
        // Centred on y: fh 12 and y 100 give 94 to 106.
        CRect rcText(0, y + fh / 2 - fh, R.left - 2, y + fh / 2);
        CFont* pOld = pDC->SelectObject(pFont);
        pDC->SetTextColor(GetSetColor(kLabelColor));
        pDC->DrawText(strText, &rcText, DT_RIGHT | DT_SINGLELINE);
        pDC->SelectObject(pOld);
        nPrevY = y;
    }
}

void CTickBAChartWnd::DrawTimeAxis(CDC* pDC, const CRect& R, const CRect& rcLabels, CFont* pFont)
{
    std::vector<int> grid;
    for (const PlacedTimeLabel& label : PlaceTimeLabels(pDC, R, rcLabels, pFont, &grid)) {
        CRect rcText(label.nLeft, rcLabels.top, label.nRight, rcLabels.bottom);
        DrawColoredText(pDC, label.strText, label.nLeft, rcLabels.top, &rcText, pFont, GetSetColor(kHourColor),
            GetSetColor(kBackColor), 0);
    }
    for (int x : grid)
        DrawPatternLine(pDC, x, R.top + 1, x, R.bottom - 1, kDotted, GetSetColor(kGridColor), GetSetColor(kBackColor));
}

// Steps through the hours of the periods, returns the labels that fit and fills pGrid with the x
// of the grid lines. For 9:00 to 12:00 and 13:00 to 16:00, h0 is 3 and H is 7: i from 0 to 3 gives
// hours 9 to 12, and i from 4 to 7 gives 13 to 16.
std::vector<PlacedTimeLabel> CTickBAChartWnd::PlaceTimeLabels(
    CDC* pDC, const CRect& R, const CRect& rcLabels, CFont* pFont, std::vector<int>* pGrid)
{
    std::vector<PlacedTimeLabel> placed;
    pGrid->clear();
    const int np = m_periods.GetCount();
    if (np <= 0)
        return placed;
    const int s0 = m_periods.GetStart(0);
    const int e0 = m_periods.GetEnd(0);
    const int s1 = m_periods.GetStart(1);
    const int e1 = m_periods.GetEnd(1);
    const int s2 = m_periods.GetStart(2);
    const int nTotal = m_periods.GetLength();
    const int W = R.Width();
    CRect rcPeriod[TRADE_PERIODS_MAX] = {R, R, R};
    int H = 0;
    const int h0 = (e0 - s0) / 3600;
    const int h01 = (e0 + e1 - s0 - s1) / 3600;
    if (np == 1) {
        H = h0;
    } else if (nTotal > 0) {
        H = nTotal / 3600 + 1;
        // A period gets its share of the plot width by length; two periods of 10800 seconds over
        // 400 pixels meet at 200.
        rcPeriod[0].right = R.left + W * (e0 - s0) / (np == 2 ? (e0 - s0 + e1 - s1) : nTotal);
        rcPeriod[1].left = rcPeriod[0].right;
        if (np == 3) {
            rcPeriod[1].right = rcPeriod[1].left + W * (e1 - s1) / nTotal;
            rcPeriod[2].left = rcPeriod[1].right;
        }
    }
    CTickModeData* pData = GetModeData();
    // Labels closer than a digit read as one ("12:0013:00").
    const int nGap = std::max(TextWidthIn(pDC, pFont, "0"), 3);
    // Lets the first label start at rcLabels.left + 1 at the earliest.
    int nLastRight = rcLabels.left + 1 - nGap;
    for (int i = 0; i <= H && pData != NULL; ++i) {
        // An opening off the hour has no label: with 9:30 the first hour tried is 10.
        if (i == 0 && s0 % 3600 != 0)
            continue;
        int nHour = 0;
        int p = 0;
        if (np == 1 || i <= h0) {
            nHour = s0 / 3600 + i;
        } else if (np == 2 || i <= h01) {
            nHour = i + s1 / 3600 - h0 - 1;
            p = 1;
            // A period that begins in the hour in which the one before ended would repeat that
            // hour.
            if (nHour == e0 / 3600)
                continue;
        } else {
            nHour = i + s2 / 3600 - h01 - 1;
            p = 2;
            if (nHour == e1 / 3600)
                continue;
        }
        const int x = CTradePeriods::TimeToX(nHour * 3600, m_periods.GetStart(p), m_periods.GetEnd(p), rcPeriod[p]);
        CString strLabel;
        strLabel.Format("%d:00", nHour);
        const int w = TextWidthIn(pDC, pFont, strLabel);
        const int nLeft = x - w / 2;
        // The first hour of the second period meets the end of the first on the axis. With two
        // periods ending at 12:00 and starting at 13:00, only 12:00 is labelled, and the join gets
        // no grid line.
        const BOOL bJoin = i == h0 + 1 && np > 1;
        if (nLeft >= nLastRight + nGap) {
            if (!(bJoin && np == 2))
                placed.push_back({strLabel, x, nLeft, nLeft + w});
            nLastRight = nLeft + w;
        }
        if ((i == 0 && s0 % 100 == 0) || R.Height() <= 0 || bJoin)
            continue;
        // An hour whose label did not fit still gets its grid line.
        pGrid->push_back(x);
    }
    return placed;
}

int CTickBAChartWnd::StartRow(const CRedrawMark& mark, const CRect& rcArea, const CRect& rcClip) const
{
    // A clip as wide as the area means a full repaint, which starts from the first row.
    if (mark.nRow < 0 || rcClip.Width() >= rcArea.Width())
        return 0;
    // A marked row left of the clip lets the line run into the strip from outside, without a gap
    // at its edge.
    if (mark.x < rcClip.left)
        return mark.nRow;
    for (int i = std::min(mark.nRow, static_cast<int>(m_minutes.size())) - 1; i >= 0; --i) {
        // Rows without a valid time are passed over because IndexToX puts a time of 0 at the left
        // edge, where it would pass for a row before the clip.
        if (IsValidDaySeconds(m_minutes[static_cast<size_t>(i)].minute) && IndexToX(i, rcArea) < rcClip.left - 2)
            return i;
    }
    return 0;
}

void CTickBAChartWnd::DrawChartLine(CDC* pDC, const CRect& rcClip)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (rcClip.IsRectEmpty() || GetTickID() == -1 || pKey == NULL || m_rcLine.Height() <= 15 || m_minutes.empty())
        return;
    const int nType = pKey->GetSymbolType();
    const int nSeries = nType == 2 || nType == 11 ? 3 : 2;
    const int nStart = StartRow(m_lineMark, m_rcLine, rcClip);
    const int nWidth = pData != NULL ? pData->GetLineWidth() : 1;
    for (int s = 0; s < nSeries; ++s) {
        CPen pen(PS_SOLID, nWidth, GetSetColor(kLineColors[s]));
        CPen* pOld = pDC->SelectObject(&pen);
        auto valueOf = [s](const BAMinuteData& row) { return s == 0 ? row.value0 : s == 1 ? row.value1 : row.value2; };
        for (int i = nStart; i < static_cast<int>(m_minutes.size()); ++i) {
            const BAMinuteData& row = m_minutes[static_cast<size_t>(i)];
            if (row.minute <= 0)
                continue;
            const int x = IndexToX(i, m_rcLine);
            const int y = ValueToY(valueOf(row), m_rcLine);
            // Row 0 is joined to the point of value 0 at the left edge. A partial repaint begins
            // with a bare move to its start row instead, as the line up to there is still on
            // screen.
            if (i == 0) {
                pDC->MoveTo(m_rcLine.left + 1, ValueToY(0, m_rcLine));
                pDC->LineTo(x, y);
            } else if (i == nStart) {
                pDC->MoveTo(x, y);
            } else {
                pDC->LineTo(x, y);
            }
        }
        // The pen is destroyed at the end of each pass, and GDI does not delete a pen that is
        // still selected.
        pDC->SelectObject(pOld);
    }
}

void CTickBAChartWnd::DrawVolumeDiff(CDC* pDC, const CRect& rcClip)
{
    if (GetStockKey() == NULL || rcClip.IsRectEmpty() || m_rcHist.Height() <= 0)
        return;
    const int nZero = m_rcHist.top + m_rcHist.Height() / 2;
    const int nStart = StartRow(m_histMark, m_rcHist, rcClip);
    const int e0 = m_periods.GetEnd(0);
    for (int i = nStart; i < static_cast<int>(m_minutes.size()); ++i) {
        const BAMinuteData& row = m_minutes[static_cast<size_t>(i)];
        // Rows after the end of the first period get no bar.
        if (!IsValidDaySeconds(row.minute) || row.minute > e0)
            continue;
        const int x = IndexToX(i, m_rcHist);
        const double v = std::trunc(row.diff);
        const BOOL bUp = v >= 0;
        const int nRoom = bUp ? nZero - m_rcHist.top : m_rcHist.bottom - nZero;
        // Half the height is full scale: height 80, m_dMaxDiff 400 and a value of -100 give 10
        // pixels below nZero. A maximum of 0 gives no bars and avoids the division.
        const int nHeight = m_dMaxDiff > 0
            ? std::min(static_cast<int>(std::trunc(nRoom * std::fabs(v) / m_dMaxDiff)), m_rcHist.Height() / 2)
            : 0;
        if (nHeight <= 0)
            continue;
        const CRect rcBar = bUp ? CRect(x, nZero - nHeight, x + 1, nZero) : CRect(x, nZero, x + 1, nZero + nHeight);
        CDrawFunc::DrawChartBorder(pDC, rcBar, GetSetColor(bUp ? kPositiveColor : kNegativeColor), 1);
    }
}

void CTickBAChartWnd::InvalidateLatest()
{
    const int n = static_cast<int>(m_minutes.size());
    if (GetStockKey() == NULL || GetTickID() == -1 || n == 0)
        return;
    CRect U;
    U.UnionRect(&m_rcLine, &m_rcHist);
    const int x1 = IndexToX(n - 1, U);
    int L = IndexToX(n - 2, U);
    BOOL bEdge = FALSE;
    // Several rows can share a pixel column, so the search goes by x and not by row count. Rows at
    // 297, 298, 299, 300 and 300 give L 299, a mark at 297 and a strip from 299 to 302; StartRow
    // then finds the mark left of the clip.
    for (int i = n - 1; i >= 0; --i) {
        const int x = IndexToX(i, U);
        if (!bEdge) {
            if (x <= x1 - 1) {
                L = x;
                bEdge = TRUE;
            }
        } else if (x <= L - 2) {
            m_lineMark = {i, x};
            m_histMark = m_lineMark;
            break;
        }
    }
    // No row was found left of the newest one's column, so the repaint runs from the left edge and
    // the marks are reset.
    if (L == x1) {
        L = U.left;
        m_lineMark = CRedrawMark();
        m_histMark = CRedrawMark();
    }
    const CRect rc(std::max(static_cast<int>(U.left), L), U.top, std::min(x1 + 2, static_cast<int>(U.right)), U.bottom);
    InvalidateOrDefer(&rc);
}
