/*
 * Turns menu choices, scroll input and table notifications into changes of the pane's settings and
 * of the view that shows them. Popup menus run through TrackMenu, which keeps the view frozen
 * while one is open; the two symbol menus get the chosen command back as a return value and leave
 * their symbol in m_strMenuSymbol, which OnAddSymbol reads. Handlers such as OnMarqueeSpeed update
 * both the live view and the mode data, then mark the page modified. The alert-list handlers ask
 * GetAlertList for the table and skip their work when there is none.
 */
#include "panes/tick/RUVPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeFontCommand.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/RUVColumnButton.h"
#include "panes/tick/RUVModeData.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <memory>

namespace {

const UINT kAddSymbolCommand = 6120;
const UINT kAddToGroupCommand = 9294;
// A string resource id, unlike its neighbours, which are command ids.
const UINT kAddText = 40031;
const UINT kPageCommand = 6122;
const UINT kFirstColumnsCommand = 9003;
const UINT kFirstSpeedCommand = 9008;
// The speeds of commands 9008 to 9010.
const int kSpeeds[3] = {0, 3, 6};

} // namespace

// Shows the menu with the view frozen, then puts back the freeze state found on entry, so a view
// that was already frozen stays so.
UINT RUVPaneWnd::TrackMenu(CMenu* pMenu, UINT nFlags, int x, int y)
{
    const BOOL bOld = FreezeView(TRUE);
    // The handle is copied first because messages handled while the menu is open can destroy the
    // pane. IsWindow on the copy then decides whether members may still be touched.
    const HWND hWnd = GetSafeHwnd();
    const UINT nCommand = static_cast<UINT>(CXTPCommandBars::TrackPopupMenu(pMenu, nFlags, x, y, GetMainFrameOf(this)));
    if (::IsWindow(hWnd) && !m_bClosing)
        FreezeView(bOld);
    return nCommand;
}

void RUVPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    ShowPaneMenu(point.x, point.y);
}

// Called without TPM_RETURNCMD, so a choice from this menu arrives as an ordinary command message
// to the main frame instead of a return value.
void RUVPaneWnd::ShowPaneMenu(int x, int y)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    CPaneActivateGuard active(this);
    CMenu menu;
    CMenu* pPopup = NULL;
    if (!menu.LoadMenu(RUV_PANE_MENU) || (pPopup = menu.GetSubMenu(0)) == NULL)
        return;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // Position 1 the columns, 2 and 3 the speeds and the font.
    const BOOL bTable = pData->GetUIType() == 1;
    // Positions count from 0 and are applied after the filter and customize steps, so a change
    // there that shifts the first items would gray the wrong ones.
    pPopup->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
    for (UINT nPos : {2u, 3u})
        pPopup->EnableMenuItem(nPos, MF_BYPOSITION | (bTable ? MF_GRAYED : MF_ENABLED));
    pPopup->AppendMenu(MF_SEPARATOR);
    CString strSymbols;
    const BOOL bSymbols = m_pView != nullptr && m_pView->GetSymbolText(&strSymbols) >= 1;
    pPopup->AppendMenu(MF_STRING | (bSymbols ? 0 : MF_GRAYED), kAddToGroupCommand, LoadResString(kAddText));
    TrackMenu(pPopup, TPM_RIGHTBUTTON, x, y);
}

