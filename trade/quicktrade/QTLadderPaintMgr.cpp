/*
 * Draws solid grid lines as one-pixel filled rectangles, leaves row backgrounds alone and passes
 * other line styles to the base paint manager.
 */
#include "trade/quicktrade/QTLadderPaintMgr.h"

IMPLEMENT_DYNAMIC(CQTLadderPaintMgr, CMutRepPaintMgr)

void CQTLadderPaintMgr::FillRow(CDC*, CXTPReportRow*, CRect)
{
}

void CQTLadderPaintMgr::DrawVerticalGrid(CDC* pDC, int x, int nTop, int nBottom)
{
    if (m_nVerticalGrid != xtpReportGridSolid) {
        CMutRepPaintMgr::DrawVerticalGrid(pDC, x, nTop, nBottom);
        return;
    }
    // The bottom end is excluded, so 10 to 30 fills 20 pixels; an empty or reversed span draws
    // nothing.
    if (nBottom > nTop)
        pDC->FillSolidRect(x, nTop, 1, nBottom - nTop, m_clrGridLine);
}

void CQTLadderPaintMgr::DrawHorizontalGrid(CDC* pDC, int nLeft, int y, int nRight)
{
    if (m_nHorizontalGrid != xtpReportGridSolid) {
        CMutRepPaintMgr::DrawHorizontalGrid(pDC, nLeft, y, nRight);
        return;
    }
    if (nRight > nLeft)
        pDC->FillSolidRect(nLeft, y, nRight - nLeft, 1, m_clrGridLine);
}
