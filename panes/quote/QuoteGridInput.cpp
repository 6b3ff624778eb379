// The quote grid's mouse, selection, tips and per-second sweep.
#include "panes/quote/QuoteGridWnd.h"

#include "base/SysParam.h"
#include "base/TitleColumnSet.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "pages/windows/ToolTipText.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>
#include <cstring>

namespace {

// The fields of a symbol's tip in line order. The label of a line is kTipLabelFirst plus its
// position here, so field 3 at position 2 takes text 40104; moving or inserting a field shifts the
// labels of those after it.
constexpr int kTipFields[] = {1, 2, 3, 47, 48, 78, 79, 8, 9, 5};
constexpr UINT kTipLabelFirst = 40102;
constexpr UINT kHeaderTipField = 271;
constexpr UINT kHeaderTip = 40119;
constexpr UINT kSortDown = 40038;
constexpr UINT kSortUp = 40037;
// Tool IDs come in three bands: header columns below 100, then visible rows from 100, then badge
// columns from 100 plus m_nRowMapCount. With 30 mapped rows, visible row 4 is 104 and the badge of
// column 2 is 132. Header numbers have to stay below 100 to be told from rows.
constexpr INT_PTR kRowToolBase = 100;

struct CStateText {
    int nState;
    UINT nText;
};

// States 52 and 53 share a text. A state that is not listed gets no line in the tip.
constexpr CStateText kStateTexts[] = {
    {10, 40160}, {11, 40161}, {12, 40162}, {50, 40114}, {51, 40115}, {52, 40116}, {53, 40116}, {54, 40117},
    {55, 40118},
};

constexpr int kSimulatedState = 54;

// A badge's tip: by the state, else by the flag.
constexpr CStateText kBadgeTexts[] = {
    {10, 40160}, {11, 40161}, {12, 40162}, {50, 40114}, {51, 40115}, {55, 40118},
};
constexpr UINT kFlagOneBadge = 64795;
constexpr UINT kFlagTwoBadge = 64796;

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Being a link field is not enough for a link: IsLinkCell also wants the column among the fixed
// ones. OnToolHitTest uses this test alone to decide whether a cell can have a badge tip.
BOOL IsLinkField(int nField)
{
    return nField == 1 || nField == 2 || nField == 155 || nField == 156 || nField == 157 || nField == 164;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuoteGridWnd, CTableWndBase)
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

BOOL CQuoteGridWnd::IsLinkCell(int nCol) const
{
    // The spot field is a link in whichever column it stands. With two fixed columns, field 2 is a
    // link in column 1 but plain text in column 5.
    const int nField = GetColumnField(nCol);
    return nField == QUOTE_SPOT_FIELD || (IsLinkField(nField) && nCol < GetFixedColumnCount());
}

// Works out where the text of a cell lies, so that the mouse reacts to the text and not to the
// blank rest of the cell. nRow counts from the top visible row. Rows past the end, group rows and
// cells without text give FALSE.
BOOL CQuoteGridWnd::GetLinkTextRect(int nRow, int nCol, const CRect& rcCell, CRect* pText)
{
    const int nItem = GetItemOfRow(m_nTopRow + nRow);
    if (m_pSource == NULL || m_nTopRow + nRow >= m_nRowCount || nItem < 0 || nItem >= QUOTE_SUBTITLE_BASE)
        return FALSE;
    const CQuoteRow& row = m_rowMap[static_cast<size_t>(m_nTopRow + nRow)];
    // Has to come before m_pRowKey is read, since that member is shared by the rows and holds the
    // key of the row looked up last.
    LookUpKeys(row);
    CQuoteCellArgs args;
    args.nField = GetColumnField(nCol);
    args.nItem = nItem;
    args.nCol = nCol;
    args.pKey = m_pRowKey;
    args.pCells = m_pSource->GetCellMarks();
    args.pCalc = CellTexts(nItem, args.nField);
    CString strText;
    COLORREF crText = 0;
    if (!GetQuoteCellText(args, &strText, &crText))
        return FALSE;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(m_pSource->GetGridFont(!IsTextField(args.nField)));
    *pText = rcCell;
    // The text is pushed right by what stands before it: the marker in column 0, then a badge with
    // a gap of 2 pixels. A badge 14 pixels wide moves the start of the text by 16.
    if (nCol == 0)
        pText->left += MarkerWidth(&dc);
    auto itBadge = m_badgeRects.find(row.strSymbol);
    if (itBadge != m_badgeRects.end() && itBadge->second.count(nCol) != 0 && !itBadge->second[nCol].IsRectEmpty())
        pText->left += itBadge->second[nCol].Width() + 2;
    const CSize size = dc.GetTextExtent(strText);
    // Centred by height: text 12 pixels high in a cell of 20 starts 4 pixels down.
    pText->top += (rcCell.Height() - size.cy) / 2;
    pText->right = pText->left + size.cx;
    dc.SelectObject(pOld);
    return TRUE;
}

void CQuoteGridWnd::InvalidateHover()
{
    // m_nHoverRow is a row of the whole list while GetCellRect counts from the top visible row:
    // hover row 25 with top row 20 is visible row 5. The old cell is invalidated before the
    // members are reset, as its place could not be found afterwards.
    if (m_nHoverRow >= 0 && m_nHoverColumn >= 0 && m_hWnd != NULL) {
        CRect rect;
        if (GetCellRect(m_nHoverRow - m_nTopRow, m_nHoverColumn, &rect))
            InvalidateRect(&rect, TRUE);
    }
    m_nHoverRow = -1;
    m_nHoverColumn = -1;
}

void CQuoteGridWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows drops the leave request once it has sent WM_MOUSELEAVE, so it is made again on each
    // move; without it OnMouseLeave would not run and the hover and hot header would stay lit.
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = 1;
    ::TrackMouseEvent(&track);
    HCURSOR hSyncCursor = NULL;
    // The page is picking panes: no links, no hot headers, no alert icons.
    if (m_pSource != NULL && m_pSource->GetSyncAssignCursor(&hSyncCursor)) {
        ::SetCursor(hSyncCursor);
        CTableWndBase::OnMouseMove(nFlags, point);
        return;
    }
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    CRect rcText;
    const BOOL bOnCell = HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell);
    if (bOnCell && GetLinkTextRect(nRow, nCol, rcCell, &rcText) && rcText.PtInRect(point)) {
        if (IsLinkCell(nCol)) {
            const int nHoverRow = m_nTopRow + nRow < m_nRowCount ? m_nTopRow + nRow : -1;
            // Nothing is repainted while the mouse stays on the same link, which keeps plain moves
            // from flickering the cell.
            if (nHoverRow != m_nHoverRow || nCol != m_nHoverColumn) {
                InvalidateHover();
                m_nHoverRow = nHoverRow;
                m_nHoverColumn = nCol;
                InvalidateRect(&rcCell, FALSE);
            }
        } else {
            InvalidateHover();
        }
        CRect rcHot;
        if (m_nHotHeader >= 0 && GetHeaderCellRect(m_nHotHeader, &rcHot))
            InvalidateRect(&rcHot, FALSE);
        m_nHotHeader = -1;
    } else {
        InvalidateHover();
        // Stays -1 off the header and during a column resize, so no header is hot then.
        int nHot = -1;
        if (PtInHeader(point.x, point.y) && !IsResizing())
            HitTestHeader(point.x, point.y, &nHot, NULL);
        // Only the header that loses the hot look and the one that gains it are repainted. Either
        // may be -1, so the result of GetHeaderCellRect decides whether there is anything to
        // invalidate.
        if (nHot != m_nHotHeader) {
            CRect rect;
            if (GetHeaderCellRect(m_nHotHeader, &rect))
                InvalidateRect(&rect, FALSE);
            m_nHotHeader = nHot;
            if (GetHeaderCellRect(m_nHotHeader, &rect))
                InvalidateRect(&rect, FALSE);
        }
    }
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    // The first argument tells the kind of event: 0 for a move here, 1 for the press reported by
    // OnLButtonDown.
    if (bOnCell && pMgr != NULL && m_pSource != NULL && !m_pSource->IsFullScreen())
        pMgr->OnMarkMouse(0, m_hWnd, point, 0);
    CTableWndBase::OnMouseMove(nFlags, point);
}

void CQuoteGridWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The pane takes the keys that move its cursor.
    if (CWnd* pPane = GetParent())
        pPane->SetFocus();
    if (m_pSource == NULL || m_pSource->GetGridTitle() == NULL)
        return;
    int nRow = -1;
    int nCol = -1;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, NULL)) {
        HideAllAlertMarks();
        CTableWndBase::OnLButtonDown(nFlags, point);
        return;
    }
    const int nItem = GetItemOfRow(m_nTopRow + nRow);
    // Relies on the hover that OnMouseMove left: a press counts as a link click only in the
    // hovered column and on a symbol row.
    if (m_nHoverRow >= 0 && nCol == m_nHoverColumn && nItem >= 0 && nItem < QUOTE_SUBTITLE_BASE) {
        const CQuoteRow& row = m_rowMap[static_cast<size_t>(m_nTopRow + nRow)];
        LookUpKeys(row);
        if (GetColumnField(nCol) == QUOTE_SPOT_FIELD) {
            CString strSpot;
            if (m_pRowKey != NULL)
                m_pRowKey->GetSpotID(strSpot, 0);
            // A spot link passes both the row's symbol and its spot ID. The return below is taken
            // even without a usable spot, so a press on this field does not reach the base class
            // and leaves the selection alone.
            if (!strSpot.IsEmpty() && m_pSource->GetSymbolKind(strSpot) != 0 && !m_pSource->IsFullScreen())
                m_pSource->OnLinkClick(row.strSymbol, strSpot);
            return;
        }
        // Unlike the spot link, this one goes on to the base class, so the same press also selects
        // the row.
        if (m_pSource->GetSymbolKind(row.strSymbol) != 0 && !m_pSource->IsFullScreen())
            m_pSource->OnLinkClick(row.strSymbol, "");
    }
    // Any cell of a row moves the pane's cursor there.
    CTableWndBase::OnLButtonDown(nFlags, point);
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (GetColumnField(nCol) == 2 && pMgr != NULL)
        pMgr->OnMarkMouse(1, m_hWnd, point, 0);
}

