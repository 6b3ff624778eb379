// The plot with nothing to draw on it: its frame, the dates of the range the
// pane shows and the dotted grid, so an empty chart still reads as a chart.
#include "charts/compare/EffectCompareWnd.h"

#include "base/ColorSet.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

constexpr int kPlotColor = 41;
constexpr int kFrameColor = 70;
constexpr int kGridForeColor = 73;
constexpr int kGridBackColor = 20;
constexpr BYTE kDottedPattern = 0xAA;
constexpr UINT kLabelFormat = 41204;
constexpr int kFirstLabelledYear = 1971;
constexpr int kMaxGridRows = 12;
constexpr LONGLONG kSecondsADay = 86400;

// Noon keeps a daylight-saving change from moving a step onto another day.
CTime NoonOf(const CTime& t)
{
    return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 12, 0, 0);
}

} // namespace

// Rectangles that merely touch don't intersect, so a label may start at the pixel where another
// one ends.
BOOL CEffectCompareWnd::CanPlaceXLabel(const CRect& rc) const
{
    CRect rcMeet;
    return std::none_of(m_arrXLabelRect.begin(), m_arrXLabelRect.end(),
        [&](const CRect& placed) { return rcMeet.IntersectRect(&placed, &rc) != FALSE; });
}

// Walks the range day by day and places a label where the year changes, or the month if bMonths is
// set. Labels are appended to the shared arrays, so those of an earlier call keep their place.
// nDays must be at least 1 to give XOfIndex a valid range. nGap is added to the label's width and
// so keeps the next one at a distance.
void CEffectCompareWnd::WalkDayLabels(CDC* pDC, const CRect& rcChart, const CTime& tStart, int nDays,
    BOOL bMonths, int nGap)
{
    const CString strFormat = CStrUtil::LoadResourceString(kLabelFormat);
    // No date is labelled before the walk's first.
    int nPrevious = -1;
    for (int i = 0; i <= nDays; ++i) {
        const CTime t = tStart + CTimeSpan(i, 0, 0, 0);
        const int nPart = bMonths ? t.GetMonth() : t.GetYear();
        if (nPart == nPrevious)
            continue;
        CString strText;
        if (bMonths)
            strText.Format(strFormat, t.GetMonth(), t.GetDay());
        else
            strText.Format(strFormat, t.GetYear(), t.GetMonth());
        // The walk includes day nDays, one slot past the last index. Its x is at or beyond the
        // right edge, so the check below drops it.
        const int x = XOfIndex(rcChart, i, 0, nDays - 1);
        const CRect rcLabel(x, rcChart.top, x + pDC->GetTextExtent(strText).cx + nGap, rcChart.bottom);
        if (rcLabel.right > rcChart.right)
            continue;
        if (CanPlaceXLabel(rcLabel)) {
            m_arrXLabelPos.push_back(x);
            m_arrXLabelText.push_back(strText);
            m_arrXLabelRect.push_back(rcLabel);
        }
        // Reached also when the label collided with another, so that year or month is given up and
        // not tried again on its following days.
        nPrevious = nPart;
    }
}

