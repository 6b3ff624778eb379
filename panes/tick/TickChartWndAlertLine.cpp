#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

int CTickChartWnd::DrawAlertPriceLine(CDC* pDC, CRect rcPrice, int nPrice, COLORREF cr, BOOL bNoLabel,
    CString strLabel)
{
    if (pDC == NULL || GetStockKey() == NULL || (m_nMaxPrice == 0 && m_nMinPrice == 0))
        return MU_NOVALUE;
    if (m_nMaxPrice == MU_NOVALUE || nPrice < m_nMinPrice || nPrice > m_nMaxPrice)
        return MU_NOVALUE;
    const int y = PriceToY(nPrice, rcPrice, rcPrice, 0, m_nMaxPrice, m_nMinPrice, TRUE);
    pDC->FillSolidRect(rcPrice.left + 1, y, rcPrice.Width() - 2, 1, cr);
    if (!bNoLabel)
        DrawAxisLineLabel(pDC, rcPrice, y, cr, strLabel);
    return y;
}

void CTickChartWnd::DrawAxisLineLabel(CDC* pDC, CRect rcPrice, int y, COLORREF cr, CString strLabel)
{
    const CSize size = pDC->GetTextExtent(strLabel);
    CRect rcBox(rcPrice.right - size.cx - 4, y - size.cy / 2, rcPrice.right - 1, y + size.cy - size.cy / 2);
    pDC->FillSolidRect(&rcBox, cr);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->DrawText(strLabel, &rcBox, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}
