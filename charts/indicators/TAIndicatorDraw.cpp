// The base drawing of an indicator: its scale, and its lines as polylines,
// sticks around zero or filled bars, by plot style.
#include "charts/indicators/TAIndicator.h"

#include "charts/TAObj.h"
#include "charts/indicators/TAMapping.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr UINT DT_LABEL = DT_VCENTER;
constexpr BYTE GRID_PATTERN = 170;
constexpr int MIN_PLOT_HEIGHT = 30;

BOOL Meets(const CRect& a, const CRect& b)
{
    CRect rc;
    return rc.IntersectRect(&a, &b);
}

COLORREF MidColor(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

// Weighs each channel by dOpacity, 0 giving crBack and 1 giving crFore, and cuts off the fraction:
// 200 over 100 at 0.25 gives 125. dOpacity must stay within 0 to 1, since RGB keeps just the low
// byte of each channel.
COLORREF BlendColor(COLORREF crBack, COLORREF crFore, double dOpacity)
{
    auto mix = [&](int b, int f) { return static_cast<int>((1.0 - dOpacity) * b + dOpacity * f); };
    return RGB(mix(GetRValue(crBack), GetRValue(crFore)), mix(GetGValue(crBack), GetGValue(crFore)),
               mix(GetBValue(crBack), GetBValue(crFore)));
}

// Fills rc, and its inside one pixel in with crInner when it is big enough to have one.
void FillWithInside(CDC* pDC, CRect rc, COLORREF crColor, COLORREF crInner)
{
    pDC->FillSolidRect(&rc, crColor);
    if (rc.Width() >= 3 && rc.Height() >= 3) {
        rc.DeflateRect(1, 1);
        pDC->FillSolidRect(&rc, crInner);
    }
}

// A symmetric scale around 0 from a line's extremes, a tenth larger.
void SymmetricScale(double dLineMax, double dLineMin, double* pMax, double* pMin)
{
    // The sum's sign tells which extreme lies further from zero. Extremes 8 and -5 give 8.8 to
    // -8.8; 2 and -5 give 5.5 to -5.5. Either way zero falls in the middle.
    if (dLineMax + dLineMin > 0.0) {
        *pMax = 1.1 * dLineMax;
        *pMin = -*pMax;
    } else {
        *pMin = 1.1 * dLineMin;
        *pMax = -*pMin;
    }
}

} // namespace

