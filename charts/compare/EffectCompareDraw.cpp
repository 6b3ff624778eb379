/*
 * Paints a chart that compares one main series with a set of others as percentages over shared
 * dates. OnSize passes the client size to Layout, which sets the legend, axis and plot rectangles
 * that the drawing reads. Painting goes through DrawAll, where CalcValueScale has to run first: it
 * builds the dates and series and sets m_dTop, m_dBottom and m_dStep for the grid and the lines.
 * When there are no dates, DrawEmpty draws a bare plot instead. XOfIndex and YOfValue map an index
 * and a value to pixels, which keeps lines, grid and labels aligned.
 */
#include "charts/compare/EffectCompareWnd.h"

#include "base/BufferedPaint.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CEffectCompareWnd, CToolPaneBase)

BEGIN_MESSAGE_MAP(CEffectCompareWnd, CToolPaneBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_MESSAGE(0x603, OnModeChange)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNeedText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNeedText)
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr int kAxisTextColor = 21;
constexpr int kPlotColor = 41;
constexpr int kFrameColor = 70;
constexpr int kGridColor = 73;
constexpr int kDateColor = 74;
constexpr int kLegendHeight = 20;
constexpr int kXAxisHeight = 20;
constexpr UINT kCursorLabelID = 9000;

} // namespace

// The window starts with an empty rectangle, so the layout waits for the first WM_SIZE with a real
// width and height.
BOOL CEffectCompareWnd::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent, nID);
}

// Returning -1 makes the window creation fail, which happens when the base class or either cursor
// label can't be created. A failed tooltip is tolerated: the pointer is reset to null and the pane
// still opens.
int CEffectCompareWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolPaneBase::OnCreate(lpCreateStruct) == -1 || !m_wndXValue.Create(this, kCursorLabelID)
        || !m_wndYValue.Create(this, kCursorLabelID))
        return -1;
    // Lent to the alert manager for its marks' tips.
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this))
        m_pToolTip.reset();
    EnableToolTips(TRUE);
    return 0;
}

// The second argument is ignored because there is one plot rectangle. The result is TRUE even for
// a null pointer, and the rectangle can be empty when the window is too small.
BOOL CEffectCompareWnd::GetChartRect(CRect* pRect, int)
{
    if (pRect != NULL)
        *pRect = m_rcChart;
    return TRUE;
}

// Splits the width into equal slots, one per index from nFirst to nLast, and returns the middle of
// slot i. With left 0, width 100 and indexes 0 to 3, a slot is 25 wide, so index 0 lands at 12 and
// index 3 at 87. An invalid range gives 0, which also keeps the divisor at 1 or more.
int CEffectCompareWnd::XOfIndex(const CRect& rc, int i, int nFirst, int nLast)
{
    if (nFirst < 0 || nLast < 0 || nFirst > nLast)
        return 0;
    const double w = static_cast<double>(rc.Width()) / (nLast - nFirst + 1);
    return static_cast<int>(rc.left + (i - nFirst) * w + w / 2);
}

// Linear map with dTop at rc.top and dBottom at rc.bottom; the 0.5 rounds to the nearest pixel.
// With top 20, height 200 and a scale from 10 to -10, the value 5 gives 20 + 50 = 70. Equal ends
// would divide by zero, so they return the top edge.
int CEffectCompareWnd::YOfValue(double v, const CRect& rc, double dTop, double dBottom)
{
    if (dTop == dBottom)
        return rc.top;
    return static_cast<int>(rc.top + (dTop - v) * rc.Height() / (dTop - dBottom) + 0.5);
}