// Goes from row index to symbol to stock key, and needs the key both to build the menu and to
// select the stock. A negative index or a row without a symbol shows nothing.
void RUVPaneWnd::ShowItemMenu(int x, int y, int nIndex)
{
    CString strSymbol;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (m_pListHolder == nullptr || nIndex < 0 || pMain == NULL || g_pStockMgr == NULL
        || !m_pListHolder->GetSymbol(nIndex, strSymbol))
        return;
    CStockKey* pKey = NULL;
    g_pStockMgr->CreateStockKey(strSymbol, &pKey, 1);
    // Index and symbol are recorded before the key is checked, so they change even when no key was
    // made and no menu appears.
    SetMenuItemIndex(nIndex);
    m_strMenuSymbol = strSymbol;
    if (pKey == NULL)
        return;
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu != NULL) {
        pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendMenu(MF_STRING, kAddSymbolCommand, LoadResString(kAddText));
        AppendAlertMenuItem(pMenu.get());
        SelectStock(pKey, NULL, 0, CString());
        // TPM_RETURNCMD hands the choice back here, so it can be passed on together with the
        // symbol the menu was opened for. 0 means nothing was chosen.
        const UINT nCommand = TrackMenu(pMenu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y);
        if (nCommand != 0)
            HandleMenuCommand(nCommand, strSymbol);
    }
    // The key is released by hand after its last use; the menu is released by its unique_ptr.
    delete pKey;
}

// The variant for a symbol given as text: no row index is recorded and no key is created, and the
// symbol is published to the page before the menu opens.
void RUVPaneWnd::ShowSymbolMenu(int x, int y, int nKind, int nSub, const CString& strSymbol)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || strSymbol.IsEmpty())
        return;
    std::unique_ptr<CMenu> pMenu(pMain->BuildSymbolPopupMenu(nKind, nSub, strSymbol));
    if (pMenu == NULL)
        return;
    m_strMenuSymbol = strSymbol;
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_STRING, kAddSymbolCommand, LoadResString(kAddText));
    AppendAlertMenuItem(pMenu.get());
    PublishSymbolToPage(strSymbol);
    const UINT nCommand = TrackMenu(pMenu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y);
    if (nCommand == kAddSymbolCommand)
        OnAddSymbol();
    else if (nCommand != 0)
        HandleMenuCommand(nCommand, strSymbol);
}

void RUVPaneWnd::OnToggleTitle()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    pData->SetShowTitle(pData->GetShowTitle() != 0 ? 0 : 1);
    RecalcLayout();
    Invalidate();
    SetPageModified(2);
}

// Type 2 shows the command unchecked and disabled whatever the stored title setting is.
// CanUpdateCmd runs last, so it can still change the state chosen here.
void RUVPaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    pCmdUI->SetCheck(pData->GetShowTitle() != 0 ? 1 : 0);
    if (pData->GetType() == 1 || pData->GetType() == 3)
        pCmdUI->Enable(TRUE);
    else if (pData->GetType() == 2) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
    }
    CanUpdateCmd(pCmdUI);
}

// The column count is fixed when the view is created, so a change destroys the view and builds it
// again with its data and layout. Choosing the present count returns early and spares that.
void RUVPaneWnd::OnColumns(UINT nID)
{
    RUVModeData* pData = GetTSModeData();
    // Ids run on from 9003: 9003 gives 1 column, 9005 gives 3. OnUpdateColumns uses the inverse to
    // find the item to check.
    const int n = static_cast<int>(nID - kFirstColumnsCommand) + 1;
    if (pData == NULL || m_pView == nullptr || n == pData->GetColumn())
        return;
    pData->SetColumn(n);
    CRect client;
    GetClientRect(&client);
    const CRect rcTitle = CalcTitleRect(client);
    m_pView->Destroy();
    m_pView->Create(this, client, rcTitle, n);
    m_pView->SetData(pData->GetListID(1), pData);
    m_pView->Layout(client, rcTitle, 2);
    Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::OnUpdateColumns(CCmdUI* pCmdUI)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    const BOOL bMarquee = pData->GetType() == 2;
    pCmdUI->Enable(!bMarquee);
    pCmdUI->SetCheck(!bMarquee && pCmdUI->m_nID == static_cast<UINT>(pData->GetColumn()) + kFirstColumnsCommand - 1);
}