// Finds the symbol cell under a client point for the double click and the cursor. The row and
// column may be filled in even when the result is FALSE, so callers must go by the result. *ppKey
// is the shared m_pRowKey: use it before another row is looked up.
BOOL CQuoteGridWnd::GetTradeCell(CPoint point, CStockKey** ppKey, int* pField, int* pRow, int* pCol)
{
    if (m_pSource == NULL || !HitTestCell(point.x, point.y, pRow, pCol, NULL))
        return FALSE;
    const int nItem = GetItemOfRow(m_nTopRow + *pRow);
    if (nItem < 0 || nItem >= QUOTE_SUBTITLE_BASE || m_nTopRow + *pRow >= m_nRowCount)
        return FALSE;
    LookUpKeys(m_rowMap[static_cast<size_t>(m_nTopRow + *pRow)]);
    *pField = GetColumnField(*pCol);
    *ppKey = m_pRowKey;
    return m_pRowKey != NULL;
}

void CQuoteGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pSource == NULL || m_pSource->GetGridTitle() == NULL)
        return;
    int nRow = -1;
    int nCol = -1;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, NULL)) {
        const int nItem = GetItemOfRow(m_nTopRow + nRow);
        // Group rows swallow the double click; the base class does not see it.
        if (nItem >= QUOTE_SUBTITLE_BASE)
            return;
        CStockKey* pKey = NULL;
        int nField = -1;
        if (nItem >= 0 && GetTradeCell(point, &pKey, &nField, &nRow, &nCol)) {
            // Held as a copy, so it stays good even if one of the calls below rebuilds m_rowMap.
            const CString strSymbol = m_rowMap[static_cast<size_t>(m_nTopRow + nRow)].strSymbol;
            const CTradePriceSetting* pSetting = DealMgr()->GetTradeSetting();
            const int nBarType = pSetting != NULL ? pSetting->GetStockBarType() : 0;
            // FALSE and the bar type mark the real offer; OnSetCursor asks the same function with
            // TRUE and -1. A field that is taken also selects its symbol through OnLinkClick, and
            // a hovered link is then opened whether or not the field was taken.
            if (m_pSource->OfferFieldToTrade(pKey, nField, FALSE, nBarType))
                m_pSource->OnLinkClick(strSymbol, "");
            if (m_nHoverRow >= 0 && nCol == m_nHoverColumn) {
                CString strLink = strSymbol;
                if (nField == QUOTE_SPOT_FIELD)
                    pKey->GetSpotID(strLink, 0);
                m_pSource->OpenSymbolLink(strLink);
            }
        }
    }
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

