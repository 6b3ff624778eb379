/*
 * Paints the pane: a title line and below it one or two charts with scales, grid and series.
 * DrawPane is the entry; it stores the chart rectangles in m_rcStat and m_rcIndex, and the frame
 * and label methods read them from there, so the layout has to come first. Frames are drawn before
 * series because they fill the chart area. Ids 11 and 12 take a path of their own, with a single
 * chart, percent labels on the right and a time axis. Scale limits, series values and counts are
 * members that other methods of the class fill.
 */
#include "panes/index/AdvPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/AppContext.h"
#include "outside/muStock/StockKey.h"
#include "panes/AdvModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The name shown in the title is the string at this base plus the id, so id 1 reads string 44005.
const UINT kIDNameBase = 44004;
// One full-width character is measured to get the cell size of a font.
const CString kWideChar = "國";
// The side values are only compared with each other; they choose where the labels stand and how
// they are aligned.
const int kSideLeft = 6;
const int kSideRight = 5;
const int kChartIndex = 0;
const int kChartStat = 1;

BOOL IsMainland(int nID)
{
    return nID == 11 || nID == 12;
}

CFontRef* FontRef(CFont* pFont)
{
    // The wrapper caches text sizes. Callers expect NULL from it and then work with a size of
    // zero.
    return CFontRef::FromFont(pFont);
}

int FontHeight(CFont* pFont)
{
    CFontRef* pRef = FontRef(pFont);
    return pRef != NULL ? pRef->GetHeight() : 0;
}

CSize CharSize(CDC* pDC, CFont* pFont)
{
    CFontRef* pRef = FontRef(pFont);
    return pRef != NULL ? pRef->CalcTextSizeCached(pDC, kWideChar) : CSize(0, 0);
}

CString Fmt(const char* pszFormat, double d)
{
    CString str;
    str.Format(pszFormat, d);
    return str;
}

CString FmtInt(const char* pszFormat, long long n)
{
    CString str;
    // The value must fit an int, because the formats passed in use %d.
    str.Format(pszFormat, static_cast<int>(n));
    return str;
}

// Selects a GDI object for one scope.
class CSelect {
public:
    // A null object selects nothing, and the destructor then restores nothing. Declare the pen or
    // brush before its CSelect: locals are destroyed in reverse order, so the object is out of the
    // device context again before it is deleted.
    CSelect(CDC* pDC, CGdiObject* pObject)
        : m_pDC(pDC), m_hOld(pObject != NULL ? pDC->SelectObject(pObject->GetSafeHandle()) : NULL)
    {
    }
    ~CSelect()
    {
        if (m_hOld != NULL)
            m_pDC->SelectObject(m_hOld);
    }
    // A copy would put the old object back a second time.
    CSelect(const CSelect&) = delete;
    CSelect& operator=(const CSelect&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

} // namespace

// The table supplies the default for a colour index, and an index it lacks gets mid grey;
// GetPaneColor receives both index and default. Color(28) passes red as its default, Color(29)
// green and Color(27) white, the three used for values above, below and equal to the reference.
COLORREF CAdvPaneWnd::Color(int nIndex)
{
    static const std::pair<int, COLORREF> kDefaults[] = {{20, RGB(0, 0, 0)}, {21, RGB(255, 255, 0)},
        {25, RGB(128, 128, 128)}, {27, RGB(255, 255, 255)}, {28, RGB(255, 0, 0)}, {29, RGB(0, 255, 0)},
        {41, RGB(0, 0, 0)}, {70, RGB(128, 0, 0)}, {71, RGB(255, 255, 255)}, {73, RGB(96, 0, 0)},
        {74, RGB(192, 192, 192)}, {75, RGB(255, 255, 0)}, {76, RGB(255, 0, 0)}, {77, RGB(0, 255, 0)},
        {78, RGB(255, 255, 255)}};
    COLORREF crDefault = RGB(128, 128, 128);
    for (const auto& entry : kDefaults)
        if (entry.first == nIndex)
            crDefault = entry.second;
    return GetPaneColor(nIndex, crDefault);
}

void CAdvPaneWnd::FillBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, Color(20));
}

