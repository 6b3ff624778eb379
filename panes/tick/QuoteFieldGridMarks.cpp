#include "panes/tick/QuoteFieldGrid.h"

#include "panes/option/calc/CalcFieldService.h"

BOOL CQuoteFieldGrid::ClearMarks(LONGLONG tNow, CRect* pChanged)
{
    if (m_pService == NULL)
        return FALSE;
    BOOL bAny = FALSE;
    const int nInView = GetRowsInView();
    for (int nRow = 0; nRow < nInView && m_nTopRow + nRow < m_nRowCount; ++nRow) {
        std::vector<CCalcCell>* pCells = m_pService->GetCells(GetRowDataIndex(m_nTopRow + nRow));
        if (pCells == NULL)
            continue;
        BOOL bRow = FALSE;
        for (CCalcCell& cell : *pCells) {
            if ((cell.bChanged || cell.bHighlight) && (tNow == 0 || cell.tChanged < tNow)) {
                cell.bChanged = FALSE;
                cell.bHighlight = FALSE;
                bRow = TRUE;
            }
        }
        CRect rcRow;
        if (bRow && pChanged != NULL && GetRowRect(nRow, &rcRow))
            pChanged->UnionRect(pChanged, &rcRow);
        bAny = bAny || bRow;
    }
    return bAny;
}

void CQuoteFieldGrid::OnTimerTick()
{
    CRect rcChanged;
    if (ClearMarks(CTime::GetCurrentTime().GetTime(), &rcChanged) && m_hWnd != NULL && IsWindowVisible())
        InvalidateRect(&rcChanged, FALSE);
}

void CQuoteFieldGrid::ClearViewHighlights()
{
    ClearMarks(0, NULL);
}

BOOL CQuoteFieldGrid::RedrawChangedRow(int nDataIndex)
{
    const std::vector<CCalcCell>* pCells = m_pService != NULL ? m_pService->GetCells(nDataIndex) : NULL;
    if (pCells == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    for (const CCalcCell& cell : *pCells)
        bChanged = bChanged || cell.bChanged;
    if (!bChanged)
        return FALSE;
    for (int nRow = 0; nRow < GetRowsInView(); ++nRow) {
        if (GetRowDataIndex(m_nTopRow + nRow) == nDataIndex) {
            InvalidateRow(nRow, FALSE);
            return TRUE;
        }
    }
    return FALSE;
}
