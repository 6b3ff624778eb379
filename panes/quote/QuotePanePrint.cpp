#include "panes/quote/QuotePaneWnd.h"

int CQuotePaneWnd::Print(CDC* pDC, int nScale)
{
    DrawPane(pDC);
    // The tiles are child windows: each draws its table where it stands.
    for (auto& pGrid : m_grids) {
        if (pGrid->m_hWnd == NULL || !pGrid->IsWindowVisible())
            continue;
        CRect rect;
        pGrid->GetWindowRect(&rect);
        ScreenToClient(&rect);
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + rect.left * nScale, ptOld.y + rect.top * nScale);
        pGrid->DrawTable(pDC);
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    }
    PrintControls(pDC, nScale);
    return 0;
}

void CQuotePaneWnd::PrintControls(CDC* pDC, int nScale)
{
    if (m_scrollBar.m_hWnd == NULL || !m_scrollBar.IsWindowVisible())
        return;
    CRect rect;
    m_scrollBar.GetWindowRect(&rect);
    ScreenToClient(&rect);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rect.left * nScale, ptOld.y + rect.top * nScale);
    m_scrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