void CAdvPaneWnd::DrawGridLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // Windows draws a dotted pen as dots only at width 1; a wider one would come out solid.
    CPen pen(PS_DOT, 1, Color(73));
    CSelect select(pDC, &pen);
    pDC->SetBkColor(Color(20));
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void CAdvPaneWnd::DrawBorder(CDC* pDC, const CRect& rc)
{
    CBrush brush(Color(70));
    // The frame takes the outermost pixels of the rectangle, which is why horizontal lines
    // elsewhere run from left + 1 to right - 1.
    pDC->FrameRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

void CAdvPaneWnd::DrawPane(CDC* pDC)
{
    CAdvModeData* pData = GetAdvModeData();
    // Leaves before the background is filled, so nothing at all is painted until the pane is ready
    // and has its data and font.
    if (pData == NULL || pDC == NULL || pData->GetFont(0) == NULL || !IsReady())
        return;
    FillBackground(pDC);
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    GetTickKinds(&i0, &i1, &s0, &s1);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int cy = static_cast<int>(CharSize(pDC, pData->GetLargerFont(0)).cy);
    // Stays at zero height when the title is switched off, so the charts move up by themselves.
    CRect rcTitle(rcClient.left, rcClient.top, rcClient.right, rcClient.top);
    if (pData->GetShowTitle() != 0) {
        rcTitle.top = rcClient.top + 4;
        // The strip is the character height plus 8 percent and 2 pixels: a height of 20 gives 20 *
        // 108 / 100 + 2 = 23, so the title runs from 4 to 27.
        rcTitle.bottom = rcTitle.top + cy * 108 / 100 + 2;
        DrawTitle(pDC, rcTitle);
    }
    const int nTitleHeight = rcTitle.Height();
    const int nID = pData->GetAdvID();
    if (!IsMainland(nID)) {
        m_rcIndex.SetRectEmpty();
        // The 4 repeats the margin above the title, which the title's height leaves out. Half a
        // line is added because labels are centred on their grid line and the topmost one reaches
        // above the chart. The right margin is as wide as the widest scale label.
        m_rcStat = CRect(4, nTitleHeight + 4 + FontHeight(pData->GetLargerFont(0)) / 2,
            rcClient.right - GetStatLabelWidth(pDC), rcClient.bottom - FontHeight(pData->GetFont(0)));
        if (m_rcStat.Width() <= 0 || m_rcStat.Height() <= 0)
            return;
        if (pData->GetType() == 2) {
            // Type 2 puts the index chart on the left and the other on the right. Both start from
            // the same rectangle, so they share top and bottom.
            m_rcIndex = m_rcStat;
            m_rcIndex.left = GetIndexLabelWidth(pDC);
            const int w = m_rcIndex.Width();
            // From 305 pixels on, the left chart is held at 200 and the right one takes the rest:
            // 305 leaves 305 - 200 - 4 = 101.
            if (w >= 305) {
                m_rcIndex.right = m_rcIndex.left + 200;
                m_rcStat.left = m_rcIndex.right + 4;
            } else if (w >= 125) {
                // Between 125 and 304 pixels the right chart is held at 100 instead. At 125 the
                // left one gets 125 - 104 = 21, just above the 19 that a series needs to be drawn.
                m_rcStat.left = m_rcStat.right - 100;
                m_rcIndex.right = m_rcStat.left - 4;
            } else {
                // Narrower still, the right chart takes half of the full width, label column of
                // the left chart included, and the left chart gets what remains.
                m_rcStat.left = m_rcStat.right - m_rcStat.Width() / 2;
                m_rcIndex.right = m_rcStat.left - 4;
            }
        }
        // Has to precede DrawSeries: it fills the chart rectangles and would wipe out lines
        // already drawn. It also runs the scale calculation for the final heights.
        DrawFrames(pDC);
        CSelect font(pDC, pData->GetFont(0));
        if (m_rcStat.Width() > 19 && m_rcStat.Height() > 9)
            DrawSeries(pDC, m_pStockKeyStat, m_rcStat, m_rcStat, m_dStatMin, m_dStatMax, s0, s1, m_nSeriesCount, TRUE,
                m_nStatCount);
        if (pData->GetType() == 2 && m_pStockKeyIndex != nullptr && m_rcIndex.Width() > 19 && m_rcIndex.Height() > 9)
            DrawSeries(pDC, m_pStockKeyIndex, m_rcIndex, m_rcIndex, m_dIndexMin, m_dIndexMax, i0, i1, m_nSeriesCount,
                FALSE, m_nIndexCount);
        return;
    }
    // Emptied because this path has one chart, held in m_rcIndex.
    m_rcStat.SetRectEmpty();
    const int nCharHeight = static_cast<int>(CharSize(pDC, pData->GetFont(0)).cy);
    // The bottom margin holds the time labels: a character height of 16 reserves 16 * 150 / 100 +
    // 6 = 30 pixels. The right margin holds the percent labels.
    m_rcIndex = CRect(GetIndexLabelWidth(pDC) + 4, nTitleHeight + 4 + nCharHeight / 2,
        rcClient.right - GetStatLabelWidth(pDC) - 5, rcClient.bottom - nCharHeight * 150 / 100 - 6);
    if (m_rcIndex.Width() <= 0 || m_rcIndex.Height() <= 0)
        return;
    DrawMainlandFrames(pDC);
    if (m_pStockKeyIndex == nullptr)
        return;
    // Its vertical grid lines go on top of the filled frame and underneath the series, hence its
    // place between the two.
    DrawMainlandTimeAxis(pDC, m_pStockKeyIndex, i0);
    CSelect font(pDC, pData->GetFont(0));
    if (m_rcIndex.Width() > 19 && m_rcIndex.Height() > 9)
        DrawMainlandSeries(pDC, m_pStockKeyIndex, m_rcIndex, m_rcIndex, m_dIndexMin, m_dIndexMax, i0, i1,
            m_nSeriesCount, FALSE, m_nIndexCount);
}

// Measures the text of the largest value, in the font DrawFrames selects for the labels, and adds
// 8 pixels. The scales are recalculated first because the sample is built from their maxima.
int CAdvPaneWnd::GetStatLabelWidth(CDC* pDC)
{
    RecalcScales();
    CAdvModeData* pData = GetAdvModeData();
    const int nID = GetAdvID();
    const double v = std::max(m_dStatMax, m_dStatBarMax);
    CString strSample;
    if (nID == 1) {
        strSample = Fmt("%.1f", m_dStatMax);
        // Id 1 has two scales in one column, so the longer text counts. A line maximum of 123.4
        // gives 5 characters and a bar maximum of 56789 gives "5.6789" with 6, so the second is
        // measured.
        const CString strBar = Fmt("%.4f", m_dStatBarMax / 10000);
        if (strBar.GetLength() > strSample.GetLength())
            strSample = strBar;
    } else if (nID == 7 || nID == 8) {
        strSample = Fmt("%.2f", v / 10000);
    } else if (nID == 9 || nID == 10) {
        strSample = Fmt("%.0f", v);
    } else if (IsMainland(nID)) {
        // Half the range as a percentage of the maximum: 2900 to 3100 gives 100 / 3100 * 100, or
        // "3.23D". The text is measured and never drawn. A zero maximum yields 0 rather than a
        // division by zero.
        strSample = Fmt("%.2fD", m_dIndexMax != 0 ? (m_dIndexMax - m_dIndexMin) / 2 / m_dIndexMax * 100 : 0);
    } else {
        strSample = Fmt("%.2f%%", v);
    }
    CFontRef* pFont = pData != NULL ? FontRef(pData->GetSmallerFont(1)) : NULL;
    return (pFont != NULL ? static_cast<int>(pFont->CalcTextSizeCached(pDC, strSample).cx) : 0) + 8;
}

int CAdvPaneWnd::GetIndexLabelWidth(CDC* pDC)
{
    RecalcScales();
    CAdvModeData* pData = GetAdvModeData();
    CFontRef* pFont = pData != NULL ? FontRef(pData->GetSmallerFont(1)) : NULL;
    auto width = [&](const CString& str) {
        return pFont != NULL ? static_cast<int>(pFont->CalcTextSizeCached(pDC, str).cx) : 0;
    };
    const int nID = GetAdvID();
    const double v = std::max(m_dIndexMax, m_dIndexBarMax);
    // The wider of the bar and line labels, without the 8 extra pixels of the other ids; DrawPane
    // adds its own 4 here.
    if (IsMainland(nID))
        return std::max(width(Fmt("%.02f", m_dIndexBarMax)), width(FmtInt("%d", static_cast<long long>(v))));
    if (nID == 7 || nID == 8)
        return width(Fmt("%.2f", v / 10000)) + 8;
    if (nID >= 2 && nID <= 6)
        return width(FmtInt("%d%%", static_cast<long long>(v))) + 8;
    return width(FmtInt("%d", static_cast<long long>(v))) + 8;
}

void CAdvPaneWnd::DrawFrames(CDC* pDC)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL || m_rcStat.Width() <= 5 || m_rcStat.Height() <= 5 || !IsReady())
        return;
    CSelect font(pDC, pData->GetSmallerFont(1));
    const int nID = pData->GetAdvID();
    const BOOL bOverlap = pData->GetOverlap() != 0;
    // Handles one chart: fill, scale, border, labels. The scale calls return the number of grid
    // lines that fit the given height, and that count goes on to DrawScaleLabels.
    auto frame = [&](const CRect& rc, int nSide, int nChart) {
        pDC->FillSolidRect(&rc, Color(41));
        pDC->SetBkColor(Color(20));
        const int h = rc.Height();
        const BOOL bStat = nChart == kChartStat;
        auto scale = [&](int nHeight, int nWhich) {
            return bStat ? CalcStatScale(nHeight, nWhich) : CalcIndexScale(nHeight, nWhich);
        };
        int nLines = 0;
        // With overlap the lines use the full height and the bars lie over the lowest third. The
        // bar count is not kept, because DrawScaleLabels writes no bar labels in this mode.
        if (nID == 1 && bOverlap) {
            nLines = scale(h, 2);
            scale(h / 3, 1);
        } else if (nID == 1) {
            // Without overlap the lines get the upper two thirds and the bars the lower third, so
            // 300 pixels split into 200 and 100. DrawScaleLabels and DrawSeries make the same
            // split; change all three together or labels and curves drift apart.
            nLines = scale(h * 2 / 3, 2);
            const int nBars = scale(h / 3, 1);
            DrawScaleLabels(pDC, 1, rc, nBars, nSide, nChart);
        } else {
            nLines = scale(h, 2);
        }
        DrawBorder(pDC, rc);
        DrawScaleLabels(pDC, 2, rc, nLines, nSide, nChart);
    };
    frame(m_rcStat, kSideRight, kChartStat);
    if (pData->GetType() == 2 && m_rcIndex.Width() > 4 && m_rcIndex.Height() > 5)
        frame(m_rcIndex, kSideLeft, kChartIndex);
}

