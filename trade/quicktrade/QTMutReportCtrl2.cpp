/*
 * Draws the report into a bitmap the grid keeps, so a paint with nothing changed only copies that
 * image to the window. A parent that is a CQTLadderWnd2 decides which row is the summary and
 * whether rows are pinned.
 */
#include "trade/quicktrade/QTMutReportCtrl2.h"

#include "trade/quicktrade/QTLadderWnd2.h"
#include "trade/quicktrade/QTMutRepPaintMgr2.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CQTMutReportCtrl2, CQTLadderGrid)

CQTLadderWnd2* CQTMutReportCtrl2::GetHost()
{
    return GetSafeHwnd() != NULL ? dynamic_cast<CQTLadderWnd2*>(GetParent()) : NULL;
}

BOOL CQTMutReportCtrl2::IsSummaryRow(int nRow)
{
    CQTLadderWnd2* pHost = GetHost();
    return pHost != NULL && pHost->IsSummaryRow(nRow);
}

CXTPReportPaintManager* CQTMutReportCtrl2::NewPaintManager() const
{
    return new CQTMutRepPaintMgr2;
}

void CQTMutReportCtrl2::PaintBuffered(CDC* pPaintDC, const CRect& rcClient, int nHeight)
{
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pPaintDC)) {
        OnDraw(pPaintDC);
        return;
    }
    // While updates are locked a change waits and the old image is shown again, unless there is
    // none yet.
    const BOOL bRedraw = (!IsUpdateLocked() && m_bChanged) || m_bmpCache.GetSafeHandle() == NULL;
    if (bRedraw) {
        m_bmpCache.DeleteObject();
        // On failure the cache stays empty, so the next paint tries again.
        if (!m_bmpCache.CreateCompatibleBitmap(pPaintDC, std::max(rcClient.Width(), 1), std::max(rcClient.Height(), 1))) {
            OnDraw(pPaintDC);
            return;
        }
    }
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    if (bRedraw) {
        OnDraw(&memDC);
        GreyIfDisabled(&memDC, CRect(0, 0, rcClient.Width(), nHeight));
    }
    pPaintDC->BitBlt(0, 0, rcClient.Width(), nHeight, &memDC, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC could not be deleted at the next redraw.
    memDC.SelectObject(pOld);
}

int CQTMutReportCtrl2::RowAtPlace(int nPlace, int nTop, int k)
{
    CQTLadderWnd2* pHost = GetHost();
    return pHost != NULL && pHost->GetLockMode() ? PinnedRowAtPlace(nPlace, nTop, k) : nPlace;
}