BOOL CQuoteGridWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no position, so the cursor is asked for its own.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CStockKey* pKey = NULL;
    int nField = -1;
    int nRow = -1;
    int nCol = -1;
    HCURSOR hSyncCursor = NULL;
    const BOOL bSyncing = m_pSource != NULL && m_pSource->GetSyncAssignCursor(&hSyncCursor);
    // TRUE ends the message here, which keeps the base class from putting its own cursor back. The
    // test is skipped while the page is picking panes, since OnMouseMove sets the cursor then.
    if (!bSyncing && GetTradeCell(point, &pKey, &nField, &nRow, &nCol)
        && m_pSource->OfferFieldToTrade(pKey, nField, TRUE, -1))
        return TRUE;
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CQuoteGridWnd::OnMouseLeave(WPARAM, LPARAM)
{
    // The answer to the request made in OnMouseMove: the hover, the hot header and the alert
    // manager's mark are each let go, as no further move will come to do it.
    if (m_nRowCount > 0)
        InvalidateHover();
    CRect rect;
    if (GetHeaderCellRect(m_nHotHeader, &rect))
        InvalidateRect(&rect, FALSE);
    m_nHotHeader = -1;
    if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
        pMgr->OnMarkMouseLeave(m_hWnd);
    return 0;
}

void CQuoteGridWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (m_pSource == NULL || m_pSource->GetGridTitle() == NULL)
        return;
    // The message brings screen coordinates. The hit tests need client ones, while the parent gets
    // the unchanged point further down.
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (HitTestCell(ptClient.x, ptClient.y, &nRow, &nCol, &rcCell)) {
        m_bContextInHeader = 0;
        m_nContextHeader = -1;
        // Over a hovered link the symbol's own menu opens at the cell's lower left corner and the
        // parent is not told.
        if (m_nHoverRow >= 0 && m_nHoverRow == m_nTopRow + nRow && nCol == m_nHoverColumn) {
            CPoint ptMenu(rcCell.left, rcCell.bottom);
            ClientToScreen(&ptMenu);
            m_pSource->TrackSymbolMenu(m_nTopRow + nRow, ptMenu, GetColumnField(nCol));
            return;
        }
    } else {
        const BOOL bHeader = PtInHeader(ptClient.x, ptClient.y);
        // Both context members are set on each way to the parent. SendMessage runs the parent's
        // handler at once, so they already describe this click by then.
        m_bContextInHeader = static_cast<BYTE>(bHeader ? 1 : 0);
        m_nContextHeader = -1;
        if (bHeader)
            HitTestHeader(ptClient.x, ptClient.y, &m_nContextHeader, NULL);
    }
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(point.x, point.y));
}