// Clears the label arrays before the first return, so DrawXLabels finds nothing stale when the
// drawing stops early. The frame is drawn before the date range is checked and therefore appears
// even without usable dates.
void CEffectCompareWnd::DrawEmptyChart(CDC* pDC, CColorSet* pColors, CRect rcChart, CEffectModeData* pMode)
{
    m_arrXLabelPos.clear();
    m_arrXLabelText.clear();
    m_arrXLabelRect.clear();
    if (pDC == NULL || pColors == NULL || pMode == NULL)
        return;
    pDC->FillSolidRect(&rcChart, pColors->GetColor(kPlotColor));
    pDC->Draw3dRect(&rcChart, pColors->GetColor(kFrameColor), pColors->GetColor(kFrameColor));
    CTime tStart = CTime::GetCurrentTime();
    CTime tEnd = tStart;
    if (GetPane() == NULL)
        return;
    GetDateRange(&tStart, &tEnd);
    if (tStart.GetYear() < kFirstLabelledYear || tEnd.GetYear() < kFirstLabelledYear)
        return;
    tStart = NoonOf(tStart);
    tEnd = NoonOf(tEnd);
    // Noon to noon can be an hour off a whole number of days across a clock change. Adding half a
    // day rounds it: 364 days and 23 hours count as 365.
    const int nDays = static_cast<int>(((tEnd - tStart).GetTotalSeconds() + kSecondsADay / 2) / kSecondsADay);
    // A range within one day stops here, with the frame drawn but no labels or grid.
    if (nDays <= 0)
        return;
    CFont* pDigits = pMode->GetSmallerFont(1);
    CFont* pOld = pDigits != NULL ? pDC->SelectObject(pDigits) : NULL;
    const CSize szDigit = pDC->GetTextExtent("99");
    // Years go first so that they win the space; the month labels of the second pass fill the gaps
    // between them.
    WalkDayLabels(pDC, rcChart, tStart, nDays, FALSE, szDigit.cx);
    const int nFreqType = pMode->GetFreqType();
    if (nFreqType == 0 || nFreqType == 3)
        WalkDayLabels(pDC, rcChart, tStart, nDays, TRUE, szDigit.cx);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    const COLORREF crFore = pColors->GetColor(kGridForeColor);
    const COLORREF crBack = pColors->GetColor(kGridBackColor);
    // The vertical lines stand at the label positions, so they need both walks to be finished.
    if (!rcChart.IsRectEmpty() && pMode->GetDrawGrid())
        for (const int x : m_arrXLabelPos)
            DrawPatternLine(pDC, x, rcChart.top, x, rcChart.bottom, kDottedPattern, crFore, crBack);
    // The rows a percent scale would have, drawn whatever the grid setting.
    int nRows = szDigit.cy > 0 ? rcChart.Height() / szDigit.cy : 0;
    // A plot lower than one line of text has no rows, and returning here avoids dividing by zero.
    if (nRows == 0 || m_rcChart.Width() <= 0)
        return;
    nRows = std::min(nRows, kMaxGridRows);
    // For a height of 259 and a text height of 14, 18 rows are capped at 12 and the step is 255 /
    // 12 = 21. The loop draws the 11 inner lines, from 21 to 231 below the top.
    const int nStep = (rcChart.Height() - 4) / nRows;
    for (int j = 1; j < nRows; ++j)
        DrawPatternLine(pDC, rcChart.left, rcChart.top + nStep * j, rcChart.right, rcChart.top + nStep * j,
            kDottedPattern, crFore, crBack);
}

// Draws the labels already stored in the arrays, and restores the font, colour and background mode
// it changes.
void CEffectCompareWnd::DrawXLabels(CDC* pDC, COLORREF crText, CFont* pFont)
{
    if (pDC == NULL || m_arrXLabelPos.empty())
        return;
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    CRect rcStrip = m_rcXAxis;
    rcStrip.DeflateRect(1, 0);
    const int nHalfDigit = pDC->GetTextExtent("9").cx / 2;
    for (size_t i = 0; i < m_arrXLabelPos.size() && i < m_arrXLabelText.size(); ++i) {
        const int x = m_arrXLabelPos[i];
        const CSize sz = pDC->GetTextExtent(m_arrXLabelText[i]);
        // The text sits on the strip's bottom; the tick above it, at most
        // half the text's height.
        const int nTextHeight = static_cast<int>(sz.cy);
        // In a strip 20 high, text of 13 gets a tick of 6 and text of 18 a tick of 2. The minimum
        // of 2 keeps the tick visible when the text fills the strip.
        const int nTick = std::max(2, std::min(nTextHeight / 2, rcStrip.Height() - nTextHeight));
        pDC->FillSolidRect(x, rcStrip.top, 1, nTick, crText);
        // Starting half a digit to the left puts the first digit roughly under the tick.
        CRect rcText(x - nHalfDigit, rcStrip.bottom - nTextHeight, rcStrip.right, rcStrip.bottom);
        pDC->DrawText(m_arrXLabelText[i], &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}
