/*
 * Builds and runs the main window's command bars: the menu bar, a fixed set of tool bars and two
 * bars whose buttons the user picks. CreateFrameBars runs the set-up in order, since the menu bar
 * and tool bars need the manager that CreateCommandBars makes. Tool bars are kept by slot in
 * m_pBars, where an entry may be NULL, so the handlers test it first. Later the kit calls back:
 * OnCreateControl supplies popup controls and OnInitCommandsPopup fills them as they open. A user
 * bar goes from the settings into m_userBar and on to the live bar, and is saved again after the
 * customize sheet is accepted.
 */
#include "frame/MainFrame.h"
#include "frame/WndHostControl.h"

#include "base/TextUtil.h"
#include "base/SysParam.h"
#include "frame/CommandBarHelpers.h"
#include "frame/CustomizableCommands.h"
#include "frame/EazyToolBar.h"
#include "frame/FullScreenToolBar.h"
#include "frame/HtmlToolBar.h"
#include "frame/MUBarsMgr.h"
#include "frame/MUToolBar.h"
#include "frame/MatchReportToolBar.h"
#include "frame/PageHistoryPopup.h"
#include "frame/ToolBarCustomizeSheet.h"
#include "base/ModalGuard.h"
#include "outside/MULog/MULog.h"
#include "pages/document/NavRecord.h"
#include "pages/document/muDoc.h"

#include <cstdlib>
#include <vector>

namespace {

const CMULog s_log;

// Slots run from 0 to 13. GetToolBarAt answers NULL for anything beyond, so a bar planned for a
// higher slot needs this raised too.
const int kSlotCount = 14;
const int kEazySlot = 11;
const UINT kEazyBar = 7009;
// User bar n has the ID 6997 + n and the slot 4 + n: 6997 in slot 4 and 6998 in slot 5. BarPlans
// must leave those slots free.
const UINT kFirstUserBar = 6997;
const int kFirstUserSlot = 4;
const UINT kMenuBarResource = 2;
const UINT kBarStaticID = 6300;

// One row of the bar table. nBarID is used three times: as the string resource for the bar's
// title, as the bar's own ID and as the tool-bar resource its buttons load from. pClass has to
// derive from CMUToolBar, or CreateBar rejects the bar.
struct CBarPlan {
    int nSlot;
    UINT nBarID;
    CRuntimeClass* pClass;
    BOOL bStretched;
    BOOL bFloating;
    BOOL bShown;
};

// The bars every main window makes, in the order it makes them.
const std::vector<CBarPlan>& BarPlans()
{
    // Built on the first call and shared by later ones. The slot numbers have gaps, so a row's
    // position in the table is not its slot.
    static const std::vector<CBarPlan> plans = {
        {0, 6993, RUNTIME_CLASS(CMUToolBar), FALSE, FALSE, TRUE},
        {1, 6994, RUNTIME_CLASS(CMUToolBar), FALSE, FALSE, TRUE},
        {2, 6995, RUNTIME_CLASS(CMUToolBar), FALSE, FALSE, TRUE},
        {6, 7000, RUNTIME_CLASS(CMUToolBar), FALSE, TRUE, FALSE},
        {7, 6992, RUNTIME_CLASS(CMUToolBar), FALSE, FALSE, TRUE},
        {10, 6999, RUNTIME_CLASS(CFullScreenToolBar), TRUE, FALSE, TRUE},
        {11, 7009, RUNTIME_CLASS(CEazyToolBar), TRUE, FALSE, TRUE},
        {12, 7001, RUNTIME_CLASS(CMatchReportToolBar), TRUE, FALSE, TRUE},
        {13, 7010, RUNTIME_CLASS(CHtmlToolBar), TRUE, FALSE, FALSE},
    };
    return plans;
}

// Command strings may hold a prompt and a tip split by a line break; only the part before the
// break suits a caption. "Open a page\nOpen" gives "Open a page", and a text without a break comes
// back whole.
CString FirstLine(const CString& str)
{
    int nBreak = str.Find('\n');
    return nBreak < 0 ? str : str.Left(nBreak);
}

// A tool-bar popup of kind nType for command nID whose items are the menu's.
CXTPControlPopup* NewCommandPopup(XTPControlType nType, UINT nID, CMenu* pMenu)
{
    CXTPControlPopup* pPopup = CXTPControlPopup::CreateControlPopup(nType);
    pPopup->SetID(static_cast<int>(nID));
    // Without a usable menu the popup is returned bare, and the caller may attach a command bar
    // itself, as OnCreateControl does for 5041.
    if (pMenu != NULL && pMenu->GetSafeHmenu() != NULL)
        pPopup->SetCommandBar(pMenu);
    return pPopup;
}

} // namespace