// Draws the scale first, then what GetPlotStyle asks for on top of it. Without own data or values
// the empty scale is all that appears, and without history records just the scale does.
void CTAIndicator::Draw(TA_DRAW_PARAM param)
{
    CDC* pDC = param.pDC;
    if (pDC == NULL)
        return;
    // A repaint that touches just the scale strip redraws the scale here and then stops at the
    // next test, which looks at rcArea alone.
    if (Meets(param.rcArea, param.rcClip) || Meets(param.rcScale, param.rcClip)) {
        if (param.pOwnData != NULL && HasValues(param.nFirst, param.nLast)) {
            if (param.rcPlot.Height() < MIN_PLOT_HEIGHT)
                return;
            DrawScale(pDC, param.rcArea, param.rcScale, param.rcClip, param.bGrid, m_dMax, m_dMin, param.pFont);
        } else {
            DrawEmptyScale(pDC, param.rcArea, param.pFont);
            return;
        }
    }
    if (GetHistoryRecords(param.pBarData) == NULL || !Meets(param.rcArea, param.rcClip))
        return;
    CRect rcPlot = param.rcPlot;
    // A rectangle's bottom lies one past its last row. Pulled up from 200 to 199, it keeps a point
    // that DrawPolyline clamps to rcPlot.bottom, or a negative stick that DrawStick shifts down by
    // a row, inside param.rcPlot.
    rcPlot.bottom -= 1;

    double dMax = m_dMax;
    double dMin = m_dMin;
    // GetRange gets copies, so what it writes there changes the range of the lines and sticks,
    // while DrawScale above was given the members.
    GetRange(&dMax, &dMin, pDC, param.pFont, param.rcArea);
    const int nFirst = param.nFirst;
    const int nLast = param.nLast;
    auto line = [&](int nLine, double dTop, double dBottom) {
        if (nLine < m_nLineCount)
            DrawLine(param.pBarData, nFirst, nLast, dTop, dBottom, pDC, rcPlot, nLine, param.nPenWidth);
    };
    auto sticks = [&](int nLine) {
        if (nLine >= m_nLineCount)
            return;
        double dTop = dMax, dBottom = dMin;
        // The symmetric scale puts zero at mid-height for the sticks, whatever range the lines
        // over them use. It reads this line's own extremes, hence the count check first.
        if (!SticksOnOwnScale())
            SymmetricScale(m_arLineMax[nLine], m_arLineMin[nLine], &dTop, &dBottom);
        DrawSticks(pDC, param.pBarData, nFirst, nLast, dTop, dBottom, rcPlot, param.nBarWidth, nLine);
    };

    // Later calls paint over earlier ones, so styles with both draw the sticks before the lines.
    switch (GetPlotStyle()) {
    case 1:
    case 9:
        line(0, dMax, dMin);
        break;
    case 2:
        line(0, dMax, dMin);
        line(1, dMax, dMin);
        break;
    case 3:
        line(0, dMax, dMin);
        line(1, dMax, dMin);
        line(2, dMax, dMin);
        break;
    case 6:
        if (m_nLineCount > 2) {
            const double dTop = 1.1 * std::max(m_arLineMax[0], m_arLineMax[1]);
            const double dBottom = std::min(m_arLineMin[0], m_arLineMin[1]);
            line(0, dTop, dBottom);
            line(1, dTop, dBottom);
            line(2, dMax, dMin);
        }
        break;
    case 13:
        sticks(2);
        line(0, dMax, dMin);
        line(1, dMax, dMin);
        break;
    case 14:
        sticks(1);
        line(0, dMax, dMin);
        break;
    case 15:
        if (m_nLineCount > 2) {
            for (int nLine = 0; nLine < 2; ++nLine) {
                const COLORREF crColor = GetColor(nLine == 0 ? 257 : 258);
                for (int i = nFirst; i <= nLast && i < m_nBarCount; ++i) {
                    const CTAValueRecordRef pRecord = GetRecord(i);
                    if (pRecord == NULL)
                        continue;
                    const double v = pRecord->GetValue(static_cast<UINT>(nLine));
                    if (!IsValidValue(v, nLine) || !IsDrawableBar(param.pBarData, i))
                        continue;
                    DrawStick(pDC, nLine == 0 ? v : -v, rcPlot, i, nFirst, nLast, dMax, dMin, param.nBarWidth,
                              crColor);
                }
            }
            line(2, dMax, dMin);
        }
        break;
    default:
        break;
    }
}

// TRUE puts the sticks on the same dMax and dMin as the lines; FALSE, the answer here, gives them
// the range from SymmetricScale.
BOOL CTAIndicator::SticksOnOwnScale()
{
    return FALSE;
}

// Decides whether Draw shows the real scale or the empty one. A record counts once its date is
// nonzero; NULL records and zero dates are passed over.
BOOL CTAIndicator::HasValues(int nFirst, int nLast)
{
    if (nFirst < 0 || nLast < 0)
        return FALSE;
    const int nCount = m_values.GetSize();
    // A range reaching past the stored records is taken to have values without a look at them:
    // with 100 records, bars 90 to 100 answer TRUE even if the dates are all zero.
    if (nFirst >= nCount || nLast >= nCount)
        return TRUE;
    for (int i = nFirst; i <= nLast; ++i) {
        const CTAValueRecordRef pRecord = m_values.GetAt(i);
        if (pRecord != NULL && pRecord->GetDate() != 0)
            return TRUE;
    }
    return FALSE;
}

