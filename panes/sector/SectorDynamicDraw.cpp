/*
 * Draws the dynamics chart and answers the window's mouse, key, timer and theme messages. A paint
 * runs through PaintClient into DrawChart, which refreshes the data, fixes the plot and its
 * origin, and then draws grid, bubbles, labels and trail in that order. On the way DrawGrid stores
 * the axis labels for the later label pass, and DrawData stores a region, a tip and a rectangle
 * per drawn bubble. The mouse handlers work from these stored results, so a hit refers to the last
 * drawing. Handlers that change the tab, selection, colours or font update their state and
 * invalidate, leaving the drawing to the next paint.
 */
#include "panes/sector/SectorDynamic.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"
#include "platform/kit/XTPBufferDC.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

const int kTabCount = SECTOR_DYNAMIC_TABS;
const UINT kShareCaption = 40314;
const UINT kShareChangeCaption = 40315;
const UINT kChangeCaption = 62696;
const UINT kVolumeCaption = 40307;
const COLORREF kTrailColor = RGB(255, 0, 0);
// Marks a figure that is not available. It equals the smallest 32-bit int as a double, so the
// comparisons with it are exact. CalcRadius answers it with 0 and DrawData leaves the bubble out.
const double kNoValue = -2147483648.0;
const int kStatusLength = 512;

// Indexed by a bubble's position in m_bubbles modulo the table's size, so colours repeat once
// there are more bubbles than entries.
const COLORREF kBubbleColors[] = {0x1B75BC, 0x98712F, 0xFD9A23, 0xFF01FF, 0xB20443, 0x588528, 0x50CBFD, 0x37CEC7,
    0x0000FF, 0xF287B6, 0x008379, 0xEE105A, 0xCDE5A5, 0x8787FB, 0xC69C6D, 0x6DCFF6, 0xFAA61A, 0x8FC63D, 0xFFF200,
    0xEE105A, 0xA77C50, 0x87FAFA, 0xFDC7CA, 0xFE6AFE, 0x4E4EFF, 0xABA000, 0xA527A3, 0x00AEEF, 0xCEB1B1, 0x008379};
const size_t kBubbleColorCount = sizeof(kBubbleColors) / sizeof(kBubbleColors[0]);

// One off-screen DC for every dynamics chart's printing.
CMemDCCache& DynamicDCCache()
{
    static CMemDCCache cache;
    return cache;
}

// Stands in for the colour set while the window has none; an index without a case comes out black.
COLORREF DefaultColor(int nIndex)
{
    switch (nIndex) {
    case 20: return RGB(0, 0, 0);
    case 21: return RGB(192, 192, 192);
    case 41: return RGB(8, 8, 24);
    case 70: return RGB(96, 96, 112);
    case 73: return RGB(80, 80, 96);
    default: return RGB(0, 0, 0);
    }
}

// A whole step of at least 1.
double GridStep(double dStep)
{
    // The lower bound keeps the label loops in DrawGrid moving: a step of 0 or NaN would never
    // reach their end. A step of 0.37 becomes 1, 2.5 becomes 3, and an infinite one becomes 1.
    return !std::isfinite(dStep) || dStep < 1.0 ? 1.0 : static_cast<double>(std::lround(dStep));
}

} // namespace

BEGIN_MESSAGE_MAP(CSectorDynamic, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_CONTROL(MUUI_TCN_SELCHANGE, SECTOR_DYNAMIC_TAB_ID, OnTabChange)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefreshData)
    ON_MESSAGE(WM_SECTOR_FONT_CHANGED, OnFontChanged)
END_MESSAGE_MAP()

COLORREF CSectorDynamic::Color(int nIndex) const
{
    // GetColorSetOf takes a non-const window, hence the cast in this const method.
    CColorSet* pColors = GetColorSetOf(const_cast<CSectorDynamic*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : DefaultColor(nIndex);
}

CFont* CSectorDynamic::GetDigitFont() const
{
    // NULL without mode data; the drawing methods then leave the DC's current font selected.
    CSectorModeData* pData = GetSectorModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}

int CSectorDynamic::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The strip starts with an empty rectangle and gets its place in Layout.
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, SECTOR_DYNAMIC_TAB_ID))
        return -1;
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    // Milliseconds: tabs may rotate every 3 seconds, and the related symbols are looked for twice
    // a second.
    SetTimer(SECTOR_DYNAMIC_ROTATE_TIMER, 3000, NULL);
    SetTimer(SECTOR_DYNAMIC_MEMBER_TIMER, 500, NULL);
    EnableToolTips(TRUE);
    // A tooltip control breaks lines at \r\n only once a maximum width is set. The huge width
    // allows the breaks in the bubble tips without wrapping long lines.
    if (m_tip.Create(this, TTS_NOPREFIX))
        m_tip.SetMaxTipWidth(0x7fffffff);
    return 0;
}