// The range test lets callers pass a slot worked out from a command ID without checking it first.
CMUToolBar* CMainFrame::GetToolBarAt(int nSlot) const
{
    return nSlot >= 0 && nSlot < kSlotCount ? m_pBars[nSlot] : NULL;
}

BOOL CMainFrame::CreateFrameBars()
{
    // The chain stops at the first step that fails. The menu bar comes before the tool bars
    // because button 5041 borrows one of its submenus while a tool bar loads.
    if (!CreateCommandBars() || !BuildCustomizableCommands() || !InitMenuPools() || !CreateMenuBar() || !CreateToolBars())
        return FALSE;
    // The first layout shows tool bar 7009 in the menu bar's place.
    OnShowEazyBar();
    return TRUE;
}

BOOL CMainFrame::CreateCommandBars()
{
    // Success leaves the manager in m_pCommandBars, which the option lines below use without a
    // further test.
    if (!InitCommandBars(RUNTIME_CLASS(CMUBarsMgr))) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::CreateCommandBars() - the command bars cannot be created");
        return FALSE;
    }
    CXTPCommandBarsOptions* pOptions = m_pCommandBars->GetCommandBarsOptions();
    pOptions->ShowKeyboardCues(2);
    pOptions->bToolBarScreenTips = TRUE;
    pOptions->bShowExpandButtonAlways = TRUE;
    pOptions->bSyncFloatingBars = TRUE;
    pOptions->bAlwaysShowFullMenus = FALSE;
    pOptions->bShowFullAfterDelay = FALSE;
    ReloadAccelerators();
    return TRUE;
}

// Can be called again to swap the shortcuts after the keyboard type changes; before the command
// bars exist it does nothing.
void CMainFrame::ReloadAccelerators()
{
    if (m_pCommandBars == NULL)
        return;
    CSysParam* pParam = GetSysParam();
    // Keyboard type 1 takes accelerator table 16; any other type, or no system parameters at all,
    // takes table 15.
    UINT nTable = pParam != NULL && pParam->GetKeyBoardType() == 1 ? 16 : 15;
    HACCEL hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nTable));
    CXTPShortcutManager* pShortcuts = m_pCommandBars->GetShortcutManager();
    // The manager keeps a copy of the table.
    pShortcuts->SetDefaultAccelerator(hAccel);
    // Comes after SetDefaultAccelerator because it returns the manager to whatever its default
    // table is at that moment.
    pShortcuts->Reset();
    if (hAccel != NULL)
        ::DestroyAcceleratorTable(hAccel);
}

