#include "charts/TAChartWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/MemDCCache.h"
#include "charts/settings/KChartModeData.h"
#include "tools/InspectWnd.h"

namespace {

void FrameArea(CDC* pDC, const CRect& rc, COLORREF cr)
{
    if (rc.IsRectEmpty())
        return;
    CBrush brush(cr);
    pDC->FrameRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

} // namespace

void CTAChartWnd::OnPaint()
{
    m_bPrinting = FALSE;
    CPaintDC dc(this);
    if (GetKChartPane() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // One cache for every chart window: they paint one after another.
    static CMemDCCache s_cache;
    CDC* pMemDC = s_cache.GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pMemDC == NULL)
        return;
    DrawChart(pMemDC);
    dc.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pMemDC, 0, 0, SRCCOPY);
}

void CTAChartWnd::DrawChart(CDC* pDC)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(20));
    if (rcClient.Height() < m_rcQuote.bottom)
        return;
    if (DrawRestrictedNotice(pDC, m_rcChart))
        return;
    const COLORREF crFrame = pColors->GetColor(70);
    for (int i = 0; i < m_nAreaCount; ++i)
        FrameArea(pDC, m_rcArea[static_cast<size_t>(i)], crFrame);
    FrameArea(pDC, m_rcNews, crFrame);
    const BOOL bMaximized = pData->IsChartAreaMaximized(pData->GetFreq());
    const int nSelected = bMaximized ? (pData->GetMainChartParam(pData->GetFreq())->GetState() == 2 ? 0 : 1)
                                     : m_nSelectedArea;
    if (nSelected >= 0 && nSelected < AREA_COUNT)
        FrameArea(pDC, m_rcArea[static_cast<size_t>(nSelected)], pColors->GetColor(349));
    RefreshInspector();
}

void CTAChartWnd::RefreshInspector()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL || (!pPane->IsInspectPanelOn() && IsFrequencyAllowed()))
        return;
    CInspectWnd* pInspect = pPane->GetInspectWnd();
    if (pInspect == NULL || !::IsWindow(pInspect->GetSafeHwnd()))
        return;
    if (GetStockKey() == NULL)
        pInspect->ClearValues();
    pInspect->Invalidate(FALSE);
}

void CTAChartWnd::RefreshQuoteArea()
{
    if (!m_rcQuote.IsRectEmpty())
        InvalidateRect(&m_rcQuote, FALSE);
}

void CTAChartWnd::Print(CDC* pDC, int nScale)
{
    m_bPrinting = TRUE;
    DrawChart(pDC);
    if (!IsNewsShown())
        return;
    CRect rc;
    m_wndNewsPanel.GetWindowRect(&rc);
    ScreenToClient(&rc);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + nScale * rc.left, ptOld.y + nScale * rc.top);
    m_wndNewsPanel.Print(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
