/*
 * Carries out what the user does to the sector pane: tab clicks, keys, the wheel, view toggles,
 * font commands, the settings dialog and context menus. Handlers fetch the settings through
 * GetSectorModeData, change them, then refresh the child windows concerned; most also mark the
 * page modified. The dialog works on a copy, and ApplySettings compares old and new values so that
 * each costly rebuild runs just for what differs. While m_bMenuOpen is set the rotation timer
 * leaves the measure alone.
 */
#include "panes/sector/SectorPaneWnd.h"

#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/sector/SectorModeData.h"
#include "platform/kit.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

const UINT kCmdFontLarger = 6105;
const UINT kCmdFontSmaller = 6106;
const UINT kAddToListText = 40031;
// Types run from 1 to this count while tab indexes start at 0, hence the +1 wherever a tab index
// or a remainder becomes a type.
const int kMeasures = 3;

} // namespace

// Refreshes the view that shows the current type: the grid in layout 1, the summary in layout 2.
// In other layouts it does nothing, so callers must repaint by themselves.
void CSectorPaneWnd::RefreshMeasure()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    if (pData->GetLayout() == 1) {
        // Rows sorted by column 9 are put in order again before the cells are updated; other sort
        // columns keep their present order.
        if (m_nSortColumn == 9)
            SortRows(m_nSortColumn);
        m_grid.UpdateAll(TRUE);
        ApplyActiveSymbol();
        m_grid.Invalidate();
    } else if (pData->GetLayout() == 2) {
        m_summary.Recalc();
        m_summary.Invalidate();
    }
}

void CSectorPaneWnd::OnTabSelChange()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    pData->SetType(m_tab.GetCurSel() + 1);
    // RefreshMeasure reaches the summary in layout 2 alone, so with the table hidden the summary
    // is invalidated here whatever the layout.
    if (pData->GetShowTable() == 0)
        m_summary.Invalidate();
    RefreshMeasure();
    SetPageModified(1);
}

// Flips the flag and leaves the timer itself alone; OnTimer reads the flag on each tick.
void CSectorPaneWnd::OnTabRotateClick()
{
    if (CSectorModeData* pData = GetSectorModeData())
        pData->SetChartRotate(pData->GetChartRotate() == 0 ? 1 : 0);
}

void CSectorPaneWnd::RestartRotationTimer()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    // The old timer goes first, so switching rotation off ends with no timer, and switching it on
    // starts a full new period.
    KillTimer(SECTOR_ROTATE_TIMER);
    // The cycle time is in seconds and at least one: 0 gives 1000 ms, 5 gives 5000 ms.
    if (pData->GetChartRotate() != 0)
        SetTimer(SECTOR_ROTATE_TIMER, static_cast<UINT>(std::max(1, pData->GetChartCycleTime())) * 1000, NULL);
}

void CSectorPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A paused pane drops the tick entirely, before the base class sees it.
    if (IsTimerPaused())
        return;
    CSectorModeData* pData = GetSectorModeData();
    if (nIDEvent == SECTOR_ROTATE_TIMER && pData != NULL && pData->GetChartRotate() != 0 && !m_bMenuOpen) {
        // Steps to the next type and wraps: 1 % 3 + 1 is 2, and 3 % 3 + 1 is 1. Unlike a tab
        // click, this step does not call SetPageModified.
        pData->SetType(pData->GetType() % kMeasures + 1);
        RefreshMeasure();
        Invalidate();
        m_tab.SelectTypeTab();
    }
    CWnd::OnTimer(nIDEvent);
}

// Backspace and Space step through the types from the selected tab, and the scrolling keys go on
// to the grid. Other keys are dropped, as the base class is not called.
void CSectorPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    if (nChar == VK_BACK || nChar == VK_SPACE) {
        // A negative selection, meaning no tab is selected, counts as the first tab.
        const int nSel = std::max(0, m_tab.GetCurSel());
        // Works from the 0-based tab index. From index 0, Backspace gives (0 + 2) % 3 + 1 = 3 and
        // Space gives (0 + 1) % 3 + 1 = 2; from index 2, Space wraps to 1.
        pData->SetType(nChar == VK_BACK ? (nSel + 2) % kMeasures + 1 : (nSel + 1) % kMeasures + 1);
        m_tab.SelectTypeTab();
        if (pData->GetLayout() == 1) {
            m_grid.UpdateAll(TRUE);
            m_grid.Invalidate();
        } else if (pData->GetLayout() == 2) {
            m_summary.Recalc();
            m_summary.Invalidate();
        }
        SetPageModified(1);
        return;
    }
    // The message's lParam is put together again from its two halves, repeat count low and flags
    // high, so that the grid handles it like a key of its own.
    if (nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_UP || nChar == VK_DOWN || nChar == VK_SCROLL)
        m_grid.SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// Uses just the sign of the movement: one message scrolls one page, however large the delta. TRUE