void CAdvPaneWnd::DrawMainlandFrames(CDC* pDC)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL || m_rcIndex.Width() <= 4 || m_rcIndex.Height() <= 5)
        return;
    CSelect font(pDC, pData->GetSmallerFont(1));
    pDC->FillSolidRect(&m_rcIndex, Color(41));
    const int h = m_rcIndex.Height();
    // These ids keep the split in two thirds and one third whatever the overlap setting is;
    // overlap merely hides the labels of the lower band.
    const int nLines = CalcIndexScale(h * 2 / 3, 2);
    const int nBars = CalcIndexScale(h / 3, 1);
    DrawMainlandScaleLabels(pDC, 1, m_rcIndex, nBars, kSideLeft, kChartIndex);
    DrawBorder(pDC, m_rcIndex);
    DrawMainlandScaleLabels(pDC, 2, m_rcIndex, nLines, kSideLeft, kChartIndex);
}

CString CAdvPaneWnd::FormatRatioLabel(int i, int n, double dMin, double dMax)
{
    // Both ends lose their fraction before the steps are computed. With limits 10.7 and 50.2,
    // label 1 of 5 is 1 * 39 / 4 + 10 = 19.75, shown as "19.75%". A single label gives 0 and
    // avoids dividing by n - 1.
    const double v = n == 1 ? 0 : i * std::trunc(dMax - dMin) / (n - 1) + std::trunc(dMin);
    return Fmt("%.2f%%", v);
}

