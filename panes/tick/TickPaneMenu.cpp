/*
 * Handles mouse input for the pane: the context menu, hover tracking, the cursor and left clicks.
 * The handlers decide by position, testing the alert mark, the symbol text from GetTitleRect and
 * the group tags, and they work in client coordinates while menus need screen coordinates.
 * TrackTitleHover is shared by mouse moves and cursor messages and repaints the title text when
 * the hover state changes. Most clicks also reach the base class, so its handling still runs.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "tools/AlertExamineFrame.h"
#include "tools/AlertTextPane.h"

#include <memory>

namespace {

const int kKindsMenuPos = 2;
const int kYScaleMenuPos = 3;
const UINT kPercentScaleID = 7594;
const UINT kPercentScaleText = 59400;
const UINT kAddToListText = 40031;

} // namespace

void CTickPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CPaneActivateGuard active(this);
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    CString strGroup;
    CString strItem;
    if (HitTestGroupTag(ptClient, strGroup, strItem))
        return;
    if (m_btnGroupIcon.GetSafeHwnd() != NULL && m_btnGroupIcon.IsWindowVisible()) {
        CRect rcIcon;
        m_btnGroupIcon.GetWindowRect(&rcIcon);
        if (rcIcon.PtInRect(point))
            return;
    }
    CMainFrame* pMain = GetMainFrameOf(this);
    CTickModeData* pData = GetModeData(1);
    // Owns the symbol menu until the function ends. pPopup merely borrows it, so this must outlive
    // the TrackPopupMenu call.
    std::unique_ptr<CMenu> pSymbolMenu;
    CMenu menu;
    CMenu* pPopup = NULL;
    const int nLayout = pData != NULL ? pData->GetCurrentLayout() : 1;
    const CRect rcName = GetTitleRect(nLayout, TRUE);
    if (rcName.PtInRect(ptClient)) {
        if (m_pStockKey != NULL && pMain != NULL)
            pSymbolMenu.reset(pMain->CreateSymbolPopupMenu(m_pStockKey));
        if (pSymbolMenu == NULL)
            return;
        SelectStock(m_pStockKey, m_pSymbolList, 0, CString());
        // Opens the symbol menu below the text instead of at the mouse, converted back to screen
        // coordinates for TrackPopupMenu.
        point = CPoint(rcName.left, rcName.bottom);
        ClientToScreen(&point);
        m_strMenuSymbol.Empty();
        pSymbolMenu->AppendMenu(MF_STRING, TICK_ADD_TO_LIST_ID, LoadResString(kAddToListText));
        pPopup = pSymbolMenu.get();
    } else {
        if (pData == NULL || !menu.LoadMenu(TICK_PANE_MENU) || (pPopup = menu.GetSubMenu(0)) == NULL)
            return;
        FillPaneMenu(pPopup);
    }
    CustomizeContextMenu(pPopup);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    // Added after the page view has filtered the menu, so that filter does not see this entry.
    AppendOptionsMenuItem(pPopup);
    // Menu tracking runs its own message loop, so other handlers of this pane can run before it
    // returns. The flag marks that time.
    m_bUiBusy = TRUE;
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
    m_bUiBusy = FALSE;
}

void CTickPaneWnd::FillPaneMenu(CMenu* pMenu)
{
    if (pMenu == NULL)
        return;
    if (CMenu* pKinds = pMenu->GetSubMenu(kKindsMenuPos)) {
        for (int i = 0; i < TICK_KIND_COUNT; ++i) {
            // Entry i stands for kind i + 1. Deleting by command ID keeps the loop correct while
            // the positions shift.
            if (IndexOfPaneKind(i + 1) < 0)
                pKinds->DeleteMenu(TICK_SHOW_KIND_FIRST + static_cast<UINT>(i), MF_BYCOMMAND);
        }
    }
    CTickModeData* pData = GetModeData(1);
    CMenu* pScales = pMenu->GetSubMenu(kYScaleMenuPos);
    if (pScales != NULL && pData != NULL) {
        CString strText;
        strText.Format(LoadResString(kPercentScaleText).GetString(), pData->GetPercent());
        // The constant serves twice: as the position of the submenu in the popup and as the
        // insertion place inside that submenu.
        pScales->InsertMenu(kYScaleMenuPos, MF_BYPOSITION | MF_STRING, kPercentScaleID, strText);
    }
}

void CTickPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    TrackTitleHover(point);
    TrackGroupTagHover(point);
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouse(0, GetSafeHwnd(), point, 0);
    CPaneWnd::OnMouseMove(nFlags, point);
}

void CTickPaneWnd::TrackTitleHover(CPoint point)
{
    // A leave request is used up once the leave message arrives, so it has to be made again for
    // the next visit. The flag stores the call's result, so a failed request is tried again on the
    // next move.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT track {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 1};
        m_bTrackingLeave = ::TrackMouseEvent(&track);
    }
    CTickModeData* pData = GetModeData(1);
    const CRect rcName = GetTitleRect(pData != NULL ? pData->GetCurrentLayout() : 1, TRUE);
    const BOOL bHover = m_pStockKey != NULL && rcName.PtInRect(point);
    // Stops here when nothing changed; otherwise each mouse move would repaint the title.
    if (bHover == m_bTitleHover)
        return;
    m_bTitleHover = bHover;
    InvalidateRect(&rcName, FALSE);
    UpdateWindow();
}

BOOL CTickPaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    HCURSOR hCursor = NULL;
    // While a sync assignment is running, its cursor takes precedence over the normal one.
    // Returning TRUE tells Windows that the cursor is set.
    if (pView != NULL && pView->IsSyncAssigning() && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    // The message can also come from a child window. It carries no position, so the cursor is read
    // in screen coordinates and converted.
    if (pWnd == this) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        TrackTitleHover(point);
    }
    return CPaneWnd::OnSetCursor(pWnd, nHitTest, message);
}

// A click on the alert mark hides the inspector and is reported to the alert manager, then goes on
// through the title and group tag tests. Without an inspector window it is passed to the base
// class and ends there.
void CTickPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetAlertMarkRect().PtInRect(point)) {
        CMainFrame* pMain = GetMainFrameOf(this);
        CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
        if (pInspector == NULL || pInspector->GetSafeHwnd() == NULL) {
            CPaneWnd::OnLButtonDown(nFlags, point);
            return;
        }
        if (auto* pFrame = dynamic_cast<CAlertInspectFrame*>(pInspector->GetFrame()))
            pFrame->SetShown(FALSE);
        if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
            pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
    }
    CTickModeData* pData = GetModeData(1);
    if (m_pStockKey != NULL) {
        if (pData != NULL && GetTitleRect(pData->GetCurrentLayout(), TRUE).PtInRect(point)) {
            CString strSymbol;
            // With no symbol to send, the click is treated as an ordinary one.
            if (!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) {
                CPaneWnd::OnLButtonDown(nFlags, point);
                return;
            }
            SendSymbolToPage(&strSymbol, FALSE, TRUE);
        }
        CString strGroup;
        CString strItem;
        if (HitTestGroupTag(point, strGroup, strItem)) {
            // The base class runs first, and nothing in the pane is used after OpenGroupPage
            // returns.
            CPaneWnd::OnLButtonDown(nFlags, point);
            OpenGroupPage(strGroup, strItem);
            return;
        }
    }
    CPaneWnd::OnLButtonDown(nFlags, point);
}