// Walks from nFrom, without testing it, to the next symbol row within the visible and mapped rows.
// From row 3 downwards, with a group row at 4 and a symbol at 5, the result is 5. When the walk
// meets an edge first, nFrom comes back, so the caller sees no change.
int CQuoteGridWnd::NearestSelectable(int nFrom, BOOL bDown) const
{
    const int nFit = RowsThatFit();
    for (int nStep = 1; nStep < nFit; ++nStep) {
        const int nRow = bDown ? nFrom + nStep : nFrom - nStep;
        if (nRow < 0 || nRow >= nFit || m_nTopRow + nRow < 0 || m_nTopRow + nRow >= m_nRowMapCount)
            break;
        if (IsSymbolRowAt(m_nTopRow + nRow))
            return nRow;
    }
    return nFrom;
}

void CQuoteGridWnd::SkipGroupRows(BOOL bDown)
{
    if (m_rowMap.empty())
        return;
    if (m_nTopRow + m_nSelectedRow < 0 || m_nTopRow + m_nSelectedRow >= m_nRowMapCount) {
        // The inner std::max matters when no row fits: std::clamp needs its upper bound not below
        // the lower one, and RowsThatFit() - 1 would be -1. With 10 rows fitting, a selection at
        // 12 becomes 9.
        m_nSelectedRow = std::clamp(m_nSelectedRow, 0, std::max(RowsThatFit() - 1, 0));
        return;
    }
    if (IsSymbolRowAt(m_nTopRow + m_nSelectedRow))
        return;
    // The direction of travel is tried first and the other only if that still leaves a group row
    // selected. With no symbol row in view the selection stays where it was.
    m_nSelectedRow = NearestSelectable(m_nSelectedRow, bDown);
    if (!IsSymbolRowAt(m_nTopRow + m_nSelectedRow))
        m_nSelectedRow = NearestSelectable(m_nSelectedRow, !bDown);
}

BOOL CQuoteGridWnd::SelectRow(int nRow)
{
    // Remembered before any check, so a refused row also updates m_nPrevSelectedRow.
    m_nPrevSelectedRow = m_nSelectedRow;
    if (nRow < 0 || nRow >= RowsThatFit())
        return FALSE;
    // A row in the blank space below the list means the last one: with 25 mapped rows and top row
    // 20, visible row 8 becomes 25 - 1 - 20 = 4.
    if (m_nTopRow + nRow >= m_nRowMapCount)
        nRow = std::max(m_nRowMapCount - 1 - m_nTopRow, 0);
    // Without a shown selection the row counts as accepted, but m_nSelectedRow does not change.
    if (m_nSelectionShown != 1)
        return TRUE;
    m_nSelectedRow = nRow;
    // The direction comes from comparing with the former row, so a group row is passed the way the
    // selection was going. Both rows are repainted afterwards, once the final row is known.
    SkipGroupRows(nRow >= m_nPrevSelectedRow);
    InvalidateRow(m_nPrevSelectedRow, TRUE);
    InvalidateRow(m_nSelectedRow, TRUE);
    return TRUE;
}

// TRUE only when the selection really moved. An unchanged target still repaints its row and leaves
// m_nPrevSelectedRow as it was.
BOOL CQuoteGridWnd::MoveSelectionTo(int nTarget)
{
    if (nTarget == m_nSelectedRow) {
        InvalidateRow(m_nSelectedRow, TRUE);
        return FALSE;
    }
    m_nPrevSelectedRow = m_nSelectedRow;
    m_nSelectedRow = nTarget;
    if (m_nSelectionShown == 1) {
        InvalidateRow(m_nPrevSelectedRow, TRUE);
        InvalidateRow(m_nSelectedRow, TRUE);
    }
    return TRUE;
}