// Serves both the first creation and a reload: an existing menu bar is refilled in place,
// otherwise a new one is made. Both ways leave only the resource's items, so the captions, trade
// menus and flags are applied again after either.
BOOL CMainFrame::CreateMenuBar()
{
    if (m_pCommandBars == NULL)
        return FALSE;
    CXTPMenuBar* pMenuBar = m_pCommandBars->GetMenuBar();
    if (pMenuBar != NULL) {
        // Ends menu tracking before LoadMenuBar replaces the controls that are being tracked.
        if (pMenuBar->IsTrackingMode())
            pMenuBar->SetTrackingMode(FALSE);
        pMenuBar->SetTitle("ZUL Menu");
        if (!pMenuBar->LoadMenuBar(kMenuBarResource))
            return FALSE;
        // The reload has thrown away the items added since the last load, so the flag must not go
        // on reporting them as present.
        m_bLayoutMenuBuilt = FALSE;
    } else {
        pMenuBar = m_pCommandBars->SetMenu("ZUL Menu", kMenuBarResource);
        if (pMenuBar == NULL) {
            s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::CreateMenuBar() - menu 2 cannot be loaded");
            return FALSE;
        }
    }
    ApplyTopMenuCaptions(pMenuBar);
    BuildTradeMenu(-1);
    ArrangeTradeMenus();
    // xtpFlagIgnoreSetMenuMessage keeps this menu in place when the MDI code asks for a menu
    // change as children are activated.
    pMenuBar->SetFlags(xtpFlagStretched | xtpFlagHideMinimizeBox | xtpFlagHideMaximizeBox
        | xtpFlagIgnoreSetMenuMessage | xtpFlagHideMDIButtons);
    pMenuBar->SetCloseable(FALSE);
    pMenuBar->EnableCustomization(FALSE);
    pMenuBar->SetContextMenuPresent(FALSE);
    return TRUE;
}

// Makes an empty bar and records it in its slot, replacing any bar already there; the caller loads
// the buttons. The caller must have checked m_pCommandBars and must pass a valid slot, as neither
// is tested here.
CMUToolBar* CMainFrame::CreateBar(int nSlot, UINT nBarID, CRuntimeClass* pClass, BOOL bStretched)
{
    if (m_pBars[nSlot] != NULL) {
        m_pCommandBars->Remove(m_pBars[nSlot]);
        // Cleared before the new bar is added, so a failure below leaves NULL in the slot and not
        // a pointer to the removed bar.
        m_pBars[nSlot] = NULL;
    }
    // The cast gives NULL both when nothing was added and when the new bar is not a CMUToolBar, so
    // one test covers both.
    auto* pBar = DYNAMIC_DOWNCAST(CMUToolBar, m_pCommandBars->Add(LoadResString(nBarID), xtpBarTop, pClass));
    if (pBar == NULL)
        return NULL;
    m_pBars[nSlot] = pBar;
    pBar->SetBarID(nBarID);
    pBar->EnableCustomization(FALSE);
    pBar->SetContextMenuPresent(FALSE);
    if (bStretched)
        pBar->SetFlags(xtpFlagStretched | xtpFlagHideWrap);
    return pBar;
}

// Makes the planned bars and then the user bars. The first failure ends the work with FALSE, and
// the bars made before it stay in their slots.
BOOL CMainFrame::CreateToolBars()
{
    if (m_pCommandBars == NULL)
        return FALSE;
    for (const CBarPlan& plan : BarPlans()) {
        CMUToolBar* pBar = CreateBar(plan.nSlot, plan.nBarID, plan.pClass, plan.bStretched);
        if (pBar == NULL || !pBar->LoadToolBar(plan.nBarID)) {
            s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::CreateToolBars() - tool bar %u cannot be made", plan.nBarID);
            return FALSE;
        }
        // Called only once the buttons are loaded; RefreshUserToolBar keeps the same order after
        // SetButtons.
        pBar->OnControlsLoaded();
        // Only bar 7009 carries the warning window. If that window cannot be created, the bar
        // simply goes without it and set-up carries on. SS_NOTIFY makes the static control report
        // clicks to its parent.
        if (plan.nBarID == kEazyBar
            && m_wndWarning.Create("", WS_CHILD | SS_NOTIFY, CRect(0, 0, 24, 24), pBar, kBarStaticID)) {
            auto* pHost = static_cast<CWndHostControl*>(pBar->GetControls()->Add(new CWndHostControl, kBarStaticID));
            pHost->SetFlags(pHost->GetFlags() | xtpFlagRightAlign);
            pHost->SetSize(CSize(24, 24));
            pHost->SetControl(&m_wndWarning);
            // The window is made without WS_VISIBLE and its host starts hidden, so the bar shows
            // no sign of it at first. Host and window are each given the other, so the window can
            // reach the control that holds its place.
            pHost->SetVisible(FALSE);
            m_wndWarning.SetCommandBarControl(pHost);
        }
        // Hidden first, a floating bar's frame is neither shown nor painted until the bar is.
        if (!plan.bShown)
            pBar->SetVisible(FALSE);
        if (plan.bFloating)
            m_pCommandBars->DockCommandBar(pBar, xtpBarFloating);
    }
    // The settings must be read before the loop below, which makes a bar only for a user list that
    // has buttons.
    LoadUserBars();
    // The kit's bar state keeps no controls: the user bars take their buttons here.
    for (int nBar = 0; nBar < 2; ++nBar)
        if (m_userBar[nBar].arrButtons.GetSize() > 0 && !RefreshUserToolBar(nBar, TRUE))
            return FALSE;
    return TRUE;
}

