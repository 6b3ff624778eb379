/*
 * Draws a level line at one anchor's value, writes that value above its right end, and finds the
 * line again under the cursor. DrawShape and DrawRecord both end in DrawHorzLine, the first with
 * the tool's colour and the second with the record's style. HitTestRecord and DrawValueLabel share
 * m_bErasing, which makes the label invalidate its rectangle instead of painting. IsDuplicate
 * compares a new record with those in the pane's list.
 */
#include "charts/tools/HorzTool.h"

#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"
#include "panes/PaneItem.h"

#include <cstdlib>

namespace {
const int kColorLine = 263;
}

BOOL CHorzTool::DrawHorzLine(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x, int y, const CRect& rc, COLORREF cr,
    BOOL bXor)
{
    CToolPaneBase* pWnd = AsHost(pHost);
    if (pWnd == NULL || pRec == NULL || pDC == NULL || rc.IsRectEmpty())
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rc);
    if (bXor)
        pDC->SetROP2(R2_NOT);
    pDC->MoveTo(rc.left, y);
    // LineTo leaves out its end point, so the target lies past the right edge and the clip
    // rectangle trims the excess.
    pDC->LineTo(rc.right + 1, y);
    pDC->RestoreDC(nSaved);
    // The label belongs to copy mode alone, because text output does not follow R2_NOT and could
    // not be removed by drawing it again.
    if (!bXor) {
        const int nSubChart = pWnd->HitTestSubChart(CPoint(rc.right - 1, y));
        DrawValueLabel(pWnd, pDC, nSubChart, pRec->anchors[0].dValue, CPoint(rc.left + 1, y), rc, cr);
    }
    return TRUE;
}

void CHorzTool::DrawValueLabel(CWnd* pHost, CDC* pDC, int nSubChart, double dValue, CPoint pt, const CRect& rc,
    COLORREF cr)
{
    CToolPaneBase* pWnd = AsHost(pHost);
    CString strText;
    CFont* pFont = pWnd != NULL ? pWnd->GetToolFont() : NULL;
    if (pWnd == NULL || pFont == NULL || !pWnd->FormatValue(nSubChart, dValue, &strText) || strText.IsEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;
    // The label sits above the line and is dropped when it does not fit under the top edge. With a
    // top of 100 and a height of 12, a line at y 112 gets no label and one at 113 does.
    if (rc.top >= pt.y - h) {
        pDC->SelectObject(pOld);
        return;
    }
    const CSize size = pDC->GetTextExtent(strText);
    const CPoint ptText(rc.right - size.cx - 1, pt.y - h);
    // Set by HitTestRecord around its redraw. The label's rectangle is invalidated with a margin
    // of two pixels, so the text goes with the next paint.
    if (m_bErasing) {
        CRect rcLabel(ptText, size);
        rcLabel.InflateRect(2, 2);
        pWnd->InvalidateRect(&rcLabel, FALSE);
    } else {
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF crOld = pDC->SetTextColor(cr);
        pDC->TextOut(ptText.x, ptText.y, strText);
        pDC->SetTextColor(crOld);
        pDC->SetBkMode(nOldMode);
    }
    pDC->SelectObject(pOld);
}

BOOL CHorzTool::DrawShape(CWnd* pHost, CToolRecord* pRec, CDC* pDC, int x1, int y1, int, int, CRect* pClip,
    BOOL bXor)
{
    CToolPaneBase* pWnd = AsHost(pHost);
    CToolArea area;
    if (pWnd == NULL || pDC == NULL || !pWnd->GetSubChartScale(m_nSubChart, &area))
        return FALSE;
    const COLORREF cr = GetColor(pHost, kColorLine);
    if (!bXor)
        return DrawHorzLine(pHost, pRec, pDC, x1, y1, area.m_rcArea, cr, FALSE);
    CPen pen(PS_SOLID, 1, cr);
    CPen* pOld = pDC->SelectObject(&pen);
    DrawHorzLine(pHost, pRec, pDC, x1, y1, area.m_rcArea, cr, TRUE);
    pDC->SelectObject(pOld);
    return TRUE;
}

void CHorzTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPoint pt;
    int nShown = 0;
    CToolArea area;
    if (pHost == NULL || pDC == NULL || pRec == NULL
        || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, TRUE) || !nShown)
        return;
    if (!FindRecordArea(pHost, pRec, TRUE, &area))
        return;
    CToolPen pen(pDC, pRec->style);
    DrawHorzLine(pHost, pRec, pDC, pt.x, pt.y, area.m_rcArea, static_cast<COLORREF>(pRec->style.crLine), FALSE);
}

BOOL CHorzTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pRec == NULL)
        return FALSE;
    CToolArea area;
    if (!FindRecordArea(pHost, pRec, bFindFlag, &area))
        return FALSE;
    // The point (-1, -1) stands for no position and passes without these tests. Any other point
    // must lie in the area and within two rows of the line.
    if (!(pPt->x == -1 && pPt->y == -1)) {
        if (!bAnyFreq && pRec->nFrequency != area.m_nFrequency)
            return FALSE;
        CPoint pt;
        int nShown = 0;
        if (!MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, FALSE) || !nShown
            || area.m_rcArea.IsRectEmpty() || !area.m_rcArea.PtInRect(*pPt) || std::abs(pPt->y - pt.y) >= 3)
            return FALSE;
    }
    if (pRec->nFrequency == area.m_nFrequency) {
        // The flag must be cleared straight after the redraw; left set, later drawing would
        // invalidate the label instead of writing it.
        m_bErasing = 1;
        RedrawRecord(pHost, pRec, &area.m_rcArea, FALSE);
        m_bErasing = 0;
    }
    return TRUE;
}

BOOL CHorzTool::IsDuplicate(CWnd* pWnd, CToolRecord* pRec)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPaneItem* pItem = pHost != NULL ? pHost->GetPaneItem() : NULL;
    if (pItem == NULL || pRec == NULL)
        return FALSE;
    CPoint ptNew;
    int nShown = 0;
    const BOOL bNewMapped = MapRecordPoint(pHost, pRec, &pRec->anchors[0], &ptNew, &nShown, TRUE);
    for (const CToolRecord& rec : pItem->GetToolList()) {
        // Only horizontal lines of the same sub-chart and frequency compete. Equal values are
        // duplicates, and so are different values that map to one pixel row, which would look like
        // a single line.
        if (rec.nToolID != 3 || rec.strSubChart != pRec->strSubChart || rec.nFrequency != pRec->nFrequency)
            continue;
        if (rec.anchors[0].dValue == pRec->anchors[0].dValue)
            return TRUE;
        // Mapping takes a record that is not const, so it works on a copy of the list's entry.
        CToolRecord old = rec;
        CPoint ptOld;
        if (bNewMapped && MapRecordPoint(pHost, &old, &old.anchors[0], &ptOld, &nShown, TRUE) && ptOld.y == ptNew.y)
            return TRUE;
    }
    return FALSE;
}
