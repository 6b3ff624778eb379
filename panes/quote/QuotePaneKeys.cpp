#include "panes/quote/QuotePaneWnd.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/PaneFrame.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

// The main window's link kinds: the symbol's page, and that page in a new window.
constexpr int kOpenSymbolKind = 51;
constexpr int kOpenSymbolNewWindowKind = 52;
// The login server hears that the user's lists changed.
constexpr int kListsChangedCode = 4;

BOOL IsCtrlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

BOOL IsKnownSymbol(const CString& strSymbol)
{
    int nKind = 0;
    return g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolInt(110, strSymbol, "", nKind);
}

} // namespace

int CQuotePaneWnd::SkipSubTitleRow(int nRow, int nStep) const
{
    for (int r = nRow; r >= 0 && r < m_nRowCount; r += nStep) {
        if (m_rows[static_cast<size_t>(r)].IsSymbolRow())
            return r;
    }
    for (int r = nRow - nStep; r >= 0 && r < m_nRowCount; r -= nStep) {
        if (m_rows[static_cast<size_t>(r)].IsSymbolRow())
            return r;
    }
    return std::clamp(nRow, 0, std::max(m_nRowCount - 1, 0));
}

void CQuotePaneWnd::UpdateCursorTiles()
{
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
}

void CQuotePaneWnd::ScrollToCursor()
{
    CQuoteModeData* pData = GetModeData();
    EnsureCursorPage();
    const int nTile = GetFocusGridForRow(GetTableHeight());
    if (pData == NULL || nTile < 0)
        return;
    // The key that moved the cursor still counts it as moved from its old row.
    const int nPrev = m_nPrevRow;
    SelectCell(m_nCurRow - pData->m_nScreenStart - nTile * GetRowsPerTile(),
        static_cast<UINT>(QUOTE_GRID_ID_BASE + nTile));
    m_nPrevRow = nPrev;
}

void CQuotePaneWnd::PageCursor()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || GetRowsPerScreen() <= 0)
        return;
    const int nOld = pData->m_nScreenStart;
    pData->m_nScreenStart = ClampScreenStart(m_nCurRow);
    UpdateCursorTiles();
    if (pData->m_nScreenStart != nOld) {
        SetScrollState(-1, -1, pData->m_nScreenStart, 0);
        SubscribeRows(pData->m_nScreenStart, FALSE);
        InvalidateRows(TRUE);
    }
}

BOOL CQuotePaneWnd::ScrollCursorIntoPage(BOOL bDown)
{
    CQuoteModeData* pData = GetModeData();
    const int nPage = GetRowsPerScreen();
    if (pData == NULL || nPage <= 0 || m_nRowCount == 0)
        return FALSE;
    const int nOld = pData->m_nScreenStart;
    const int nOverhang = bDown ? m_nCurRow - (nOld + nPage - 1) : nOld - m_nCurRow;
    if (nOverhang <= 0)
        return FALSE;
    pData->m_nScreenStart = ClampScreenStart(bDown ? nOld + nOverhang : nOld - nOverhang);
    UpdateCursorTiles();
    if (pData->m_nScreenStart != nOld) {
        SetScrollState(-1, -1, pData->m_nScreenStart, 0);
        SubscribeRows(pData->m_nScreenStart, FALSE);
        InvalidateRows(TRUE);
    }
    return TRUE;
}

BOOL CQuotePaneWnd::MoveFocusGrid(BOOL bNext)
{
    CQuoteModeData* pData = GetModeData();
    const int nPerTile = GetRowsPerTile();
    if (pData == NULL || m_nFocusGrid < 0 || nPerTile <= 0)
        return FALSE;
    if (pData->m_nPaneOption != 0) {
        UpdateCursorTiles();
        return m_nFocusGrid >= 0;
    }
    const int nTile = m_nFocusGrid + (bNext ? 1 : -1);
    CQuoteGridWnd* pTile = GetGrid(nTile);
    if (pTile == NULL || !pTile->HasListItemInView())
        return FALSE;
    const int nFirst = pData->m_nScreenStart + nTile * nPerTile;
    const int nRow = std::min(bNext ? nFirst : nFirst + nPerTile - 1, m_nRowCount - 1);
    m_nCurRow = SkipSubTitleRow(nRow, bNext ? 1 : -1);
    m_nFocusGrid = nTile;
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    return TRUE;
}

