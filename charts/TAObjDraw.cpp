// The drawing passes of the main chart and of a sub-chart: frame, time grid,
// value labels, price series, indicators, titles, marks and the highest and
// lowest price labels, each step only where the paint rectangle needs it.
#include "charts/TAObj.h"

#include "base/FontSelectGuard.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/DrawPrimitives.h"

namespace {

constexpr BYTE GRID_PATTERN = 0xAA;
// This and the next two are indexes for GetColor, not colours. COLOR_TEXT goes through GetColor
// for the value labels but is passed as an index to the highest and lowest labels.
constexpr int COLOR_GRID_FORE = 73;
constexpr int COLOR_GRID_BACK = 20;
constexpr int COLOR_TEXT = 21;
constexpr int MARK_HEIGHT = 8;

BOOL Meets(const CRect& a, const CRect& b)
{
    // IntersectRect gives FALSE for an empty rectangle and for two that merely share an edge, so
    // an empty paint rectangle meets nothing.
    CRect rc;
    return rc.IntersectRect(&a, &b);
}

int IndicatorPenWidth(int nLineWidth)
{
    // Width 3 gives 2; widths 2 and 1 both give 1.
    return nLineWidth == 1 ? 1 : nLineWidth - 1;
}

// Keeps the pass's paint rectangle for the steps it calls, and forgets it after.
class CPaintScope {
public:
    CPaintScope(CRect& rcKept, const CRect& rcPaint) : m_rcKept(rcKept) { m_rcKept = rcPaint; }
    // Runs on each return after the scope is made. It empties the rectangle and does not restore
    // an earlier one, so scopes on the same member must not nest.
    ~CPaintScope() { m_rcKept.SetRectEmpty(); }
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

private:
    CRect& m_rcKept;
};

} // namespace

void CTAObj::DrawFrame(CDC* pDC, CRect rc, COLORREF crColor)
{
    if (pDC != NULL)
        pDC->Draw3dRect(&rc, crColor, crColor);
}

void CTAObj::ClearTimeGrid()
{
    // The three lists describe one grid and are emptied together. Both passes do this before their
    // data checks, so a chart without bars keeps no grid from the pass before.
    m_arGridX.clear();
    m_arGridText.clear();
    m_arGridRect.clear();
}

void CTAObj::DrawTimeGridLines(CDC* pDC, CRect rcPlot) const
{
    // A column repaint clips to a few pixels: the lines beside it draw nothing.
    CRect rcClip(0, 0, 0, 0);
    const int nClip = ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    if (nClip == NULLREGION)
        return;
    const COLORREF crFore = GetColor(COLOR_GRID_FORE);
    const COLORREF crBack = GetColor(COLOR_GRID_BACK);
    for (const int x : m_arGridX) {
        // If the clip box can't be read (ERROR), all the lines are drawn. The right edge is
        // exclusive: a clip from 100 to 104 takes a line at 103 but not one at 104.
        if (nClip == ERROR || (x >= rcClip.left && x < rcClip.right))
            DrawPatternLine(pDC, x, rcPlot.top + 1, x, rcPlot.bottom, GRID_PATTERN, crFore, crBack);
    }
}

