/*
 * Finds, draws and hit-tests the vertical lines of a section that starts at one anchor bar.
 * CalcSectionLines alone decides where the lines stand: DrawSections and HitTestSections both ask
 * it, so what is drawn and what can be hit agree. DrawShape draws in the tool's own colour,
 * inverted or copied, while DrawRecord first maps a stored anchor to pixels and uses the record's
 * style. Both work on the rectangle of the whole chart, not of one sub-chart.
 */
#include "charts/tools/FibSectionTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

namespace {
const int kColorLine = 269;
}

// The host's own conversions find each probe's bar, so drawing from another
// tool's handles leaves this tool's tracking state alone.
BOOL CFibSectionTool::CalcSectionLines(CWnd* pWnd, CDC* pDC, int x, int, const CRect& rc, std::vector<CLine>* pLines)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || pLines == NULL)
        return FALSE;
    const int nStep = pHost->GetBarPitch();
    if (nStep <= 0)
        return FALSE;
    // nLastPos and bFirst make a bar count once however many probes land on it; a probe that
    // cannot be mapped to a bar and back is not counted at all.
    int nLastPos = -1;
    BOOL bFirst = TRUE;
    int nCount = 0;
    // b holds the previous Fibonacci number and nTarget the next bar count that gets a line. From
    // 1 and 1 the target runs 1, 2, 3, 5, 8, so bars 4, 6 and 7 are counted but get no line.
    int b = 1;
    int nTarget = 1;
    for (CPoint probe(x, rc.top); probe.x < rc.right; probe.x += nStep) {
        int nSubChart = pHost->HitTestSubChart(&probe, NULL, FALSE);
        if (nSubChart < 0)
            nSubChart = 0;
        CToolPoint tp;
        POINT px = {probe.x, probe.y};
        if (!pHost->PixelToToolPoint(nSubChart, &probe, &tp) || !pHost->ToolPointToPixel(nSubChart, &tp, &px))
            continue;
        if (!bFirst && tp.nPos <= nLastPos)
            continue;
        bFirst = FALSE;
        nLastPos = tp.nPos;
        if (++nCount != nTarget)
            continue;
        pLines->push_back(CLine(px.x, rc.top, px.x, rc.bottom));
        const int nNext = nTarget + b;
        b = nTarget;
        nTarget = nNext;
    }
    return TRUE;
}

BOOL CFibSectionTool::DrawSections(CWnd* pWnd, CToolRecord* pRec, CDC* pDC, int x, int y, const CRect& rc,
    COLORREF clr, BOOL bXor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    std::vector<CLine> lines;
    if (pHost == NULL || pRec == NULL || pDC == NULL || !CalcSectionLines(pHost, pDC, x, y, rc, &lines))
        return FALSE;
    CSavedDC saved(pDC);
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    // This pair runs in step with b and nTarget in CalcSectionLines, so lines[i] belongs to
    // nNumber: 1, 2, 3, 5, 8. A change to the sequence there must be made here too, or the labels
    // name the wrong bars.
    int nNumber = 1;
    int nPrev = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CLine& line = lines[i];
        if (i == 0 && !bXor) {
            CPen dotted(PS_DOT, 1, clr);
            CPen* pOld = pDC->SelectObject(&dotted);
            pDC->SetBkMode(TRANSPARENT);
            pDC->MoveTo(line.pt1());
            pDC->LineTo(line.pt2());
            pDC->SelectObject(pOld);
            pDC->SetBkMode(OPAQUE);
        } else {
            pDC->MoveTo(line.pt1());
            pDC->LineTo(line.pt2());
        }
        // 2, 8 and 34 are written; 1, 3, 5 and 13 stay bare. The inverted picture gets no text,
        // because text output ignores R2_NOT and a second pass would not take it away.
        if (!bXor && nNumber % 2 == 0) {
            CString strText;
            strText.Format("%d", nNumber);
            CFont* pOldFont = NULL;
            if (CFont* pFont = pHost->GetToolFont())
                pOldFont = pDC->SelectObject(pFont);
            const int nOldMode = pDC->SetBkMode(TRANSPARENT);
            const COLORREF clrOld = pDC->SetTextColor(clr);
            CRect rcText(0, 0, 0, 0);
            pDC->DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
            rcText.OffsetRect(line.pt1().x - rcText.Width() / 2, rc.top);
            pDC->DrawText(strText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            pDC->SetTextColor(clrOld);
            pDC->SetBkMode(nOldMode);
            if (pOldFont != NULL)
                pDC->SelectObject(pOldFont);
        }
        const int nNext = nNumber + nPrev;
        nPrev = nNumber;
        nNumber = nNext;
    }
    return TRUE;
}

