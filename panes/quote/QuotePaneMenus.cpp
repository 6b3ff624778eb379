/*
 * Builds and shows the quote pane's context menus and sets which of their items can be used. A
 * right click gives a column menu or a pane menu, depending on whether a header column was hit,
 * and the hit column and grid stay in members for later readers. The insert menus use field
 * numbers as command IDs, with names taken from the title manager. A row gets its own menu, made
 * by the main frame for one symbol. The subtitle toggle changes the flag that the pane menu's
 * enabling reads.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/TextUtil.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <iterator>
#include <memory>

namespace {

const UINT kHeaderMenu = 8151;
const UINT kPaneMenu = 8101;
const UINT kInsertFieldText = 59290;
const UINT kFirstInsertText = 59291;
const UINT kAddToListCommand = 6118;
const UINT kAddToListText = 40031;
const UINT kSettingsText = 40034;
const UINT kEditListCommand = 8008;
const UINT kEditListText = 40035;
// The fields that name a symbol, offered together under the second insert item.
const int kNameFields[] = {2, 164, 155, 156, 157};
const int kNameFieldList = 2;
// The column menu's items by position, and the title fields that forbid them.
const int kDeleteColumnItem = 0;
const int kInsertFieldItem = 1;
const int kCodeField = 1;
const int kNameField = 2;

void EnableByPosition(CMenu* pMenu, int nPos, BOOL bEnable)
{
    pMenu->EnableMenuItem(static_cast<UINT>(nPos), MF_BYPOSITION | (bEnable ? MF_ENABLED : MF_DISABLED));
}

void EnableByCommand(CMenu* pMenu, UINT nID, BOOL bEnable)
{
    pMenu->EnableMenuItem(nID, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_DISABLED));
}

} // namespace

void CQuotePaneWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (GetModeData() == NULL || m_bColumnDrag != 0)
        return;
    CMainFrame* pMain = GetMainFrameOf(this);
    CPaneActivateGuard guard(this);
    // The loaded menu owns the popup the builders return, so it has to live until tracking ends.
    CMenu menu;
    int nCol = -1;
    HitTestGrid(point);
    CQuoteGridWnd* pGrid = GridOfWindow(pWnd);
    CMenu* pPopup = pGrid != NULL && pGrid->GetContextHeaderColumn(&nCol) && nCol >= 0 ? BuildHeaderMenu(menu, nCol)
                                                                                        : BuildPaneMenu(menu);
    if (pPopup != NULL && pMain != NULL)
        CXTPCommandBars::TrackPopupMenu(pPopup, 0, point.x, point.y, pMain);
}

// Shows the menu for a row's symbol, or for its underlying when the spot field was clicked. A row
// whose list index lies outside the stock list gets no menu.
void CQuotePaneWnd::TrackSymbolMenu(int nRowIndex, CPoint ptMenu, int nField)
{
    if (m_pStockList == NULL || nRowIndex < 0 || nRowIndex >= m_nRowCount)
        return;
    const CQuoteRow& row = m_rows[static_cast<size_t>(nRowIndex)];
    if (row.nIndex < 0 || row.nIndex >= m_pStockList->GetCount())
        return;
    CString strSymbol;
    m_pStockList->GetSymbolStr(row.nIndex, strSymbol, FALSE);
    CStockKey* pKey = m_keyPool.GetPoolStockKey(strSymbol);
    CString strSpot;
    // On the spot field the key is swapped for the underlying's, from a pool of its own. A symbol
    // with no spot ID ends with a NULL key, so no menu opens.
    if (nField == QUOTE_SPOT_FIELD && pKey != NULL) {
        pKey->GetSpotID(strSpot, 0);
        pKey = strSpot.IsEmpty() ? NULL : m_underlyingPool.GetPoolStockKey(strSpot);
    }
    // Both positions are stored before the menu exists, so they change even when none is shown.
    m_nMenuIndex = row.nIndex;
    m_nMenuRow = nRowIndex;
    CMainFrame* pMain = pKey != NULL ? GetMainFrameOf(this) : NULL;
    // The menu the frame creates is owned here and deleted on each way out.
    std::unique_ptr<CMenu> pMenu(pMain != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
    if (pMenu == NULL)
        return;
    // Selection waits until there is a menu, so a failed build leaves the selected symbol as it
    // was.
    SelectStock(pKey, m_pStockList, 0, strSpot);
    CPaneActivateGuard guard(this);
    if (CQuoteModeData* pData = GetModeData()) {
        pMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
        if (GetEffectiveListID(pData, 1)->GetType() == 1)
            pMenu->AppendMenu(MF_STRING, kEditListCommand, LoadResString(kEditListText));
    }
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain);
}

// Compares window handles, since a CWnd pointer handed out by MFC may be a temporary object and
// not the grid's own.
CQuoteGridWnd* CQuotePaneWnd::GridOfWindow(CWnd* pWnd) const
{
    for (const auto& pGrid : m_grids) {
        if (pWnd != NULL && pGrid->GetSafeHwnd() == pWnd->GetSafeHwnd())
            return pGrid.get();
    }
    return NULL;
}

CMenu* CQuotePaneWnd::BuildHeaderMenu(CMenu& menu, int nCol)
{
    m_nHitCol = nCol;
    if (!menu.LoadMenu(kHeaderMenu))
        return NULL;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return NULL;
    CMenu fields;
    // Detach hands the menu to the popup, which then destroys it; without it the local CMenu's
    // destructor would destroy a menu still in use. Appending at the end leaves positions 0 and 1
    // to the items that are enabled by position.
    if (fields.CreatePopupMenu() && AppendFieldMenus(&fields))
        pPopup->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(fields.Detach()), LoadResString(kInsertFieldText));
    // Has to run before the test below, which takes back a delete item enabled here. With 5 title
    // columns, column 5 lies beyond the fixed ones, so this call enables its delete item and the
    // test disables it again.
    EnableColumnMenuItems(pPopup, GetModeData());
    // Column edits never delete the first column, and the message column is
    // none of the title's: the item would only ask and then do nothing.
    if (nCol == 0 || nCol >= m_pTitle->GetColumnCount())
        EnableByPosition(pPopup, kDeleteColumnItem, FALSE);
    CustomizeContextMenu(pPopup);
    return pPopup;
}

CMenu* CQuotePaneWnd::BuildPaneMenu(CMenu& menu)
{
    m_nHitCol = -1;
    if (!menu.LoadMenu(kPaneMenu))
        return NULL;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return NULL;
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING | (IsPageLocked() ? MF_GRAYED : 0), QUOTE_SETTINGS_ID, LoadResString(kSettingsText));
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    EnableListMenuItems(pPopup);
    EnableByCommand(pPopup, kEditListCommand, GetSymbolRowCount() > 0);
    return pPopup;
}

// Fills the insert menu with field 1, a submenu of name fields and a submenu for each readable
// field group. Without a title manager the groups are left out, but the result is still TRUE, so
// the caller attaches what there is.
BOOL CQuotePaneWnd::AppendFieldMenus(CMenu* pMenu)
{
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    const CString strFirst = LoadResString(kFirstInsertText);
    if (!strFirst.IsEmpty())
        pMenu->AppendMenu(MF_STRING, 1, strFirst);
    const CString strNames = LoadResString(kFirstInsertText + 1);
    CMenu names;
    if (!strNames.IsEmpty() && names.CreatePopupMenu() && AppendFieldListMenu(&names, kNameFieldList))
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(names.Detach()), strNames);
    if (pMgr == NULL)
        return TRUE;
    CStringArray groupNames;
    CUIntArray groupIDs;
    pMgr->GetFieldGroupNames(groupNames, groupIDs);
    for (int i = 0; i < groupIDs.GetSize() && i < groupNames.GetSize(); ++i) {
        CUIntArray fields;
        CMenu group;
        if (!pMgr->GetFieldGroupContent(static_cast<int>(groupIDs[i]), fields) || !group.CreatePopupMenu())
            continue;
        for (int j = 0; j < fields.GetSize(); ++j) {
            const int nField = static_cast<int>(fields[j]);
            // Unnamed fields are dropped here, while AppendFieldItems shows them by number.
            const CString strName = pMgr->GetFieldName(nField);
            if (!strName.IsEmpty())
                group.AppendMenu(MF_STRING, static_cast<UINT_PTR>(nField), strName);
        }
        pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(group.Detach()), groupNames[i]);
    }
    return TRUE;
}

BOOL CQuotePaneWnd::AppendFieldListMenu(CMenu* pMenu, int nList)
{
    if (nList != kNameFieldList)
        return FALSE;
    return AppendFieldItems(pMenu, kNameFields, static_cast<int>(std::size(kNameFields)));
}

BOOL CQuotePaneWnd::AppendFieldItems(CMenu* pMenu, const int* pFields, int nCount)
{
    if (pMenu == NULL || pFields == NULL || nCount < 1)
        return FALSE;
    CMUTitleMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    for (int i = 0; i < nCount; ++i) {
        // Without a title manager the names are empty, so the name items read 2, 164, 155, 156 and
        // 157.
        CString strName = pMgr != NULL ? pMgr->GetFieldName(pFields[i]) : CString();
        // A name field the title library does not name still shows, by its number.
        if (strName.IsEmpty())
            strName.Format("%d", pFields[i]);
        pMenu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(pFields[i]), strName);
    }
    return TRUE;
}

// Takes screen coordinates, as GetWindowRect gives them. On a miss m_nHitGrid keeps its earlier
// value.
BOOL CQuotePaneWnd::HitTestGrid(CPoint ptScreen)
{
    if (GetModeData() == NULL)
        return FALSE;
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i) {
        CRect rect;
        m_grids[static_cast<size_t>(i)]->GetWindowRect(&rect);
        if (!rect.IsRectEmpty() && rect.PtInRect(ptScreen)) {
            m_nHitGrid = i;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQuotePaneWnd::EnableColumnMenuItems(CMenu* pMenu, CQuoteModeData* pData)
{
    if (pMenu == NULL || pData == NULL)
        return FALSE;
    // With no grid yet, one fixed column is assumed. With one fixed column only column 0 is judged
    // by its field; otherwise columns 0 and 1 are. So with two fixed columns, column 1 is checked
    // by field and column 2 takes both edits.
    const int nFixed = m_grids.empty() ? 1 : m_grids.front()->GetFixedColumnCount();
    // Beyond the fixed columns every column takes both edits.
    if (m_nHitCol > (nFixed == 1 ? 0 : 1)) {
        EnableByPosition(pMenu, kDeleteColumnItem, TRUE);
        EnableByPosition(pMenu, kInsertFieldItem, TRUE);
    } else {
        EnableColumnMenuByField(pMenu, pData);
    }
    return TRUE;
}

// Returns FALSE and leaves both items as they were when the hit column is outside the title.
BOOL CQuotePaneWnd::EnableColumnMenuByField(CMenu* pMenu, CQuoteModeData* pData)
{
    if (pMenu == NULL || pData == NULL || m_pTitle->GetTitleMgr() == NULL || m_nHitCol < 0
        || m_nHitCol >= m_pTitle->GetColumnCount())
        return FALSE;
    // The code column is never deleted, and the name column takes no field after it.
    const int nField = m_pTitle->GetFieldID(0, m_nHitCol);
    EnableByPosition(pMenu, kDeleteColumnItem, nField != kCodeField);
    EnableByPosition(pMenu, kInsertFieldItem, nField != kNameField);
    return TRUE;
}

void CQuotePaneWnd::EnableListMenuItems(CMenu* pMenu)
{
    CQuoteModeData* pData = GetModeData();
    const CListID* pID = pData != NULL ? GetEffectiveListID(pData, 1) : NULL;
    if (pMenu == NULL || pID == NULL)
        return;
    // Only the system's and the user's own lists carry groups of their own.
    const int nType = pID->GetType();
    const BOOL bGroups = nType == 0 || nType == 1;
    EnableByCommand(pMenu, QUOTE_SHOW_SUBTITLE_ID, bGroups);
    for (UINT nID : {QUOTE_PARTIAL_SORT_OFF_ID, QUOTE_PARTIAL_SORT_ON_ID})
        EnableByCommand(pMenu, nID, bGroups && m_bShowSubTitle);
}

void CQuotePaneWnd::OnToggleSubTitle()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->m_nShowSubTitle = pData->m_nShowSubTitle != 0 ? 0 : 1;
    m_bShowSubTitle = static_cast<BYTE>(pData->m_nShowSubTitle);
    // A sorted pane is sorted again by its current field; an unsorted one returns to list order
    // and has its rows rebuilt. The layout is computed after either path, because showing or
    // hiding subtitles can change the rows.
    if (m_nSortOrder != 0 && m_nSortField >= 0) {
        SortByField(m_nSortField, FALSE);
    } else {
        RestoreListOrder();
        UpdateGridRows(pData);
        SelectActiveSymbolRow();
        SetPageModified(2);
    }
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    InvalidateGrids();
}
