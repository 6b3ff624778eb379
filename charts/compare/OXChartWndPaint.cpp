// Painting: one memory DC a paint, the title line, the price axis with its
// grid, and the boxes of the visible columns over the drawing tools' layers.
#include "charts/compare/OXChartWnd.h"

#include "base/ColorSet.h"
#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "charts/tools/ChartTools.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int COLOR_BACK = 20;
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_PSEUDO = 27;
constexpr int COLOR_RISING = 28;
constexpr int COLOR_FALLING = 29;
constexpr int COLOR_FRAME = 70;
constexpr int COLOR_GRID = 73;
constexpr BYTE GRID_PATTERN = 0xAA;
// Cells below this draw a box as one line.
constexpr int MIN_FIGURE_CELL = 4;

} // namespace

// Counts decimals from how small the box is. With 2 price decimals a box of 50 (0.005) is below
// the step of 100, so it goes to 3 decimals and a step of 10, where neighbouring labels differ. A
// box of whole units, such as 20000, needs none.
int COXChartWnd::GetLabelDecimals(int nBox, int nPriceDecimals)
{
    if (nBox % 10000 == 0)
        return 0;
    // The symbol's own decimals, more only while one box would not show.
    int nDecimals = std::clamp(nPriceDecimals, 0, 4);
    // nStep is what one unit of the last shown decimal is worth in ten-thousandths: 100 for 2
    // decimals, 1 for 4.
    int nStep = 1;
    for (int i = nDecimals; i < 4; ++i)
        nStep *= 10;
    while (nDecimals < 4 && nBox < nStep) {
        ++nDecimals;
        nStep /= 10;
    }
    return nDecimals;
}

// nValue is in ten-thousandths, so 12345 with 2 decimals gives "1.23".
CString COXChartWnd::FormatPrice(int nValue, int nDecimals)
{
    CString str;
    str.Format("%.*f", nDecimals, nValue / 10000.0);
    return str;
}

void COXChartWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBuffered(dc, [this](CDC* pDC, const CRect&) { DrawAll(pDC); });
}

// Draws straight to the given DC in the window's own client pixels; the scale is ignored. What
// must differ on paper is decided further down by IsPrinting.
void COXChartWnd::Print(CDC* pDC, int)
{
    DrawAll(pDC);
}

void COXChartWnd::DrawAll(CDC* pDC)
{
    CColorSet* pColors = GetChartColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // OnEraseBkgnd erases nothing, so this fill is what clears the previous picture.
    pDC->FillSolidRect(&rcClient, pColors->GetColor(COLOR_BACK));
    CKChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetShowTitle())
        DrawTitle(pDC);
    // The notice takes the place of the chart and its tools, while the title line drawn before it
    // stays.
    if (DrawRestrictedNotice(pDC, m_rcPlot))
        return;
    // The order sets the layers: back tools lie under the grid and boxes, front tools over them.
    DrawToolsBack(pDC);
    DrawChart(pDC);
    DrawToolsFront(pDC);
}

// Uses the mode data and colour set unchecked; DrawAll has tested both before it gets here.
void COXChartWnd::DrawTitle(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    CFont* pOld = pDC->SelectObject(pData->GetLargerFont(0));
    // A working copy, because the badge call gets it by pointer and the title is then laid out in
    // whatever rectangle comes back. m_rcTitleLine keeps the full line for the next paint.
    CRect rcTitle = m_rcTitleLine;
    DrawSymbolBadge(pDC, &rcTitle);
    const MUHistData* pBars = NULL;
    CKChartPaneWnd* pPane = GetKChartPane();
    int nCount = 0;
    const MUHistData* pHistory = pPane != NULL ? pPane->GetRecentHistory(&nCount) : NULL;
    // The title gets exactly the newest KCHART_BAR_COUNT bars, or NULL when the history holds
    // fewer, so pBars never points before the array's start.
    if (pHistory != NULL && nCount >= KCHART_BAR_COUNT)
        pBars = pHistory + nCount - KCHART_BAR_COUNT;
    m_pTitleObj->SetModeData(pData);
    m_pTitleObj->SetColorSet(pColors);
    m_pTitleObj->DrawTitleLine(pDC, GetStockKey(), pBars, rcTitle, m_bTitleHover, pColors->GetColor(COLOR_TEXT),
        FALSE);
    // Read only after DrawTitleLine has run for this paint. An empty box leaves the earlier title
    // rectangle in place.
    const CRect rcName = m_pTitleObj->GetNameBox();
    if (!rcName.IsRectEmpty())
        SetTitleRect(rcName);
    pDC->SelectObject(pOld);
    // Without the main window's alert inspector only the mark is left out.
    DrawTitleAlertMark(pDC, &m_alertMark, m_pTitleObj->GetTitleSymbol(), rcName, m_pToolTip.get());
}

void COXChartWnd::DrawSymbolBadge(CDC* pDC, CRect* pTitle)
{
    m_rcBadge = DrawChartBadge(pDC, GetStockKey(), GetChartColorSet(), pTitle);
}