BOOL CQuoteGridWnd::MoveSelectionDown()
{
    // The next row must be both visible and in the list. If it is the last such row and a group
    // row, no symbol can follow in view, so the selection stays: with 10 rows fitting and row 9 a
    // group row, moving down from 8 gives FALSE.
    const int nNext = m_nSelectedRow + 1;
    const int nLastFit = RowsThatFit() - 1;
    const int nLastRow = m_nRowCount - 1 - m_nTopRow;
    int nTarget = m_nSelectedRow;
    if (nNext <= nLastFit && nNext <= nLastRow
        && !((nNext == nLastFit || nNext == nLastRow) && !IsSymbolRowAt(m_nTopRow + nNext)))
        nTarget = NearestSelectable(m_nSelectedRow, TRUE);
    return MoveSelectionTo(nTarget);
}

BOOL CQuoteGridWnd::MoveSelectionUp()
{
    const int nNext = m_nSelectedRow - 1;
    int nTarget = m_nSelectedRow;
    // The mirror of moving down: from row 1 the selection stays when the top visible row is a
    // group row.
    if (nNext >= 0 && !(nNext == 0 && !IsSymbolRowAt(m_nTopRow)))
        nTarget = NearestSelectable(m_nSelectedRow, FALSE);
    return MoveSelectionTo(nTarget);
}

// Ends the highlight of changed cells once their time is up. Nothing is swept during a column
// resize or splitter drag; the marks then wait for a later tick. Rows out of view are not swept
// either and keep their marks until a tick finds them visible.
void CQuoteGridWnd::OnTimerTick()
{
    CCalcFieldService* pMarks = m_pSource != NULL ? m_pSource->GetCellMarks() : NULL;
    if (IsResizing() || m_pSource == NULL || m_pSource->IsSplitterTracking() || m_nTopRow < 0
        || pMarks == NULL || m_rowMap.empty() || m_hWnd == NULL)
        return;
    // A cell's stamp is its change plus a second.
    const CTime limit = CTime::GetCurrentTime();
    CRect rcUnion;
    const int nFit = RowsThatFit();
    for (int j = 0; j < nFit && m_nTopRow + j < m_nRowCount; ++j) {
        CCalcFieldRow* pRow = pMarks->FindRow(GetItemOfRow(m_nTopRow + j));
        BOOL bCleared = FALSE;
        for (int i = 0; pRow != NULL && i < pRow->GetCellCount(); ++i) {
            CCalcFieldCell* pCell = pRow->GetCellPtr(i);
            // A cell changed at 10:00:00 is stamped 10:00:01 and is cleared by the first tick from
            // that second on.
            if ((pCell->GetChanged() != 0 || pCell->GetHighlight() != 0) && pCell->GetStamp() <= limit) {
                pCell->SetChanged(0);
                pCell->SetHighlight(0);
                bCleared = TRUE;
            }
        }
        CRect rcRow;
        // The cleared rows are gathered into one rectangle for a single repaint, which also covers
        // untouched rows between them: clearing rows 2 and 7 repaints 2 to 7.
        if (bCleared && GetRowRect(j, &rcRow))
            rcUnion.UnionRect(&rcUnion, &rcRow);
    }
    if (!rcUnion.IsRectEmpty())
        InvalidateRect(&rcUnion, FALSE);
}

// Drops the marks of the visible rows whatever their stamps, unlike OnTimerTick, and asks for no
// repaint.
void CQuoteGridWnd::ClearMarksInView()
{
    CCalcFieldService* pMarks = m_pSource != NULL ? m_pSource->GetCellMarks() : NULL;
    if (pMarks == NULL || m_nTopRow < 0)
        return;
    const int nFit = RowsThatFit();
    for (int j = 0; j < nFit && m_nTopRow + j < m_nRowCount; ++j) {
        CCalcFieldRow* pRow = pMarks->FindRow(GetItemOfRow(m_nTopRow + j));
        for (int i = 0; pRow != NULL && i < pRow->GetCellCount(); ++i) {
            pRow->GetCellPtr(i)->SetChanged(0);
            pRow->GetCellPtr(i)->SetHighlight(0);
        }
    }
}