// Brings live user bar nBar (0 or 1) into line with m_userBar[nBar], creating, refilling or
// removing it as needed. Buttons are put back only when bApplyButtons is set.
BOOL CMainFrame::RefreshUserToolBar(int nBar, BOOL bApplyButtons)
{
    if (nBar < 0 || nBar > 1 || m_pCommandBars == NULL)
        return FALSE;
    CUserBar& userBar = m_userBar[nBar];
    int nSlot = kFirstUserSlot + nBar;
    CMUToolBar* pBar = m_pBars[nSlot];
    // An empty list counts as success: the bar is removed and its slot cleared, so a later call
    // with buttons creates it afresh.
    if (userBar.arrButtons.GetSize() == 0) {
        if (pBar != NULL)
            m_pCommandBars->Remove(pBar);
        m_pBars[nSlot] = NULL;
        return TRUE;
    }
    // A bar that exists keeps its present visibility through the refill, so editing a hidden bar
    // does not bring it up; a new bar starts visible.
    BOOL bVisible = TRUE;
    if (pBar != NULL) {
        bVisible = pBar->IsVisible();
        pBar->RemoveGroupControls();
        pBar->GetControls()->RemoveAll();
    } else {
        pBar = CreateBar(nSlot, kFirstUserBar + static_cast<UINT>(nBar), RUNTIME_CLASS(CMUToolBar), FALSE);
        if (pBar == NULL)
            return FALSE;
    }
    pBar->SetTextStyle(userBar.nTextStyle);
    // Text style 2 is the only one that puts the text under the icons.
    pBar->SetShowTextBelowIcons(userBar.nTextStyle == 2);
    if (bApplyButtons) {
        // Walks from the end because RemoveAt moves later entries down. Going forward over {7086,
        // 7087, 5003}, removing entry 0 would bring 7087 to index 0 and the next step would miss
        // it. The entries leave m_userBar itself, so a later save omits them as well.
        for (INT_PTR i = userBar.arrButtons.GetSize() - 1; i >= 0; --i)
            if (userBar.arrButtons[i] == 7086 || userBar.arrButtons[i] == 7087)
                userBar.arrButtons.RemoveAt(i);
        // If the filter took the last button, the bar is hidden but stays in its slot, unlike a
        // list that was empty from the start.
        if (userBar.arrButtons.GetSize() == 0) {
            pBar->SetVisible(FALSE);
            return TRUE;
        }
        if (!pBar->SetButtons(userBar.arrButtons.GetData(), static_cast<int>(userBar.arrButtons.GetSize())))
            return FALSE;
        pBar->OnControlsLoaded();
    }
    pBar->OnRecalcLayout();
    pBar->SetVisible(bVisible);
    return TRUE;
}

// Each user bar in the window's settings, "CustomBar0" and "CustomBar1":
// its buttons as numbers between commas (0 a separator) and its text style.
CString CMainFrame::GetUserBarSection(int nBar) const
{
    CString strSection;
    strSection.Format("%s\\CustomBar%d", (LPCTSTR)GetSettingSection(), nBar);
    return strSection;
}