BOOL CFibSectionTool::HitTestSections(CWnd* pWnd, CPoint pt, int x, int y, const CRect& rc)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || rc.IsRectEmpty() || !rc.PtInRect(pt))
        return FALSE;
    CClientDC dc(pHost);
    std::vector<CLine> lines;
    if (!CalcSectionLines(pHost, &dc, x, y, rc, &lines))
        return FALSE;
    // The direction (0, 1) makes each test one against a vertical through the line's top point;
    // PtInRect has already limited the row.
    for (const CLine& line : lines)
        if (IsNearLine(0, 1, line.pt1().x, line.pt1().y, pt.x, pt.y))
            return TRUE;
    return FALSE;
}

BOOL CFibSectionTool::DrawShape(CWnd* pWnd, CToolRecord* pRec, CDC* pDC, int x1, int y1, int, int, CRect*, BOOL bXor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CRect rcChart;
    if (pHost == NULL || !pHost->GetChartRect(&rcChart, -1))
        return FALSE;
    if (!bXor)
        return DrawSections(pHost, pRec, pDC, x1, y1, rcChart, GetColor(pHost, kColorLine), FALSE);
    // R2_NOT inverts the pixels whatever the pen's colour, so drawing the same lines a second time
    // restores the screen.
    CPen pen(PS_SOLID, 1, GetColor(pHost, kColorLine));
    CPen* pOld = pDC->SelectObject(&pen);
    const BOOL bDrawn = DrawSections(pHost, pRec, pDC, x1, y1, rcChart, GetColor(pHost, kColorLine), TRUE);
    pDC->SelectObject(pOld);
    return bDrawn;
}

void CFibSectionTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn* pClip)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPoint pt;
    int nShown = 0;
    CRect rcChart;
    if (pHost == NULL || pDC == NULL || pRec == NULL
        || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, TRUE) || !nShown
        || pHost->FindSubChart(pRec->strSubChart, TRUE) < 0 || !pHost->GetChartRect(&rcChart, -1))
        return;
    // The lines cross every sub-chart, past the clip of the one being drawn.
    CRgn rgnChart;
    // pClip is selected again after the drawing, so that later output is confined to its own
    // sub-chart. Without a valid pClip, or if the region cannot be created, the DC's clip stays as
    // it is.
    const BOOL bWide = pClip != NULL && pClip->GetSafeHandle() != NULL && rgnChart.CreateRectRgnIndirect(&rcChart);
    if (bWide)
        pDC->SelectClipRgn(&rgnChart);
    {
        CToolPen pen(pDC, pRec->style);
        DrawSections(pHost, pRec, pDC, pt.x, pt.y, rcChart, static_cast<COLORREF>(pRec->style.crLine), FALSE);
    }
    if (bWide)
        pDC->SelectClipRgn(pClip);
}

BOOL CFibSectionTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pRec == NULL)
        return FALSE;
    CToolArea area;
    if (!FindRecordArea(pHost, pRec, bFindFlag, &area))
        return FALSE;
    const BOOL bSameFreq = pRec->nFrequency == area.m_nFrequency;
    // The point (-1, -1) stands for no position: it skips the geometry test and reports the record
    // as found, with a redraw only if the frequency matches.
    if (pPt->x == -1 && pPt->y == -1) {
        if (bSameFreq)
            RedrawRecord(pHost, pRec, &area.m_rcArea, FALSE);
        return TRUE;
    }
    if (!bSameFreq && !bAnyFreq)
        return FALSE;
    CPoint pt;
    int nShown = 0;
    CRect rcChart;
    if (!MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, FALSE) || !nShown
        || !pHost->GetChartRect(&rcChart, -1) || !HitTestSections(pHost, *pPt, pt.x, pt.y, rcChart))
        return FALSE;
    if (bSameFreq)
        RedrawRecord(pHost, pRec, &rcChart, FALSE);
    return TRUE;
}