// The state wins over the flag: state 55 with flag '1' gives the state's text, while state 52,
// which is not in the badge table, falls through to the flag. The flag is compared as a character
// code, '1' and not 1. On FALSE, pText is untouched.
BOOL CQuoteGridWnd::GetBadgeText(int nState, int nFlag, CString* pText)
{
    const CStateText* pFound = std::find_if(std::begin(kBadgeTexts), std::end(kBadgeTexts),
        [nState](const CStateText& text) { return text.nState == nState; });
    if (pFound != std::end(kBadgeTexts))
        *pText = LoadText(pFound->nText);
    else if (nFlag == '1' || nFlag == '2')
        *pText = LoadText(nFlag == '1' ? kFlagOneBadge : kFlagTwoBadge);
    else
        return FALSE;
    return TRUE;
}

// The tool ID names only the badge's column, so the row is found again from the cursor's place
// among the stored rectangles. m_pSource must be set; OnToolTipText has made sure of that before
// calling.
BOOL CQuoteGridWnd::GetBadgeTip(int nCol, CString* pText)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    for (const auto& [strSymbol, rects] : m_badgeRects) {
        auto it = rects.find(nCol);
        if (it == rects.end() || !it->second.PtInRect(point))
            continue;
        CStockKey* pKey = m_pSource->GetRowKey(strSymbol);
        return pKey != NULL && pKey->IsQuoteValid() && GetBadgeText(pKey->GetField(5), pKey->GetField(12), pText);
    }
    return FALSE;
}

// State 54 has its text only while the system parameters show simulated quotes. FALSE makes
// BuildQuoteTip leave the line out.
BOOL CQuoteGridWnd::GetTipStateText(int nState, CString* pText)
{
    const CStateText* pFound = std::find_if(std::begin(kStateTexts), std::end(kStateTexts),
        [nState](const CStateText& text) { return text.nState == nState; });
    CSysParam* pParam = GetSysParam();
    if (pFound == std::end(kStateTexts)
        || (nState == kSimulatedState && (pParam == NULL || !pParam->GetShowSimQuote())))
        return FALSE;
    *pText = LoadText(pFound->nText);
    return TRUE;
}

CString CQuoteGridWnd::BuildQuoteTip(CStockKey* pKey, const CString& strName)
{
    CString strTip;
    if (pKey == NULL)
        return strTip;
    for (size_t i = 0; i < std::size(kTipFields); ++i) {
        const int nField = kTipFields[i];
        CString strValue;
        if (nField == 1) {
            pKey->GetID(strValue, 1);
        } else if (nField == 2) {
            strValue = strName;
        } else if (nField == 5) {
            if (!GetTipStateText(pKey->GetField(5), &strValue))
                continue;
        } else if (nField != 78 && nField != 79) {
            pKey->GetFieldString(nField, strValue, 1);
            if (strValue.IsEmpty())
                strValue = "--";
        }
        // The label follows the loop index and not the number of lines written, so a line left out
        // does not shift the others.
        strTip.AppendFormat("%s ： %s\r\n", static_cast<LPCTSTR>(LoadText(kTipLabelFirst + static_cast<UINT>(i))),
            static_cast<LPCTSTR>(strValue));
    }
    return strTip;
}

