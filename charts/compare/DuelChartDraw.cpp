// The compare chart's layout and painting: the title rows, the two value
// axes, the time axis and both series' K-lines, all drawn by the chart objects.
#include "charts/compare/DuelChartWnd.h"

#include "base/SymbolInput.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/ModeData.h"
#include "panes/PrintedChild.h"

#include <algorithm>

namespace {

// GetColor indexes for this file. DrawAll fills the whole client with COLOR_BACK first;
// DrawChartBackground then puts COLOR_CHART over the chart area only.
constexpr int COLOR_BACK = 20;
constexpr int COLOR_CHART = 41;
constexpr int COLOR_TIME = 74;
constexpr int COLOR_COMPARE_TITLE = 222;
constexpr int COLOR_MAIN_TITLE = 223;
// The width of this text in larger font 1 becomes the width of both value axis columns, whatever
// the real labels are.
constexpr const char* AXIS_SAMPLE = "999999M";
// CheckHighLowOverlap and DrawBars must pass the same kind, or the label rectangles measured would
// not be the ones drawn.
constexpr int K_LINE_CHART = 1;

// GDI heights may be negative, which stands for character height, so the sign is dropped. Without
// a font reference the height is 0.
int FontHeight(CFont* pFont)
{
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? std::abs(pRef->GetHeight()) : 0;
}

} // namespace

// A row is never lower than 16: heights 12 and 14 give 16, while 18 and 14 give 18.
int CDuelChartWnd::CalcRowHeight(int nTextHeight, int nDigitHeight)
{
    return std::max({16, nTextHeight, nDigitHeight});
}

// Splits the client into title rows, axes and chart. The early return leaves the rectangles of the
// last layout as they were, and m_rcCompareName is only cleared here, since its extent is known
// once DrawTitles has run.
void CDuelChartWnd::CalcLayout(const CRect& rcClient)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || rcClient.IsRectEmpty() || pData->GetLargerFont(0) == NULL || pData->GetLargerFont(1) == NULL)
        return;
    const int nTextHeight = FontHeight(pData->GetLargerFont(0));
    const int nDigitHeight = FontHeight(pData->GetLargerFont(1));
    int nAxis = 0;
    // Measuring needs a device context of the window. Before the window exists, or with the price
    // axis off, nAxis stays 0 and both axis columns have no width.
    if (pData->IsPriceAxisShown() && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pData->GetLargerFont(1));
        nAxis = dc.GetTextExtent(AXIS_SAMPLE).cx;
        // The old font goes back in before dc is destroyed, so that the mode data's font is not
        // left selected.
        dc.SelectObject(pOld);
    }
    CRect rc = rcClient;
    rc.DeflateRect(2, 2);
    rc.top += 2;
    rc.bottom -= 2;
    const BOOL bTwo = HasCompareSeries();
    const int nRow = CalcTitleHeight(CalcRowHeight(nTextHeight, nDigitHeight));
    const int nTitle = bTwo ? 2 * nRow : nRow;
    m_rcTitle.SetRect(rc.left, rc.top, rc.right, rc.top + nTitle);
    // The half digit height is room for the value labels, whose rectangle DrawRightAxis and
    // DrawLeftAxis extend above the chart.
    const int nTop = m_rcTitle.bottom + nDigitHeight / 2;
    // With rc from 2 to 398 and nAxis 50, the left axis is 2..52, the right axis 348..398 and the
    // chart 54..346. If the columns leave no room between them, the max with nLeft makes the chart
    // zero wide instead of inverted.
    if (nAxis < rc.Width()) {
        m_rcRightAxis.SetRect(rc.right - nAxis, nTop, rc.right, rc.bottom);
        m_rcLeftAxis.SetRect(rc.left, nTop, rc.left + nAxis, rc.bottom);
        const int nLeft = std::min(rc.left + nAxis + 2, rc.right);
        const int nRight = std::max(nLeft, rc.right - nAxis - 2);
        // One and a half digit heights plus 2 pixels: a digit height of 12 gives a time axis of
        // 20.
        m_rcTimeAxis.SetRect(nLeft, rc.bottom - nDigitHeight - nDigitHeight / 2 - 2, nRight, rc.bottom);
        m_rcChart.SetRect(nLeft, nTop, nRight, std::max(nTop, m_rcTimeAxis.top));
    } else {
        m_rcRightAxis.SetRectEmpty();
        m_rcLeftAxis.SetRectEmpty();
        m_rcTimeAxis.SetRectEmpty();
        // Too narrow for even one axis column: the chart gets no width, so IsRectEmpty holds and
        // the tool methods turn it down.
        m_rcChart.SetRect(rc.left, nTop, rc.left, std::max(nTop, rc.bottom));
    }
    // Until here m_rcTitle spans both rows. It is cut in half: with rows of 18 the compare title
    // starts 18 below the top and the main title ends there.
    if (bTwo) {
        m_rcCompareTitle.SetRect(m_rcTitle.left, m_rcTitle.top + nTitle / 2, m_rcTitle.right, m_rcTitle.bottom);
        m_rcTitle.bottom = m_rcCompareTitle.top;
    } else {
        m_rcCompareTitle.SetRectEmpty();
        m_rcCompareName.SetRectEmpty();
    }
    m_nSubChartCount = 1;
    // Comes last because it reads the title rectangles set above.
    PlaceCompareButton();
}

