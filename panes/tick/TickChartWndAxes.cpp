#include "panes/tick/TickChartWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"

namespace {

const int kColorLabel = 22;
const int kSecondsPerHour = 3600;

} // namespace

void CTickChartWnd::DrawMinTimeAxis(CDC* pDC, CRect rcTime, CRect rcPanel)
{
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    if (pDC == NULL || pColors == NULL || GetSessionCount() == 0 || !GetChartFont(&pFont, FALSE))
        return;
    CRect rcPlot = rcPanel;
    IndentPlotRects(&rcPlot, NULL, NULL, NULL);
    CFont* pOld = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kColorLabel));
    int nRight = -1;
    for (INT_PTR s = 0; s < m_arrSessionStart.GetSize() && s < m_arrSessionEnd.GetSize(); ++s) {
        const int nFirst = static_cast<int>(m_arrSessionStart[s]);
        const int nLast = static_cast<int>(m_arrSessionEnd[s]);
        for (int t = (nFirst + kSecondsPerHour - 1) / kSecondsPerHour * kSecondsPerHour; t <= nLast;
             t += kSecondsPerHour) {
            CString text;
            text.Format("%02d:00", t / kSecondsPerHour % 24);
            const CSize size = pDC->GetTextExtent(text);
            const int x = TimeToX(rcPlot.left, rcPlot.top, rcPlot.right, rcPlot.bottom, t, FALSE);
            const int left = x - size.cx / 2;
            // Labels that would overlap the previous one or leave the axis are left out.
            if (left <= nRight || left < rcTime.left || left + size.cx > rcTime.right)
                continue;
            pDC->TextOut(left, rcTime.top, text);
            nRight = left + size.cx;
        }
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DrawTickTimeAxis(CDC*, CRect, CRect) {}

void CTickChartWnd::DrawPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    TickPriceMapping map;
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetChartFont(&pFont, FALSE)
        || !GetPriceScale(pKey, rcPrice, &map))
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kColorLabel));
    for (int nLabel : m_nPriceLabel) {
        if (nLabel == MU_NOVALUE)
            continue;
        CString text;
        FormatPrice(pKey, nLabel, &text);
        const int y = map.ToY(nLabel);
        const CSize size = pDC->GetTextExtent(text);
        pDC->TextOut(rcLabels.right - size.cx - 2, y - size.cy / 2, text);
    }
    m_nDrawnHigh = map.nHigh;
    m_nDrawnLow = map.nLow;
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DrawCenteredPriceAxis(CDC* pDC, CRect rcLabels, CRect rcPrice, int nScaleType)
{
    DrawPriceAxis(pDC, rcLabels, rcPrice, nScaleType);
}

void CTickChartWnd::FillChartAreas(CDC* pDC, CRect, CRect rcPrice, CRect, CRect)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    TickPriceMapping map;
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetPriceScale(pKey, rcPrice, &map))
        return;
    // The base line: where the reference price lies.
    m_nRefLineY = map.ToY(map.nBase);
    CPen pen(PS_DOT, 1, pColors->GetColor(kColorLabel));
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(rcPrice.left, m_nRefLineY);
    pDC->LineTo(rcPrice.right, m_nRefLineY);
    pDC->SelectObject(pOld);
}