void RUVPaneWnd::OnMarqueeSpeed(UINT nID)
{
    RUVModeData* pData = GetTSModeData();
    // The id indexes kSpeeds directly, so the handler must be mapped to 9008 to 9010 only; 9009
    // gives index 1, speed 3.
    const int nSpeed = kSpeeds[nID - kFirstSpeedCommand];
    if (pData == NULL || nSpeed == pData->GetMarqueeData())
        return;
    if (m_pView != nullptr)
        m_pView->SetMarqueeSpeed(nSpeed);
    pData->SetMarqueeData(nSpeed);
    SetPageModified(2);
}

void RUVPaneWnd::OnUpdateMarqueeSpeed(CCmdUI* pCmdUI)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    const BOOL bAlerts = pData->GetType() == 1;
    pCmdUI->Enable(!bAlerts);
    pCmdUI->SetCheck(!bAlerts && kSpeeds[pCmdUI->m_nID - kFirstSpeedCommand] == pData->GetMarqueeData());
}

void RUVPaneWnd::OnFontSize(UINT nID)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || !IsReady())
        return;
    ApplyFontCommand(pData, nID);
    if (m_pView != nullptr)
        m_pView->OnFontChange();
    RecalcLayout();
    Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::OnUpdatePaneSettings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetTSModeData() != NULL);
}

// The dialog edits a copy, so the pane's own settings stay as they were unless it reports success.
// Only then does ApplySettings run, and only its success repaints the pane.
void RUVPaneWnd::OnPaneSettings()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    RUVModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(RUVModeData::MODE, this, copy) && ApplySettings(pData, &copy))
        Invalidate();
}

// Adds m_strMenuSymbol, so one of the symbol menus must have set it beforehand. The target is the
// list named by the mode's own list id.
void RUVPaneWnd::OnAddSymbol()
{
    RUVModeData* pData = GetTSModeData();
    CModalGuard guard;
    if (pData == NULL || pData->GetListID(1) == NULL || m_pView == nullptr || g_pStockMgr == NULL
        || !CModalGuard::CanShowModal(this))
        return;
    if (CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr())
        pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), m_strMenuSymbol,
            pData->GetListID(1)->GetName());
}

void RUVPaneWnd::OnPageCommand()
{
    // Posted, not sent, so this handler has returned before the frame acts on the command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kPageCommand, 0);
}

// Scrolls back to the first row, then gives the new mode to both settings and table and fits the
// widths before the layout is recalculated. Asking for the present mode leaves the scroll position
// and the page untouched.
void RUVPaneWnd::SwitchAlertMode(int nMode)
{
    RUVModeData* pData = GetTSModeData();
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (pTable == nullptr || pData == NULL || pData->GetSortField() == nMode)
        return;
    SetScrollRange(-1, -1, 0, -1);
    pTable->SetTopItem(0);
    pData->SetSortField(nMode);
    pTable->SetSortField(nMode);
    pTable->FitColumnWidths();
    RecalcLayout();
    pTable->Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::OnSortField(UINT nID)
{
    SwitchAlertMode(nID == ALERTLIST_BY_SYMBOL_ID ? 1 : 0);
}

void RUVPaneWnd::OnAddSymbolsToGroup()
{
    CString strSymbols;
    if (m_pView == nullptr || m_pView->GetSymbolText(&strSymbols) < 1 || g_pStockMgr == NULL)
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    CSymbolTableMgr* pTable = g_pStockMgr->GetSymbolTableMgr();
    if (pLists != NULL && pTable != NULL)
        pLists->DoGroupSymbolAdd(pTable, this, strSymbols);
}

// The layout mode is set before scrolling, and the first column is read back from the table
// afterwards, so the settings hold the position actually reached, not the one requested.
void RUVPaneWnd::ScrollColumnsBy(int nMode, int nCommand)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    RUVModeData* pData = GetTSModeData();
    if (pTable == nullptr || pData == NULL)
        return;
    pTable->SetLayoutMode(nMode);
    pTable->ScrollColumns(nCommand);
    pTable->RecalcLayout();
    pData->SetFirstCol(pTable->GetFirstScrolledColumn());
    UpdateColumnButtons();
    SetPageModified(2);
    pTable->Invalidate();
    Invalidate();
}

