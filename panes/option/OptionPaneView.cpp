// The option pane's view: the flags the settings sheet hands over, the view
// rebuilt for a show type, and the small lookups of the row buttons and the
// quote lines.
#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"

#include <algorithm>

// Stores the sheet's flags in members and draws nothing; RebuildView later reads the show type and
// strike order kept here. FALSE means there was no data and no member was touched.
BOOL COptionPaneWnd::ApplyViewFlags(COptionModeData* pData)
{
    if (pData == NULL)
        return FALSE;
    // From the sheet any set flag counts, a negative one too.
    m_bShowQuote = pData->GetShowQuote() != 0 ? 1 : 0;
    m_bShowArbitrage = pData->GetShowArbitrage() != 0;
    m_bStrikeAscending = pData->GetPriceSortType() == 1 ? 1 : 0;
    // A show type outside 1 to 4 leaves the current one in place, whereas ReadViewSettings falls
    // back to 1.
    const int nShowType = pData->GetShowType();
    if (nShowType >= 1 && nShowType <= 4)
        m_nShowType = nShowType;
    return TRUE;
}

// Brings the child windows in line with m_nShowType. The grid and selection are settled first,
// then the layout, and the quote lists and computed fields come after it.
void COptionPaneWnd::RebuildView()
{
    BuildQuoteBand();
    COptionModeData* pMode = GetOptionModeData();
    // The spread view shows the months in rising strikes; leaving it, the
    // settings' type is shown again.
    BOOL bReselect = FALSE;
    if (m_nShowType == 4) {
        CreateSpreadGrid();
        // Tested ahead of ForceSpreadSettings, so that it judges the type and strike order the
        // pane had on entry.
        bReselect = m_nType != 1 || !m_bStrikeAscending || HasNonW6Month();
        ForceSpreadSettings();
    } else {
        DestroySpreadGrid();
        // Any stored type but 2 counts as 1 on both sides of the test, so a stored 0 against an
        // m_nType of 1 does not force a new selection.
        if (pMode != NULL && (pMode->GetType() == 2 ? 2 : 1) != m_nType) {
            m_nType = pMode->GetType() == 2 ? 2 : 1;
            bReselect = TRUE;
        }
    }
    if (bReselect && m_pCurGroup != NULL) {
        FillSelectorCombo();
        ApplySelection(TRUE);
    }
    InitSplitter();
    if (pMode != NULL) {
        for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
            pTable->SetLayoutMode(pMode->GetGridAlign());
    }
    if (m_pCurGroup == NULL && m_cboMonth.GetSafeHwnd() != NULL)
        m_cboMonth.ResetContent();
    ShowSideCombosForType();
    RecalcLayout();
    // Cleared right before CentreAtTheMoney, so that an earlier centring does not count for the
    // rebuilt view.
    m_bCentred = 0;
    CentreAtTheMoney();
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    UpdateRowToolTips();
    RefreshSpreadView();
}

void COptionPaneWnd::RedrawTables(BOOL bUpdate)
{
    if (GetOptionModeData() == NULL)
        return;
    // The spread grid exists only in some views, so its pointer may be NULL and is tested in the
    // loop with the window handles.
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut, static_cast<COptionQuoteTableWnd*>(m_pSpreadGrid.get())}) {
        if (pTable == NULL || pTable->GetSafeHwnd() == NULL)
            continue;
        pTable->Invalidate(TRUE);
        // UpdateWindow paints at once; without it the tables wait for their next WM_PAINT.
        if (bUpdate)
            pTable->UpdateWindow();
    }
}

void COptionPaneWnd::RefreshAfterColumnChange()
{
    // Values worked out for the former columns are dropped before RecalcArbitrage runs.
    m_mapArbValues.clear();
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RecalcArbitrage(TRUE, FALSE);
    RedrawTables(TRUE);
}

// Puts a comma after each string and then trims the right end. The trim takes a whole run of
// commas, so "a", "b" and an empty last string give "a,b". A NULL list gives an empty string.
CString COptionPaneWnd::JoinStrings(const CStringArray* pList)
{
    CString str;
    if (pList == NULL)
        return str;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        str += pList->GetAt(i) + ",";
    str.TrimRight(',');
    return str;
}

// Looks at the months only while m_nType is 1. The kind is compared without regard to case, and an
// empty month list gives FALSE.
BOOL COptionPaneWnd::HasNonW6Month() const
{
    if (m_nType != 1)
        return FALSE;
    return std::any_of(m_arrMonths.begin(), m_arrMonths.end(),
        [](const MONTHREC* pMonth) { return CString(pMonth->szKind).CompareNoCase("W6") != 0; });
}

BOOL COptionPaneWnd::HitTestHitRecords(int x, int y, HITRECT* pOut) const
{
    // The two lists may differ in length, so the longer one sets the count and each access checks
    // its own size. At the same index a call record wins over a put record.
    const size_t nCount = std::max(m_arrCallHits.size(), m_arrPutHits.size());
    for (size_t i = 0; i < nCount; ++i) {
        for (const std::vector<HITRECT>* pHits : {&m_arrCallHits, &m_arrPutHits}) {
            if (i < pHits->size() && (*pHits)[i].rect.PtInRect(CPoint(x, y))) {
                if (pOut != NULL)
                    *pOut = (*pHits)[i];
                return TRUE;
            }
        }
    }
    return FALSE;
}

void COptionPaneWnd::SendHitCommand()
{
    // IDs below 100 are not sent as commands. SendMessage returns only after the handler has run.
    if (m_hitDown.nID >= 100)
        SendMessage(WM_COMMAND, static_cast<WPARAM>(m_hitDown.nID), 0);
}

void COptionPaneWnd::SendHitLink()
{
    if (m_hitDown.nID >= 100)
        SendMessage(WM_OPTION_ROW_LINK, static_cast<WPARAM>(m_hitDown.nID), 0);
}

// Returns 1 for the spot line, 2 for the futures line and 0 for neither; the spot line wins where
// they overlap.
int COptionPaneWnd::HitTestQuoteLine(int x, int y) const
{
    if (!m_rcSpotLine.IsRectEmpty() && m_rcSpotLine.PtInRect(CPoint(x, y)))
        return 1;
    if (!m_rcFuturesLine.IsRectEmpty() && m_rcFuturesLine.PtInRect(CPoint(x, y)))
        return 2;
    return 0;
}

void COptionPaneWnd::SquareRect(int* pSide, CRect* pRect)
{
    if (pRect == NULL || pRect->IsRectEmpty())
        return;
    const int w = pRect->Width();
    const int h = pRect->Height();
    int nSide = 0;
    if (w >= h) {
        nSide = h <= 1 ? h - 1 : h;
    } else {
        // A side of one pixel becomes 0. A rectangle 10 wide and 20 high gives a side of 10 and
        // loses 5 at the top and 5 at the bottom.
        nSide = w <= 1 ? w - 1 : w;
        pRect->right = pRect->left + nSide;
        pRect->DeflateRect(0, (h - w) / 2);
    }
    if (pSide != NULL)
        *pSide = nSide;
}