CString CAdvPaneWnd::FormatRatioLabelInt(int i, int n, double dMin, double dMax)
{
    // Same steps as FormatRatioLabel, but the fraction is dropped from the result as well, so
    // 19.75 reads "19%".
    const double v = n == 1 ? 0 : i * std::trunc(dMax - dMin) / (n - 1) + std::trunc(dMin);
    return FmtInt("%d%%", static_cast<long long>(v));
}

// Draws one scale, with nWhich 1 for the bars and 2 for the lines. The column comes from m_rcIndex
// and m_rcStat, not from rc, so both must be current.
void CAdvPaneWnd::DrawScaleLabels(CDC* pDC, int nWhich, CRect rc, int n, int nSide, int nChart)
{
    CAdvModeData* pData = GetAdvModeData();
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (pData == NULL || !GetTickKinds(&i0, &i1, &s0, &s1) || rc.Width() < 2 || n < 1)
        return;
    const int nID = pData->GetAdvID();
    const BOOL bOverlap = pData->GetOverlap() != 0;
    if (nID == 1 && nWhich == 1 && bOverlap)
        return;
    // The part of the chart this scale covers: the whole of it, or for id 1 without overlap the
    // lower third or the rest above it.
    CRect band = rc;
    if (nID == 1 && !bOverlap) {
        if (nWhich == 1)
            band.top = band.bottom - rc.Height() / 3;
        else
            band.bottom -= rc.Height() / 3;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const BOOL bStat = nChart == kChartStat;
    const int nLeft = nSide == kSideLeft ? 0 : m_rcStat.right + 2;
    const int nRight = nSide == kSideLeft ? m_rcIndex.left - 1 : rcClient.right - 1;
    const UINT nAlign = nSide == kSideLeft ? DT_RIGHT | DT_VCENTER | DT_SINGLELINE : DT_VCENTER | DT_SINGLELINE;
    const int fh = FontHeight(pData->GetFont(0));
    pDC->SetTextColor(Color(21));
    pDC->SetBkColor(Color(20));
    pDC->SetBkMode(TRANSPARENT);
    const double dMin = nWhich == 1 ? (bStat ? m_dStatBarMin : m_dIndexBarMin) : (bStat ? m_dStatMin : m_dIndexMin);
    const double dMax = nWhich == 1 ? (bStat ? m_dStatBarMax : m_dIndexBarMax) : (bStat ? m_dStatMax : m_dIndexMax);
    const double dRef = bStat ? m_dStatRef : m_dIndexRef;
    CRect rcRef;
    // Id 1 has a solid line at its reference value. It is drawn before the loop so that the loop
    // can leave out labels that would run into its text.
    if (nWhich == 2 && nID == 1) {
        const int y = ValueToY(dRef, dMin, dMax, band);
        CPen pen(PS_SOLID, 1, Color(21));
        CSelect select(pDC, &pen);
        pDC->MoveTo(rc.left + 1, y);
        pDC->LineTo(rc.right - 1, y);
        rcRef = CRect(nLeft, y - fh / 2, nRight, y - fh / 2 + fh);
        // Adding 0.5 rounds a positive value to the nearest whole number: 17999.6 shows as 18000.
        const CString strRef = bStat ? Fmt("%.1f", m_dStatRef) : FmtInt("%d", static_cast<long long>(dRef + 0.5));
        pDC->DrawText(strRef, &rcRef, nAlign);
    }
    // One step has no spacing, and the loop divides by n - 1.
    if (n == 1)
        return;
    const int b = band.bottom;
    const int h = band.Height();
    for (int i = 0; i < n; ++i) {
        // Step 0 is at the bottom and step n - 1 at the top. With a bottom of 210, a height of 200
        // and 5 steps, step 1 is at 210 - 50 = 160.
        const int y = b - h * i / (n - 1);
        CRect rcLabel(nLeft, y - fh / 2, nRight, y - fh / 2 + fh);
        const double v = dMin + i * (dMax - dMin) / (n - 1);
        // Steps climb, so the first bar label that is refused ends the loop, and the grid lines
        // above it are not drawn either. m_rcStat serves for both charts because their heights are
        // equal.
        const BOOL bBarsAbove = nID == 1 && nWhich == 1 && !IsBarLabelShown(rcLabel.top, b - m_rcStat.Height() / 3, fh);
        if (bBarsAbove)
            break;
        CRect rcHit;
        // A label that touches the reference text is left out, yet its grid line below is still
        // drawn.
        if (rcRef.IsRectEmpty() || !rcHit.IntersectRect(&rcLabel, &rcRef)) {
            CString strLabel;
            pDC->SetTextColor(Color(21));
            if (nID == 1 && nWhich == 2) {
                strLabel = bStat ? Fmt("%.1f", v) : FmtInt("%d", static_cast<long long>(v));
                // Compared as whole numbers, so 18000.9 against a reference of 18000.2 counts as
                // equal and gets the neutral colour.
                const long long nValue = static_cast<long long>(v);
                const long long nRef = static_cast<long long>(dRef);
                pDC->SetTextColor(Color(nValue > nRef ? 28 : nValue == nRef ? 27 : 29));
            } else if (nID == 1) {
                strLabel = bStat ? Fmt("%.4f", v / 10000) : FmtInt("%d", static_cast<long long>(v));
            } else if (nID == 7 || nID == 8) {
                strLabel = Fmt("%.2f", v / 10000);
            } else if (nID == 9 || nID == 10) {
                strLabel = FmtInt("%d", static_cast<long long>(v));
            } else {
                strLabel = bStat ? FormatRatioLabel(i, n, dMin, dMax) : FormatRatioLabelInt(i, n, dMin, dMax);
            }
            pDC->DrawText(strLabel, &rcLabel, nAlign);
        }
        // No grid line on the top edge, nor on the bottom edge of the right chart, where the
        // border already runs. The lowest line of an upper band is drawn, as it parts the lines
        // from the bars.
        if (y > band.top && !(i == 0 && bStat && y >= m_rcStat.bottom - 1))
            DrawGridLine(pDC, rc.left + 1, y, rc.right - 1, y);
    }
}

// Counterpart of DrawScaleLabels for ids 11 and 12: values stand to the left of the chart and, for
// the upper band, percentages to the right.
void CAdvPaneWnd::DrawMainlandScaleLabels(CDC* pDC, int nWhich, CRect rc, int n, int, int)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL || n < 1 || (pData->GetOverlap() != 0 && nWhich == 1))
        return;
    CRect band = rc;
    if (nWhich == 1)
        band.top = band.bottom - rc.Height() / 3;
    else
        band.bottom -= rc.Height() / 3;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int fh = static_cast<int>(CharSize(pDC, pData->GetSmallerFont(0)).cy);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Color(21));
    // These two rectangles supply only the left and right limits of the columns; labelRect adds
    // the height around a given y.
    const CRect rcLeftBand(0, 0, m_rcIndex.left - 1, 0);
    const CRect rcRightBand(m_rcIndex.right + 4, 0, rcClient.right, 0);
    auto labelRect = [fh](const CRect& side, int y) { return CRect(side.left, y - fh / 2, side.right, y - fh / 2 + fh); };
    CRect rcRef;
    if (nWhich == 2) {
        const int y = ValueToY(m_dIndexRef, m_dIndexMin, m_dIndexMax, band);
        CPen pen(PS_SOLID, 1, Color(21));
        CSelect select(pDC, &pen);
        pDC->MoveTo(rc.left + 1, y);
        pDC->LineTo(rc.right - 1, y);
        rcRef = labelRect(rcLeftBand, y);
        CRect rcRight = labelRect(rcRightBand, y);
        pDC->DrawText(FmtInt("%d", static_cast<long long>(m_dIndexRef + 0.5)), &rcRef, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        // The reference is the zero point of the percent scale, so its label on the right is
        // fixed.
        pDC->DrawText(Fmt("%.2f%%", 0.0), &rcRight, DT_VCENTER | DT_SINGLELINE);
    }
    if (n == 1)
        return;
    const int half = (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const int y = band.bottom - band.Height() * i / (n - 1);
        CRect rcLabel = labelRect(rcLeftBand, y);
        CRect rcHit;
        // Stays false for the lower band, where rcRef is empty. In the upper band a step that
        // touches the reference text loses both its labels but keeps its grid line.
        const BOOL bOnRef = !rcRef.IsRectEmpty() && rcHit.IntersectRect(&rcLabel, &rcRef);
        if (nWhich == 1) {
            if (rcLabel.top < rc.bottom - rc.Height() / 3 - fh / 2)
                break;
            pDC->SetTextColor(Color(21));
            pDC->DrawText(Fmt("%.2f", m_dIndexBarMin + i * (m_dIndexBarMax - m_dIndexBarMin) / (n - 1)), &rcLabel,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        } else if (!bOnRef) {
            const double v = m_dIndexMin + i * (m_dIndexMax - m_dIndexMin) / (n - 1);
            const long long nValue = static_cast<long long>(v);
            const long long nRef = static_cast<long long>(m_dIndexRef);
            pDC->SetTextColor(Color(nValue > nRef ? 28 : nValue == nRef ? 27 : 29));
            pDC->DrawText(FmtInt("%d", nValue), &rcLabel, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            CRect rcRight = labelRect(rcRightBand, y);
            // Counts steps from the middle and drops the sign. With 5 steps and a band of 10
            // percent, half is 2 and the labels from bottom to top are 10, 5, 0, 5 and 10. Two
            // steps make half 0, which is caught here.
            const double dPercent = half != 0 ? std::fabs(static_cast<double>(i - half) * m_nBandPercent / half) : 0;
            pDC->DrawText(Fmt("%.2f%%", dPercent), &rcRight, DT_VCENTER | DT_SINGLELINE);
        }
        if (y > band.top)
            DrawGridLine(pDC, rc.left + 1, y, rc.right - 1, y);
    }
}

// Labels full hours and draws a vertical line at each. Positions are minutes since the first
// opening, on the same range DrawMainlandSeries uses, so an hour line meets the point of its
// minute.
void CAdvPaneWnd::DrawMainlandTimeAxis(CDC* pDC, CStockKey*, int)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int fh = FontHeight(pData->GetFont(0));
    const int nPoints = GetTradePoints();
    const int nOpen0 = GetKeyTradeTime(0) / 10000;
    const int nOpen0Minutes = nOpen0 / 100 * 60 + nOpen0 % 100;
    CFontRef* pFont = FontRef(pData->GetFont(0));
    pDC->SetTextColor(Color(74));
    pDC->SetBkMode(TRANSPARENT);
    // Far enough to the left that the first label never collides with it.
    int nPrevRight = -100000;
    for (int s = 0; s < 2; ++s) {
        const int nWord = GetKeyTradeTime(s);
        if (nWord == MU_NOVALUE || nWord <= 0)
            continue;
        // Opening and closing time are packed into one number as HHMMHHMM. 9301130 gives 930 and
        // 1130, that is 570 and 690 minutes after midnight.
        const int nOpen = nWord / 10000 / 100 * 60 + nWord / 10000 % 100;
        const int nClose = nWord % 10000 / 100 * 60 + nWord % 100;
        // Equal times mean a session of no length, which has no hours to mark.
        if (nOpen == nClose)
            continue;
        // Starts at the first full hour not before the opening: 570 gives 629 / 60 = 10, while 540
        // gives 9.
        for (int H = (nOpen + 59) / 60; H <= nClose / 60; ++H) {
            // The second session follows the first without a gap, so 90 minutes of break are taken
            // out. With an opening at 9:30, 13:00 is at 780 - 570 - 90 = 120, the same place as
            // 11:30.
            const int nOffset = H * 60 - nOpen0Minutes - (s == 1 ? 90 : 0);
            const int x = IndexToX(nOffset, 0, std::max(nPoints - 1, 1), m_rcIndex);
            const CString strLabel = FmtInt("%d:00", H);
            const int w = pFont != NULL ? static_cast<int>(pFont->CalcTextSizeCached(pDC, strLabel).cx) : 0;
            CRect rcLabel(x - w / 2, rcClient.bottom - 4 - fh, x - w / 2 + w, rcClient.bottom - 4);
            // A label needs 5 pixels of space after the one before and must end inside the chart.
            // The grid line does not depend on this; it is left out only where it would fall on
            // the border.
            if (rcLabel.left > nPrevRight + 5 && rcLabel.right < m_rcIndex.right) {
                pDC->DrawText(strLabel, &rcLabel, DT_VCENTER | DT_SINGLELINE);
                nPrevRight = rcLabel.right;
            }
            if (x != m_rcIndex.left + 1 && x != m_rcIndex.right - 1)
                DrawGridLine(pDC, x, m_rcIndex.top + 1, x, m_rcIndex.bottom - 1);
        }
    }
}

// Draws up to two series into one chart. With bSlots a point's position follows from its index;
// without it, from field 47 of its tick, placed between the opening and closing seconds.
void CAdvPaneWnd::DrawSeries(CDC* pDC, CStockKey* pKey, CRect rcArea, CRect rcClip, double dMin, double dMax,
    int nList0, int nList1, int nSeries, BOOL bSlots, int nCount)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pDC == NULL || pKey == NULL || pData == NULL || nList0 < 1 || nList1 < 1)
        return;
    const int nID = pData->GetAdvID();
    CRect rcLines = rcArea;
    CRect rcBars = rcArea;
    if (nID == 1) {
        rcBars.top = rcArea.bottom - rcArea.Height() / 3;
        if (pData->GetOverlap() == 0)
            rcLines.bottom -= rcArea.Height() / 3;
    }
    const int nLineWidth = std::max(pData->GetLineWidth(), 1);
    const int nOpen = bSlots ? 0 : GetTradeSeconds(TRUE, FALSE);
    const int nClose = bSlots ? 0 : GetTradeSeconds(FALSE, TRUE);
    int nStart = 0;
    int nSlots = m_nSlots;
    if (bSlots && rcArea.Width() < 80) {
        nSlots = std::max(nCount, m_nSlots == 80 ? rcArea.Width() : 20);
        // With more points than pixels the oldest are skipped: 75 points in 60 pixels start at
        // point 15.
        if (rcArea.Width() < nCount) {
            nStart = nCount - rcArea.Width();
            nSlots = nCount;
        }
    }
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(std::max(nCount, 0)));
    for (int l = 0; l < nSeries; ++l) {
        // The second series of id 1 is drawn as vertical bars with a pen of width 1; other series
        // are lines of the configured width.
        const BOOL bBars = nID == 1 && l == 1;
        CPen pen(PS_SOLID, l == 0 || nID != 1 ? nLineWidth : 1, Color(l == 0 ? 78 : 75));
        CSelect select(pDC, &pen);
        const std::vector<double>& values = bSlots ? (l == 0 ? m_arStat0 : m_arStat1) : (l == 0 ? m_arIndex0 : m_arIndex1);
        const int nList = l == 0 ? nList0 : nList1;
        points.clear();
        for (int p = nStart; p < nCount; ++p) {
            const int x = bSlots ? IndexToX(p - nStart, 0, nSlots, rcArea)
                                 : IndexToX(pKey->GetTickField(nList, p, 47), nOpen, nClose, rcArea);
            const double v = GetAt(values, p);
            // A missing value adds no point, so the line joins its neighbours directly.
            if (v == MISSING)
                continue;
            if (bBars) {
                if (x <= 0)
                    continue;
                int y = ValueToY(v, 0, bSlots ? m_dStatBarMax : m_dIndexBarMax, rcBars);
                // LineTo leaves out its end point, so a bar starting at the bottom edge would mark
                // the pixel just below the chart. Starting one pixel higher prevents that.
                if (y == rcBars.bottom)
                    --y;
                pDC->MoveTo(x, y);
                pDC->LineTo(x, rcBars.bottom - 1);
                continue;
            }
            if (x < rcClip.left)
                continue;
            const int y = ValueToY(v, dMin, dMax, rcLines);
            // Drops leading points that have no position inside the chart yet.
            if (points.empty() && x <= 0)
                continue;
            points.push_back(POINT {x, y});
        }
        // Polyline needs at least two points.
        if (points.size() >= 2)
            ::Polyline(pDC->GetSafeHdc(), points.data(), static_cast<int>(points.size()));
    }
}