void CMainFrame::LoadUserBars()
{
    // Each bar is read from its own section, and a section without data leaves it with no buttons
    // and text style 0.
    for (int nBar = 0; nBar < 2; ++nBar) {
        CString strSection = GetUserBarSection(nBar);
        CUserBar& userBar = m_userBar[nBar];
        // Drops the earlier entries, so loading twice does not double the buttons.
        userBar.arrButtons.RemoveAll();
        CString strData = m_config.LoadString(strSection, "Data", "");
        int nStart = 0;
        // Cuts the text at its commas, the last piece ending at the end of the text. "5003,
        // 0,,6201" gives 5003, 0 and 6201: blanks are trimmed and the empty piece is skipped. A
        // piece that does not start with a number becomes 0, which is a separator.
        while (nStart < strData.GetLength()) {
            int nComma = strData.Find(',', nStart);
            if (nComma < 0)
                nComma = strData.GetLength();
            CString strButton = strData.Mid(nStart, nComma - nStart);
            strButton.Trim();
            if (!strButton.IsEmpty())
                userBar.arrButtons.Add(static_cast<UINT>(strtoul(strButton, NULL, 10)));
            nStart = nComma + 1;
        }
        userBar.nTextStyle = m_config.LoadInt(strSection, "TextOpt", 0);
    }
}

// Writes the form LoadUserBars reads: {5003, 0, 6201} becomes "5003,0,6201", with a comma before
// every entry but the first.
void CMainFrame::SaveUserBars()
{
    for (int nBar = 0; nBar < 2; ++nBar) {
        CString strSection = GetUserBarSection(nBar);
        const CUserBar& userBar = m_userBar[nBar];
        CString strData;
        for (INT_PTR i = 0; i < userBar.arrButtons.GetSize(); ++i) {
            CString strButton;
            strButton.Format(i == 0 ? "%u" : ",%u", userBar.arrButtons[i]);
            strData += strButton;
        }
        m_config.SaveString(strSection, "Data", strData);
        m_config.SaveInt(strSection, "TextOpt", userBar.nTextStyle);
    }
}

// The face of a drop button whose command is its menu opens the menu, as its arrow does.
void CMainFrame::OnDropButtonExecute(UINT nID, NMHDR* pNotify, LRESULT* pResult)
{
    (void)nID;
    // The notice carries the very control that was clicked, which the command ID alone cannot tell
    // when several bars hold the same button. SetPopuped needs that control's parent and its index
    // there.
    CXTPControl* pControl = reinterpret_cast<NMXTPCONTROL*>(pNotify)->pControl;
    if (pControl != NULL && pControl->GetParent() != NULL)
        pControl->GetParent()->SetPopuped(pControl->GetIndex(), FALSE);
    *pResult = 1;
}

