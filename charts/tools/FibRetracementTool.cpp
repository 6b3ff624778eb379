/*
 * Draws horizontal lines at fixed ratios of the value difference between two anchors, labels them
 * with value and ratio, and hit-tests them. The rows come from the record's values through
 * CalcLevels, not from the anchor pixels that the drawing methods receive. While tracking,
 * DrawShape inverts the line between the anchors together with the levels, so repeating the call
 * takes both away; final and stored drawings show the levels alone, with labels.
 */
#include "charts/tools/FibRetracementTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

#include <cstdlib>
#include <utility>

namespace {
const int kColorLine = 265;
const int kColorLabelBack = 20;
const int kDottedLevel = 3;
} // namespace

// Ratios in thousandths, in ascending order: DrawLevels compares the first two rows to learn the
// direction, and kDottedLevel is an index into this table, here the 500 entry.
const int CFibRetracementTool::LEVELS[LEVEL_COUNT] = {0, 236, 382, 500, 618, 1000, 1618, 2618, 4236};

// Integer division and remainder split the thousandths: 236 gives "0.236", 1000 gives "1.000" and
// 1618 gives "1.618", while 0 stays a plain "0".
CString CFibRetracementTool::FormatRatio(int n)
{
    CString str;
    if (n == 0)
        str.Format("%d", n);
    else if (n < 1000)
        str.Format("0.%03d", n);
    else
        str.Format("%d.%03d", n / 1000, n % 1000);
    return str;
}

BOOL CFibRetracementTool::IsStorable(CToolRecord* pRec)
{
    // Equal values leave no difference to divide into levels, and CalcLevels refuses them too.
    return pRec != NULL && pRec->anchors[0].dValue != pRec->anchors[1].dValue;
}

// Level rows stop at the first level that does not map; a row already taken
// is given once.
BOOL CFibRetracementTool::CalcLevels(
    CToolPaneBase* pHost, CToolRecord* pRec, std::vector<int>* pRows, std::vector<double>* pValues)
{
    // The swap works on a copy, so the caller's record keeps its anchor order. Afterwards
    // anchors[0] has the later date and carries level 0, and the earlier one carries level 1000.
    CToolRecord rec = *pRec;
    if (rec.anchors[0].nDate < rec.anchors[1].nDate)
        std::swap(rec.anchors[0], rec.anchors[1]);
    const double v0 = rec.anchors[0].dValue;
    const double diff = rec.anchors[1].dValue - v0;
    if (diff == 0)
        return FALSE;
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        CToolAnchor scratch = rec.anchors[1];
        // With the later value 100 and the earlier 200, level 236 lies at 123.6 and level 1618 at
        // 261.8, beyond the earlier anchor.
        scratch.dValue = v0 + LEVELS[i] * diff / 1000.0;
        CPoint pt;
        int nShown = 0;
        // Stopping instead of skipping keeps rows[i] paired with LEVELS[i]. The result is still
        // TRUE when no level maps, so callers must accept an empty list.
        if (!MapRecordPoint(pHost, &rec, &scratch, &pt, &nShown, TRUE) || !nShown)
            break;
        pRows->push_back(pt.y);
        if (pValues != NULL)
            pValues->push_back(scratch.dValue);
    }
    return TRUE;
}

BOOL CFibRetracementTool::DrawLevels(
    CToolPaneBase* pHost, CToolRecord* pRec, CDC* pDC, const CRect& rcArea, BOOL bXor, COLORREF clr, BOOL bFinal)
{
    std::vector<int> rows;
    std::vector<double> values;
    if (pHost == NULL || pRec == NULL || pDC == NULL || !CalcLevels(pHost, pRec, &rows, &values))
        return FALSE;
    // Level values rise on the screen when the later anchor is the lower one.
    const BOOL bRising = rows.size() > 1 && rows[1] < rows[0];
    CPen dotted(PS_DOT, 1, clr);
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    pDC->SetBkMode(TRANSPARENT);
    int nPrev = NO_PIXEL;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = rows[i];
        const BOOL bAtEdge = y == rcArea.top || y == rcArea.top + 1 || y == rcArea.bottom - 1 || y == rcArea.bottom;
        // In a final drawing a first level on the edge is passed over, but a later one there ends
        // the loop, so nothing beyond it is drawn. Tracking draws these rows as well.
        if (bFinal && bAtEdge) {
            if (i == 0)
                continue;
            break;
        }
        // Close values can share a row; inverting it twice would erase the line just drawn.
        if (y == nPrev)
            continue;
        pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
        CPen* pOld = !bXor && static_cast<int>(i) == kDottedLevel ? pDC->SelectObject(&dotted) : NULL;
        pDC->MoveTo(rcArea.left, y);
        pDC->LineTo(rcArea.right, y);
        if (pOld != NULL)
            pDC->SelectObject(pOld);
        if (!bXor) {
            // The limit is the neighbouring line above on the screen: the next level when rows
            // climb, otherwise the previous one, or the area's top if none was drawn yet.
            const int nLimit
                = bRising ? (i + 1 < rows.size() ? rows[i + 1] : y) : (nPrev != NO_PIXEL ? nPrev : rcArea.top);
            DrawLevelLabel(pHost, pDC, rcArea, y, nLimit, values[i], LEVELS[i], clr);
        }
        nPrev = y;
    }
    return TRUE;
}