void COXChartWnd::DrawChart(CDC* pDC)
{
    CColorSet* pColors = GetChartColorSet();
    const COLORREF crFrame = pColors->GetColor(COLOR_FRAME);
    pDC->Draw3dRect(&m_rcFrame, crFrame, crFrame);
    // With fewer than MIN_CELLS rows or columns only the empty frame is shown.
    if (IsTooSmall())
        return;
    DrawPriceAxis(pDC);
    DrawColumns(pDC);
}

void COXChartWnd::DrawPriceAxis(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    COXColumn pseudo;
    // Without real columns the axis still needs a pseudo column to have prices to label; only the
    // call's result matters here.
    if (pData == NULL || (!m_model.IsValid() && !m_model.GetPseudoColumn(&pseudo, GetStockKey())))
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(1));
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(COLOR_TEXT));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const int b = m_model.GetBoxSize();
    const int nCell = GetCellSize();
    const int V = GetViewTop();
    CStockKey* pKey = GetStockKey();
    const int nDecimals = GetLabelDecimals(b, pKey != NULL ? pKey->GetDecimals() : 4);
    const int nHeight = pDC->GetTextExtent(FormatPrice(V, nDecimals)).cy;
    for (int r : GetAxisLabelRows(nHeight)) {
        // A label names the value at its row's top edge and is centred on that line. With V =
        // 105000 and a box of 2500, row 3 reads 97500, shown as 9.75 at 2 decimals.
        const int y = m_rcPlot.top + r * nCell;
        if (pData->GetShowGrid())
            DrawPatternLine(pDC, m_rcPlot.left, y, m_rcPlot.right, y, GRID_PATTERN, pColors->GetColor(COLOR_GRID),
                pColors->GetColor(COLOR_BACK));
        const CString strLabel = FormatPrice(V - r * b, nDecimals);
        ::ExtTextOut(pDC->GetSafeHdc(), m_rcAxis.left, y - nHeight / 2 - 1, ETO_CLIPPED, &m_rcAxis, strLabel,
            static_cast<UINT>(strLabel.GetLength()), NULL);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

std::vector<int> COXChartWnd::GetAxisLabelRows(int nHeight) const
{
    std::vector<int> rows;
    const int b = m_model.GetBoxSize();
    const int nCell = GetCellSize();
    const int V = GetViewTop();
    // Both are divisors below.
    if (b <= 0 || nCell <= 0)
        return rows;
    // Labels thin out when cells are smaller than the text, counted from the
    // newest column's bottom box up, so that its price always carries one.
    const int nStep = std::max(1, (nHeight + nCell - 1) / nCell);
    int nFirst = 1;
    const COXColumn* pLast = m_model.IsValid() ? m_model.GetVisibleColumn(m_model.GetVisibleCount() - 1) : NULL;
    // Shifts the first labelled row so that the steps land on the newest column's bottom box. Text
    // 14 high in cells of 6 gives a step of 3; a bottom box in row 11 gives a first row of 1 + 10
    // % 3 = 2, hence rows 2, 5, 8 and 11. If that box is out of view or off the row grid, counting
    // starts at row 1.
    if (pLast != NULL && (V - pLast->nLowBox) % b == 0) {
        const int nRow = (V - pLast->nLowBox) / b;
        if (nRow >= 1 && nRow < m_nRows)
            nFirst = 1 + (nRow - 1) % nStep;
    }
    // The top row has no label; one that would pass the frame is not drawn.
    for (int r = nFirst; r < m_nRows && V - r * b >= 1; r += nStep) {
        // Must match the text offset in DrawPriceAxis. A row dropped here loses its grid line too,
        // since both are drawn from this list.
        const int yLabel = m_rcPlot.top + r * nCell - nHeight / 2 - 1;
        if (yLabel + nHeight <= m_rcFrame.bottom)
            rows.push_back(r);
    }
    return rows;
}

void COXChartWnd::DrawColumns(CDC* pDC)
{
    const int b = m_model.GetBoxSize();
    const int nCell = GetCellSize();
    const int V = GetViewTop();
    if (!m_model.IsValid()) {
        DrawPseudoColumn(pDC);
        return;
    }
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    const int nWidth = std::clamp(pData != NULL ? pData->GetLineWidth() : 1, 1, 2);
    // One pen of each kind a paint; a column's boxes are all of one kind.
    CPen penRising(PS_SOLID, nWidth, pColors->GetColor(COLOR_RISING));
    CPen penFalling(PS_SOLID, nWidth, pColors->GetColor(COLOR_FALLING));
    CPen* pOld = pDC->SelectObject(&penRising);
    // A wide pen's strokes stay off the frame.
    const int nSaved = ClipToPlot(pDC);
    for (int i = 0; i < m_model.GetVisibleCount() && i < m_nColumns; ++i) {
        const COXColumn* pColumn = m_model.GetVisibleColumn(i);
        const int x = m_rcPlot.left + i * nCell;
        pDC->SelectObject(pColumn->nRising ? &penRising : &penFalling);
        // Only the rows the column's boxes reach, under the unlabelled top row.
        const int rFirst = std::max((V - pColumn->nHighBox) / b, 1);
        // With V = 120, a box of 10 and a column from 100 down to 80, drawing starts at row 2 and
        // stops at row 5, where the value is 70. A column reaching above the view starts at row 1
        // instead.
        for (int r = rFirst; r < m_nRows; ++r) {
            const int v = V - r * b;
            if (v <= 0 || v < pColumn->nLowBox)
                break;
            // The division above rounds down, so the first row can still lie above the column's
            // top when V is not a whole number of boxes from it.
            if (v <= pColumn->nHighBox)
                DrawBox(pDC, pColumn->nRising, x, m_rcPlot.top + r * nCell, nCell, nCell);
        }
    }
    pDC->SelectObject(pOld);
    pDC->RestoreDC(nSaved);
}

// In the DC's pen, the box's kind's.
void COXChartWnd::DrawBox(CDC* pDC, BOOL bRising, int x, int y, int w, int h)
{
    if (w >= MIN_FIGURE_CELL) {
        // LineTo leaves out its end point, so both strokes stay inside the cell: at x = 10, y = 20
        // and size 6 the first runs from (11, 21) to (15, 25). The arc's start and end points
        // coincide, which makes GDI draw the whole ellipse, unfilled.
        if (bRising) {
            pDC->MoveTo(x + 1, y + 1);
            pDC->LineTo(x + w, y + h);
            pDC->MoveTo(x + 1, y + h - 1);
            pDC->LineTo(x + w, y);
        } else {
            ::Arc(pDC->GetSafeHdc(), x + 1, y + 1, x + w, y + h, x + w / 2, y + 2, x + w / 2, y + 2);
        }
    } else {
        // Covers y + 1 to y + h, so stacked cells join into one unbroken line; only the pen's
        // colour tells the two kinds apart.
        pDC->MoveTo(x + 1, y + 1);
        pDC->LineTo(x + 1, y + h + 1);
    }
}

// Stands in when the model has no valid columns: one column at the plot's left edge, drawn as a
// dash across the middle of each cell, or as a vertical line when cells are too small.
void COXChartWnd::DrawPseudoColumn(CDC* pDC)
{
    COXColumn pseudo;
    if (!m_model.GetPseudoColumn(&pseudo, GetStockKey()))
        return;
    CColorSet* pColors = GetChartColorSet();
    const int b = m_model.GetBoxSize();
    const int nCell = GetCellSize();
    const int V = GetViewTop();
    CPen pen(PS_SOLID, 1, pColors->GetColor(COLOR_PSEUDO));
    CPen* pOld = pDC->SelectObject(&pen);
    for (int r = 1; r < m_nRows; ++r) {
        const int v = V - r * b;
        if (v < 1)
            break;
        // Rows above the column's top are passed over, as the scan always begins at row 1.
        if (v < pseudo.nLowBox || v > pseudo.nHighBox)
            continue;
        const int y = m_rcPlot.top + r * nCell;
        if (nCell >= MIN_FIGURE_CELL) {
            pDC->MoveTo(m_rcPlot.left + 1, y + nCell / 2);
            pDC->LineTo(m_rcPlot.left + nCell, y + nCell / 2);
        } else {
            pDC->MoveTo(m_rcPlot.left + 1, y + 1);
            pDC->LineTo(m_rcPlot.left + 1, y + nCell + 1);
        }
    }
    pDC->SelectObject(pOld);
}

int COXChartWnd::ClipToPlot(CDC* pDC) const
{
    CRect rcClip = m_rcPlot;
    // Clip rectangles exclude their right and bottom edges; the extra pixel lets strokes on those
    // plot edges show.
    rcClip.InflateRect(0, 0, 1, 1);
    // Saved even when printing, so that callers can restore unconditionally. Each caller must pass
    // the result to RestoreDC, or the clip stays on the DC.
    const int nSaved = pDC->SaveDC();
    if (!pDC->IsPrinting())
        pDC->IntersectClipRect(&rcClip);
    return nSaved;
}

void COXChartWnd::DrawToolsBack(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || GetPaneItem() == NULL)
        return;
    const int nSaved = ClipToPlot(pDC);
    const CString strName = "3";
    // Only these two tool types go beneath the boxes.
    DrawChartToolTypes17And18(this, pDC, GetEffectiveFrequency(pKey, pData), &strName, NULL);
    pDC->RestoreDC(nSaved);
}

void COXChartWnd::DrawToolsFront(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    const int nSaved = ClipToPlot(pDC);
    // Stored tools need a pane item; the current tool below is drawn without one.
    if (GetPaneItem() != NULL) {
        const CString strName = "3";
        const int nFreq = GetEffectiveFrequency(pKey, pData);
        DrawChartTools(this, pDC, nFreq, &strName, NULL);
        DrawMarkedChartTools(this, pDC, nFreq, &strName, NULL);
    }
    // The current tool belongs to the screen only and is left off printouts.
    if (!IsToolDrawingOff() && !pDC->IsPrinting())
        DrawCurrentTool(pDC);
    pDC->RestoreDC(nSaved);
}
