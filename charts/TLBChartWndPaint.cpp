// Painting: a memory DC of its own for each paint, the chart area in colour
// 41 under the blocks.
#include "charts/TLBChartWnd.h"

#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"

namespace {

constexpr int COLOR_CHART_BACK = 41;

} // namespace

void CTLBChartWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBuffered(dc, [this](CDC* pDC, const CRect& rcClient) { DrawChart(pDC, rcClient); });
}

// Draws straight to the given DC without a buffer; the scale is not used here.
void CTLBChartWnd::Print(CDC* pDC, int)
{
    DrawChart(pDC);
}

void CTLBChartWnd::DrawMainArea(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcStrip,
                                const CRect& rcClient, COLORREF crFrame, CFont* pDigit)
{
    // Filled before the blocks, which it would otherwise cover. It takes the whole chart
    // rectangle, not just the area handed on below.
    pDC->FillSolidRect(&m_rcChart, m_pTLBObj->GetColor(COLOR_CHART_BACK));
    // The slots go along with the reserve width, so the blocks are drawn for the same window that
    // was last calculated.
    m_pTLBObj->DrawMainChart(pDC, pKey, pData, m_rcArea[0], rcStrip, rcClient, pData->GetShowGrid(), TRUE,
                             pData->GetChartTypeOf(pData->GetFreq()), m_nReserveWidth, m_nFirstBar, m_nLastBar,
                             crFrame, pDigit, pData->GetLineWidth(), pData->GetCurrentCoord() == 2,
                             pData->IsPeriodMarkShown(), pData->IsIndicatorMarkShown(), pData->IsMAMarkIncluded());
}