// Called as the kit is about to make a control. TRUE with pControl filled in supplies our own
// control; FALSE leaves the making to the kit. Tool-bar and menu controls are told apart by
// bToolBar, and ID 6150 is handled alike for both.
LRESULT CMainFrame::OnCreateControl(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
    if (pCreate == NULL)
        return FALSE;
    UINT nID = pCreate->nID;
    BOOL bResult = FALSE;
    if (pCreate->bToolBar) {
        auto* pBar = DYNAMIC_DOWNCAST(CMUToolBar, pCreate->pCommandBar);
        if (pBar == NULL)
            return FALSE;
        // The bar is asked first. The ID ranges below then put their own control over its answer,
        // and its result is returned only for IDs that none of them takes.
        bResult = pBar->OnCreateControl(pCreate);
        // The three IDs run in step with their menus and prompts: 6228 loads menu 25176 and uses
        // 6236 both as description text and as icon.
        if (nID >= 6227 && nID <= 6229) {
            static const UINT kPrompts[] = {6232, 6236, 6246};
            UINT nPrompt = kPrompts[nID - 6227];
            CMenu menu;
            menu.LoadMenu(25175 + (nID - 6227));
            CXTPControlPopup* pPopup = NewCommandPopup(xtpControlSplitButtonPopup, nID,
                menu.GetSubMenu(0) != NULL ? menu.GetSubMenu(0) : &menu);
            pPopup->SetStyle(pCreate->buttonStyle);
            pPopup->SetCaption(FirstLine(LoadResString(nID)));
            pPopup->SetDescription(LoadResString(nPrompt));
            pPopup->SetIconId(static_cast<int>(nPrompt));
            pCreate->pControl = pPopup;
            return TRUE;
        }
        // Borrows a submenu of the menu bar: the first top-level popup that contains command 6401.
        // If there is no menu bar or no match, the button is still made, but without a menu.
        if (nID == 5041) {
            CXTPMenuBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
            CXTPControlPopup* pPopup = NewCommandPopup(xtpControlSplitButtonPopup, nID, NULL);
            pPopup->SetCaption(FirstLine(LoadResString(nID)));
            for (int i = 0; pMenuBar != NULL && i < pMenuBar->GetControlCount(); ++i) {
                auto* pTop = DYNAMIC_DOWNCAST(CXTPControlPopup, pMenuBar->GetControl(i));
                CXTPCommandBar* pSub = pTop != NULL ? pTop->GetCommandBar() : NULL;
                if (pSub != NULL && pSub->FindControl(xtpControlError, 6401, FALSE, TRUE) != NULL) {
                    pPopup->SetCommandBar(pSub);
                    break;
                }
            }
            pCreate->pControl = pPopup;
            return TRUE;
        }
        // Their menus are filled as they open: each starts with an empty one,
        // since a popup without a menu does not open at all.
        if (nID == 6201 || nID == 6202 || nID == 7101 || nID == 7102 || (nID >= 6257 && nID <= 6260)) {
            pCreate->controlType = xtpControlSplitButtonPopup;
            CMenu menu;
            menu.CreatePopupMenu();
            CXTPControlPopup* pPopup = NewCommandPopup(xtpControlSplitButtonPopup, nID, &menu);
            menu.DestroyMenu();
            pPopup->SetStyle(pCreate->buttonStyle);
            pCreate->pControl = pPopup;
            return TRUE;
        }
        // Buttons 5031 to 5039 and menu items 6450 to 6458 index the same nine menus, so 5033 here
        // and 6452 below both show m_menuMain[2].
        if (nID >= 5031 && nID <= 5039) {
            CXTPControlPopup* pPopup = NewCommandPopup(xtpControlSplitButtonPopup, nID, &m_menuMain[nID - 5031]);
            pPopup->SetCaption(FirstLine(LoadResString(nID)));
            pPopup->SetStyle(xtpButtonCaption);
            if (CXTPCommandBar* pSub = pPopup->GetCommandBar())
                pSub->SetTitle(pPopup->GetCaption());
            pCreate->pControl = pPopup;
            return TRUE;
        }
    } else if (nID == 7499) {
        CreateTradeLoginControl(pCreate);
        return TRUE;
    } else if (nID >= 6911 && nID <= 6913) {
        CreateTradeMenuPopup(pCreate);
        return TRUE;
    } else if (nID >= 6450 && nID <= 6458) {
        CXTPControlPopup* pPopup = NewCommandPopup(xtpControlPopup, nID, &m_menuMain[nID - 6450]);
        if (CXTPCommandBar* pSub = pPopup->GetCommandBar())
            pSub->SetTitle(pCreate->strCaption);
        pCreate->pControl = pPopup;
        return TRUE;
    }
    // Mode n becomes command 6150 + n with the text 36001 + n: mode 3 is command 6153 with string
    // 36004. A hidden mode is left out without shifting the numbers of the others.
    if (nID == 6150) {
        CMenu menu;
        menu.CreatePopupMenu();
        for (int nMode = 1; nMode <= 16; ++nMode)
            if (!IsModeHidden(nMode))
                menu.AppendMenu(MF_STRING, 6150 + static_cast<UINT>(nMode), LoadResString(36001 + static_cast<UINT>(nMode)));
        pCreate->pControl = NewCommandPopup(xtpControlPopup, nID, &menu);
        return TRUE;
    }
    return bResult;
}