// The bars drawn come from the main data set's window; nFirst and nLast only set the bar width and
// reject an empty range. m_arValueHigh[0] and m_arValueLow[0] must hold the value range
// beforehand, as this pass reads them without setting them.
void CTAObj::DrawMainChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis,
    CRect rcPaint, BOOL bGrid, BOOL bLabelGrid, int nChartType, int nGap, int nFirst, int nLast, COLORREF crFrame,
    CFont* pFont, int nLineWidth, BOOL bLog, BOOL bMarks, BOOL bAllTitles, BOOL bTitles)
{
    if (pDC == NULL)
        return;
    const int nFreq = GetFrequency(pKey);
    ClearTimeGrid();
    if (rcChart.Width() <= 0 || rcChart.Height() <= 0)
        return;
    // Drawn ahead of the data checks, so a chart without bars still shows its frame.
    DrawFrame(pDC, rcChart, crFrame);
    if (pKey == NULL || pModeData == NULL || nLast < nFirst || GetBarCount() == 0)
        return;
    const CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap > 0 ? nGap : 0));
    const int nBarWidth = CalcBarWidth(rcPlot.Width(), nLast - nFirst + 1);
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return;
    CPaintScope scope(m_rcPaint, rcPaint);
    const MUHistData* pBars = pMain->GetBars();
    // With GetCount 20, GetStart 100 and GetExtra 80, the visible slots are 20 to 119 and nBarEnd
    // is 100, so titles ask for the record up to 99.
    const int nVisFirst = pMain->GetCount();
    const int nVisLast = nVisFirst + pMain->GetStart() - 1;
    const int nBarEnd = nVisFirst + pMain->GetExtra();
    CalcTimeGrid(pDC, pModeData, pBars, NULL, rcPlot, nFreq, nVisFirst, nVisLast, m_arGridX, m_arGridText,
        m_arGridRect);
    CFontSelectGuard guard(pDC, pFont);
    const double dHigh = m_arValueHigh[0];
    const double dLow = m_arValueLow[0];
    if (Meets(rcPlot, rcPaint) && bGrid)
        DrawTimeGridLines(pDC, rcPlot);
    if (Meets(rcChart, rcPaint) || Meets(rcAxis, rcPaint))
        DrawValueLabels(pDC, pKey, rcChart, rcAxis, bLabelGrid, dHigh, dLow, pFont, GetColor(COLOR_TEXT), 0);
    if (!Meets(rcPlot, rcPaint))
        return;
    // A plot narrower than its slots has no place for a bar.
    const BOOL bHasPitch = nVisLast >= nVisFirst && rcPlot.Width() / (nVisLast - nVisFirst + 1) > 0;
    // The pitch is a whole-pixel division: 300 pixels over 120 slots give 2, but 100 pixels give 0
    // and no bars. Testing the slot range first keeps the divisor above zero.
    if (bHasPitch) {
        // Types 1 and 4 share one DrawBars mode. A type not listed draws no price series, yet the
        // indicators below still follow.
        if (nChartType == 0)
            DrawCloseLine(pDC, pKey, pModeData, rcPlot, nVisFirst, nVisLast, dHigh, dLow, nBarWidth, nLineWidth,
                bLog);
        else if (nChartType == 1 || nChartType == 4)
            DrawBars(pDC, pKey, pModeData, rcPlot, 1, nVisFirst, nVisLast, dHigh, dLow, nBarWidth, bLog);
        else if (nChartType == 2)
            DrawBars(pDC, pKey, pModeData, rcPlot, 2, nVisFirst, nVisLast, dHigh, dLow, nBarWidth, bLog);
    }
    const int nPenWidth = IndicatorPenWidth(nLineWidth);
    for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
        if (!pIndicator || !bHasPitch)
            continue;
        // Overlays get the main series twice, as the bars and as their own data; a sub-chart
        // indicator gets its own set.
        const TA_DRAW_PARAM param = {pDC, pKey, pMain.get(), pMain.get(), rcPlot, rcChart, rcAxis, rcPaint,
            nVisFirst, nVisLast, dHigh, dLow, nBarWidth, pFont, this, bLabelGrid, nPenWidth};
        pIndicator->Draw(param);
    }
    if (bTitles) {
        // A second loop, so that titles lie over the lines of all overlays. It also runs when
        // there is no room for bars.
        for (const std::shared_ptr<CTAIndicator>& pIndicator : m_arMainIndicator) {
            if (!pIndicator)
                continue;
            const UINT nID = pIndicator->GetID();
            // Ids 3001 to 3006 are the averages added by AddMainChartIndicators; their titles need
            // bAllTitles as well.
            if (bAllTitles || nID < 3001 || nID > 3006)
                pIndicator->DrawTitle(pDC, pKey, pModeData, nFreq, rcPlot.left, rcPlot.top, rcPlot.right,
                    rcPlot.bottom, TitleRecordUpTo(nBarEnd - 1), pKey->GetDecimalPt(), pKey->GetSymbolType());
        }
    }
    if (bMarks)
        DrawMarks(pDC, pModeData, rcPlot, nBarWidth);
    const CKChartModeData* pSettings = GetKChartModeData();
    if (!bHasPitch || pSettings == NULL || !pSettings->GetShowHighLowPrice() || pBars == NULL)
        return;
    // Has to succeed before m_nHighestBar and m_nLowestBar are used, since they index pBars
    // directly.
    if (!FindHighLowBars(pBars, nVisFirst, nVisLast, nBarEnd, static_cast<UINT>(nChartType)))
        return;
    const int arIndex[2] = {m_nHighestBar, m_nLowestBar};
    for (int k = 0; k < 2; ++k) {
        const int i = arIndex[k];
        const MUHistData& bar = pBars[i];
        const int x = IndexToX(rcPlot, i, nVisFirst, nVisLast);
        CRect rcMark;
        int nHighY = 0;
        int nLowY = 0;
        if (nChartType == 0 || nChartType == 4) {
            const int y = ValueToY(bar.lClose, rcPlot, dHigh, dLow, bLog);
            // One point at the close. The smallest and largest int as high and low lie beyond any
            // pixel, so they set no limit from a bar's body.
            rcMark.SetRect(x, y, x, y);
            nHighY = static_cast<int>(0x80000000);
            nLowY = 0x7FFFFFFF;
        } else if (nChartType == 1 || nChartType == 2) {
            // An odd width is split without losing a pixel: width 5 spans x - 2 to x + 3.
            rcMark.SetRect(x - nBarWidth / 2, rcPlot.top, x + nBarWidth - nBarWidth / 2, rcPlot.bottom);
            CalcBarCoords(bar, rcPlot, dHigh, dLow, &rcMark, &nHighY, &nLowY, bLog);
            // CalcBarCoords gets the rectangle by pointer, so the sides are set again; what it
            // leaves in top and bottom is kept.
            rcMark.left = x - nBarWidth / 2;
            rcMark.right = x + nBarWidth - nBarWidth / 2;
        } else {
            return;
        }
        if (k == 0)
            DrawHighestLabel(pKey, pModeData, pDC, pBars, rcPlot, rcMark, i, nChartType, COLOR_TEXT, nHighY, nLowY);
        else
            DrawLowestLabel(pKey, pModeData, pDC, pBars, rcPlot, rcMark, i, nChartType, COLOR_TEXT, nHighY, nLowY);
    }
}