void CSectorDynamic::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    KillTimer(SECTOR_DYNAMIC_ROTATE_TIMER);
    ClearRegions();
    CWnd::OnDestroy();
}

void CSectorDynamic::ClearRegions()
{
    // The map owns its region handles, so they must be deleted before the entries go. Tips and
    // rectangles are keyed by symbol and may stay: they are looked up after a region hit, and
    // AddBubbleTip rewrites them before it adds the region.
    for (const auto& region : m_regionMap)
        ::DeleteObject(region.first);
    m_regionMap.clear();
}

void CSectorDynamic::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last geometry, and nothing is laid out before
    // initialization.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_bInitialized)
        return;
    Layout(cx, cy);
    // Trail points are stored in pixels, so they have to be worked out again after the plot has
    // changed.
    CalcTrail(m_strSelected);
}

void CSectorDynamic::Layout(int cx, int cy)
{
    // In a client area of 400 by 300 the strip covers y 282 to 300. CalcChartRect ends the plot at
    // y 270, above it.
    m_tabs.MoveWindow(0, cy - SECTOR_DYNAMIC_TAB_HEIGHT, cx, SECTOR_DYNAMIC_TAB_HEIGHT, TRUE);
    CalcChartRect(NULL);
    m_tabs.ShowWindow(SW_SHOW);
    Invalidate();
}

void CSectorDynamic::CalcChartRect(CDC* pDC)
{
    // Sets the plot and the pixel position of the zero point from the current axis extremes, so it
    // has to follow any change of those. A client area of 400 by 300 gives a plot from (10, 10) to
    // (390, 270).
    GetClientRect(m_rcChart);
    m_rcChart.DeflateRect(10, 10);
    m_rcChart.bottom -= 20;
    // Width of a sample label, kept free beside the vertical axis for its texts.
    const int w = static_cast<int>(SectorFont::TextSize(pDC, GetDigitFont(), "-00.00%-").cx);
    const int W = m_rcChart.Width();
    const int H = m_rcChart.Height();
    // These tabs plot a change of share, which can be negative, so zero lies inside the plot. With
    // a plot from 10 to 390 and extremes of -2 and 6, nX0 is 10 + 380 * 2 / 8 = 105. An axis
    // closer than one label width to an edge is moved inwards by that width. The other tabs plot
    // the share itself and keep the axis near the left edge.
    if (m_nTab == 1 || m_nTab == 3) {
        const double dSpan = m_dXMax - m_dXMin;
        m_nX0 = m_rcChart.left + (dSpan > 0 ? static_cast<int>(W * std::fabs(m_dXMin) / dSpan) : 0);
        if (m_nX0 < m_rcChart.left + w)
            m_nX0 += w;
        else if (m_nX0 + w > m_rcChart.right)
            m_nX0 -= w;
    } else {
        m_nX0 = m_rcChart.left + w;
    }
    const double dYSpan = m_dYMax - m_dYMin;
    // Positive values lie above the zero line. With a height of 260, a top of 10 and extremes of 3
    // and -1, nY0 is 10 + 260 * 3 / 4 = 205; without a span it is the top edge.
    m_nY0 = m_rcChart.top + (dYSpan > 0 ? static_cast<int>(H * m_dYMax / dYSpan) : 0);
}

