#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"

#include <algorithm>

namespace {

const int kArrowWidth = 16;

} // namespace

void COptionPaneWnd::LayoutGrids()
{
    LayoutArrowsSingle();
}

void COptionPaneWnd::LayoutArrowsSingle()
{
    BOOL bMoreOn = FALSE;
    BOOL bMoreBack = FALSE;
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        if (!pTable->IsWindowVisible() || pTable->GetColumnCount() == 0)
            continue;
        BOOL bWhole = FALSE;
        const int nLast = pTable->GetLastShownColumn(&bWhole);
        bMoreOn = bMoreOn || (nLast >= 0 && (nLast + 1 < pTable->GetColumnCount() || !bWhole));
        const int nFirst = pTable->GetFirstShownColumn(&bWhole);
        bMoreBack = bMoreBack || (nFirst >= 0 && (nFirst > 0 || !bWhole));
    }
    // On arrows at the right end of each side's title, back arrows at the left.
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_FIRST_ID + 1; ++nID) {
        const BOOL bCallSide = nID == OPTION_ARROW_FIRST_ID;
        const CRect& rcPart = m_rcTitleParts[bCallSide ? 1 : 2];
        const BOOL bShow = bMoreOn && IsArrowRoom(bCallSide);
        CRect rc;
        if (bShow) {
            rc = rcPart;
            rc.left = std::max(rc.right - kArrowWidth, rcPart.left + kArrowWidth);
        }
        GetArrow(nID)->MoveWindow(&rc, TRUE);
        GetArrow(nID)->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
    if (bMoreBack) {
        PlaceSideArrows();
        return;
    }
    for (UINT nID = OPTION_ARROW_FIRST_ID + 2; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        GetArrow(nID)->MoveWindow(CRect(), TRUE);
        GetArrow(nID)->ShowWindow(SW_HIDE);
    }
}

BOOL COptionPaneWnd::IsArrowRoom(BOOL bCallSide)
{
    return GetTable(bCallSide)->IsWindowVisible() && m_rcTitleParts[bCallSide ? 1 : 2].Width() >= 2 * kArrowWidth;
}

void COptionPaneWnd::PlaceSideArrows()
{
    if (m_nShowType < 1 || m_nShowType > 3)
        return;
    for (UINT nID = OPTION_ARROW_FIRST_ID + 2; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        const BOOL bCallSide = nID == OPTION_ARROW_FIRST_ID + 2;
        CRect rc;
        // A side not shown has no title part to hold its arrow.
        const BOOL bShow = IsArrowRoom(bCallSide);
        if (bShow) {
            rc = m_rcTitleParts[bCallSide ? 1 : 2];
            rc.right = rc.left + kArrowWidth;
        }
        GetArrow(nID)->MoveWindow(&rc, TRUE);
        GetArrow(nID)->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
}

void COptionPaneWnd::OnColumnArrow(UINT nID)
{
    const BOOL bForward = nID <= OPTION_ARROW_FIRST_ID + 1;
    BOOL bStepped = FALSE;
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        BOOL bWhole = FALSE;
        const int nLast = pTable->GetLastShownColumn(&bWhole);
        const int nFirst = pTable->GetFirstScrolledColumn();
        if (bForward && nLast >= 0 && (nLast + 1 < pTable->GetColumnCount() || !bWhole)
            && nFirst + 1 < pTable->GetColumnCount()) {
            pTable->SetLayoutMode(1);
            bStepped = pTable->ScrollToColumn(nFirst + 1) || bStepped;
        } else if (!bForward && nFirst > 0) {
            pTable->SetLayoutMode(1);
            bStepped = pTable->ScrollToColumn(nFirst - 1) || bStepped;
        }
    }
    if (!bStepped)
        return;
    if (GetOptionModeData() != NULL)
        SetPageModified(2);
    RecalcLayout();
    RedrawAll();
}

BOOL COptionPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_tips.GetSafeHwnd() != NULL && pMsg != NULL && pMsg->message >= WM_MOUSEFIRST
        && pMsg->message <= WM_MOUSELAST)
        m_tips.RelayEvent(pMsg);
    return CPaneWnd::PreTranslateMessage(pMsg);
}
