/*
 * Paints the pane as it stands on screen onto a print device. The full print lays down the pane
 * and top bar first, then the table, so that the tiles and buttons come out on top. The direct
 * print drops background and bar when the title is off or the pane's list is of type 5. Both end
 * in the same table step, which draws the tiles before the small controls.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "panes/PrintOriginShift.h"
#include "panes/PrintedChild.h"
#include "panes/quote/QuoteModeData.h"

namespace {

// Draws the control where it stands, when it shows.
template <class TDraw>
void PrintControlAt(CWnd* pPane, CWnd& control, CDC* pDC, int nScale, TDraw draw)
{
    if (!IsPrintedChild(control))
        return;
    // The shift has to exist before draw runs and stay in scope until it returns, as the controls
    // draw in their own coordinates.
    CPrintOriginShift shift(pDC, pPane, &control, nScale);
    draw();
}

} // namespace

int CQuotePaneWnd::Print(CDC* pDC, int nScale)
{
    DrawPane(pDC);
    DrawTopBar(pDC);
    PrintTable(pDC, nScale);
    return 0;
}

void CQuotePaneWnd::PrintDirect(CDC* pDC, int nScale)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    if (pData->m_nShowTitle != 0 && pData->GetListID(1)->GetType() != 5) {
        FillBackground(pDC);
        DrawTopBar(pDC);
    }
    PrintTable(pDC, nScale);
}

void CQuotePaneWnd::PrintTable(CDC* pDC, int nScale)
{
    // The tiles are child windows: each draws its table where it stands.
    for (auto& pGrid : m_grids)
        PrintControlAt(this, *pGrid, pDC, nScale, [&] { pGrid->DrawTable(pDC); });
    PrintControls(pDC, nScale);
}

void CQuotePaneWnd::PrintControls(CDC* pDC, int nScale)
{
    PrintControlAt(this, m_btnPartialSort, pDC, nScale, [&] { m_btnPartialSort.Printing(pDC); });
    CQuoteModeData* pData = GetModeData();
    if (pData != NULL && pData->m_nShowHeader != 0) {
        // Both column buttons go with the header: with the header off neither prints.
        for (CQuoteColumnButton* pButton : {&m_btnColRight, &m_btnColLeft}) {
            PrintControlAt(this, *pButton, pDC, nScale, [&] {
                CRect rect;
                pButton->GetClientRect(&rect);
                pButton->DrawButton(pDC, rect, static_cast<UINT>(pButton->GetDlgCtrlID()));
            });
        }
    }
    PrintControlAt(this, m_btnCycle, pDC, nScale, [&] { m_btnCycle.Printing(pDC); });
    PrintControlAt(this, m_scrollBar, pDC, nScale, [&] { m_scrollBar.Printing(pDC); });
}