// is returned even when the grid has nothing to scroll, so the wheel counts as handled.
BOOL CSectorPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_grid.NeedsScrolling())
        m_grid.SendMessage(WM_VSCROLL, zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return TRUE;
}

void CSectorPaneWnd::OnToggleTitle()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    pData->SetShowTitle(pData->GetShowTitle() == 0 ? 1 : 0);
    // The title takes room in the pane, so the children are placed again before the repaint.
    RecalcLayoutToClient();
    Invalidate();
    SetPageModified(2);
}

void CSectorPaneWnd::OnToggleHeader()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    const int nShow = pData->GetShowHeader() == 0 ? 1 : 0;
    // The grid is told separately from the settings; both must receive the same value, or the menu
    // check mark and the grid would disagree.
    m_grid.ShowHeader(nShow);
    pData->SetShowHeader(nShow);
    SetPageModified(2);
    RecalcLayoutToClient();
    Invalidate();
    m_grid.Invalidate();
}

void CSectorPaneWnd::OnToggleUpDown()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // Any nonzero value counts as on and becomes 0, so the stored flag ends as 0 or 1.
    pData->SetShowUpDownSymbol(pData->GetShowUpDownSymbol() == 0 ? 1 : 0);
    SetPageModified(2);
    m_grid.Invalidate();
}

void CSectorPaneWnd::OnToggleSuttle()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    pData->SetShowSuttle(pData->GetShowSuttle() == 0 ? 1 : 0);
    SetPageModified(2);
    m_grid.Invalidate();
}

void CSectorPaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    CSectorModeData* pData = GetSectorModeData();
    // Without settings the item is shown unchecked, and CanUpdateCmd still gets its say.
    pCmdUI->SetCheck(pData != NULL && pData->GetShowTitle() != 0);
    CanUpdateCmd(pCmdUI);
}

void CSectorPaneWnd::OnUpdateToggleHeader(CCmdUI* pCmdUI)
{
    CSectorModeData* pData = GetSectorModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetShowHeader() != 0);
    CanUpdateCmd(pCmdUI);
}

void CSectorPaneWnd::OnUpdateToggleUpDown(CCmdUI* pCmdUI)
{
    CSectorModeData* pData = GetSectorModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetShowUpDownSymbol() != 0);
    CanUpdateCmd(pCmdUI);
}

void CSectorPaneWnd::OnUpdateToggleSuttle(CCmdUI* pCmdUI)
{
    CSectorModeData* pData = GetSectorModeData();
    pCmdUI->SetCheck(pData != NULL && pData->GetShowSuttle() != 0);
    CanUpdateCmd(pCmdUI);
}

// Serves three commands: larger, smaller, and for any other ID a reset to the default size.
void CSectorPaneWnd::OnFontSize(UINT nID)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || !IsReady())
        return;
    const BOOL bChanged = nID == kCmdFontLarger ? pData->EnlargeFont()
        : nID == kCmdFontSmaller                ? pData->ShrinkFont()
                                                : pData->ResetFontSize();
    // When the settings report no change, nothing is laid out again and the page is not marked
    // modified.
    if (!bChanged)
        return;
    // The row height must follow the new font before the layout is computed from it.
    m_grid.UpdateRowHeight();
    m_dynamic.SendMessage(WM_SECTOR_FONT_CHANGED, 0, 0);
    RecalcLayoutToClient();
    Invalidate();
    if (pData->GetShowTable() != 0 || pData->GetLayout() == 1)
        m_grid.Invalidate();
    if (pData->GetShowChart() != 0)
        m_summary.Invalidate();
    SetPageModified(2);
}

// Lets the user edit the settings in a dialog and applies them on acceptance. A locked page
// refuses before any dialog appears.
void CSectorPaneWnd::OnSettings()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The dialog edits this copy, so cancelling leaves the live settings as they were, and
    // ApplySettings still has both states to compare.
    CSectorModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CSectorModeData::MODE, this, copy)) {
        ApplySettings(pData, &copy);
        Invalidate();
    }
    // ApplySettings leaves this flag set; clearing it here lets rotation go on, after a cancel as
    // well.
    m_bMenuOpen = FALSE;
}