void CQuotePaneWnd::SyncSelection(BOOL bNotifyDocument, BOOL bPublish)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_nCurRow < 0 || m_nCurRow >= m_nRowCount || m_nCurRow == m_nPrevRow)
        return;
    const CQuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
    if (!row.IsSymbolRow())
        return;
    SelectRowSymbol(m_nCurRow);
    if (bNotifyDocument)
        SetDocModified(1);
    if (bPublish && IsKnownSymbol(row.strSymbol) && !IsBorderlessFullScreenOf(this))
        BroadcastSymbol(&row.strSymbol, 0, TRUE, CString(), TRUE, 0);
}

void CQuotePaneWnd::SelectRowSymbol(int nRow)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || nRow < 0 || nRow >= m_nRowCount)
        return;
    const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
    if (row.IsSymbolRow())
        pData->m_strActiveSymbolID = row.strSymbol;
}

BOOL CQuotePaneWnd::OpenCursorSymbol(BOOL bNewWindow)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || m_nCurRow < 0 || m_nCurRow >= m_nRowCount)
        return FALSE;
    const CQuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
    if (!row.IsSymbolRow() || !IsKnownSymbol(row.strSymbol))
        return FALSE;
    pMain->PostLinkCommand(bNewWindow ? kOpenSymbolNewWindowKind : kOpenSymbolKind, row.strSymbol);
    return TRUE;
}

void CQuotePaneWnd::RemoveCursorSymbol()
{
    CString strCurrent;
    BYTE bAtTop = 0;
    BYTE bAtBottom = 0;
    const CListID* pList = GetEffectiveListID(GetModeData(), 1);
    if (GetFocusGridForRow(GetTableHeight()) < 0 && pList != NULL && pList->GetType() == 1)
        ScrollToCursor();
    DeleteCursorSymbol(strCurrent, bAtTop, bAtBottom);
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    // The list saves and the server hears of it whether or not the list took the removal.
    if (pMgr != NULL)
        pMgr->SaveSymbolList();
    MUSCall("", -1, kListsChangedCode, "");
}

void CQuotePaneWnd::SelectCell(int nRow, UINT nTileID)
{
    CQuoteModeData* pData = GetModeData();
    const int nTile = static_cast<int>(nTileID) - QUOTE_GRID_ID_BASE;
    if (pData == NULL || m_pStockList == NULL || nRow < 0 || nTile < 0 || nTile >= static_cast<int>(m_grids.size()))
        return;
    const int nRowInList = pData->m_nScreenStart + nTile * GetRowsPerTile() + nRow;
    if (nRowInList >= m_nRowCount)
        return;
    const int nOldFocus = m_nFocusGrid;
    m_nFocusGrid = nTile;
    m_nPrevRow = m_nCurRow;
    m_nCurRow = nRowInList;
    if (m_nCurRow != m_nPrevRow)
        m_nCurRow = SkipSubTitleRow(m_nCurRow, m_nCurRow > m_nPrevRow ? 1 : -1);
    if (nOldFocus != nTile)
        UpdateGrid(nOldFocus, TRUE);
    UpdateGrid(nTile, TRUE);
}

BOOL CQuotePaneWnd::MoveCursorToGrid(BOOL bNext)
{
    CQuoteModeData* pData = GetModeData();
    const int nPerTile = GetRowsPerTile();
    const int nFocus = GetFocusGridForRow(GetTableHeight());
    if (pData == NULL || nPerTile <= 0 || nFocus < 0)
        return FALSE;
    int nTarget = -1;
    if (pData->m_nPaneOption != 0) {
        // Numbered along the rows, the tile beside is the next by number.
        nTarget = nFocus + (bNext ? 1 : -1);
        CQuoteGridWnd* pTarget = GetGrid(nTarget);
        if (pTarget == NULL || !pTarget->HasListItemInView())
            return FALSE;
    } else {
        m_nFocusGrid = nFocus;
        if (!FindNextGridWithRows(bNext, &nTarget))
            return FALSE;
    }
    const int nStart = pData->m_nScreenStart;
    const int nRow = m_nCurRow + (nTarget - nFocus) * nPerTile;
    if (nRow < 0 || nRow >= m_nRowCount || nRow < nStart)
        return FALSE;
    m_nCurRow = SkipSubTitleRow(nRow, bNext ? 1 : -1);
    UpdateCursorTiles();
    return TRUE;
}