// Draws amounts as bars in the lower third, a change bar for each minute around the reference
// line, and then the lines on top. It reads m_arMinute; the key is merely tested for null.
void CAdvPaneWnd::DrawMainlandSeries(CDC* pDC, CStockKey* pKey, CRect rcArea, CRect rcClip, double dMin, double dMax,
    int, int, int nSeries, BOOL, int nCount)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pDC == NULL || pKey == NULL || pData == NULL)
        return;
    CRect rcLines = rcArea;
    rcLines.bottom = rcArea.bottom - rcArea.Height() / 3;
    CRect rcAmounts = rcArea;
    rcAmounts.top = rcLines.bottom;
    const int nLineWidth = std::max(pData->GetLineWidth(), 1);
    CColorSet* pColors = GetColorSetOf(this);
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    const int nLast = std::max(GetTradePoints() - 1, 1);
    // Bounded by the array as well as by the count, which keeps the index p within m_arMinute.
    const int nMinutes = std::min(nCount, static_cast<int>(m_arMinute.size()));
    {
        const int yRef = ValueToY(m_dIndexRef, dMin, dMax, rcLines);
        CPen amount(PS_SOLID, 1, Color(78));
        CPen up(PS_SOLID, 1, Color(76));
        CPen down(PS_SOLID, 1, Color(77));
        for (int p = 0; p < nMinutes; ++p) {
            const int x = IndexToX(p, 0, nLast, rcArea);
            const AdvMinute& minute = m_arMinute[static_cast<size_t>(p)];
            if (x > 0) {
                CSelect select(pDC, &amount);
                int y = ValueToY(minute.dAmount, 0, m_dIndexBarMax, rcAmounts);
                if (y == rcAmounts.bottom)
                    --y;
                pDC->MoveTo(x, y);
                pDC->LineTo(x, rcAmounts.bottom - 1);
            }
            const double d = GetMinuteChange(p);
            // Starts one pixel away from the reference line so that the line stays visible. The
            // length is subtracted because y grows downwards, so a positive one points up.
            const int nStart = d > 0 ? yRef - 1 : yRef + 1;
            CSelect select(pDC, d > 0 ? &up : &down);
            pDC->MoveTo(x, nStart);
            pDC->LineTo(x, nStart - ChangeBarLength(d, dMin, dMax, rcLines));
        }
    }
    std::vector<POINT> points;
    for (int l = 0; l < nSeries; ++l) {
        // The second line is one pixel thinner when there is room for it: 3 becomes 2, and 1 stays
        // 1.
        const int nWidth = l == 0 ? nLineWidth : (nLineWidth > 1 ? nLineWidth - 1 : nLineWidth);
        CPen pen(PS_SOLID, nWidth, Color(l == 0 ? (nStyle == 0 || nStyle == 3 ? 71 : 75) : 78));
        CSelect select(pDC, &pen);
        points.clear();
        for (int p = 0; p < nMinutes; ++p) {
            const AdvMinute& minute = m_arMinute[static_cast<size_t>(p)];
            const double v = l == 0 ? minute.dPrice : minute.dSecond;
            // Zero counts as no value here, just like MISSING; otherwise the line would plunge at
            // minutes without a price.
            if (v == MISSING || v == 0)
                continue;
            const int x = IndexToX(p, 0, nLast, rcArea);
            if (x < rcClip.left)
                continue;
            points.push_back(POINT {x, ValueToY(v, dMin, dMax, rcLines)});
        }
        if (points.size() >= 2)
            ::Polyline(pDC->GetSafeHdc(), points.data(), static_cast<int>(points.size()));
    }
}