// Takes over pNew into pCur and updates the pane for each difference. The blocks run in sequence
// and several may fire in one call. It returns TRUE in every case, even for a null argument, where
// nothing is done.
BOOL CSectorPaneWnd::ApplySettings(CSectorModeData* pCur, CSectorModeData* pNew)
{
    if (pCur == NULL || pNew == NULL)
        return TRUE;
    SetPageModified(2);
    // This snapshot must be taken before CopyFrom overwrites pCur, as every test below compares
    // against it.
    const CSectorModeData old(*pCur);
    m_bMenuOpen = TRUE;
    pCur->CopyFrom(pNew);
    const auto invalidateAll = [this] {
        Invalidate();
        m_grid.Invalidate();
        m_summary.Invalidate();
    };
    if (old.GetCycleMode() != pCur->GetCycleMode()) {
        m_grid.SetCycle(pCur->GetCycleMode(), pCur->GetCycleSec());
        Invalidate();
    }
    // The set of tabs depends on this setting, so the tabs are filled anew and their positions
    // computed after that.
    if (old.GetNationalIndex() != pCur->GetNationalIndex()) {
        m_tab.FillTabs(pCur->GetNationalIndex());
        m_tab.RecalcTabPositions();
    }
    if (old.GetChartRotate() != pCur->GetChartRotate() || old.GetChartCycleTime() != pCur->GetChartCycleTime()) {
        m_tab.SetTabRotate(pCur->GetChartRotate());
        RestartRotationTimer();
        Invalidate();
    }
    // A new font changes text sizes throughout the pane: row height and index panels are updated
    // first, then the layout, then the tab font.
    if (old.GetFontSize() != pCur->GetFontSize() || old.GetTextFontFace() != pCur->GetTextFontFace()
        || old.GetDigitFontFace() != pCur->GetDigitFontFace()) {
        m_grid.UpdateRowHeight();
        m_idxInfo.OnFontChange();
        m_idxInfoFI.OnFontChange();
        RecalcLayoutToClient();
        m_tab.SetTabFont(pCur->GetFont(0), TRUE);
        invalidateAll();
    }
    if (old.GetShowTitle() != pCur->GetShowTitle() || old.GetShowTable() != pCur->GetShowTable()
        || old.GetShowChart() != pCur->GetShowChart()) {
        RecalcLayoutToClient();
        // The columns are rebuilt just when the grid is in use, by layout 1 or by the table being
        // shown.
        if (pCur->GetLayout() == 1 || pCur->GetShowTable() != 0) {
            RebuildGridColumns();
            m_grid.SetupFixedColumns();
            m_grid.Invalidate();
        }
        if (pCur->GetShowChart() != 0) {
            m_summary.Recalc();
            m_summary.Invalidate();
        }
        Invalidate();
    }
    // Another group or subgroup means other members. The sort is dropped, the old rows and bars
    // are cleared before BuildSectorList releases their list, and SetupBaseIndices follows it
    // because it reads the exchange found there. Rows and grid are then built from the new list.
    if (old.GetGroupIdx() != pCur->GetGroupIdx() || old.GetGroupSubIdx().CompareNoCase(pCur->GetGroupSubIdx()) != 0) {
        s_nSortDirection = 0;
        pCur->SetSortType(0);
        pCur->SetSortColumn(-1);
        m_nSortColumn = -1;
        m_grid.ResetRows();
        m_summary.Reset();
        BuildSectorList();
        SetupBaseIndices();
        BuildRows();
        SetupGrid();
        m_summary.Recalc();
        m_grid.RestoreSelection(CString());
        SelectSectorRow(0);
        BroadcastModeListID();
        // A change of subgroup alone does not refresh m_dynamic.
        if (old.GetGroupIdx() != pCur->GetGroupIdx())
            m_dynamic.Refresh(FALSE);
        RecalcLayoutToClient();
        invalidateAll();
        RefreshFrameTabs();
    }
    if (old.GetLayout() != pCur->GetLayout()) {
        RecalcLayoutToClient();
        // With the table hidden and a layout other than 1, the grid is left alone and just the
        // summary is recalculated.
        if (pCur->GetShowTable() == 0 && pCur->GetLayout() != 1) {
            m_summary.Recalc();
            m_summary.Invalidate();
        } else {
            RebuildGridColumns();
            m_grid.SetupFixedColumns();
            m_grid.UpdateAll(TRUE);
            m_grid.Invalidate();
            m_summary.Recalc();
            m_summary.Invalidate();
        }
    }
    if (old.GetType() != pCur->GetType()) {
        if (pCur->GetLayout() == 1)
            m_grid.UpdateAll(TRUE);
        else if (pCur->GetLayout() == 2)
            m_summary.Recalc();
        m_tab.SelectTypeTab();
    }
    if (old.GetShowTab() != pCur->GetShowTab()) {
        // The tab strip belongs to the chart: it shows when both the chart and the tab setting are
        // on.
        m_tab.ShowWindow(pCur->GetShowChart() != 0 && pCur->GetShowTab() != 0 ? SW_SHOW : SW_HIDE);
        RecalcLayoutToClient();
        m_grid.Invalidate();
        m_summary.Invalidate();
    }
    BOOL bFieldsChanged = FALSE;
    // One differing field is enough; once set, the flag stays set through the remaining fields.
    for (int i = 0; i < CSectorModeData::FIELD_COUNT; ++i)
        bFieldsChanged = bFieldsChanged || old.GetShowField(i) != pCur->GetShowField(i);
    if (old.GetShowUpDownSymbol() != pCur->GetShowUpDownSymbol() || old.GetShowSuttle() != pCur->GetShowSuttle()
        || bFieldsChanged) {
        m_grid.RecalcColumns();
        m_grid.Invalidate();
    }
    if (old.GetShowHeader() != pCur->GetShowHeader()) {
        m_grid.ShowHeader(pCur->GetShowHeader());
        m_idxInfo.SetShowHeader(pCur->GetShowHeader());
        m_idxInfoFI.SetShowHeader(pCur->GetShowHeader());
        RecalcLayoutToClient();
        invalidateAll();
    }
    // The grid took this flag in the column step above; the two index panels keep their own copy
    // and must be told too.
    if (old.GetShowUpDownSymbol() != pCur->GetShowUpDownSymbol()) {
        m_idxInfo.SetShowUpDownSymbol(pCur->GetShowUpDownSymbol());
        m_idxInfoFI.SetShowUpDownSymbol(pCur->GetShowUpDownSymbol());
    }
    return TRUE;
}

void CSectorPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    // A mouse capture still held by the pane would get in the way of the menu's own mouse input.
    if (GetCapture() == this)
        ReleaseCapture();
    CPaneActivateGuard guard(this);
    if (GetSectorModeData() == NULL)
        return;
    CMenu menu;
    if (!menu.LoadMenu(SECTOR_PANE_MENU))
        return;
    // The popup belongs to the loaded menu, which therefore has to live until tracking has ended.
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    // Holds rotation off while the menu is open, since timer ticks still arrive during tracking.
    m_bMenuOpen = TRUE;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
    // Messages are handled while the menu is tracked, and the pane's window may be destroyed by
    // one of them, so it is checked before the flag is cleared.
    if (::IsWindow(GetSafeHwnd()))
        m_bMenuOpen = FALSE;
}

void CSectorPaneWnd::ShowGridContextMenu(CWnd* pWnd, CPoint ptScreen, int nRow, int, const CRect&)
{
    TrackSymbolMenu(pWnd, ptScreen, nRow, m_pSectorList, TPM_RIGHTBUTTON);
}

void CSectorPaneWnd::ShowSummaryContextMenu(CWnd* pWnd, CPoint ptScreen, int nRow, const CRect&)
{
    TrackSymbolMenu(pWnd, ptScreen, nRow, NULL, 0);
}

// Shows the menu of the row's stock. A negative row, a row without a key or a failure to create
// that menu brings up the pane's general menu instead.
void CSectorPaneWnd::TrackSymbolMenu(CWnd* pWnd, CPoint ptScreen, int nRow, CObject* pList, UINT nFlags)
{
    CStockKey* pKey = nRow >= 0 ? GetRowStockKey(nRow) : NULL;
    if (!TrackKeyMenu(pKey, ptScreen, pList, nFlags))
        OnContextMenu(pWnd, ptScreen);
}

// Returns FALSE before anything is shown, so the caller can offer another menu; TRUE means a menu
// was shown, even if nothing was picked.
BOOL CSectorPaneWnd::TrackKeyMenu(CStockKey* pKey, CPoint ptScreen, CObject* pList, UINT nFlags)
{
    // A null key also leaves pMain null and thus pMenu null, so the code after the check can use
    // pKey freely.
    CMainFrame* pMain = pKey != NULL ? GetMainFrameOf(this) : NULL;
    std::unique_ptr<CMenu> pMenu(pMain != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
    if (pMenu == NULL)
        return FALSE;
    CString strID;
    pKey->GetID(strID, 0);
    // The symbol is recorded before tracking, so it is in place when a command is picked from the
    // menu.
    SetMenuSymbol(strID);
    pMenu->AppendMenu(MF_STRING, SECTOR_CMD_ADDTOLIST, LoadResString(kAddToListText));
    SelectStock(pKey, pList, 0, CString());
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), nFlags, ptScreen.x, ptScreen.y, pMain);
    pMenu->DestroyMenu();
    return TRUE;
}

void CSectorPaneWnd::OnAddToSymbolList()
{
    CModalGuard guard;
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    if (pLists == NULL)
        return;
    // The list ID is optional: without one the dialog receives an empty text.
    CListID* pID = pData->GetListID(1);
    pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), m_strMenuSymbol,
        pID != NULL ? static_cast<LPCTSTR>(pID->GetID()) : "");
}