// The positive half maps onto nX0 .. W and the negative one onto 0 .. nX0,
// W being the plot's width and nX0 absolute: the chart has always placed
// its bubbles so.
int CSectorDynamic::ValueToX(double dValue) const
{
    const int W = m_rcChart.Width();
    // With W = 380, nX0 = 60 and a maximum of 10, the value 5 lands at 60 + 320 * 5 / 10 = 220. A
    // side whose extreme is 0 has no scale, and its values fall on the axis.
    if (dValue >= 0)
        return m_dXMax > 0 ? static_cast<int>(m_nX0 + (W - m_nX0) * dValue / m_dXMax) : m_nX0;
    return m_dXMin < 0 ? static_cast<int>(m_nX0 - m_nX0 * std::fabs(dValue) / std::fabs(m_dXMin)) : m_nX0;
}

int CSectorDynamic::ValueToY(double dValue) const
{
    const double dSpan = m_dYMax - m_dYMin;
    // The same span as in CalcChartRect, so the extremes meet the edges: with nY0 = 205, a height
    // of 260 and a span of 4, the value 3 gives y 10 and -1 gives y 270.
    return dSpan > 0 ? static_cast<int>(m_nY0 - m_rcChart.Height() * dValue / dSpan) : m_nY0;
}

int CSectorDynamic::CalcRadius(double dVolume) const
{
    const double W = m_rcChart.Width();
    const double H = m_rcChart.Height();
    // Covers a zero height as well, which would otherwise be divided by below.
    if (W <= 0 || H <= 0 || m_dTotalVolume <= 0 || m_dTotalVolume == kNoValue || dVolume <= 0 || dVolume == kNoValue)
        return 0;
    const double r = W / H;
    // The divisor follows the plot's proportions; a smaller one means larger bubbles. The tests
    // run upwards and the first match counts, so a ratio of exactly 1.0 takes 16.
    const double dDivisor = r < 0.5 ? 48 : r < 0.6 ? 36 : r < 0.7 ? 30 : r < 0.8 ? 24 : r < 1.0 ? 12 : r < 1.5 ? 16
        : r < 2.0 ? 20 : 24;
    const double dBudget = W * H / dDivisor;
    // The area, not the radius, is proportional to the volume. A plot of 380 by 260 has a ratio of
    // 1.46 and a budget of 98800 / 16 = 6175 pixels; a quarter of the total volume then gives
    // sqrt(6175 * 0.25 / 3.14159), rounded to 22.
    const long nRadius = std::lround(std::sqrt(dBudget * (dVolume / m_dTotalVolume) / 3.14159));
    // Keeps tiny volumes visible and within reach of the mouse.
    return static_cast<int>(std::max(2L, nRadius));
}

void CSectorDynamic::DrawChart(CDC* pDC)
{
    // A plot too small for bubbles keeps none to hit.
    ClearRegions();
    // Comes before CalcChartRect, which places the origin by the axis extremes.
    InitData();
    CalcChartRect(pDC);
    CBrush frame(Color(70));
    pDC->FrameRect(m_rcChart, static_cast<HBRUSH>(frame.GetSafeHandle()));
    // No room to the right of the vertical axis: the frame is all that is drawn.
    if (m_rcChart.right < m_nX0 || m_rcChart.right < m_rcChart.left)
        return;
    DrawGrid(pDC);
    // Below 200 by 100 pixels the plot shows frame and grid lines, without bubbles, labels or
    // trail.
    if (m_rcChart.Width() < 200 || m_rcChart.Height() < 100)
        return;
    DrawData(pDC);
    DrawYLabels(pDC);
    DrawXLabels(pDC);
    // Recalculated here because its pixel points depend on the geometry just set.
    CalcTrail(m_strSelected);
    DrawTrail(pDC);
}