INT_PTR CQuoteGridWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_pSource == NULL || m_pSource->GetGridTitle() == NULL || m_rowMap.empty())
        return -1;
    INT_PTR nID = -1;
    CRect rcTool;
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)) {
        const int nField = GetColumnField(nCol);
        if ((nField == 1 || nField == 2 || nField == QUOTE_SPOT_FIELD) && m_nTopRow + nRow < m_nRowMapCount) {
            // The ID holds the visible row, not the list row; OnToolTipText adds m_nTopRow again
            // when the text is asked for.
            nID = kRowToolBase + nRow;
            rcTool = rcCell;
        }
        if (IsLinkField(nField) && m_nTopRow + nRow < m_nRowMapCount) {
            auto it = m_badgeRects.find(m_rowMap[static_cast<size_t>(m_nTopRow + nRow)].strSymbol);
            // Tested after the row tool so that a badge replaces it, with its own smaller
            // rectangle. The count comes before at(), which would throw for a column without a
            // badge.
            if (it != m_badgeRects.end() && it->second.count(nCol) != 0 && it->second.at(nCol).PtInRect(point)) {
                nID = kRowToolBase + m_nRowMapCount + nCol;
                rcTool = it->second.at(nCol);
            }
        }
    } else if (PtInHeader(point.x, point.y)) {
        int nHeader = -1;
        HitTestHeader(point.x, point.y, &nHeader, NULL);
        if (nHeader >= 0 && nHeader < m_pSource->GetGridTitle()->GetColumnCount()) {
            nID = nHeader;
            GetHeaderCellRect(nHeader, &rcTool);
        }
    }
    if (nID < 0 || pTI == NULL)
        return nID;
    pTI->hwnd = m_hWnd;
    pTI->uId = static_cast<UINT_PTR>(nID);
    pTI->rect = rcTool;
    // Makes the tooltip ask for its text through TTN_NEEDTEXT, so OnToolTipText builds it only
    // when it is to be shown.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nID;
}

BOOL CQuoteGridWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const CTitleColumnSet* pTitle = m_pSource != NULL ? m_pSource->GetGridTitle() : NULL;
    if (pTitle == NULL)
        return FALSE;
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    // Taken apart by the same bands that OnToolHitTest used: header, row, then badge. FALSE from a
    // branch leaves the request without a text from here.
    const INT_PTR nID = static_cast<INT_PTR>(pNMHDR->idFrom);
    CString strTip;
    if (nID < kRowToolBase) {
        const int nCol = static_cast<int>(nID);
        if (nCol >= pTitle->GetColumnCount())
            return FALSE;
        const int nField = GetColumnField(nCol);
        // Field 271 has a fixed text here in place of its column name.
        strTip = nField == static_cast<int>(kHeaderTipField) ? LoadText(kHeaderTip) : pTitle->GetFieldName(m_nTitleRow, nCol);
        if (nCol == GetLastClickedHeader() && nField == m_pSource->GetSortField() && m_nSortState > 0)
            strTip.Format("%s %s", static_cast<LPCTSTR>(strTip),
                static_cast<LPCTSTR>(LoadText(m_nSortState == 1 ? kSortDown : kSortUp)));
    } else if (nID < kRowToolBase + m_nRowMapCount) {
        const int nRow = static_cast<int>(nID - kRowToolBase);
        // A row tip needs a hovered link as well, so resting on the blank part of a name cell
        // shows none.
        if (m_nHoverColumn < 0 || GetColumnField(m_nHoverColumn) <= 0 || m_nTopRow + nRow >= m_nRowMapCount)
            return FALSE;
        const CQuoteRow& row = m_rowMap[static_cast<size_t>(m_nTopRow + nRow)];
        if (!row.IsSymbolRow())
            return FALSE;
        CStockKey* pKey = m_pSource->GetRowKey(row.strSymbol);
        if (pKey == NULL || !pKey->IsQuoteValid())
            return FALSE;
        // The alert manager shows its own tip over the icon.
        IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (pMgr != NULL && pMgr->HasSymbolAlert(row.strSymbol) && IsOverAlertMark(row.strSymbol, point))
            return FALSE;
        CString strName;
        pKey->GetFieldString(2, strName, 0);
        strTip = BuildQuoteTip(pKey, strName);
    } else if (!GetBadgeTip(static_cast<int>(nID - kRowToolBase - m_nRowMapCount), &strTip)) {
        return FALSE;
    }
    // The tooltip reads the text after this handler has returned, so it goes into member buffers
    // and not into the local strTip.
    FillLongToolTipText(pNMHDR, strTip, m_pTipText, m_pTipTextW);
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0,
        SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return TRUE;
}