// nPos picks the indicator from m_arSubIndicator. As in the main pass, the visible bars come from
// the main data set, so both charts share their time axis.
void CTAObj::DrawSubChart(CDC* pDC, CStockKey* pKey, CModeData* pModeData, CRect rcChart, CRect rcAxis,
    CRect rcPaint, BOOL bGrid, BOOL bLabelGrid, int nGap, int, int nPos, int nFirst, int nLast, COLORREF crFrame,
    int nLineWidth, BOOL bTitles)
{
    if (pDC == NULL)
        return;
    const int nFreq = GetFrequency(pKey);
    ClearTimeGrid();
    CRect rcPlot = CalcPlotRect(rcChart, static_cast<UINT>(nGap > 0 ? nGap : 0));
    const int nBarWidth = CalcBarWidth(rcPlot.Width(), nLast - nFirst + 1);
    DrawFrame(pDC, rcChart, crFrame);
    if (pKey == NULL || nLast < nFirst || GetBarCount() == 0)
        return;
    CFont* pFont = pModeData != NULL ? pModeData->GetSmallerFont(1) : NULL;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return;
    CPaintScope scope(m_rcPaint, rcPaint);
    CFontSelectGuard guard(pDC, pFont);
    const int nVisFirst = pMain->GetCount();
    const int nVisLast = nVisFirst + pMain->GetStart() - 1;
    const int nBarEnd = nVisFirst + pMain->GetExtra();
    CalcTimeGrid(pDC, pModeData, pMain->GetBars(), NULL, rcPlot, nFreq, nVisFirst, nVisLast, m_arGridX, m_arGridText,
        m_arGridRect);
    if (bGrid && Meets(rcPlot, rcPaint))
        DrawTimeGridLines(pDC, rcPlot);
    // Tested after the grid is drawn, so a pane without an indicator still shows frame and grid.
    if (nPos < 0 || nPos >= static_cast<int>(m_arSubIndicator.size()) || !m_arSubIndicator[nPos])
        return;
    if (!Meets(rcChart, rcPaint) && !Meets(rcAxis, rcPaint))
        return;
    CTAIndicator* pIndicator = m_arSubIndicator[static_cast<size_t>(nPos)].get();
    // Held in a local shared pointer because param carries a bare one, which must stay valid
    // through Draw.
    const std::shared_ptr<CTADataSeries> pOwn = FindIndicatorDataSet(pIndicator);
    // The grid used the full plot; the indicator gets one pixel less at top and bottom.
    rcPlot.DeflateRect(0, 1, 0, 1);
    // The high is passed below the low, so unlike in the main pass this pair is no usable value
    // range.
    const TA_DRAW_PARAM param = {pDC, pKey, pMain.get(), pOwn.get(), rcPlot, rcChart, rcAxis, rcPaint, nVisFirst,
        nVisLast, -1.0, 100000000.0, nBarWidth, pFont, this, bLabelGrid, IndicatorPenWidth(nLineWidth)};
    pIndicator->Draw(param);
    if (bTitles && Meets(rcChart, rcPaint))
        pIndicator->DrawTitle(pDC, pKey, pModeData, nFreq, rcChart.left, rcChart.top, rcChart.right, rcChart.bottom,
            TitleRecordUpTo(nBarEnd - 1), pKey->GetDecimalPt(), pKey->GetSymbolType());
}