// Collects the texts for the id first, then lays them out from left to right as long as they fit:
// name, time, first value with its unit, and for ids 2 to 6 a second value.
void CAdvPaneWnd::DrawTitle(CDC* pDC, const CRect& rcTitle)
{
    CAdvModeData* pData = GetAdvModeData();
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (pData == NULL || !GetTickKinds(&i0, &i1, &s0, &s1))
        return;
    const int nID = pData->GetAdvID();
    UINT nLabel1 = 0;
    UINT nLabel2 = 0;
    UINT nUnit = 0;
    const char* pszFormat = " %.2f";
    double dDivisor = 1;
    BOOL bTwo = FALSE;
    if (nID == 2 || nID == 6) {
        nLabel1 = 40550, nLabel2 = 40551, pszFormat = " %.2f%%", bTwo = TRUE;
    } else if (nID >= 3 && nID <= 5) {
        nLabel1 = 40552, nLabel2 = 40553, pszFormat = " %.2f%%", bTwo = TRUE;
    } else if (nID == 7 || nID == 8) {
        nUnit = 39111, dDivisor = 10000;
    } else if (nID == 9 || nID == 10) {
        nUnit = 47355, pszFormat = " %.0f";
    }
    BOOL bAuthorized = TRUE;
    if (m_pStockKeyStat != nullptr && g_pStockMgr != NULL) {
        CString strID;
        m_pStockKeyStat->GetID(strID, 0);
        g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized);
    }
    // When the colour for unauthorized symbols equals the text colour it tells the user nothing,
    // so the title is treated as authorized and its two values keep their own colours.
    if (!bAuthorized && Color(25) == Color(21))
        bAuthorized = TRUE;
    const COLORREF crText = bAuthorized ? Color(21) : Color(25);
    // The same indexes DrawSeries uses for its lines, so with two values each text has the colour
    // of its curve.
    const COLORREF crLabel1 = bAuthorized && bTwo ? Color(78) : crText;
    const COLORREF crLabel2 = bAuthorized && bTwo ? Color(75) : crText;

    // The last point, or 0 when there are none; the checks on the values below then leave the
    // dashes in place.
    const int p = m_nStatCount > 0 ? m_nStatCount - 1 : 0;
    CString strTime = " -- ";
    // Time text of the newest tick in a list of the index key, or dashes when there is no key or
    // no tick.
    auto lastTime = [this](int nList) {
        CString str = " -- ";
        const int n = m_pStockKeyIndex != nullptr ? m_pStockKeyIndex->GetTickCurrentIndex(nList) : 0;
        if (n > 0)
            m_pStockKeyIndex->GetTickFieldString(nList, n - 1, 47, str, 0);
        return str;
    };
    CString strValue1 = "--";
    CString strValue2 = "--";
    if (IsMainland(nID)) {
        strTime = lastTime(i1);
        const int n = m_pStockKeyIndex != nullptr ? m_pStockKeyIndex->GetTickCurrentIndex(i1) : 0;
        const int nPrice = n > 0 ? m_pStockKeyIndex->GetTickField(i1, n - 1, 48) : 0;
        if (nPrice > 0)
            strValue1 = Fmt(pszFormat, nPrice / GetPriceDivisor());
    } else {
        if (m_pStockKeyStat != nullptr) {
            if (m_pStockKeyStat->GetTickCurrentIndex(s0) == 0 && m_pStockKeyStat->GetTickCurrentIndex(s1) == 0)
                strTime = lastTime(i0);
            else if (IsIndexQuickMode())
                strTime = lastTime(i0);
            else {
                // Seconds since midnight: 34215 gives 9, 570 % 60 = 30 and 15, so "09:30:15".
                const int t = GetStatTime(p);
                strTime.Format("%.2d:%.2d:%.2d", t / 3600, t / 60 % 60, t % 60);
            }
        }
        // Without a positive first value the time goes back to dashes too, so no time stands
        // beside an empty value.
        const double v1 = GetStat(0, p);
        if (v1 > 0)
            strValue1 = Fmt(pszFormat, v1 / dDivisor);
        else
            strTime = " -- ";
        const double v2 = GetStat(1, p);
        if (bTwo && v2 > 0)
            strValue2 = Fmt(pszFormat, v2 / dDivisor);
    }
    CFont* pNameFont = pData->GetLargerFont(0);
    CFont* pDigitFont = pData->GetLargerFont(1);
    CFontRef* pNameRef = FontRef(pNameFont);
    CFontRef* pDigitRef = FontRef(pDigitFont);
    auto width = [pDC](CFontRef* pRef, const CString& str) {
        return pRef != NULL && !str.IsEmpty() ? static_cast<int>(pRef->CalcTextSizeCached(pDC, str).cx) : 0;
    };
    const CString strName = LoadResString(kIDNameBase + static_cast<UINT>(nID));
    const CString strLabel1 = nLabel1 != 0 ? LoadResString(nLabel1) : CString();
    const CString strLabel2 = nLabel2 != 0 ? LoadResString(nLabel2) : CString();
    const CString strUnit = nUnit != 0 ? LoadResString(nUnit) : CString();
    CString strFull = strName + strTime + strLabel1 + strValue1 + strUnit;
    if (bTwo)
        strFull += strLabel2 + strValue2;
    // Shares the spare width among three gaps of at most 8 pixels: 15 spare pixels make gaps of 5,
    // and text that is too wide makes them 0. The estimate measures everything in the digit font.
    const int g = std::clamp((rcTitle.Width() - width(pDigitRef, strFull)) / 3, 0, 8);
    pDC->SetBkMode(TRANSPARENT);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    int x = rcTitle.left;
    auto draw = [&](const CString& str, CFont* pFont, COLORREF cr, int nLeft, int nWidth) {
        CSelect select(pDC, pFont);
        pDC->SetTextColor(cr);
        CRect rc(nLeft, rcTitle.top, nLeft + nWidth, rcTitle.bottom);
        pDC->DrawText(str, &rc, nFormat);
    };
    const int wName = width(pNameRef, strName);
    draw(strName, pNameFont, crText, x, wName);
    x += wName + g;
    const int wTime = width(pDigitRef, strTime);
    if (x + wTime <= rcTitle.right)
        draw(strTime, pDigitFont, crText, x, wTime);
    // Moves on even when the time was not drawn. The position is then past the right edge, so
    // later parts fail their test too and the title loses its parts from the right.
    x += wTime + g + 8;
    const int wLabel1 = width(pNameRef, strLabel1);
    const int wValue1 = width(pDigitRef, strValue1);
    const int wUnit = width(pNameRef, strUnit);
    // Label, value and unit are drawn together or not at all, so a number never appears without
    // its unit.
    if (x + wLabel1 + wValue1 + wUnit <= rcTitle.right) {
        draw(strLabel1, pNameFont, crLabel1, x, wLabel1);
        draw(strValue1, pDigitFont, crLabel1, x + wLabel1, wValue1);
        draw(strUnit, pNameFont, crLabel1, x + wLabel1 + wValue1, wUnit);
    }
    x += wLabel1 + wValue1 + wUnit + g;
    if (!bTwo)
        return;
    const int wLabel2 = width(pNameRef, strLabel2);
    const int wValue2 = width(pDigitRef, strValue2);
    if (x + wLabel2 + wValue2 <= rcTitle.right) {
        draw(strLabel2, pNameFont, crLabel2, x, wLabel2);
        draw(strValue2, pDigitFont, crLabel2, x + wLabel2, wValue2);
    }
}