void CTAIndicator::DrawScale(CDC* pDC, CRect rcArea, CRect rcScale, CRect rcClip, BOOL bGrid, double dMax,
                             double dMin, CFont* pFont)
{
    if (pDC == NULL)
        return;
    const int h = pDC->GetTextExtent("9").cy;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const COLORREF crOldText = pDC->SetTextColor(GetColor(21));
    // m_arScaleY holds pixel rows, used as they are, so it has to be computed for the current
    // rcArea before this runs.
    for (INT_PTR i = 0; i < m_arScaleY.GetSize(); ++i) {
        const int y = m_arScaleY[i];
        if (bGrid)
            DrawPatternLine(pDC, rcArea.left, y, rcArea.right, y, GRID_PATTERN, GetColor(73), GetColor(20));
        if (i < m_arScaleText.GetSize()) {
            CRect rcText(rcScale.left, y - h / 2, rcScale.right, y + h);
            pDC->DrawText(m_arScaleText[i], &rcText, DT_LABEL);
        }
    }
    pDC->SetTextColor(crOldText);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CTAIndicator::DrawEmptyScale(CDC* pDC, CRect rcArea, CFont* pFont)
{
    if (pDC == NULL)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const CSize size = pDC->GetTextExtent("0");
    const int H = rcArea.Height();
    const int yMid = rcArea.top + H / 2;
    const COLORREF crOldText = pDC->SetTextColor(GetColor(21));
    CRect rcText(rcArea.right + 2, yMid - size.cy / 2, rcArea.right + 2 + size.cx, rcArea.bottom);
    pDC->DrawText("0", &rcText, DT_LABEL);
    pDC->SetTextColor(crOldText);
    DrawPatternLine(pDC, rcArea.left, yMid, rcArea.right, yMid, GRID_PATTERN, GetColor(73), GetColor(20));
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CTAIndicator::DrawLine(CTADataSeries* pBarData, int nFirst, int nLast, double dMax, double dMin, CDC* pDC,
                            CRect rcPlot, int nLine, int nPenWidth)
{
    CArray<int, int> arBar;
    CArray<double, double> arValue;
    CollectLinePoints(pBarData, nFirst, nLast, nLine, FALSE, arBar, arValue);
    COLORREF crColor;
    if (nLine == 0)
        crColor = GetColor(222);
    else if (nLine == 2)
        crColor = GetColor(GetPlotStyle() == 15 ? 256 : 224);
    else
        crColor = GetColor(223);
    DrawPolyline(arBar, arValue, nFirst, nLast, dMax, dMin, pDC, rcPlot, crColor, nPenWidth);
}

// Fills arBar and arValue in step, entry i of one belonging to entry i of the other. A bar left
// out leaves no gap: with points at bars 3, 4 and 6 the polyline runs straight from 4 to 6.
void CTAIndicator::CollectLinePoints(CTADataSeries* pBarData, int nFirst, int nLast, int nLine, BOOL bLog,
                                     CArray<int, int>& arBar, CArray<double, double>& arValue)
{
    for (int i = std::max(nFirst, 0); i <= nLast && i < m_nBarCount; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        // A missing record ends the line here, whereas DrawSticks passes over it and goes on.
        if (pRecord == NULL)
            break;
        const double v = pRecord->GetValue(static_cast<UINT>(nLine));
        if (!IsValidValue(v, nLine) || !IsDrawableBar(pBarData, i))
            continue;
        arBar.Add(i);
        // With bLog the value must be above zero: std::log gives minus infinity for 0 and NaN
        // below it.
        arValue.Add(bLog ? std::log(v) : v);
    }
}

void CTAIndicator::DrawPolyline(const CArray<int, int>& arBar, const CArray<double, double>& arValue, int nFirst,
                                int nLast, double dMax, double dMin, CDC* pDC, CRect rcPlot, COLORREF crColor,
                                int nPenWidth)
{
    if (pDC == NULL || arBar.GetSize() < 2)
        return;
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    // The pen must be out of the DC before its destructor runs, because GDI does not delete a
    // selected pen; hence the SelectObject with pOldPen at the end.
    CPen pen(PS_SOLID, nPenWidth, crColor);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const BOOL bLog = IsLogScale();
    const double dLogMax = bLog ? std::log(dMax) : 0.0;
    const double dLogMin = bLog ? std::log(dMin) : 0.0;
    // Values off the scale are held at the plot's edge, so the line runs along its top or bottom
    // instead of leaving the plot.
    auto point = [&](INT_PTR i) {
        const int x = CTAMapping::BarToX(rcPlot, arBar[i], nFirst, nLast);
        int y = bLog ? CTAMapping::ValueToYLog(arValue[i], rcPlot, dLogMax, dLogMin)
                     : CTAMapping::ValueToYLinear(arValue[i], rcPlot, dMax, dMin);
        if (y < rcPlot.top)
            y = rcPlot.top;
        if (y >= rcPlot.bottom)
            y = rcPlot.bottom;
        return CPoint(x, y);
    };
    const INT_PTR nPoints = std::min(arBar.GetSize(), arValue.GetSize());
    // A segment wholly beside what the DC may paint changes no pixel: a repaint
    // of the last bars skips the rest of the line.
    CRect rcClip(0, 0, 0, 0);
    const BOOL bClipped = ::GetClipBox(pDC->GetSafeHdc(), &rcClip) != ERROR;
    // Widened by the pen, so that a stroke whose centre lies just outside is kept. A clip from 100
    // to 150 with pen 2 gives 98 to 152: a segment from x 80 to 97 is skipped, one from 90 to 98
    // is drawn.
    const int nLeft = rcClip.left - nPenWidth;
    const int nRight = rcClip.right + nPenWidth;
    // A thin solid pen strokes a polyline segment by segment, each as a line
    // of its own: the same pixels with one call a run instead of two a segment.
    // A wide pen joins a polyline's segments, so it keeps to segments.
    const bool bRuns = nPenWidth <= 1;
    std::vector<POINT> arRun;
    const auto flush = [&]() {
        if (arRun.size() >= 2) {
            ::Polyline(pDC->GetSafeHdc(), arRun.data(), static_cast<int>(arRun.size()));
            // Polyline leaves the current position alone; the MoveTo puts it where LineTo would
            // have ended.
            pDC->MoveTo(arRun.back());
        }
        arRun.clear();
    };
    CPoint ptFrom = point(0);
    for (INT_PTR i = 1; i < nPoints; ++i) {
        const CPoint ptTo = point(i);
        if (!bClipped || (std::max(ptFrom.x, ptTo.x) >= nLeft && std::min(ptFrom.x, ptTo.x) <= nRight)) {
            if (!bRuns) {
                DrawSegment(pDC, ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
            } else {
                if (arRun.empty())
                    arRun.push_back(ptFrom);
                arRun.push_back(ptTo);
            }
        } else {
            flush();
        }
        // Advances past skipped segments too, or the next one would start at the wrong bar.
        ptFrom = ptTo;
    }
    // The last run is still waiting here and needs the new pen, so this comes before pOldPen
    // returns.
    flush();
    pDC->SelectObject(pOldPen);
    pDC->SetBkMode(nOldMode);
}

void CTAIndicator::DrawSegment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void CTAIndicator::DrawSticks(CDC* pDC, CTADataSeries* pBarData, int nFirst, int nLast, double dMax, double dMin,
                              CRect rcPlot, int nBarWidth, int nLine)
{
    for (int i = std::max(nFirst, 0); i <= nLast && i < m_nBarCount; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        if (pRecord == NULL)
            continue;
        const double v = pRecord->GetValue(static_cast<UINT>(nLine));
        const COLORREF crColor = GetColor(v > 0.0 ? 28 : 29);
        if (IsValidValue(v, nLine) && IsDrawableBar(pBarData, i))
            DrawStick(pDC, v, rcPlot, i, nFirst, nLast, dMax, dMin, nBarWidth, crColor);
    }
}

// Splits the plot at the zero row and scales each side by itself, dMax to 0 above and 0 to dMin
// below. Both kinds of stick thus start from the same nZero.
void CTAIndicator::DrawStick(CDC* pDC, double dValue, CRect rcPlot, int nBar, int nFirst, int nLast, double dMax,
                             double dMin, int nBarWidth, COLORREF crColor)
{
    const int x = CTAMapping::BarToX(rcPlot, nBar, nFirst, nLast);
    const int nLeft = x - nBarWidth / 2;
    const int nZero = CTAMapping::ValueToYLinear(0.0, rcPlot, dMax, dMin);
    CRect rc;
    if (dValue >= 0.0) {
        CRect rcUpper(rcPlot.left, rcPlot.top, rcPlot.right, nZero);
        rc.SetRect(nLeft, CTAMapping::ValueToYLinear(dValue, rcUpper, dMax, 0.0), nLeft + nBarWidth, nZero);
        if (rc.Height() == 0)
            rc.top -= 1;
    } else {
        CRect rcLower(rcPlot.left, nZero, rcPlot.right, rcPlot.bottom);
        rc.SetRect(nLeft, nZero, nLeft + nBarWidth, CTAMapping::ValueToYLinear(dValue, rcLower, 0.0, dMin));
        if (rc.Height() == 0)
            rc.bottom += 1;
        // Leaves row nZero free between the two sides, since an upper stick ends one row above it.
        rc.OffsetRect(0, 1);
    }
    FillWithInside(pDC, rc, crColor, MidColor(crColor, GetColor(0)));
}

// Unlike a stick, the bar stands on dMin and not on zero, so a value equal to dMin has no height
// and is given one row. The opacity is worked into a solid inner colour; nothing underneath shows
// through.
void CTAIndicator::DrawFilledBar(CDC* pDC, double dValue, CRect rcPlot, int nBar, int nFirst, int nLast,
                                 double dMax, double dMin, int nBarWidth, COLORREF crColor, double dOpacity)
{
    const int x = CTAMapping::BarToX(rcPlot, nBar, nFirst, nLast);
    const int nLeft = x - nBarWidth / 2;
    CRect rc(nLeft, CTAMapping::ValueToYLinear(dValue, rcPlot, dMax, dMin), nLeft + nBarWidth,
             CTAMapping::ValueToYLinear(dMin, rcPlot, dMax, dMin));
    if (rc.Height() == 0)
        rc.top -= 1;
    FillWithInside(pDC, rc, crColor, BlendColor(GetColor(0), crColor, dOpacity));
}

void CTAIndicator::DrawOverlayLine(const TA_DRAW_PARAM& param, int nLine, COLORREF crColor)
{
    const BOOL bLog = m_pOwner != NULL && m_pOwner->IsLogScale();
    CArray<int, int> arBar;
    CArray<double, double> arValue;
    CollectLinePoints(param.pBarData, param.nFirst, param.nLast, nLine, bLog, arBar, arValue);
    const double dTop = bLog ? std::log(param.dPriceMax) : param.dPriceMax;
    const double dBottom = bLog ? std::log(param.dPriceMin) : param.dPriceMin;
    // Values and limits are already logarithms when bLog is set, so DrawPolyline can place them
    // linearly. That holds as long as this indicator's own IsLogScale is FALSE; otherwise the
    // limits would be logged a second time.
    DrawPolyline(arBar, arValue, param.nFirst, param.nLast, dTop, dBottom, param.pDC, param.rcPlot, crColor,
                 param.nPenWidth);
}
