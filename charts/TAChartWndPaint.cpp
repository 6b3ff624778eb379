#include "charts/TAChartWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/MemDCCache.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "tools/ExamineWnd.h"

namespace {

int FontHeight(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOld);
    return static_cast<int>(tm.tmHeight);
}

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
    CRect rcPaint = dc.m_ps.rcPaint;
    rcPaint.IntersectRect(&rcPaint, &rcClient);
    DrawChart(pMemDC, rcPaint);
    dc.BitBlt(rcPaint.left, rcPaint.top, rcPaint.Width(), rcPaint.Height(), pMemDC, rcPaint.left, rcPaint.top,
              SRCCOPY);
}

void CTAChartWnd::DrawChart(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawChart(pDC, rcClient);
}

void CTAChartWnd::DrawChart(CDC* pDC, const CRect& rcPaint)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return;
    CRect rcWindow;
    GetClientRect(&rcWindow);
    // Only what the paint asks for is drawn: a tick repaints one column.
    const CRect& rcClient = rcPaint;
    pDC->FillSolidRect(&rcClient, pColors->GetColor(20));
    if (rcWindow.Height() < m_rcQuote.bottom)
        return;
    if (DrawRestrictedNotice(pDC, m_rcChart))
        return;
    const COLORREF crFrame = pColors->GetColor(70);
    CFont* pDigit = pData->GetSmallerFont(1);
    const int nDigit = FontHeight(pDC, pDigit);
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_rcChart.Height() < m_nAreaCount * (nDigit + 2) - 2) {
        for (int i = 0; i < m_nAreaCount && i < 6; ++i)
            FrameArea(pDC, m_rcArea[static_cast<size_t>(i)], crFrame);
        FrameArea(pDC, m_rcNews, crFrame);
        RefreshInspector();
        return;
    }
    DrawAreas(pDC, pKey, pData, rcClient, crFrame, pDigit, nDigit);
    if (!m_rcNews.IsRectEmpty() && CRect().IntersectRect(&rcClient, &m_rcNews)) {
        FrameArea(pDC, m_rcNews, crFrame);
        m_wndNewsPanel.Invalidate(FALSE);
    }
    if (CRect().IntersectRect(&rcClient, &m_rcTimeAxis))
        m_pTAObj->DrawTimeAxis(pDC, m_rcTimeAxis.left, m_rcTimeAxis.top, m_rcTimeAxis.right, m_rcTimeAxis.bottom,
                               m_nReserveWidth, m_nFirstBar, m_nLastBar, pColors->GetColor(74), pDigit);
    const BOOL bMaximized = pData->IsChartAreaMaximized(pData->GetFreq());
    const int nSelected = bMaximized ? (pData->GetMainChartParam(pData->GetFreq())->GetState() == 2 ? 0 : 1)
                                     : m_nSelectedArea;
    if (nSelected >= 0 && nSelected < AREA_COUNT)
        FrameArea(pDC, m_rcArea[static_cast<size_t>(nSelected)], pColors->GetColor(349));
    RefreshInspector();
}

void CTAChartWnd::DrawAreas(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcClient,
                            COLORREF crFrame, CFont* pDigit, int nDigit)
{
    const int nHalf = FontHeight(pDC, pData->GetSmallerFont(0)) / 2;
    const int nFreq = pData->GetFreq();
    const CRect& rcMain = m_rcArea[0];
    const CRect rcMainStrip(m_rcPriceAxis.left, rcMain.top - nHalf, m_rcPriceAxis.right,
                            m_nAreaCount == 1 ? rcMain.bottom + nHalf : rcMain.bottom - nHalf);
    if (!rcMain.IsRectEmpty()
        && (CRect().IntersectRect(&rcClient, &rcMain) || CRect().IntersectRect(&rcClient, &rcMainStrip))) {
        m_pTAObj->DrawMainChart(pDC, pKey, pData, rcMain, rcMainStrip, rcClient, pData->GetShowGrid(), TRUE,
                                pData->GetChartTypeOf(nFreq), m_nReserveWidth, m_nFirstBar, m_nLastBar, crFrame,
                                pDigit, pData->GetLineWidth(), pData->GetCurrentCoord() == 2,
                                pData->IsPeriodMarkShown(), pData->IsIndicatorMarkShown(), pData->IsMAMarkIncluded());
    }
    int nArea = 1;
    int nDrawn = 0;
    for (int nSlot = 0; nSlot < CKChartModeData::EXTRA_SLOT && nArea < m_nAreaCount; ++nSlot) {
        if (!pData->IsSubChartShown(nFreq, nSlot))
            continue;
        const CRect& rcArea = m_rcArea[static_cast<size_t>(nArea++)];
        if (rcArea.Width() <= 0 || rcArea.Height() < nDigit) {
            FrameArea(pDC, rcArea, crFrame);
            continue;
        }
        CRect rcStrip(m_rcPriceAxis.left, rcArea.top - nHalf, m_rcPriceAxis.right,
                      pData->IsSubChartShown(nFreq, nSlot + 1) ? rcArea.bottom - nHalf : rcArea.bottom + nHalf);
        rcStrip.DeflateRect(0, 1);
        if (!CRect().IntersectRect(&rcClient, &rcArea) && !CRect().IntersectRect(&rcClient, &rcStrip))
            continue;
        m_pTAObj->DrawSubChart(pDC, pKey, pData, rcArea, rcStrip, rcClient, pData->GetShowGrid(), TRUE,
                               m_nReserveWidth, pData->GetSubChartParam(nFreq, nSlot)->GetIndicatorID(1), nDrawn++,
                               m_nFirstBar, m_nLastBar, crFrame, pData->GetLineWidth(),
                               pData->IsIndicatorMarkShown());
    }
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