namespace {
// The records before (bBack) or after the current one, oldest first.
std::vector<CPageHistoryEntry> PageHistoryEntries(CmuDoc* pDoc, BOOL bBack)
{
    // Titles and addresses are taken out of the records into a list of entries, so the popup code
    // needs no access to the document's history. No document gives an empty list.
    std::vector<CPageHistoryEntry> entries;
    if (pDoc == NULL)
        return entries;
    CPtrArray records;
    if (bBack)
        pDoc->GetNavHistory().GetBackList(records);
    else
        pDoc->GetNavHistory().GetForwardList(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        auto* pRecord = static_cast<CNavRecord*>(records[i]);
        entries.push_back({pRecord->GetTitle(), pRecord->GetUrl().GetUrl()});
    }
    return entries;
}
} // namespace

// Runs each time a popup is about to open and picks what to fill in by the ID of the control that
// owns it.
LRESULT CMainFrame::OnInitCommandsPopup(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    auto* pPopup = reinterpret_cast<CXTPPopupBar*>(lParam);
    if (pPopup == NULL)
        return 0;
    CXTPControl* pOwner = pPopup->GetControlPopup();
    // A popup that no control opened has no ID to go by; it only gets the icon of 6118 on its item
    // 6120, if it has one.
    if (pOwner == NULL) {
        if (CXTPControl* pItem = pPopup->FindControl(xtpControlError, 6120, FALSE, FALSE))
            pItem->SetIconId(6118);
        return 0;
    }
    switch (pOwner->GetID()) {
    case 5003:
    case 5004:
        if (auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pOwner)) {
            CWindowDC dc(this);
            AdjustDropDownWidth(pCombo, &dc, FALSE, -1);
        }
        break;
    case 6201:
    case 6202:
        FillHistoryPopup(pPopup, PageHistoryEntries(GetActivePageDocument(), pOwner->GetID() == 6201),
            pOwner->GetID() == 6201);
        break;
    case 6257:
        FillLayoutPopup(pPopup);
        break;
    case 6258:
        LoadMenuIntoBar(pPopup, 17);
        break;
    case 6259:
        LoadMenuIntoBar(pPopup, 19);
        break;
    case 6260:
        LoadMenuIntoBar(pPopup, 20);
        break;
    case 7102:
        LoadMenuIntoBar(pPopup, 9660);
        break;
    case 7101:
        FillPaneModePopup(pPopup, GetActivePaneMode());
        break;
    case 7499:
        FillTradeLoginPopup(pPopup);
        break;
    default:
        // Reached for every owner ID not listed above, so both calls must cope with popups that
        // have no place for their lists.
        FillRecentFiles(pPopup);
        FillStockPagesPopup(pPopup);
        break;
    }
    return 0;
}

LRESULT CMainFrame::OnToolBarContextMenu(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    return 0;
}

void CMainFrame::OnToggleToolBar(UINT nID)
{
    // Command 6211 + n toggles slot n, so 6213 means slot 2. By that rule 6222 would give slot 11,
    // the bar that trades places with the menu bar, so it is sent to slot 7.
    int nSlot = nID == 6222 ? 7 : static_cast<int>(nID) - 6211;
    if (CMUToolBar* pBar = GetToolBarAt(nSlot))
        pBar->SetVisible(!pBar->IsVisible());
}

