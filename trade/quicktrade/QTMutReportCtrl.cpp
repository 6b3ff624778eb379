#include "trade/quicktrade/QTMutReportCtrl.h"

#include "base/MemDCCache.h"
#include "trade/quicktrade/QTLadderHost.h"
#include "trade/quicktrade/QTMutRepPaintMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CQTMutReportCtrl, CQTLadderGrid)

namespace {

// One off-screen DC for every ladder of this kind: they paint one at a time.
CMemDCCache& LadderDCCache()
{
    static CMemDCCache cache;
    return cache;
}

} // namespace

BOOL CQTMutReportCtrl::IsSummaryRow(int nRow)
{
    auto* pHost = GetSafeHwnd() != NULL ? dynamic_cast<CQTLadderHost*>(GetParent()) : NULL;
    return pHost != NULL && pHost->IsSummaryRow(nRow);
}

CXTPReportPaintManager* CQTMutReportCtrl::NewPaintManager() const
{
    return new CQTMutRepPaintMgr;
}

void CQTMutReportCtrl::PaintBuffered(CDC* pPaintDC, const CRect& rcClient, int nHeight)
{
    CDC* pMemDC = LadderDCCache().GetMemDC(rcClient.Width(), std::max(rcClient.Height(), 1), FALSE);
    if (pMemDC == NULL) {
        OnDraw(pPaintDC);
        return;
    }
    // The cache is shared: every paint draws the report again.
    OnDraw(pMemDC);
    GreyIfDisabled(pMemDC, CRect(0, 0, rcClient.Width(), nHeight));
    pPaintDC->BitBlt(0, 0, rcClient.Width(), nHeight, pMemDC, 0, 0, SRCCOPY);
}

void CQTMutReportCtrl::OnRowsFitted(int, int k)
{
    m_nLastFullRow = k - 1;
}

BOOL CQTMutReportCtrl::MayHoverRow(int nRow)
{
    return nRow >= GetTopRowIndex() && nRow <= m_nLastFullRow;
}