void CTAObj::DrawMarks(CDC* pDC, CModeData*, CRect rcPlot, int) const
{
    if (pDC == NULL)
        return;
    // The caller's clip (an update region, a printer band) comes back afterwards.
    HDC hDC = pDC->GetSafeHdc();
    HRGN hSaved = ::CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn copies into an existing region, so hSaved is made first. It returns 1 only if a
    // clip was set.
    const int nHadClip = hSaved != NULL ? ::GetClipRgn(hDC, hSaved) : -1;
    pDC->IntersectClipRect(&rcPlot);
    const int nBottom = rcPlot.bottom;
    for (const std::shared_ptr<MarkInfo>& pMark : m_arMarks) {
        // The first empty entry ends the drawing, so marks must be stored without gaps.
        if (!pMark)
            break;
        CPen pen(PS_SOLID, 1, pMark->crColor);
        CPen* pOld = pDC->SelectObject(&pen);
        // Two strokes from one tip: with x 50, nLeft 46, nRight 54 and bottom 200 they run from
        // (50,192) to (46,200) and (54,200).
        DrawLine(pDC, CPoint(pMark->x, nBottom - MARK_HEIGHT), CPoint(pMark->nLeft, nBottom));
        DrawLine(pDC, CPoint(pMark->x, nBottom - MARK_HEIGHT), CPoint(pMark->nRight, nBottom));
        // The pen must leave the DC before its destructor deletes it at the end of this turn.
        pDC->SelectObject(pOld);
    }
    ::SelectClipRgn(hDC, nHadClip == 1 ? hSaved : NULL);
    // SelectClipRgn works on a copy, so the region still belongs to this method.
    if (hSaved != NULL)
        ::DeleteObject(hSaved);
}