void CMainFrame::OnUpdateToggleToolBar(CCmdUI* pCmdUI)
{
    // Has to use the same mapping as OnToggleToolBar, or the check mark would describe a different
    // bar.
    int nSlot = pCmdUI->m_nID == 6222 ? 7 : static_cast<int>(pCmdUI->m_nID) - 6211;
    CMUToolBar* pBar = GetToolBarAt(nSlot);
    pCmdUI->Enable(pBar != NULL);
    // Tests the bar window's own style bit, which stays set even while a parent window is hidden.
    pCmdUI->SetCheck(pBar != NULL && (pBar->GetStyle() & WS_VISIBLE) != 0);
}

// Together with OnShowEazyBar keeps one of the two bars on show. With no bar in slot 11 there is
// nothing to swap, and the menu bar is left as it is.
void CMainFrame::OnShowMenuBar()
{
    CMUToolBar* pEazy = m_pBars[kEazySlot];
    CXTPMenuBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
    if (pEazy == NULL)
        return;
    pEazy->SetVisible(FALSE);
    if (pMenuBar != NULL)
        pMenuBar->SetVisible(TRUE);
}

void CMainFrame::OnUpdateShowMenuBar(CCmdUI* pCmdUI)
{
    CMUToolBar* pEazy = m_pBars[kEazySlot];
    pCmdUI->Enable(pEazy != NULL);
    // Also checked when slot 11 is empty, since nothing can then have taken the menu bar's place.
    pCmdUI->SetCheck(pEazy == NULL || !pEazy->IsVisible());
}

void CMainFrame::OnShowEazyBar()
{
    CMUToolBar* pEazy = m_pBars[kEazySlot];
    CXTPMenuBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
    // Leaves before the menu bar is touched; hiding it without this bar to replace it would leave
    // the window with neither.
    if (pEazy == NULL)
        return;
    pEazy->SetVisible(TRUE);
    if (pMenuBar != NULL)
        pMenuBar->SetVisible(FALSE);
}

void CMainFrame::OnUpdateShowEazyBar(CCmdUI* pCmdUI)
{
    CMUToolBar* pEazy = m_pBars[kEazySlot];
    pCmdUI->Enable(pEazy != NULL);
    pCmdUI->SetCheck(pEazy != NULL && pEazy->IsVisible());
}

// The sheet's pages work on copies of both user bars, so leaving it without OK changes nothing.
void CMainFrame::OnCustomizeUserBars()
{
    CUIntArray& commands = GetCustomizableCommands();
    if (m_pCommandBars == NULL || commands.GetSize() == 0)
        return;
    // Stays in scope to the end of the function, covering both the dialog and the changes applied
    // after it.
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CToolBarCustomizeSheet sheet(this, commands.GetData(), static_cast<int>(commands.GetSize()));
    for (int nBar = 0; nBar < 2; ++nBar) {
        CToolBarCustomizePage* pPage = sheet.GetPage(nBar);
        pPage->m_arrButtons.Copy(m_userBar[nBar].arrButtons);
        pPage->m_nTextStyle = m_userBar[nBar].nTextStyle;
    }
    if (sheet.DoModal() != IDOK)
        return;
    for (int nBar = 0; nBar < 2; ++nBar) {
        CToolBarCustomizePage* pPage = sheet.GetPage(nBar);
        CUserBar& userBar = m_userBar[nBar];
        // Sizes are compared first, so the loop below cannot read past the page's list. Order
        // counts: the same buttons in another order are a change.
        BOOL bSame = pPage->m_nTextStyle == userBar.nTextStyle
            && pPage->m_arrButtons.GetSize() == userBar.arrButtons.GetSize();
        for (INT_PTR i = 0; bSame && i < userBar.arrButtons.GetSize(); ++i)
            bSame = pPage->m_arrButtons[i] == userBar.arrButtons[i];
        // An unchanged bar is spared being emptied and filled again.
        if (bSame)
            continue;
        userBar.nTextStyle = pPage->m_nTextStyle;
        userBar.arrButtons.Copy(pPage->m_arrButtons);
        RefreshUserToolBar(nBar, TRUE);
    }
    // Saved after the refresh, because RefreshUserToolBar may have dropped entries from the lists.
    SaveUserBars();
    RecalcLayout();
}