// Called after a layout and again after the titles are drawn, because the button follows the right
// end of the compare name, which changes with the text.
void CDuelChartWnd::PlaceCompareButton()
{
    if (m_btnCompare.GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Hidden without a compare series, before the name has been measured, or when the window is
    // too low to show the compare row.
    if (!HasCompareSeries() || m_rcCompareName.IsRectEmpty() || rcClient.Height() < m_rcCompareTitle.bottom) {
        m_btnCompare.ShowWindow(SW_HIDE);
        return;
    }
    const int nLeft = m_rcCompareName.right + 2;
    const int nTop = m_rcCompareName.top + (m_rcCompareName.Height() - BUTTON_SIZE) / 2;
    m_btnCompare.MoveWindow(nLeft, nTop, BUTTON_SIZE, BUTTON_SIZE, FALSE);
    // SW_SHOWNA shows the button without activating it, so placing it during painting does not
    // take the focus.
    m_btnCompare.ShowWindow(SW_SHOWNA);
}

// The button is a child window that DrawAll does not paint, so it is drawn on top afterwards.
// DrawAll must run first, as it also places or hides the button.
void CDuelChartWnd::Print(CDC* pDC, int nScale)
{
    DrawAll(pDC);
    if (!IsPrintedChild(m_btnCompare))
        return;
    CRect rcButton;
    m_btnCompare.GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    // The viewport origin is in device units, so the client position is multiplied by the scale: a
    // button at left 30 with scale 4 starts at 120.
    const CPoint ptOld = pDC->SetViewportOrg(rcButton.left * nScale, rcButton.top * nScale);
    m_btnCompare.Printing(pDC, COMPARE_BITMAP, BUTTON_SIZE, BUTTON_SIZE, 0);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

// Paints from back to front, each step covering the one before. The background needs only the
// colours; all later steps read the mode data without testing it, so the NULL check has to stay
// ahead of them.
void CDuelChartWnd::DrawAll(CDC* pDC)
{
    CColorSet* pColors = GetChartColorSet();
    CKChartModeData* pData = GetModeData();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(COLOR_BACK));
    if (pData == NULL)
        return;
    if (pData->GetShowTitle() == 1)
        DrawTitles(pDC);
    else if (m_btnCompare.GetSafeHwnd() != NULL)
        m_btnCompare.ShowWindow(SW_HIDE);
    // A notice takes the place of the chart and its tools; the titles above it stay.
    if (DrawRestrictedNotice(pDC, m_rcChart))
        return;
    DrawChartBackground(pDC);
    DrawChart(pDC);
    DrawToolsLayer(pDC);
}

// Besides painting, this sets the name and badge rectangles that hover, clicks and tips test
// against, so those follow what was last drawn.
void CDuelChartWnd::DrawTitles(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (rcClient.Height() < m_rcTitle.Height() + m_rcCompareTitle.Height() || pKey == NULL) {
        if (m_btnCompare.GetSafeHwnd() != NULL)
            m_btnCompare.ShowWindow(SW_HIDE);
        return;
    }
    CFont* pOld = pDC->SelectObject(pData->GetLargerFont(0));
    // A name reaches from its row's left to the mark box after it.
    CRect rcBox;
    DrawTitleRow(pDC, m_mainObj, pKey, m_rcTitle, m_bMainHover, COLOR_MAIN_TITLE, &m_rcMainBadge, &rcBox);
    // Only the name links, not the whole row. The max keeps the width from going negative when the
    // box ends left of the row.
    SetTitleRect(CRect(m_rcTitle.left, m_rcTitle.top, std::max(m_rcTitle.left, rcBox.right), m_rcTitle.bottom));
    DrawTitleAlertMark(pDC, &m_mainMark, m_mainObj.GetTitleSymbol(), rcBox, m_pToolTip.get());
    if (HasCompareSeries() && m_pCompareKey != NULL) {
        DrawTitleRow(pDC, m_compareObj, m_pCompareKey, m_rcCompareTitle, m_bCompareHover, COLOR_COMPARE_TITLE,
            &m_rcCompareBadge, &rcBox);
        m_rcCompareName.SetRect(m_rcCompareTitle.left, m_rcCompareTitle.top,
            std::max(m_rcCompareTitle.left, rcBox.right), m_rcCompareTitle.bottom);
        DrawTitleAlertMark(pDC, &m_compareMark, m_compareObj.GetTitleSymbol(), rcBox, m_pToolTip.get());
    } else {
        // An old badge rectangle would still answer OnToolHitTest after the compare series is
        // gone.
        m_rcCompareBadge.SetRectEmpty();
    }
    pDC->SelectObject(pOld);
    PlaceCompareButton();
}

// rcRow is a copy: DrawChartBadge gets its address and may change it without touching the member
// rectangle. The object's address tells which of the two rows is drawn.
void CDuelChartWnd::DrawTitleRow(CDC* pDC, CTAObj& obj, CStockKey* pKey, CRect rcRow, BOOL bHover, int nColor,
    CRect* pBadge, CRect* pBox)
{
    CColorSet* pColors = GetChartColorSet();
    *pBadge = DrawChartBadge(pDC, pKey, pColors, &rcRow);
    CKChartPaneWnd* pPane = GetKChartPane();
    // The compare series has its own last bars in this window, while the main series uses the
    // pane's quote bars, or NULL without a pane.
    const MUHistData* pBars = &obj == &m_compareObj ? m_arCompareLastBars.data()
        : pPane != NULL                            ? pPane->GetQuoteBars()
                                                   : NULL;
    obj.SetModeData(GetModeData());
    obj.SetColorSet(pColors);
    // The compare row leaves room after the name for the compare button.
    obj.DrawTitleLine(pDC, pKey, pBars, rcRow, bHover, pColors->GetColor(nColor), &obj == &m_compareObj);
    *pBox = obj.GetNameBox();
}

void CDuelChartWnd::DrawChartBackground(CDC* pDC)
{
    pDC->FillSolidRect(&m_rcChart, GetChartColorSet()->GetColor(COLOR_CHART));
}

// Leaves the plain background when the chart is lower than one text line or there are no dates.
// The grid goes under the bars, and the right axis comes before the left, which takes its label
// heights from m_mainObj.
void CDuelChartWnd::DrawChart(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    if (m_rcChart.Height() < FontHeight(pData->GetSmallerFont(1)) || m_arDateAxis.empty())
        return;
    DrawGridAndTimeAxis(pDC);
    DrawRightAxis(pDC);
    DrawLeftAxis(pDC);
    DrawBars(pDC);
}

void CDuelChartWnd::DrawGridAndTimeAxis(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    m_mainObj.DrawCompareFrame(pDC, m_rcChart);
    // With an empty window or no bars only the frame is drawn.
    if (m_nLast < m_nFirst || m_mainObj.GetBarCount() == 0)
        return;
    // The grid and the time axis below are not handed any labels, so m_mainObj must have worked
    // them out first.
    m_mainObj.CalcCompareTimeLabels(pDC, GetStockKey(), DateAxisPairs(), m_rcChart, m_nFirstDate, m_nLastDate,
        m_nLeftGap);
    if (pData->GetShowGrid())
        m_mainObj.DrawCompareTimeGrid(pDC, m_rcChart);
    m_mainObj.DrawTimeAxis(pDC, m_rcTimeAxis.left, m_rcTimeAxis.top, m_rcTimeAxis.right, m_rcTimeAxis.bottom,
        m_nLeftGap, m_nFirstDate, m_nLastDate, GetChartColorSet()->GetColor(COLOR_TIME), pData->GetSmallerFont(1));
}

void CDuelChartWnd::DrawRightAxis(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    CRect rcAxis = m_rcRightAxis;
    const int nHalf = FontHeight(pData->GetSmallerFont(0)) / 2;
    rcAxis.top = m_rcChart.top - nHalf;
    rcAxis.bottom = m_rcChart.bottom + nHalf;
    // Grid lines are asked for here only; the left axis passes FALSE so that they are not drawn
    // twice.
    m_mainObj.DrawCompareValueLabels(pDC, GetStockKey(), m_rcChart, rcAxis, pData->GetShowGrid(),
        pData->GetSmallerFont(1), DT_LEFT);
}

void CDuelChartWnd::DrawLeftAxis(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    if (m_rcLeftAxis.right >= m_rcChart.left)
        return;
    CRect rcAxis = m_rcLeftAxis;
    const int nHalf = FontHeight(pData->GetSmallerFont(0)) / 2;
    rcAxis.top = m_rcChart.top - nHalf;
    rcAxis.bottom = m_rcChart.bottom + nHalf;
    std::vector<int> arY;
    m_mainObj.GetCompareValueLabelYs(arY);
    // The compare values are written at the heights of the main labels, so both axes share the
    // same grid lines. Without a compare series the left axis repeats the main values.
    if (HasCompareSeries() && m_pCompareKey != NULL)
        m_compareObj.DrawCompareValueLabelsAt(pDC, m_pCompareKey, m_rcChart, rcAxis, FALSE, pData->GetSmallerFont(1),
            arY, DT_RIGHT);
    else
        m_mainObj.DrawCompareValueLabels(pDC, GetStockKey(), m_rcChart, rcAxis, FALSE, pData->GetSmallerFont(1),
            DT_RIGHT);
}

// Returns bits for the compare labels that touch a main label: 1 for the high, 2 for the low, 3
// for both. DrawBars leaves those out, so the main labels win.
int CDuelChartWnd::CheckHighLowOverlap(CDC* pDC)
{
    const std::vector<std::pair<int, int>> arAxis = DateAxisPairs();
    CKChartModeData* pData = GetModeData();
    CFont* pOld = pDC->SelectObject(pData->GetSmallerFont(1));
    const auto labelRects = [&](CTAObj& obj, CStockKey* pKey, int nHigh, int nLow, CRect* pHigh, CRect* pLow) {
        // A negative bar index means there is no such label, and then nothing is measured.
        if (nHigh < 0 || nLow < 0
            || !obj.CalcCompareHighLowLabels(pDC, pKey, arAxis, m_rcChart, m_nLeftGap, m_nFirstDate, m_nLastDate,
                nHigh, nLow, K_LINE_CHART))
            return FALSE;
        obj.GetHighLabelRect(pHigh);
        obj.GetLowLabelRect(pLow);
        return TRUE;
    };
    CRect rcMainHigh;
    CRect rcMainLow;
    CRect rcHigh;
    CRect rcLow;
    // Both series need both labels; if either lacks one, the result is 0 and nothing is left out.
    const BOOL bBoth = labelRects(m_mainObj, GetStockKey(), m_arHighLowBar[0], m_arHighLowBar[1], &rcMainHigh,
                           &rcMainLow)
        && labelRects(m_compareObj, m_pCompareKey, m_arHighLowBar[2], m_arHighLowBar[3], &rcHigh, &rcLow);
    pDC->SelectObject(pOld);
    if (!bBoth)
        return 0;
    CRect rcMeet;
    int nOverlap = 0;
    if (rcMeet.IntersectRect(&rcHigh, &rcMainHigh) || rcMeet.IntersectRect(&rcHigh, &rcMainLow))
        nOverlap |= 1;
    if (rcMeet.IntersectRect(&rcLow, &rcMainHigh) || rcMeet.IntersectRect(&rcLow, &rcMainLow))
        nOverlap |= 2;
    return nOverlap;
}

void CDuelChartWnd::DrawBars(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    const std::vector<std::pair<int, int>> arAxis = DateAxisPairs();
    // The main high bar decides for both series: when it is negative, the compare labels are not
    // drawn either.
    const BOOL bLabels = pData->GetShowHighLowPrice() && m_arHighLowBar[0] >= 0;
    const BOOL bCompare = HasCompareSeries() && m_pCompareKey != NULL;
    const int nOverlap = bLabels && bCompare ? CheckHighLowOverlap(pDC) : 0;
    const int nSaved = pDC->SaveDC();
    // A clip rectangle excludes its right and bottom edges, so 1 is added: a chart ending at 346
    // can still paint column 346.
    const CRect rcClip(m_rcChart.left, m_rcChart.top, m_rcChart.right + 1, m_rcChart.bottom + 1);
    pDC->IntersectClipRect(&rcClip);
    // The compare bars go first so that the main series lies on top.
    if (bCompare)
        m_compareObj.DrawCompareBars(pDC, m_pCompareKey, arAxis, m_rcChart, m_nLeftGap, m_nFirstDate, m_nLastDate,
            TRUE);
    m_mainObj.DrawCompareBars(pDC, GetStockKey(), arAxis, m_rcChart, m_nLeftGap, m_nFirstDate, m_nLastDate, FALSE);
    if (bLabels) {
        // An overlap bit turns the bar index into -1: nOverlap 2 keeps the compare high and drops
        // its low.
        if (bCompare)
            m_compareObj.DrawCompareHighLowLabels(pDC, m_pCompareKey, arAxis, m_rcChart, m_nLeftGap, m_nFirstDate,
                m_nLastDate, (nOverlap & 1) != 0 ? -1 : m_arHighLowBar[2], (nOverlap & 2) != 0 ? -1 : m_arHighLowBar[3],
                K_LINE_CHART);
        m_mainObj.DrawCompareHighLowLabels(pDC, GetStockKey(), arAxis, m_rcChart, m_nLeftGap, m_nFirstDate,
            m_nLastDate, m_arHighLowBar[0], m_arHighLowBar[1], K_LINE_CHART);
    }
    pDC->RestoreDC(nSaved);
    // The regions serve the mouse tips, so a print run must leave those of the last screen
    // painting alone.
    if (!pDC->IsPrinting())
        BuildLineRegions();
}
