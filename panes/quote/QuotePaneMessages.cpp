/*
 * Handles the messages that change the quote pane from outside: refresh requests, login and list
 * notices, title changes, a new page symbol and a list sent as text. List notices lead to
 * ReloadChangedList and title notices to RelayoutTitle. Both rebuild the underlying list and the
 * rows before the layout is computed. When the list, the title or the active symbol changes, the
 * handlers update the mode data and report it with SetPageModified.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muTitle/MUTitle.h"
#include "pages/document/muDoc.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

enum : int {
    kListsChanged = 4,
    kCueSwitch = 18,
    kColorsChanged = 27,
    kFieldColorsChanged = 28,
    kQuoteStyleChanged = 29,
};
// The name fields that, after the code, make a title of two fixed columns.
constexpr int kTwoLineNameFields[] = {2, 155, 156, 157, 164};
// A trade login record's flag that its lists changed.
const size_t kTradeListFlagOffset = 32;
const WPARAM kTradeListKind = 9;

} // namespace

// Drops cached text, recomputes the calc rows and paints at once; only then are the pools asked to
// update their data.
LRESULT CQuotePaneWnd::OnRefresh(WPARAM, LPARAM)
{
    CQuoteModeData* pData = GetModeData();
    if (!IsReady() || pData == NULL || m_pStockList == NULL)
        return 0;
    m_textCache.Reset();
    RebuildCalcServiceAround(pData->m_nScreenStart);
    if (ShowsMessageField() && m_spSignalData != NULL)
        m_spSignalData->Refresh();
    InvalidateRows(FALSE);
    UpdateWindow();
    // The NULL table leaves the map of shown symbols as the last subscription built it.
    m_keyPool.UpdateStocksData(1, BuildSymbolText(pData->m_nScreenStart, GetRowsPerScreen(), NULL));
    if (!m_strUnderlyingSymbols.IsEmpty())
        m_underlyingPool.UpdateStocksData(1, m_strUnderlyingSymbols);
    if (!m_strRelatedSymbols.IsEmpty())
        m_relatedPool.UpdateStocksData(1, m_strRelatedSymbols);
    // Makes the next ResumeFeed subscribe with startup, which also rebuilds the calc service.
    m_bDayStartSeen = 1;
    return 0;
}

LRESULT CQuotePaneWnd::OnMUSNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady() || lParam == 0)
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    if (wParam == MUS_NOTIFY_COMMAND) {
        int nCode = 0;
        // Copied with memcpy because the record is plain bytes and the offset need not suit an
        // int's alignment.
        std::memcpy(&nCode, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCode));
        const auto* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
        const size_t nTextMax = MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET;
        // A text that does not end inside the record is no command.
        if (strnlen(pszText, nTextMax) < nTextMax)
            OnLoginCommand(nCode, pszText);
        return 0;
    }
    // The default of 1 lets kind 9 through without reading a flag; a trade login reloads the list
    // only if its own flag is not 0.
    int nFlag = 1;
    if (wParam == MUS_NOTIFY_TSLOGIN)
        std::memcpy(&nFlag, pRecord + kTradeListFlagOffset, sizeof(nFlag));
    if ((wParam == MUS_NOTIFY_TSLOGIN || wParam == kTradeListKind) && nFlag != 0 && m_pStockList != NULL)
        ReloadChangedList(TRUE);
    return 0;
}

void CQuotePaneWnd::OnLoginCommand(int nCode, const char* pszText)
{
    switch (nCode) {
    // The combos are refreshed first. The list itself is reloaded only when it reports that it is
    // out of date, so other notices cost no rebuild.
    case kListsChanged:
        if (m_pStockList == NULL)
            break;
        if (GetModeData() != NULL && !GetModeData()->m_arrSelectedGroup.empty()) {
            LoadGroupNames();
            FillGroupCombo();
        }
        if (m_pStockList->GetListID().GetType() == 1 && CString(pszText).CompareNoCase("ListCntChange") == 0)
            FillListCombo();
        if (!m_pStockList->IsUpToDate())
            ReloadChangedList(FALSE);
        break;
    case QUOTE_TITLES_CHANGED_CODE:
        OnTitlesChanged();
        break;
    case kCueSwitch:
        // Text that is not a number reads as 0 and so stops the width timer. Setting a timer that
        // already runs restarts it under the same ID and adds no second one.
        if (std::atoi(pszText) != 0) {
            SetTimer(QUOTE_TIMER_WIDTHS, QUOTE_WIDTH_CHECK_MS, NULL);
            SetTimer(QUOTE_TIMER_BKCUE, QUOTE_CUE_CHECK_MS, NULL);
            SetTimer(QUOTE_TIMER_SIGNALCUE, QUOTE_CUE_CHECK_MS, NULL);
            SetTimer(QUOTE_TIMER_MESSAGE, QUOTE_MESSAGE_PERIOD_MS, NULL);
            m_bWidthCheck = 1;
        } else {
            KillTimer(QUOTE_TIMER_WIDTHS);
        }
        break;
    case kColorsChanged:
    case kFieldColorsChanged:
    case kQuoteStyleChanged:
        InvalidateRows(FALSE);
        break;
    default:
        break;
    }
}

// Needs m_pStockList to be set, which both callers check; it is tested again after ReloadList.
void CQuotePaneWnd::ReloadChangedList(BOOL bRefillCombos)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // A copy, so that the comparison further down still has the old ID once the list is reloaded.
    const CListID oldID = m_pStockList->GetListID();
    m_bDayStartSeen = 1;
    m_nTitleGroup = 0;
    m_nSortField = -1;
    if (bRefillCombos)
        FillGroupCombo();
    // The list may have been renamed: its name is read again with it.
    if (CListID* pID = pData->GetListID(0))
        pID->SetNameAndList("", "");
    pData->BindListID(pData->GetListID(0));
    ReloadList();
    RebuildUnderlyingList();
    RelayoutAll();
    if (bRefillCombos)
        FillListCombo();
    if (m_pStockList != NULL && !(m_pStockList->GetListID() == oldID)) {
        CListID newID = m_pStockList->GetListID();
        pData->SetListID(newID);
        SetPageModified(1);
        CPageViewWnd* pView = GetPageViewOf(this);
        // Only the change notice hands the list on; kinds 8 and 9 keep it.
        if (!bRefillCombos && m_bLinkListToFrame != 0 && pView != NULL)
            pView->PostListLink(&newID);
    }
}

// Acts only if the manager's title differs from the loaded one. A change of the cycle alone
// restarts the title timer and skips the relayout, since the fields, and with them the columns,
// are the same.
void CQuotePaneWnd::OnTitlesChanged()
{
    CQuoteModeData* pData = GetModeData();
    int nCycleChanged = 0;
    int nFieldsChanged = 0;
    if (pData == NULL || m_pTitle->GetTitleMgr() == NULL
        || m_pTitle->IsSameAsManager(&nCycleChanged, &nFieldsChanged))
        return;
    m_bDayStartSeen = 1;
    const CString strOldID = m_pTitle->GetTitleID();
    LoadTitle();
    if (nCycleChanged != 0 && nFieldsChanged == 0) {
        RestartTitleTimer();
        SetPageModified(2);
        return;
    }
    // A deleted title gives way to the default one, which the page then keeps.
    if (m_pTitle->GetTitleID() != strOldID && !m_pTitle->GetTitleID().IsEmpty())
        pData->m_strTitleListID = m_pTitle->GetTitleID();
    RelayoutTitle();
    SetPageModified(2);
}

// Loads and lays out without asking whether the title changed, and does not mark the page
// modified.
void CQuotePaneWnd::ReloadTitle()
{
    LoadTitle();
    RelayoutTitle();
}

// The order matters: the fixed columns and the underlying list must fit the new title before the
// rows are built, and the columns must be applied and fitted before the layout is computed.
void CQuotePaneWnd::RelayoutTitle()
{
    if (CQuoteModeData* pData = GetModeData()) {
        pData->m_nFirstCol = GetDefaultFirstCol();
        pData->m_nGridAlign = 1;
    }
    UpdateFixedColumns();
    // A title that gains or loses the value-ratio fields gains or loses the underlying list.
    RebuildUnderlyingList();
    ReloadRows();
    ApplyTitleColumns();
    AutoFitColumns(TRUE);
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    Invalidate(FALSE);
    RestartTitleTimer();
}

// Moves the cursor to the page's new symbol. If no row shows it, neither the cursor nor the stored
// active symbol changes.
LRESULT CQuotePaneWnd::OnSymbolChange(WPARAM wParam, LPARAM lParam)
{
    CPaneWnd::OnPaneSymbol(wParam, lParam);
    CQuoteModeData* pData = GetModeData();
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    // A list given by its symbols, or a locked one, keeps its cursor.
    if (pszSymbol == NULL || *pszSymbol == '\0' || pID == NULL || pID->GetType() == 5 || pData->IsSymbolLocked()
        || m_grids.empty())
        return 0;
    int nRow = -1;
    if (!FindSymbolRow(pszSymbol, &nRow))
        return 0;
    m_nCurRow = m_nPrevRow = nRow;
    const int nStart = pData->m_nScreenStart;
    // The screen ends before nStart plus the rows per screen. With a start of 20 and 30 rows, row
    // 49 only updates the cursor, while row 50 scrolls.
    if (nRow < nStart || nRow >= nStart + GetRowsPerScreen())
        ScrollToCursor();
    else
        UpdateCursorTiles();
    if (m_nFocusGrid < 0)
        m_nCurRow = m_nPrevRow = m_nFocusGrid = 0;
    // The page already hands the symbol on; the pane only takes it.
    pData->m_strActiveSymbolID = pszSymbol;
    SetPageModified(1);
    return 0;
}

// The compare is exact and case-sensitive, and the first of several matching rows wins. On FALSE,
// *pRow is -1.
BOOL CQuotePaneWnd::FindSymbolRow(const CString& strSymbol, int* pRow) const
{
    *pRow = -1;
    if (m_pStockList == NULL || strSymbol.IsEmpty())
        return FALSE;
    for (int nRow = 0; nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (row.IsSymbolRow() && row.strSymbol == strSymbol) {
            *pRow = nRow;
            return TRUE;
        }
    }
    return FALSE;
}

// Text that does not parse as a list ID leaves the current list in place.
LRESULT CQuotePaneWnd::OnListIDText(WPARAM wParam, LPARAM)
{
    const auto* pszText = reinterpret_cast<LPCTSTR>(wParam);
    CQuoteModeData* pData = GetModeData();
    CListID id;
    if (pszText == NULL || pData == NULL || !id.FromString(pszText))
        return 0;
    ShowChosenList(id);
    RefreshTopBar();
    return 0;
}

BOOL CQuotePaneWnd::IsTwoLineNameTitle()
{
    if (m_pTitle->GetColumnCount() < 2 || m_pTitle->GetFieldID(0, 0) != 1)
        return FALSE;
    const int nSecond = m_pTitle->GetFieldID(0, 1);
    return std::find(std::begin(kTwoLineNameFields), std::end(kTwoLineNameFields), nSecond)
        != std::end(kTwoLineNameFields);
}

void CQuotePaneWnd::UpdateFixedColumns()
{
    const int nCount = m_pTitle->GetColumnCount();
    m_nFixedCols = nCount > 1 && IsTwoLineNameTitle() ? 2 : 1;
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int nFirst = pData->m_nFirstCol;
    // Keeps m_nFirstCol between m_nFixedCols and nCount - 2. With 6 columns, 2 of them fixed,
    // values 2 to 4 stay, while 1 or 5 is replaced by the default.
    if (nFirst == -1 || nFirst < m_nFixedCols || nFirst >= nCount - 1)
        pData->m_nFirstCol = GetDefaultFirstCol();
}

// Does nothing for a pane without a page view or a view without a document.
void CQuotePaneWnd::SetDocModified(int nLevel)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    if (CmuDoc* pDoc = pView != NULL ? pView->GetPageDocument() : NULL)
        pDoc->SetModifiedLevel(nLevel, TRUE, FALSE);
}