void CFibRetracementTool::DrawLevelLabel(
    CToolPaneBase* pHost, CDC* pDC, const CRect& rcArea, int y, int nLimit, double dValue, int nLevel, COLORREF clr)
{
    // The right edge of a CRect is exclusive, so the probe goes one pixel inside it.
    const CPoint ptProbe(rcArea.right - 1, y);
    const int nSubChart = pHost->HitTestSubChart(&ptProbe, NULL, FALSE);
    CString strPrice;
    if (nSubChart < 0 || !pHost->FormatValue(nSubChart, dValue, &strPrice))
        return;
    CString strLabel;
    strLabel.Format("%s ( %s)", strPrice.GetString(), FormatRatio(nLevel).GetString());
    CFont* pOldFont = NULL;
    if (CFont* pFont = pHost->GetToolFont())
        pOldFont = pDC->SelectObject(pFont);
    const CSize size = pDC->GetTextExtent(strLabel);
    const int nTop = y - size.cy;
    // The label sits on top of its line and is left out if it would reach the line above. With
    // text 16 high, a line at 300 puts the top at 284: it is drawn under a limit of 250 but not of
    // 290.
    if (y >= rcArea.top && y <= rcArea.bottom && nTop > rcArea.top && nTop > nLimit) {
        const COLORREF clrOld = pDC->SetTextColor(clr);
        const COLORREF clrBack = pDC->SetBkColor(GetColor(pHost, kColorLabelBack));
        pDC->TextOut(rcArea.left + 1, nTop, strLabel);
        pDC->SetBkColor(clrBack);
        pDC->SetTextColor(clrOld);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

// Only the line between the anchors is drawn here; levels need the record's values, so DrawShape
// adds them.
BOOL CFibRetracementTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect&, COLORREF, BOOL bXor)
{
    if (pDC == NULL)
        return FALSE;
    DrawToolLine(pDC, x1, y1, x2, y2, bXor, NULL);
    return TRUE;
}

BOOL CFibRetracementTool::DrawShape(
    CWnd* pWnd, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip, BOOL bXor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || pClip == NULL)
        return FALSE;
    const COLORREF clr = GetColor(pHost, kColorLine);
    if (!bXor)
        return DrawLevels(pHost, pRec, pDC, *pClip, FALSE, clr, TRUE);
    if (x1 == x2 && y1 == y2)
        return FALSE;
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    DrawFigure(pDC, x1, y1, x2, y2, *pClip, clr, TRUE);
    DrawLevels(pHost, pRec, pDC, *pClip, TRUE, clr, FALSE);
    // The pen must leave the DC before its destructor runs, since GDI does not delete a selected
    // pen.
    pDC->SelectObject(pOld);
    return TRUE;
}

void CFibRetracementTool::DrawStoredFigure(
    CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int, int, int, int, const CRect& rcArea)
{
    CToolPen pen(pDC, pRec->style);
    // Lines and label text take the record's own colour here, not the chart's kColorLine.
    DrawLevels(pHost, pRec, pDC, rcArea, FALSE, static_cast<COLORREF>(pRec->style.crLine), TRUE);
}

BOOL CFibRetracementTool::HitTestFigure(
    CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int, int, int, int, const CRect& rcArea)
{
    std::vector<int> rows;
    if (pHost == NULL || pRec == NULL)
        return FALSE;
    if (!CalcLevels(pHost, pRec, &rows, NULL))
        return TRUE;
    // A row at 200 is hit from 198 to 202, at any x inside the area.
    for (const int y : rows)
        if (!rcArea.IsRectEmpty() && rcArea.PtInRect(pt) && std::abs(y - pt.y) < 3)
            return TRUE;
    return FALSE;
}