void RUVPaneWnd::OnNextColumn()
{
    ScrollColumnsBy(2, TABLE_SCROLL_RIGHT);
}

void RUVPaneWnd::OnPrevColumn()
{
    ScrollColumnsBy(1, TABLE_SCROLL_LEFT);
}

void RUVPaneWnd::OnAutoSizeColumns()
{
    if (CSymbolAlertListWnd* pTable = GetAlertList()) {
        pTable->SetLayoutMode(1);
        pTable->AutoSizeColumns(FALSE);
    }
}

void RUVPaneWnd::OnTableControl()
{
    if (CSymbolAlertListWnd* pTable = GetAlertList())
        pTable->OnTabChanged();
}

// Accepts whole wheel notches only. A delta of 240 still scrolls one page, while 60 is refused
// with FALSE, as is any turn when no further rows exist.
BOOL RUVPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CRect client;
    GetClientRect(&client);
    const int nBelowTitle = client.Height() - CalcTitleRect(client).Height();
    if (GetAlertList() == nullptr || !HasMoreRows(nBelowTitle) || zDelta == 0 || zDelta % WHEEL_DELTA != 0)
        return FALSE;
    SendMessage(WM_VSCROLL, zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0);
    return TRUE;
}

// Works out a new top row from the page size and the last row's index, then repaints. Codes
// without a case, such as thumb tracking, keep the top row, so a dragged thumb takes effect on
// release.
void RUVPaneWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (pTable == nullptr)
        return;
    int nOff = pTable->GetTopItem();
    const int nPage = GetVisibleRowCount();
    const int nLast = GetLastRowIndex();
    switch (nSBCode) {
    case SB_LINEUP: nOff = std::max(nOff - 1, 0); break;
    case SB_LINEDOWN:
        // Stops once the last row is visible: with 10 rows a page and last index 24, top row 14
        // moves to 15, and 15 stays.
        if (nOff + nPage <= nLast)
            ++nOff;
        break;
    case SB_PAGEUP: nOff = std::max(nOff - nPage, 0); break;
    // Clamped at 0: a page taller than the rows would start above the first.
    case SB_PAGEDOWN: nOff = nOff + 2 * nPage - 1 < nLast ? nOff + nPage : std::max(nLast - nPage + 1, 0); break;
    case SB_THUMBPOSITION: nOff = static_cast<int>(nPos); break;
    default: break;
    }
    pTable->SetTopItem(nOff);
    pTable->Invalidate(FALSE);
    pTable->UpdateWindow();
}

// The sender is checked before the code, since only the table's own notifications carry the cell
// fields. The base class receives every notification, handled or not.
BOOL RUVPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    const auto* pCell = reinterpret_cast<const NMTABLECELL*>(lParam);
    RUVModeData* pData = GetTSModeData();
    if (pTable != nullptr && pCell != nullptr && pData != NULL && pCell->hdr.hwndFrom == pTable->GetSafeHwnd()) {
        switch (pCell->hdr.code) {
        case TABLE_NOTIFY_COLUMNDRAG: pTable->SetResizing(pCell->nWidth); break;
        case TABLE_NOTIFY_COLUMNWIDTH:
            pTable->SetColumnWidth(pCell->nCol, pCell->nWidth, TRUE);
            pTable->SetLayoutMode(1);
            pTable->RecalcLayout();
            pTable->InvalidateColumn(pCell->nCol);
            // An empty width list stays empty, so dragging a column changes the table alone until
            // widths are stored.
            if (!pData->GetColumnWidths().empty())
                pData->SetColumnWidth(pCell->nCol, pCell->nWidth, FALSE);
            RecalcLayout();
            break;
        case TABLE_NOTIFY_HEADERDBLCLK:
            pTable->AutoSizeColumn(pCell->nCol, FALSE);
            RecalcLayout();
            break;
        default: break;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