void CQuotePaneWnd::MoveCursorByLine(BOOL bDown)
{
    CQuoteModeData* pData = GetModeData();
    const int nPerTile = GetRowsPerTile();
    const int nFocus = GetFocusGridForRow(GetTableHeight());
    const int nOffset = nPerTile > 0 ? (m_nCurRow - pData->m_nScreenStart) % nPerTile : 0;
    const BOOL bAtEdge = nFocus >= 0 && nOffset == (bDown ? nPerTile - 1 : 0);
    const int nStep = bDown ? 1 : -1;
    m_nCurRow = SkipSubTitleRow(m_nCurRow + nStep, nStep);
    if (nFocus < 0) {
        ScrollToCursor();
        return;
    }
    m_nFocusGrid = nFocus;
    if (bAtEdge && pData->m_nPaneOption != 0) {
        // With tiles numbered along the rows, the cursor crosses a tile's
        // edge into the tile below or above it, then the next tile column.
        MoveToNextGrid(bDown);
        m_nCurRow = SkipSubTitleRow(m_nCurRow, nStep);
    } else if (bAtEdge && ScrollCursorIntoPage(bDown)) {
        return;
    } else if (bAtEdge) {
        // The row past the tile's edge begins the tile beside it.
        MoveFocusGrid(bDown);
    }
    if (!ScrollCursorIntoPage(bDown))
        UpdateCursorTiles();
}

int CQuotePaneWnd::RestoreActiveRow()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pStockList == NULL)
        return 0;
    CString strActive;
    if (pData->GetSymbolID(&strActive)) {
        int nRow = -1;
        if (FindSymbolRow(strActive, &nRow)) {
            m_nCurRow = m_nPrevRow = SkipSubTitleRow(nRow, nRow >= m_nCurRow ? 1 : -1);
        } else {
            m_nFocusGrid = 0;
            m_nCurRow = m_nPrevRow = SkipSubTitleRow(0, 1);
            const BOOL bPast = m_nCurRow >= m_nRowCount;
            if (!bPast && !m_rows[static_cast<size_t>(m_nCurRow)].IsSymbolRow())
                return pData->m_nScreenStart;
            // The settings name the symbol the cursor shows, so that a sort
            // keeps the cursor on it.
            pData->CheckSymbol(bPast ? CString() : m_rows[static_cast<size_t>(m_nCurRow)].strSymbol, TRUE, FALSE);
            pData->m_nScreenStart = 0;
        }
    }
    pData->m_nScreenStart = ClampScreenStart(pData->m_nScreenStart);
    return pData->m_nScreenStart;
}

void CQuotePaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pStockList == NULL || m_nRowCount == 0)
        return;
    m_nPrevRow = m_nCurRow;
    const int nPage = GetRowsPerScreen();
    BOOL bHandled = TRUE;
    switch (nChar) {
    case VK_SCROLL: {
        CPaneFrame* pFrame = GetPaneFrameOf(this);
        if (pFrame == NULL || pFrame->IsActivePaneFrame())
            OnToggleCycle();
        bHandled = FALSE;
        break;
    }
    case VK_PRIOR:
        m_bKeyScroll = 1;
        m_nCurRow = SkipSubTitleRow(std::max(m_nCurRow - nPage, 0), -1);
        PageCursor();
        break;
    case VK_NEXT:
        if (pData->m_nScreenStart + nPage >= m_nRowCount) {
            bHandled = FALSE;
            break;
        }
        m_bKeyScroll = 1;
        m_nCurRow = SkipSubTitleRow(std::min(m_nCurRow + nPage, m_nRowCount - 1), 1);
        PageCursor();
        break;
    case VK_RIGHT:
    case VK_LEFT:
        if (IsCtrlDown())
            nChar == VK_RIGHT ? OnScrollColumnsRight() : OnScrollColumnsLeft();
        else
            MoveCursorToGrid(nChar == VK_RIGHT);
        break;
    case VK_UP:
    case VK_DOWN:
        if (nChar == VK_UP ? m_nCurRow <= 0 : m_nCurRow >= m_nRowCount - 1) {
            bHandled = FALSE;
            break;
        }
        MoveCursorByLine(nChar == VK_DOWN);
        break;
    case VK_DELETE:
        RemoveCursorSymbol();
        break;
    case VK_RETURN:
        if (OpenCursorSymbol(IsCtrlDown())) {
            SyncSelection(TRUE, TRUE);
            return;
        }
        bHandled = FALSE;
        break;
    default:
        bHandled = FALSE;
        break;
    }
    m_bKeyScroll = 0;
    if (bHandled)
        SyncSelection(TRUE, TRUE);
    CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