void CSectorDynamic::DrawGrid(CDC* pDC)
{
    CFont* pFont = GetDigitFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    // Saved after the font is selected, so RestoreDC undoes the clipping and background mode and
    // leaves the font to be put back separately.
    const int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    pDC->IntersectClipRect(m_rcChart);
    const CSize size = SectorFont::TextSize(pDC, pFont, "--00.00%");
    const double W = m_rcChart.Width();
    const double H = m_rcChart.Height();
    // The value range covered by two label widths, so neighbouring labels keep a gap. With a
    // maximum of 10, labels 50 pixels wide and 320 pixels right of the axis, 2 * 10 * 50 / 320 =
    // 3.1 becomes 3, giving labels at 0, 3, 6 and 9. The negative side has its own step because
    // its scale differs.
    const double dStepX = GridStep(W - m_nX0 > 0 ? 2 * m_dXMax * size.cx / (W - m_nX0) : 0);
    const double dStepXNeg = GridStep(m_nX0 > 0 ? 2 * std::fabs(m_dXMin) * size.cx / m_nX0 : 0);
    const double dStepY = GridStep(H > 0 ? 2 * (m_dYMax - m_dYMin) * size.cy / H : 0);
    m_xLabels.clear();
    m_yLabels.clear();
    const auto label = [](int x, int y, const CString& strText) {
        AxisLabel axis;
        axis.x = x;
        axis.y = y;
        axis.strText = strText;
        return axis;
    };
    // Starting from a rounded minimum puts the lines on whole percents. A minimum of -1.6 starts
    // at -2, below the plot: that line is clipped, and DrawAxisLabels drops its label.
    for (double v = static_cast<double>(std::lround(m_dYMin)); v < m_dYMax; v += dStepY) {
        const int y = ValueToY(v);
        CString strText;
        strText.Format("%.2f%%", v);
        m_yLabels.push_back(label(m_nX0, y, strText));
        DrawPatternLine(pDC, m_rcChart.left, y, m_rcChart.right, y, 0xAA, Color(73), Color(20));
    }
    const double dXFloor = static_cast<double>(std::lround(m_dXMin));
    // Starts one step below zero, since the loop for the positive side writes the 0% label.
    for (double v = -dStepXNeg; v >= dXFloor; v -= dStepXNeg) {
        CString strText;
        strText.Format("%d%%", static_cast<int>(v));
        m_xLabels.push_back(label(ValueToX(v), m_nY0, strText));
    }
    for (double v = 0; v <= m_dXMax; v += dStepX) {
        CString strText;
        strText.Format("%d%%", static_cast<int>(v));
        m_xLabels.push_back(label(ValueToX(v), m_nY0, strText));
    }
    pDC->RestoreDC(nSaved);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

void CSectorDynamic::DrawYLabels(CDC* pDC)
{
    DrawAxisLabels(pDC, m_yLabels, TRUE);
}

void CSectorDynamic::DrawXLabels(CDC* pDC)
{
    DrawAxisLabels(pDC, m_xLabels, FALSE);
}

void CSectorDynamic::DrawAxisLabels(CDC* pDC, const std::vector<AxisLabel>& labels, BOOL bYAxis)
{
    CPen pen(PS_SOLID, 1, Color(21));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CFont* pFont = GetDigitFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetTextColor(Color(21));
    pDC->SetBkMode(TRANSPARENT);
    // std::clamp requires its lower bound not to exceed the upper one, which a plot with right
    // left of left would break.
    const int nRight = std::max(static_cast<int>(m_rcChart.left), static_cast<int>(m_rcChart.right));
    for (const AxisLabel& axis : labels) {
        // PtInRect leaves out the right and bottom edges, so a label exactly on them is dropped
        // too.
        if (!m_rcChart.PtInRect(CPoint(axis.x, axis.y)))
            continue;
        const CSize size = SectorFont::TextSize(pDC, pFont, axis.strText);
        int nLeft = 0;
        int nTop = 0;
        // Labels of the vertical axis end 10 pixels left of it, beside a tick that crosses it;
        // those of the horizontal axis are centred below a tick that stands on it.
        if (bYAxis) {
            pDC->MoveTo(axis.x - 5, axis.y);
            pDC->LineTo(axis.x + 5, axis.y);
            nLeft = axis.x - size.cx - 10;
            nTop = axis.y - size.cy / 2;
        } else {
            pDC->MoveTo(axis.x, axis.y - 5);
            pDC->LineTo(axis.x, axis.y);
            nLeft = axis.x - size.cx / 2;
            nTop = axis.y + size.cy / 2;
        }
        pDC->TextOut(std::clamp(nLeft, static_cast<int>(m_rcChart.left), nRight), nTop, axis.strText);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}

void CSectorDynamic::DrawBubble(CDC* pDC, const CRect& rcBubble, COLORREF cr)
{
    CBrush brush(cr);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    ::Ellipse(pDC->GetSafeHdc(), rcBubble.left, rcBubble.top, rcBubble.right, rcBubble.bottom);
    // Pen and brush must be out of the DC before their destructors delete them, as GDI does not
    // delete a selected object.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CSectorDynamic::AddBubbleTip(const SectorBubble& bubble, const CRect& rcBubble)
{
    CString strTip;
    // The casts are needed because a CString object cannot be read by %s as a variable argument;
    // the temporaries from LoadResString live until the call ends.
    strTip.Format("%s\r\n%s:%5.2f%% \r\n%s:%5.2f%% \r\n%s: %d", static_cast<LPCTSTR>(bubble.strName),
        static_cast<LPCTSTR>(LoadResString(m_nTab == 0 || m_nTab == 2 ? kShareCaption : kShareChangeCaption)), bubble.dX,
        static_cast<LPCTSTR>(LoadResString(kChangeCaption)), bubble.dChange,
        static_cast<LPCTSTR>(LoadResString(kVolumeCaption)), bubble.nVolume);
    m_tipMap[bubble.strSymbol] = strTip;
    m_rectMap[bubble.strSymbol] = rcBubble;
    // An ellipse like the drawn one, so the corners of the bounding rectangle do not count as a
    // hit. The map takes over the handle until ClearRegions.
    HRGN hRegion = ::CreateEllipticRgnIndirect(rcBubble);
    if (hRegion != NULL)
        m_regionMap[hRegion] = bubble.strSymbol;
}

void CSectorDynamic::DrawData(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    const BOOL bMembers = m_nTab == 0 || m_nTab == 1;
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        const SectorBubble& bubble = m_bubbles[i];
        // A skipped bubble still uses up its index, so the colours of the others do not shift when
        // one has no data.
        if (bubble.strSymbol.IsEmpty() || bubble.strName.IsEmpty() || bubble.dX == kNoValue
            || bubble.dChange == kNoValue || bubble.nVolume == 0 || bubble.nVolume == MU_NOVALUE)
            continue;
        // A share of zero means nothing to show, whereas on the other tabs a change of zero is a
        // proper value.
        if ((m_nTab == 0 || m_nTab == 2) && bubble.dX == 0)
            continue;
        const int x = ValueToX(bubble.dX);
        const int y = ValueToY(bubble.dChange);
        int r = CalcRadius(bubble.nVolume);
        if (bMembers) {
            // Sector members are drawn at twice the radius and then cut back to the nearest plot
            // edge: a radius of 22 becomes 44, but 30 for a centre 30 pixels from the left edge.
            // Bubbles of the index tabs keep their radius and may cross the edge.
            r *= 2;
            r = std::min(r, static_cast<int>(m_rcChart.bottom - y));
            r = std::min(r, static_cast<int>(y - m_rcChart.top));
            r = std::min(r, static_cast<int>(m_rcChart.right - x));
            r = std::min(r, static_cast<int>(x - m_rcChart.left));
        }
        // A bubble exactly on the origin is neither drawn nor made clickable.
        if (x == m_nX0 && y == m_nY0)
            continue;
        const CRect rcBubble(x - r, y - r, x + r, y + r);
        DrawBubble(pDC, rcBubble, kBubbleColors[i % kBubbleColorCount]);
        AddBubbleTip(bubble, rcBubble);
    }
    CPen pen(PS_SOLID, 1, Color(73));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The axes come after the bubbles and so stay visible across them.
    pDC->MoveTo(m_rcChart.left, m_nY0);
    pDC->LineTo(m_rcChart.right, m_nY0);
    pDC->MoveTo(m_nX0, m_rcChart.top);
    pDC->LineTo(m_nX0, m_rcChart.bottom);
    pDC->SelectObject(pOldPen);
}

void CSectorDynamic::DrawTrail(CDC* pDC)
{
    if (m_trail.empty())
        return;
    const POINT p0 = m_trail.front();
    CRgn marker;
    CRgn hole;
    // The trail's first point is marked by a square ring to its left: 8 by 8 pixels with a hole of
    // 4 by 4, which leaves a border of 2.
    marker.CreateRectRgn(p0.x - 8, p0.y - 4, p0.x, p0.y + 4);
    hole.CreateRectRgn(p0.x - 6, p0.y - 2, p0.x - 2, p0.y + 2);
    marker.CombineRgn(&marker, &hole, RGN_DIFF);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(m_rcChart);
    CBrush brush(kTrailColor);
    CPen pen(PS_SOLID, 1, kTrailColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->FillRgn(&marker, &brush);
    // A single point has no line to draw and shows as the marker alone.
    if (m_trail.size() > 1)
        ::Polyline(pDC->GetSafeHdc(), m_trail.data(), static_cast<int>(m_trail.size()));
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(nSaved);
}

CString CSectorDynamic::HitTest(CPoint pt) const
{
    // An empty result means no bubble. It cannot be mistaken for one, as DrawData skips bubbles
    // without a symbol.
    for (const auto& region : m_regionMap) {
        if (::PtInRegion(region.first, pt.x, pt.y))
            return region.second;
    }
    return CString();
}

void CSectorDynamic::PaintClient(CDC* pDC, const CRect& rcFill)
{
    // Without a colour set the background is left as the DC has it.
    if (GetColorSetOf(this) != NULL)
        pDC->FillSolidRect(rcFill, Color(41));
    DrawChart(pDC);
}

BOOL CSectorDynamic::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, which avoids flicker; the painting fills it.
    return TRUE;
}

void CSectorDynamic::OnPaint()
{
    // Must be constructed even when the painting is skipped: it validates the update region, and
    // without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CSectorPaneWnd* pPane = GetSectorPane();
    if (pPane != NULL && pPane->IsSplitterDragging())
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    // Drawing goes to a memory bitmap, which reaches the window when the buffer is destroyed at
    // the end of the method.
    CXTPBufferDC buffer(dc.GetSafeHdc(), rcClient);
    PaintClient(&buffer, rcClient);
}

void CSectorDynamic::DrawToDC(CDC* pDC, BOOL bOffset)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bPreview = CSectorPaneWnd::IsInPrintPreview(this);
    // Without a memory DC everything is drawn straight to the target, and bOffset then counts as
    // passed.
    CDC* pMem = DynamicDCCache().GetMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    CDC* pTarget = pMem != NULL ? pMem : pDC;
    if (pMem != NULL)
        bOffset = TRUE;
    CRect rcChart;
    GetWindowRect(rcChart);
    ScreenToClient(rcChart);
    rcChart.bottom -= 20;
    // Setting the origin is used here to read the old one, which is put back at once. The offsets
    // below are added to it, so a target with a shifted origin keeps its shift.
    const CPoint ptOrigin = pTarget->SetViewportOrg(0, 0);
    pTarget->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    if (bOffset)
        pTarget->SetViewportOrg(ptOrigin.x + rcChart.left, ptOrigin.y + rcChart.top);
    PaintClient(pTarget, rcChart);
    CRect rcTabs;
    m_tabs.GetWindowRect(rcTabs);
    ScreenToClient(rcTabs);
    // The strip gets an origin at its own corner, counted from the saved origin and not from the
    // chart's.
    pTarget->SetViewportOrg(ptOrigin.x + rcTabs.left, ptOrigin.y + rcTabs.top);
    m_tabs.Print(pTarget, 1);
    // The origin goes back before the copy, and a DC of the caller is returned with the origin it
    // came with.
    pTarget->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    if (pMem != NULL)
        PaintFromMemDC(pDC, pMem, rcClient, bPreview);
}

void CSectorDynamic::SetStatusMessage(CWnd* pWnd, LPCTSTR lpszFormat, ...)
{
    char szText[kStatusLength + 1] = {0};
    va_list args;
    va_start(args, lpszFormat);
    // Longer text is cut to 512 characters; vsnprintf always ends the buffer with a zero.
    vsnprintf(szText, sizeof(szText), lpszFormat, args);
    va_end(args);
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    if (pFrame == NULL)
        return;
    pFrame->SetStatusText(szText);
    // Repaints the bar at once instead of waiting for the next WM_PAINT.
    if (CMainStatusBar* pBar = pFrame->GetStatusBar())
        pBar->UpdateWindow();
}

void CSectorDynamic::OnMouseMove(UINT nFlags, CPoint point)
{
    const CString strSymbol = HitTest(point);
    if (strSymbol.IsEmpty()) {
        SetStatusMessage(this, "%s", "");
        if (m_tip.GetSafeHwnd() != NULL) {
            RemoveWindowToolTips(&m_tip, this);
            m_tip.Activate(FALSE);
        }
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    if (m_tip.GetSafeHwnd() != NULL) {
        // A tool with a rectangle needs an id other than 0, so ids start at one above the count.
        const UINT_PTR nTool = static_cast<UINT_PTR>(m_tip.GetToolCount()) + 1;
        const CRect rcTool = m_rectMap[strSymbol];
        m_tip.AddTool(this, m_tipMap[strSymbol], rcTool, nTool);
        m_tip.UpdateTipText(m_tipMap[strSymbol], this, nTool);
        m_tip.Activate(TRUE);
        m_tip.SetDelayTime(200);
    }
    const auto found = std::find_if(m_bubbles.begin(), m_bubbles.end(),
        [&strSymbol](const SectorBubble& bubble) { return bubble.strSymbol == strSymbol; });
    // The hit comes from the regions of the last drawing, so the symbol may be gone from the
    // current bubbles; the status text is then cleared.
    if (found == m_bubbles.end()) {
        SetStatusMessage(this, "%s", "");
    } else {
        SetStatusMessage(this, "%s %s %s:%.2f%%  %s:%.2f%%", static_cast<LPCTSTR>(found->strName),
            static_cast<LPCTSTR>(found->strSymbol),
            static_cast<LPCTSTR>(LoadResString(m_nTab == 0 || m_nTab == 2 ? kShareCaption : kShareChangeCaption)),
            found->dX, static_cast<LPCTSTR>(LoadResString(kChangeCaption)), found->dChange);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CSectorDynamic::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CString strSymbol = HitTest(point);
    CMULog()(64, "SectorDynamic").Write("hit on: %s \n", static_cast<LPCTSTR>(strSymbol));
    // Clicking the selected bubble again takes its trail away. A click beside the bubbles yields
    // an empty symbol, which ends a selection as well.
    if (strSymbol != m_strSelected) {
        CalcTrail(strSymbol);
        m_strSelected = strSymbol;
    } else {
        m_trail.clear();
        m_strSelected.Empty();
    }
    Invalidate();
    CWnd::OnLButtonDown(nFlags, point);
}

void CSectorDynamic::SelectTab(int nTab)
{
    // Adding the count first keeps the remainder from going negative: with four tabs, -1 becomes 3
    // and 4 becomes 0.
    m_tabs.SetCurSel((nTab + kTabCount) % kTabCount, TRUE);
}

void CSectorDynamic::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_BACK)
        SelectTab(m_tabs.GetCurSel() - 1);
    else if (nChar == VK_SPACE)
        SelectTab(m_tabs.GetCurSel() + 1);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSectorDynamic::OnTabChange()
{
    // The selected symbol and the trail's pixels belong to the old tab's bubbles and axes, so both
    // go before the switch.
    m_strSelected.Empty();
    m_trail.clear();
    m_nTab = m_tabs.GetCurSel();
    if (CSectorModeData* pData = GetSectorModeData())
        pData->SetDynamic(m_nTab);
    Invalidate();
}

void CSectorDynamic::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == SECTOR_DYNAMIC_ROTATE_TIMER) {
        if (m_tabs.GetTabRotate())
            SelectTab(m_tabs.GetCurSel() + 1);
        return;
    }
    // Reached by timers other than the rotation. The load is tried again at each tick while the
    // list is empty; once it has entries, the ticks change nothing.
    if (m_arrRelated.GetSize() == 0) {
        ClearRelatedSymbols();
        LoadRelatedSymbols();
        Invalidate();
    }
}

LRESULT CSectorDynamic::OnColorSetChange(WPARAM, LPARAM)
{
    // The strip has to be handed its colours, while the chart asks for its own at each paint and
    // needs no more than the repaint.
    if (CColorSet* pColors = GetColorSetOf(this))
        m_tabs.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
    m_tabs.Invalidate();
    Invalidate();
    return 0;
}

LRESULT CSectorDynamic::OnFontChanged(WPARAM, LPARAM)
{
    // The chart fetches its font anew for each drawing, so repainting is enough.
    m_tabs.Invalidate();
    Invalidate();
    return 0;
}

BOOL CSectorDynamic::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip sees the mouse messages of this window through this relay; without it no tip
    // would appear. It comes before the base class, which may consume the message.
    if (m_tip.GetSafeHwnd() != NULL)
        m_tip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}