void CEffectCompareWnd::Layout(const CRect& rc)
{
    m_rcLegend = CRect(rc.left, rc.top, rc.right, rc.top + kLegendHeight);
    m_rcXAxis = CRect(rc.left, rc.bottom - kXAxisHeight, rc.right, rc.bottom);
    CClientDC dc(this);
    // The value strip is sized for a wide label plus 8 pixels and is at least 48 wide. For a 400
    // by 300 client and a 48 pixel strip, the plot becomes 4, 22, 351, 279.
    const int nAxis = std::max(dc.GetTextExtent("-999.99%").cx + 8, 48);
    m_rcYAxis = CRect(rc.right - nAxis, m_rcLegend.bottom, rc.right, m_rcXAxis.top);
    m_rcChart = CRect(rc.left + 4, m_rcLegend.bottom + 2, m_rcYAxis.left - 1, m_rcXAxis.top - 1);
    // A client smaller than the strips would give an inverted rectangle. Emptying it makes DrawAll
    // stop after the background.
    if (m_rcChart.Width() < 0 || m_rcChart.Height() < 0)
        m_rcChart.SetRectEmpty();
}

void CEffectCompareWnd::OnSize(UINT nType, int cx, int cy)
{
    CToolPaneBase::OnSize(nType, cx, cy);
    // A minimized or zero-sized window keeps its previous rectangles.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    Layout(CRect(0, 0, cx, cy));
    // No erase is requested because DrawAll fills the whole client area itself.
    Invalidate(FALSE);
}

void CEffectCompareWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBuffered(this, &dc, [this](CDC* pDC) { DrawAll(pDC); });
}

// Returns FALSE when there are no dates, and then leaves the scale members untouched. Otherwise it
// rounds the value range outward to whole multiples of a step of 1, 2, 2.5, 5 or 10 times a power
// of ten.
BOOL CEffectCompareWnd::CalcValueScale()
{
    if (BuildDateAxis() < 1)
        return FALSE;
    BuildPercentSeries();
    // Zero is forced into the range, so the zero line is on the chart even when the values are all
    // positive or all negative.
    double dTop = std::max(m_dMaxValue, 0.0);
    double dBottom = std::min(m_dMinValue, 0.0);
    // Widening a nearly flat range keeps dRaw above zero for the logarithm and the divisions
    // below.
    if (dTop - dBottom < 1.0) {
        dTop += 0.5;
        dBottom -= 0.5;
    }
    // About one row per 40 pixels. For values from -3.1 to 12.3 in a plot 257 high there are 6
    // rows, so dRaw is about 2.57 and dMag is 1. The factors 1, 2 and 2.5 are too small, so the
    // step is 5 and the scale runs from -5 to 15.
    const int nRows = std::max(2, m_rcChart.Height() / 40);
    const double dRaw = (dTop - dBottom) / nRows;
    const double dMag = std::pow(10.0, std::floor(std::log10(dRaw)));
    double dStep = dMag;
    for (const double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        dStep = f * dMag;
        if (dStep >= dRaw)
            break;
    }
    m_dStep = dStep;
    m_dTop = std::ceil(dTop / dStep) * dStep;
    m_dBottom = std::floor(dBottom / dStep) * dStep;
    return TRUE;
}

// Cuts the digits instead of rounding them: 2.567 with two decimals gives 2.56%, and with none 2%.
// Going through six decimals first absorbs tiny summing errors, so 7.4999999999 still reads 7.50%.
void CEffectCompareWnd::FormatPercentLabel(CString* pOut, double v, int nDecimals)
{
    CString strValue;
    strValue.Format("%f", v);
    const int nPoint = strValue.Find('.');
    if (nPoint >= 0)
        strValue = strValue.Left(nDecimals > 0 ? nPoint + 1 + nDecimals : nPoint);
    *pOut = strValue + "%";
}

