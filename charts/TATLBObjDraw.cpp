// The main chart of the three-line-break chart: the K-line pass draws the
// frame, time grid and value labels over the blocks, then the blocks and the
// caption row above them.
#include "charts/TATLBObj.h"

#include "base/FontSelectGuard.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"

namespace {

constexpr int COLOR_BACK = 0;
// A chart type that draws no price series in the K-line pass.
constexpr int CHART_TYPE_TLB = 6;
constexpr int STR_CAPTION = 47375;

// Each channel is halved with integer division, so a sum of 255 gives 127; black and white blend
// to a mid grey.
COLORREF Blend(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
        (GetBValue(a) + GetBValue(b)) / 2);
}

// IntersectRect also reports FALSE for an empty rectangle, or for two that touch only at an edge.
BOOL Meets(const CRect& a, const CRect& b)
{
    CRect rc;
    return rc.IntersectRect(&a, &b);
}

} // namespace

// The base pass runs first because the blocks must land on top of its frame and grid. It gets
// CHART_TYPE_TLB in place of the caller's chart type, which is left unnamed here.
void CTATLBObj::DrawMainChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis,
    CRect rcPaint, BOOL bGrid, BOOL bLabelGrid, int, int nGap, int nFirst, int nLast, COLORREF crFrame, CFont* pFont,
    int nLineWidth, BOOL bLog, BOOL bMarks, BOOL bAllTitles, BOOL bTitles)
{
    CTAObj::DrawMainChart(pDC, pKey, pModeData, rcChart, rcAxis, rcPaint, bGrid, bLabelGrid, CHART_TYPE_TLB, nGap,
        nFirst, nLast, crFrame, pFont, nLineWidth, bLog, bMarks, bAllTitles, bTitles);
    // These checks come after the base call, so a chart with no bars or no data set still goes
    // through the base pass.
    if (pDC == NULL || pKey == NULL || pModeData == NULL || nLast < nFirst || GetBarCount() == 0
        || rcChart.Width() <= 0 || rcChart.Height() <= 0 || !GetMainDataSet())
        return;
    // A negative gap would wrap to a huge value in the cast to UINT, so it is taken as 0.
    const CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap > 0 ? nGap : 0));
    if (!Meets(rcPlot, rcPaint))
        return;
    // The same bar count, nLast - nFirst + 1, sets the block width here and the slots of IndexToX
    // in DrawLines, which keeps blocks and slots in step.
    DrawLines(pDC, pKey, rcPlot, nFirst, nLast, GetValueHigh(0), GetValueLow(0),
        CalcBarWidth(rcPlot.Width(), nLast - nFirst + 1), pFont, bLog);
    // The caption tells of the newest block in view, not of an empty slot after it.
    DrawTLBTitle(pDC, pKey, pModeData, rcChart.left, rcChart.top, rcChart.right,
        std::min(nLast, GetLineCount() - 1), pFont);
}

void CTATLBObj::DrawLines(CDC* pDC, CStockAttr* pAttr, CRect rcPlot, int nFirst, int nLast, double dHigh,
    double dLow, int nWidth, CFont* pFont, BOOL bLog)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pDC == NULL || pAttr == NULL || !pMain || pMain->GetBars() == NULL)
        return;
    CFontSelectGuard guard(pDC, pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crBack = GetColor(COLOR_BACK);
    // The bounds sit in the loop condition, so a negative nFirst draws nothing at all, and slots
    // past the last line end the loop.
    for (int i = nFirst; i <= nLast && i >= 0 && i < GetLineCount(); ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        const double h = line.GetValue(0);
        const double l = line.GetValue(1);
        const double d = line.GetValue(2);
        // A line needs both ends and a direction to be drawn; state 3 has a colour of its own in
        // GetLineColor but no block.
        if (h == TLBLine::NO_VALUE || l == TLBLine::NO_VALUE || d == TLBLine::NO_VALUE || d == 3.0)
            continue;
        const int x = IndexToX(rcPlot, i, nFirst, nLast);
        // The right edge is counted from the left one, so odd widths survive the halving: a width
        // of 5 at x = 50 spans 48 to 53.
        CRect rc(x - nWidth / 2, ValueToY(h, rcPlot, dHigh, dLow, bLog), x - nWidth / 2 + nWidth,
            ValueToY(l, rcPlot, dHigh, dLow, bLog));
        // Normalizing first makes the height non-negative, so the test below catches just the flat
        // block, which gets one pixel to stay visible.
        rc.NormalizeRect();
        if (rc.Height() == 0)
            ++rc.bottom;
        const COLORREF crLine = GetLineColor(i);
        pDC->FillSolidRect(&rc, crLine);
        // Filling the inside again leaves a one-pixel border in the full line colour. A block of
        // two pixels or less has no inside and stays solid.
        if (rc.Height() > 2 && rc.Width() > 2) {
            rc.DeflateRect(1, 1);
            pDC->FillSolidRect(&rc, Blend(crBack, crLine));
        }
    }
    pDC->SetBkMode(nOldMode);
}

void CTATLBObj::DrawTLBTitle(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, int nLeft, int nTop, int nRight,
    int nLine, CFont* pFont)
{
    if (pDC == NULL || pAttr == NULL || pModeData == NULL)
        return;
    CFontSelectGuard guard(pDC, pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The digit is measured after the guard has selected the font, since it sets both the row
    // height and the gap after the caption.
    const CSize szDigit = pDC->GetTextExtent(CString("9"));
    CRect rc(nLeft, nTop, nRight, nTop + szDigit.cy + 2);
    int nCount = 0;
    // With settings of another class the cast gives NULL and the caption shows a count of 0.
    if (const CKChartModeData* pSettings = dynamic_cast<const CKChartModeData*>(pModeData))
        pSettings->GetTLBLineCount(&nCount);
    CString strCaption;
    strCaption.Format("%s%d", static_cast<LPCTSTR>(CStrUtil::LoadResourceString(STR_CAPTION)), nCount);
    pDC->SetTextColor(GetLineColor(nLine));
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    pDC->DrawText(strCaption, &rc, nFormat);
    // The state text starts one digit's width after the caption, in the same colour.
    rc.left += szDigit.cx + pDC->GetTextExtent(strCaption).cx;
    pDC->DrawText(GetLineStateText(nLine), &rc, nFormat);
    pDC->SetBkMode(nOldMode);
}