void CEffectCompareWnd::DrawAll(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CEffectModeData* pData = GetSettings();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    if (pData == NULL || m_rcChart.IsRectEmpty())
        return;
    CFont* pFont = pData->GetSmallerFont(1);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Must come before the drawing calls, which read the dates, series and scale it prepares.
    if (!CalcValueScale()) {
        DrawEmpty(pDC, pColors);
    } else {
        DrawGridAndAxes(pDC, pColors);
        DrawOtherLines(pDC, pColors);
        DrawMainLine(pDC, pColors);
        DrawLegend(pDC, pColors);
    }
    DrawCurrentTool(pDC);
    pDC->SetBkMode(nOldMode);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

// DrawEmptyChart has to run before DrawXLabels, because it fills the label arrays that DrawXLabels
// draws.
void CEffectCompareWnd::DrawEmpty(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    CRect rcPlot = m_rcChart;
    rcPlot.InflateRect(1, 1);
    DrawLegend(pDC, pColors);
    DrawEmptyChart(pDC, pColors, rcPlot, pData);
    DrawXLabels(pDC, pColors->GetColor(kDateColor), pData != NULL ? pData->GetSmallerFont(1) : NULL);
}

void CEffectCompareWnd::DrawGridAndAxes(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    CRect rcPlot = m_rcChart;
    // One pixel larger than the plot, so the frame lies just outside the area the lines are mapped
    // to.
    rcPlot.InflateRect(1, 1);
    pDC->FillSolidRect(&rcPlot, pColors->GetColor(kPlotColor));
    pDC->Draw3dRect(&rcPlot, pColors->GetColor(kFrameColor), pColors->GetColor(kFrameColor));
    const BOOL bGrid = pData != NULL && pData->GetDrawGrid();
    CPen gridPen(PS_DOT, 1, pColors->GetColor(kGridColor));
    CPen* pOldPen = pDC->SelectObject(&gridPen);
    // DrawYLabels draws its lines with the pen selected here.
    DrawYLabels(pDC, pColors, bGrid);
    BuildXLabels(pDC, 0, static_cast<int>(m_setDates.size()) - 1);
    pDC->SetTextColor(pColors->GetColor(kDateColor));
    for (size_t i = 0; i < m_arrXLabelPos.size(); ++i) {
        const int x = m_arrXLabelPos[i];
        CRect rcLabel = m_arrXLabelRect[i];
        pDC->FillSolidRect(x, m_rcXAxis.top, 1, 4, pColors->GetColor(kDateColor));
        if (rcLabel.left >= m_rcXAxis.left && rcLabel.right <= m_rcChart.right + rcLabel.Width() / 2)
            pDC->DrawText(m_arrXLabelText[i], &rcLabel, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        if (bGrid) {
            pDC->MoveTo(x, m_rcChart.top);
            pDC->LineTo(x, m_rcChart.bottom);
        }
    }
    // The pen is deselected before gridPen goes out of scope, since GDI can't delete an object
    // still selected into a DC.
    pDC->SelectObject(pOldPen);
}

void CEffectCompareWnd::DrawYLabels(CDC* pDC, CColorSet* pColors, BOOL bGrid)
{
    const int nLineHeight = pDC->GetTextExtent("9").cy;
    pDC->SetTextColor(pColors->GetColor(kAxisTextColor));
    // The half step of slack keeps the top row when repeated addition lands slightly above m_dTop.
    // The loop relies on m_dStep being positive.
    for (double v = m_dBottom; v <= m_dTop + m_dStep / 2; v += m_dStep) {
        const int y = YOfValue(v, m_rcChart, m_dTop, m_dBottom);
        // Summing steps may reach a tiny value instead of zero. Treating it as zero avoids a label
        // such as -0.00%, and the zero line is drawn even with the grid off.
        const BOOL bZero = std::fabs(v) < m_dStep / 1000;
        if (bGrid || bZero) {
            pDC->MoveTo(m_rcChart.left, y);
            pDC->LineTo(m_rcChart.right, y);
        }
        CString strLabel;
        FormatPercentLabel(&strLabel, bZero ? 0.0 : v, 2);
        CRect rcLabel(m_rcYAxis.left + 4, y - nLineHeight / 2, m_rcYAxis.right, y + nLineHeight / 2 + 1);
        if (rcLabel.top >= m_rcYAxis.top - nLineHeight / 2)
            pDC->DrawText(strLabel, &rcLabel, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
}

// Rebuilds the three parallel label arrays, which share one index. The loop position i is also the
// index of the date in the value series, so labels line up with the points.
void CEffectCompareWnd::BuildXLabels(CDC* pDC, int nFirst, int nLast)
{
    m_arrXLabelPos.clear();
    m_arrXLabelText.clear();
    m_arrXLabelRect.clear();
    CEffectModeData* pData = GetSettings();
    const int nFreqType = pData != NULL ? pData->GetFreqType() : 0;
    const BOOL bMonthly = nFreqType == 2 || nFreqType == 5;
    // The first date of each new month, spaced to fit.
    const int nLabelWidth = pDC->GetTextExtent("9999/99").cx + 12;
    int nLastX = -100000;
    int nPrevMonth = -1;
    int i = 0;
    for (const int nKey : m_setDates) {
        // Month-based keys are used as they are; others lose their last two digits, so 20240315
        // becomes 202403 and reads 2024/03.
        const int nYearMonth = bMonthly ? nKey : nKey / 100;
        const int nMonth = bMonthly ? nKey / 100 * 100 + nKey % 100 : nYearMonth;
        const int x = XOfIndex(m_rcChart, i, nFirst, nLast);
        if (nMonth != nPrevMonth && x - nLastX >= nLabelWidth) {
            CString strLabel;
            strLabel.Format("%04d/%02d", nYearMonth / 100, nYearMonth % 100);
            m_arrXLabelPos.push_back(x);
            m_arrXLabelText.push_back(strLabel);
            m_arrXLabelRect.emplace_back(x - nLabelWidth / 2, m_rcXAxis.top + 3, x + nLabelWidth / 2, m_rcXAxis.bottom);
            nLastX = x;
        }
        // Updated even when the label was skipped for lack of room, so a crowded month isn't
        // labelled later from the middle.
        nPrevMonth = nMonth;
        ++i;
    }
}

// Joins neighbouring values and lifts the pen at MISSING, so a gap isn't bridged by a line. Values
// beyond the number of dates are ignored.
void CEffectCompareWnd::DrawLine(CDC* pDC, const std::deque<double>& values, COLORREF cr, int nWidth)
{
    CPen pen(PS_SOLID, std::max(1, nWidth), cr);
    CPen* pOld = pDC->SelectObject(&pen);
    const int nCount = static_cast<int>(m_setDates.size());
    BOOL bDown = FALSE;
    for (int i = 0; i < static_cast<int>(values.size()) && i < nCount; ++i) {
        const double v = values[static_cast<size_t>(i)];
        if (v == MISSING) {
            bDown = FALSE;
            continue;
        }
        const int x = XOfIndex(m_rcChart, i, 0, nCount - 1);
        const int y = YOfValue(v, m_rcChart, m_dTop, m_dBottom);
        if (bDown)
            pDC->LineTo(x, y);
        else
            pDC->MoveTo(x, y);
        bDown = TRUE;
    }
    pDC->SelectObject(pOld);
}

void CEffectCompareWnd::DrawOtherLines(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    const int nWidth = pData != NULL ? pData->GetLineWidth() : 1;
    // The colour follows the slot number, so an empty slot doesn't shift the colours of those
    // after it.
    for (int i = 0; i < OTHER_COUNT; ++i)
        if (GetOtherKey(i) != NULL)
            DrawLine(pDC, m_dqOthers[static_cast<size_t>(i)], pColors->GetColor(FIRST_OTHER_COLOR + i), nWidth);
}

// Drawn after the others and one pixel wider, so it stays on top where lines cross.
void CEffectCompareWnd::DrawMainLine(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    const int nWidth = pData != NULL ? pData->GetLineWidth() : 1;
    DrawLine(pDC, m_dqMain, pColors->GetColor(MAIN_COLOR), nWidth + 1);
}
