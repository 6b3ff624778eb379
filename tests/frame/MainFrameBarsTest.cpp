/*
 * Checks the main window's command bars end to end: which bar stands in which slot, what it holds,
 * and how commands, clicks, tips, drop-down lists and keys act on it. Tests on the frame fixture
 * send commands through OnCmdMsg or input through the desktop, then read the bars back through
 * GetToolBarAt. The last tests do without a frame: they load the two resource packs directly or
 * run the bar helpers on their own. kBars is the shared table of slots and bar numbers, while
 * g_asked and g_frameProc serve the one test that subclasses the frame.
 */
#include "base/AppContext.h"
#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "frame/BarComboBox.h"
#include "frame/BarComboBoxList.h"
#include "frame/CommandBarHelpers.h"
#include "frame/CustomizableCommands.h"
#include "frame/EazyToolBar.h"
#include "frame/FAPSymbolComboBox.h"
#include "frame/MUToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"
#include "frame/MatchReportToolBar.h"
#include "frame/PageHistoryPopup.h"
#include "frame/WndHostControl.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "platform/kit.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/ModalResponder.h"
#include "servers/ServerModules.h"
#include "tests/frame/MainFrameFixture.h"
#include "tests/panes/RecordingCmdUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Slots and numbers of the bars every main window makes.
const std::vector<std::pair<int, UINT>> kBars = {
    {0, 6993}, {1, 6994}, {2, 6995}, {6, 7000}, {7, 6992}, {10, 6999}, {11, 7009}, {12, 7001}, {13, 7010}};

// Lists the direct controls in bar order, so a comparison fails on a moved control as well as on
// an added one. The contents of a popup are read by passing the popup's own command bar.
std::vector<int> IdsOf(CXTPCommandBar* pBar)
{
    std::vector<int> ids;
    for (int i = 0; i < pBar->GetControlCount(); ++i)
        ids.push_back(pBar->GetControl(i)->GetID());
    return ids;
}

// Catches a control that was built twice, which FindControl would not reveal because it returns a
// single control.
int CountOf(CXTPCommandBar* pBar, int nID)
{
    std::vector<int> ids = IdsOf(pBar);
    return static_cast<int>(std::count(ids.begin(), ids.end(), nID));
}

// The create-control requests the frame hears for tool bars, by number.
std::vector<UINT> g_asked;
// The frame's own window procedure, kept while RecordCreateControl stands in for it. A plain
// window procedure has no place for test state, so this and the list above are globals.
WNDPROC g_frameProc = nullptr;

// Notes the request and passes it on, so the frame still answers it and the bar is built as usual.
// Requests that are not for a tool bar go through without being noted.
LRESULT CALLBACK RecordCreateControl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_XTP_CREATECONTROL) {
        auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
        if (pCreate->bToolBar)
            g_asked.push_back(pCreate->nID);
    }
    return CallWindowProc(g_frameProc, hwnd, message, wParam, lParam);
}

class MainFrameBarsTest : public CMainFrameFixture {
protected:
    CXTPCommandBars* Bars() const { return m_pFrame->GetCommandBars(); }
};

TEST_F(MainFrameBarsTest, EveryBarStandsInItsSlotAndBar7009TakesTheMenuBarsPlace)
{
    // Slots 3, 4, 5, 8 and 9 are missing from kBars and have to be null here. Slots 4 and 5 belong
    // to the two user bars and are filled only once RefreshUserToolBar finds buttons for them.
    for (int nSlot = 0; nSlot < 14; ++nSlot) {
        SCOPED_TRACE(nSlot);
        auto it = std::find_if(kBars.begin(), kBars.end(), [nSlot](const auto& bar) { return bar.first == nSlot; });
        CMUToolBar* pBar = m_pFrame->GetToolBarAt(nSlot);
        if (it == kBars.end()) {
            EXPECT_EQ(pBar, nullptr);
            continue;
        }
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->GetBarID(), it->second);
        EXPECT_FALSE(pBar->IsCustomizable());
        EXPECT_FALSE(pBar->IsContextMenuPresent());
        // A window without saved bars starts in the default layout: the main
        // bar and bar 7009 only.
        EXPECT_EQ(pBar->IsVisible(), nSlot == 7 || nSlot == 11);
    }
    EXPECT_TRUE(m_pFrame->GetToolBarAt(10)->IsKindOf(RUNTIME_CLASS(CXTPToolBar)));
    EXPECT_TRUE(m_pFrame->GetToolBarAt(11)->IsKindOf(RUNTIME_CLASS(CEazyToolBar)));
    EXPECT_TRUE(m_pFrame->GetToolBarAt(12)->IsKindOf(RUNTIME_CLASS(CMatchReportToolBar)));
    EXPECT_EQ(m_pFrame->GetToolBarAt(6)->GetPosition(), xtpBarFloating);
    // The floating bar's frame shows with the bar, and only then.
    CMUToolBar* pFloating = m_pFrame->GetToolBarAt(6);
    CFrameWnd* pFloatFrame = pFloating->GetDockingFrame();
    // The bar floats in a window of its own. Were this the main frame, the visibility checks that
    // follow would test the wrong window.
    ASSERT_NE(pFloatFrame, nullptr);
    ASSERT_NE(pFloatFrame, m_pFrame);
    EXPECT_FALSE(pFloatFrame->IsWindowVisible());
    pFloating->SetVisible(TRUE);
    EXPECT_TRUE(pFloatFrame->IsWindowVisible());
    EXPECT_TRUE(pFloating->IsWindowVisible());
    CRect rcFloating;
    pFloating->GetWindowRect(&rcFloating);
    EXPECT_GT(rcFloating.Width(), 0);
    EXPECT_GT(rcFloating.Height(), 0);
    pFloating->SetVisible(FALSE);
    EXPECT_FALSE(pFloatFrame->IsWindowVisible());
    EXPECT_NE(m_pFrame->GetToolBarAt(11)->GetFlags() & xtpFlagStretched, 0u);

    CXTPMenuBar* pMenuBar = Bars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    EXPECT_FALSE(pMenuBar->IsVisible());
    EXPECT_NE(pMenuBar->GetFlags() & xtpFlagIgnoreSetMenuMessage, 0u);

    // The commands' own handlers: offline, the frame lets none of them through.
    auto run = [this](UINT nID) { m_pFrame->OnCmdMsg(nID, CN_COMMAND, NULL, NULL); };
    // 6225 and 6226 swap the menu bar and bar 7009.
    run(6225);
    EXPECT_TRUE(pMenuBar->IsVisible());
    EXPECT_FALSE(m_pFrame->GetToolBarAt(11)->IsVisible());
    run(6226);
    EXPECT_FALSE(pMenuBar->IsVisible());
    EXPECT_TRUE(m_pFrame->GetToolBarAt(11)->IsVisible());

    // The slot toggles; 6214 names the empty slot 3.
    run(6212);
    // The slot is the command less 6211: 6212 gives slot 1, and 6214 further down gives slot 3.
    EXPECT_TRUE(m_pFrame->GetToolBarAt(1)->IsVisible());
    run(6212);
    EXPECT_FALSE(m_pFrame->GetToolBarAt(1)->IsVisible());
    // With no bar to toggle, the command has to leave the slot empty rather than make a bar for
    // it.
    run(6214);
    EXPECT_EQ(m_pFrame->GetToolBarAt(3), nullptr);
    // Lets pending layout and paint messages finish, so that the picture shows the bars in their
    // final state.
    PumpUntilIdle();
    SaveWindowPng(m_hWndFrame, "main-bars");
}

// The bar entries of a menu, as (command, name without its key letter).
std::vector<std::pair<UINT, CString>> BarEntriesOf(CMenu* pMenu)
{
    // Walks the menu depth first, so entries of nested popups come out in the order a reader meets
    // them. A null menu gives an empty list.
    std::vector<std::pair<UINT, CString>> entries;
    for (UINT i = 0; pMenu != NULL && i < pMenu->GetMenuItemCount(); ++i) {
        // GetSubMenu returns null for an entry that is no popup, so this test also decides between
        // descending and reading an id. A popup has no command id that could be compared below.
        if (CMenu* pSub = pMenu->GetSubMenu(static_cast<int>(i))) {
            std::vector<std::pair<UINT, CString>> inner = BarEntriesOf(pSub);
            entries.insert(entries.end(), inner.begin(), inner.end());
            continue;
        }
        UINT nID = pMenu->GetMenuItemID(static_cast<int>(i));
        // Keeps the seven commands that toggle a bar, 6211 to 6216 and 6222. Menu separators drop
        // out here as well, since their id is 0.
        if ((nID < 6211 || nID > 6216) && nID != 6222)
            continue;
        CString strName;
        pMenu->GetMenuString(i, strName, MF_BYPOSITION);
        // Cuts the key letter off, as the titles these names are compared with have none: 主工具列(&A)
        // would become 主工具列. A name without the marker is kept whole.
        int nKey = strName.Find("(&");
        entries.emplace_back(nID, nKey < 0 ? strName : strName.Left(nKey));
    }
    return entries;
}

// Every bar entry of the menu bar and of the bars' context menu toggles the
// bar whose title is the entry's name and which holds what that name stands
// for, and is ticked exactly while the bar shows.
TEST_F(MainFrameBarsTest, EachBarEntryTogglesTheBarItNamesAndIsTickedWhileItShows)
{
    // Pairs a name with one control the named bar must hold, so a title that sits on the wrong bar
    // is caught. Both user bars map to 6001 because the loop below gives them just that button;
    // the title tells those two apart.
    const std::map<CString, int> kHeldByName = {{"主工具列", 6201}, {"窗格工具列", 6102}, {"功能工具列", 6227},
        {"頁面工具列", 6257}, {"自訂工具列一", 6001}, {"自訂工具列二", 6001}};
    // Without a button the user bars have no bar in slots 4 and 5. Their menu entries would then
    // change nothing and fail the check for exactly one changed slot.
    for (int nBar = 0; nBar < 2; ++nBar) {
        m_pFrame->GetUserBar(nBar).arrButtons.RemoveAll();
        m_pFrame->GetUserBar(nBar).arrButtons.Add(6001);
        ASSERT_TRUE(m_pFrame->RefreshUserToolBar(nBar, TRUE));
    }
    // Offline the frame disables every entry before its own handler speaks.
    struct CConnected {
        // The member initializer runs before the constructor body, so this holds the state from
        // before the switch to 2. The destructor puts it back even when a failed ASSERT leaves the
        // test early, which keeps the global connection state from leaking into later tests.
        const int nBefore = MUSGetConnState();
        CConnected() { MUSSetConnState(2); }
        ~CConnected() { MUSSetConnState(nBefore); }
    } connected;
    ASSERT_TRUE(IsServerConnected());
    // Takes a snapshot of all 14 slots, an empty slot counting as hidden. Comparing two snapshots
    // shows the toggled bar and also any other bar that changed by mistake.
    auto shown = [this]() {
        std::vector<BOOL> flags;
        for (int nSlot = 0; nSlot < 14; ++nSlot)
            flags.push_back(m_pFrame->GetToolBarAt(nSlot) != NULL && m_pFrame->GetToolBarAt(nSlot)->IsVisible());
        return flags;
    };
    for (UINT nMenu : {2u, 10u}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(nMenu));
        std::vector<std::pair<UINT, CString>> entries = BarEntriesOf(&menu);
        // The loop below would pass without checking anything if the filter found no entries, so a
        // least number is demanded for each of the two menus.
        EXPECT_GE(entries.size(), nMenu == 2 ? 6u : 4u);
        for (const auto& entry : entries) {
            SCOPED_TRACE(testing::Message() << nMenu << " " << entry.first << " " << entry.second.GetString());
            // The command's string is a prompt, a newline and then the name, so "prompt\nname"
            // yields "name". Without a newline Find returns -1, the start becomes 0 and the whole
            // string is compared.
            EXPECT_EQ(LoadResString(entry.first).Mid(LoadResString(entry.first).Find('\n') + 1), entry.second);
            // Two turns cover both showing and hiding, whichever state the bar starts in, and
            // leave it as it was for the next entry.
            for (int nTurn = 0; nTurn < 2; ++nTurn) {
                const std::vector<BOOL> before = shown();
                m_pFrame->OnCmdMsg(entry.first, CN_COMMAND, NULL, NULL);
                const std::vector<BOOL> after = shown();
                std::vector<int> changed;
                for (int nSlot = 0; nSlot < 14; ++nSlot)
                    if (before[nSlot] != after[nSlot])
                        changed.push_back(nSlot);
                ASSERT_EQ(changed.size(), 1u);
                CMUToolBar* pBar = m_pFrame->GetToolBarAt(changed[0]);
                EXPECT_EQ(LoadResString(pBar->GetBarID()), entry.second);
                ASSERT_EQ(kHeldByName.count(entry.second), 1u);
                EXPECT_NE(pBar->FindControl(kHeldByName.at(entry.second)), nullptr) << pBar->GetBarID();
                CRecordingCmdUI ui = UpdateOf(m_pFrame, entry.first);
                EXPECT_TRUE(ui.bEnabled);
                EXPECT_EQ(ui.nChecked, after[changed[0]] ? 1 : 0);
            }
        }
    }
}

// Each popup button of the page bar drops a list, before any trade login.
TEST_F(MainFrameBarsTest, EachPageBarButtonDropsAList)
{
    CMUToolBar* pPageBar = m_pFrame->GetToolBarAt(2);
    ASSERT_NE(pPageBar, nullptr);
    for (int nID : {6257, 6258, 6259, 6260}) {
        SCOPED_TRACE(nID);
        auto* pButton = DYNAMIC_DOWNCAST(CXTPControlPopup, pPageBar->FindControl(nID));
        ASSERT_NE(pButton, nullptr);
        CXTPCommandBar* pList = pButton->GetCommandBar();
        ASSERT_NE(pList, nullptr);
        m_pFrame->RecalcLayout();
        ASSERT_TRUE(pButton->OnSetPopup(TRUE));
        pButton->OnSetPopup(FALSE);
        // Counted after the list was closed again, so the controls made for the drop have to
        // outlast it.
        EXPECT_GT(pList->GetControlCount(), 0);
    }
}

// Every button with a command shows its tip once the pointer rests on it:
// the bars' buttons, the page bar's drop-down buttons among them, and the
// status bar's buttons.
TEST_F(MainFrameBarsTest, EveryButtonOfTheBarsAndTheStatusBarShowsItsTip)
{
    // Made up front because the status bar part at the end asks the toggle for its buttons.
    ASSERT_TRUE(m_pFrame->GetStatusBar()->CreateTradePaneToggle(nullptr));
    // The button loop passes over hidden bars, so they are shown first. Bar 7000 stays hidden: it
    // is the one that floats in its own frame, from slot 6.
    for (const auto& bar : kBars)
        if (CMUToolBar* pBar = m_pFrame->GetToolBarAt(bar.first); pBar != nullptr && bar.second != 7000)
            pBar->SetVisible(TRUE);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // A Windows tool tip waits for the double-click time by default before it shows, so resting
    // this long is enough.
    const UINT nDelay = GetDoubleClickTime();
    // Parks the pointer in the corner of the frame and waits there first, so that a tip left from
    // the button before cannot be read as this one's. Then it rests on the point for one more
    // delay. An empty result means that there is no tip control or that it is not showing.
    const auto tipAt = [&](HWND hwnd, CPoint point) {
        MoveMouse(m_hWndFrame, 1, 1);
        AdvanceTime(nDelay);
        MoveMouse(hwnd, point.x, point.y);
        PumpUntilIdle();
        AdvanceTime(nDelay);
        CToolTipCtrl* pTip = AfxGetModuleThreadState()->m_pToolTip;
        CString strTip;
        if (pTip != nullptr && pTip->IsWindowVisible())
            pTip->GetWindowText(strTip);
        return strTip;
    };
    const auto everyBarButton = [&](const char* pszWhen) {
        int nButtons = 0;
        for (const auto& bar : kBars) {
            CMUToolBar* pBar = m_pFrame->GetToolBarAt(bar.first);
            if (pBar == nullptr || !pBar->IsVisible())
                continue;
            for (int i = 0; i < pBar->GetControlCount(); ++i) {
                CXTPControl* pControl = pBar->GetControl(i);
                const XTPControlType type = pControl->GetType();
                // Keeps visible buttons with a command and room on the bar. An empty rectangle
                // means that the layout gave the control no space, and its centre would point at
                // something else.
                if (pControl->GetID() <= 0 || !pControl->IsVisible() || pControl->GetRect().IsRectEmpty()
                    || (type != xtpControlButton && type != xtpControlPopup && type != xtpControlButtonPopup
                        && type != xtpControlSplitButtonPopup))
                    continue;
                ++nButtons;
                EXPECT_FALSE(tipAt(pBar->m_hWnd, pControl->GetRect().CenterPoint()).IsEmpty())
                    << pszWhen << ": bar " << bar.second << " button " << pControl->GetID();
            }
        }
        // The filter above could pass over every button and leave nothing checked, so a least
        // number is demanded.
        EXPECT_GT(nButtons, 20) << pszWhen;
    };
    everyBarButton("at first");
    // Escape from a drop-down list leaves the bar in keyboard mode: the tips
    // still show there.
    CMUToolBar* pPageBar = m_pFrame->GetToolBarAt(2);
    // The list of 6258 is opened and the pointer then goes to 6259, so the tip that is read cannot
    // belong to the button that was clicked.
    CXTPControl* pOrder = pPageBar->FindControl(6258);
    CXTPControl* pAccounts = pPageBar->FindControl(6259);
    ASSERT_NE(pOrder, nullptr);
    ASSERT_NE(pAccounts, nullptr);
    int nStep = 0;
    BOOL bKeyboardMode = FALSE;
    CString strTipInMode;
    {
        // The click does not return while the list is being tracked, so the rest of the input is
        // played from inside that loop, one step a call: Escape closes the list, the pointer moves
        // to 6259, the clock passes the delay, the tip is read. Returning false lets the loop go
        // on and true ends it; the default case ends it too, should it ask once more.
        CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
            *pResult = 0;
            switch (nStep++) {
            case 0:
                PressKey(m_hWndFrame, VK_ESCAPE);
                return false;
            case 1:
                // Still tracking, but with no popup open: index -1 means none. The value is noted
                // here and checked after the loop has ended.
                bKeyboardMode = pPageBar->IsTrackingMode() && pPageBar->GetPopupedIndex() == -1;
                MoveMouse(pPageBar->m_hWnd, pAccounts->GetRect().CenterPoint().x, pAccounts->GetRect().CenterPoint().y);
                return false;
            case 2:
                AdvanceClock(nDelay);
                return false;
            case 3:
                if (CToolTipCtrl* pTip = AfxGetModuleThreadState()->m_pToolTip; pTip != nullptr && pTip->IsWindowVisible())
                    pTip->GetWindowText(strTipInMode);
                return true;
            default:
                return true;
            }
        });
        const CRect rc = pOrder->GetRect();
        Click(pPageBar->m_hWnd, rc.right - 3, rc.CenterPoint().y);
        PumpUntilIdle();
    }
    // The tip is read in step 3, the fourth call. With fewer calls the loop ended early and the
    // two values checked next were never filled in.
    EXPECT_GE(nStep, 4);
    EXPECT_TRUE(bKeyboardMode);
    EXPECT_EQ(strTipInMode, LoadResString(6259).Mid(LoadResString(6259).Find('\n') + 1));
    CMainStatusBar* pStatus = m_pFrame->GetStatusBar();
    std::vector<CWnd*> statusButtons = {&pStatus->GetReportButton()};
    for (UINT nID : {ID_STATUS_PANEMENU, ID_STATUS_CURPANE, ID_STATUS_REPORTPANE})
        statusButtons.push_back(pStatus->GetTradePaneToggle().GetButton(nID));
    for (CWnd* pButton : statusButtons) {
        // The pane menu button comes only with more than one order pane.
        if (pButton == nullptr || !pButton->IsWindowVisible())
            continue;
        // A disabled window receives no mouse messages, so a button that is disabled at this point
        // could not show a tip.
        pButton->EnableWindow(TRUE);
        CRect rc;
        pButton->GetClientRect(&rc);
        EXPECT_FALSE(tipAt(pButton->m_hWnd, rc.CenterPoint()).IsEmpty()) << "status bar button " << pButton->GetDlgCtrlID();
    }
}

TEST_F(MainFrameBarsTest, TheSearchGroupTakesThePlaceOfItsButtonAndIsBuiltOnce)
{
    CMUToolBar* pMain = m_pFrame->GetToolBarAt(0);
    // 5011 is not in the list itself: the request for it puts the group 5013 to 5017 in its place.
    EXPECT_EQ(IdsOf(pMain), (std::vector<int>{6201, 6202, 6001, 6002, 6003, 5013, 5014, 5015, 5016, 5017}));
    CXTPControl* pBox = pMain->FindControl(5013);
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->IsKindOf(RUNTIME_CLASS(CFAPSymbolComboBox)));
    EXPECT_EQ(pBox->GetStyle(), xtpButtonCaption);
    EXPECT_FALSE(pBox->GetCaption().IsEmpty());
    EXPECT_TRUE(pBox->GetBeginGroup());
    // The tag holds the address of the bar the box sits on. Other bars have a 5013 too, so the id
    // alone does not tell which bar a box belongs to.
    EXPECT_EQ(pBox->GetTag(), reinterpret_cast<DWORD_PTR>(pMain));
    EXPECT_NE(pMain->GetSearchEditCtrl(), nullptr);

    // Asked again, the group is not built twice; its members are no commands of their own.
    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = 5011;
    // True means that the request was dealt with, even though nothing is added when the group is
    // already there. 5013 is only a member of the group and 4242 is not known, so the bar declines
    // both.
    EXPECT_TRUE(pMain->OnCreateControl(&cs));
    cs.nID = 5013;
    EXPECT_FALSE(pMain->OnCreateControl(&cs));
    cs.nID = 4242;
    EXPECT_FALSE(pMain->OnCreateControl(&cs));
    EXPECT_EQ(CountOf(pMain, 5013), 1);

    // The mode group of the pane bar and its removal.
    CMUToolBar* pPane = m_pFrame->GetToolBarAt(1);
    EXPECT_EQ(IdsOf(pPane), (std::vector<int>{6227, 6228, 6229, 5023}));
    EXPECT_EQ(pPane->FindControl(6227)->GetType(), xtpControlSplitButtonPopup);
    // Takes the mode combo 5023 off the bar, after which there is nothing to refill and
    // RefillModeCombo reports false.
    pPane->RemoveGroupControls();
    EXPECT_EQ(pPane->FindControl(5023), nullptr);
    EXPECT_FALSE(pPane->RefillModeCombo());
}

// The symbol box's and the mode combo's lists are made at their first drop,
// the mode combo's as a popup the key filter lets through.
TEST_F(MainFrameBarsTest, TheBarsDropDownListsAreMadeAtTheirFirstDrop)
{
    CXTPControlComboBox* pSearch = m_pFrame->GetToolBarAt(0)->GetSearchBox();
    CXTPControlComboBox* pMode = DYNAMIC_DOWNCAST(CBarComboBox, m_pFrame->GetToolBarAt(1)->FindControl(5023));
    for (CXTPControlComboBox* pBox : {pSearch, pMode}) {
        ASSERT_NE(pBox, nullptr);
        CXTPControlComboBoxList* pList = pBox->GetComboBoxList();
        ASSERT_NE(pList, nullptr);
        EXPECT_EQ(pList->GetSafeHwnd(), nullptr) << pBox->GetID();
        ASSERT_TRUE(pList->Popup(pBox, FALSE)) << pBox->GetID();
        EXPECT_TRUE(::IsWindowVisible(pList->GetSafeHwnd())) << pBox->GetID();
        EXPECT_EQ(muIsFilterPopupHwnd(pList->GetSafeHwnd()), pBox == pMode) << pBox->GetID();
        // Ends the tracking before the next box drops its list, so that the two popups are never
        // open together.
        pList->SetTrackingMode(FALSE, FALSE, FALSE);
    }
}

// Filled while its bar is hidden, the pane bar's mode combo is measured as the
// bar shows, once: to its longest name, its caption and the thumb.
TEST_F(MainFrameBarsTest, TheModeComboFitsItsLongestNameAsItsHiddenBarShows)
{
    CMUToolBar* pPane = m_pFrame->GetToolBarAt(1);
    auto* pCombo = DYNAMIC_DOWNCAST(CBarComboBox, pPane->FindControl(5023));
    ASSERT_NE(pCombo, nullptr);
    pPane->SetVisible(FALSE);
    m_pFrame->RecalcLayout();
    ASSERT_FALSE(pPane->IsWindowVisible());
    // 40 serves as a marker. As long as the width still reads 40 nothing has been measured, so the
    // refill on the hidden bar must leave it alone.
    pCombo->SetWidth(40);
    ASSERT_TRUE(pPane->RefillModeCombo());
    m_pFrame->RecalcLayout();
    EXPECT_EQ(pCombo->GetWidth(), 40);

    pPane->SetVisible(TRUE);
    m_pFrame->RecalcLayout();
    ASSERT_TRUE(pPane->IsWindowVisible());
    // The text is measured in the bar's own window, which is why the expected width is worked out
    // only after the bar shows.
    CWindowDC dc(pPane);
    int nLongest = 0;
    for (int i = 0; i < pCombo->GetCount(); ++i)
        nLongest = std::max(nLongest, static_cast<int>(dc.GetTextExtent(pCombo->GetLBText(i)).cx));
    // With a longest name of 80 pixels, a caption of 30 and a thumb of 17, the width would be 80 +
    // 2 + 30 + 17 = 129. The drop-down list gets the same width as the box.
    const int nFitted = nLongest + 2 + dc.GetTextExtent(pCombo->GetCaption()).cx + ::GetSystemMetrics(SM_CXHTHUMB);
    EXPECT_EQ(pCombo->GetWidth(), nFitted);
    EXPECT_EQ(pCombo->GetDropDownWidth(), nFitted);

    // Sets the marker again: the pending measurement is used up, so a later layout has to keep a
    // width that was set since.
    pCombo->SetWidth(40);
    m_pFrame->RecalcLayout();
    EXPECT_EQ(pCombo->GetWidth(), 40);
}

TEST_F(MainFrameBarsTest, TheFrameIsAskedOncePerButtonInOrderAndPlainButtonsAreTheKits)
{
    CMainFrame::CUserBar& userBar = m_pFrame->GetUserBar(0);
    userBar.arrButtons.RemoveAll();
    // Zero is a separator: it raises no request and adds no id to the bar. The five entries
    // therefore give four requests but eight controls, since 5011 is asked for once and then
    // expands into the five controls 5013 to 5017.
    for (UINT nCmd : {6001u, 0u, 5011u, 6201u, 9999u})
        userBar.arrButtons.Add(nCmd);
    userBar.nTextStyle = 1;
    g_asked.clear();
    // The recorder stands in front of the frame's procedure only while the bar is rebuilt, so
    // requests from elsewhere are not counted.
    g_frameProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(m_hWndFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordCreateControl)));
    ASSERT_TRUE(m_pFrame->RefreshUserToolBar(0, TRUE));
    SetWindowLongPtr(m_hWndFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_frameProc));
    EXPECT_EQ(g_asked, (std::vector<UINT>{6001, 5011, 6201, 9999}));

    // User bar 0 lands in slot 4 under number 6997; user bar 1 takes slot 5 and number 6998.
    CMUToolBar* pUser = m_pFrame->GetToolBarAt(4);
    ASSERT_NE(pUser, nullptr);
    EXPECT_EQ(pUser->GetBarID(), 6997u);
    EXPECT_EQ(IdsOf(pUser), (std::vector<int>{6001, 5013, 5014, 5015, 5016, 5017, 6201, 9999}));
    // Text style 1 puts captions beside the icons of the table's commands only.
    EXPECT_EQ(pUser->FindControl(6001)->GetStyle(), xtpButtonIconAndCaption);
    EXPECT_EQ(pUser->FindControl(9999)->GetStyle(), xtpButtonAutomatic);
    EXPECT_EQ(pUser->FindControl(6201)->GetType(), xtpControlSplitButtonPopup);
}

TEST_F(MainFrameBarsTest, AUserBarOfOnlyTheTwoForbiddenCommandsIsHiddenAndAnEmptyOneGoes)
{
    CMainFrame::CUserBar& userBar = m_pFrame->GetUserBar(1);
    userBar.arrButtons.RemoveAll();
    userBar.arrButtons.Add(7086);
    userBar.arrButtons.Add(7087);
    // With FALSE the two commands are kept and the bar shows. With TRUE, below, they are struck
    // from the user bar's array as well, and the bar stays in its slot but is hidden.
    ASSERT_TRUE(m_pFrame->RefreshUserToolBar(1, FALSE));
    CMUToolBar* pBar = m_pFrame->GetToolBarAt(5);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsVisible());
    ASSERT_TRUE(m_pFrame->RefreshUserToolBar(1, TRUE));
    EXPECT_EQ(m_pFrame->GetToolBarAt(5), pBar);
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_EQ(userBar.arrButtons.GetSize(), 0);

    // The call before emptied the array, so this one finds no buttons and the bar goes, both from
    // slot 5 and from the kit's own collection.
    ASSERT_TRUE(m_pFrame->RefreshUserToolBar(1, TRUE));
    EXPECT_EQ(m_pFrame->GetToolBarAt(5), nullptr);
    EXPECT_EQ(Bars()->GetToolBar(6998), nullptr);
    // Index 2 is past the two user bars and is refused.
    EXPECT_FALSE(m_pFrame->RefreshUserToolBar(2, TRUE));
}

TEST_F(MainFrameBarsTest, TheMatchReportBarLeadsWithItsOwnButtonsAndEndsWithTheSearchBox)
{
    // The cast is not checked; it relies on slot 12 holding this class, which the first test of
    // the fixture confirms.
    auto* pBar = static_cast<CMatchReportToolBar*>(m_pFrame->GetToolBarAt(12));
    EXPECT_EQ(IdsOf(pBar), (std::vector<int>{6290, 6286, 7121, 7122, 7123, 6105, 6106, 6107, 6108, 5013, 5014}));
    // Comparing the masked flags with the mask demands all three bits of 0x19, that is 16 + 8 + 1,
    // and ignores other flags. A test for nonzero would pass with one bit alone.
    for (int nID : {5013, 5014})
        EXPECT_EQ(pBar->FindControl(nID)->GetFlags() & 0x19u, 0x19u) << nID;
    EXPECT_EQ(pBar->FindControl(7121)->GetStyle(), xtpButtonIcon);
    EXPECT_TRUE(pBar->FindControl(7121)->GetBeginGroup());

    // Mode 14 never gets a quick button; the popup lists the rest in list order.
    CUIntArray arrModes;
    for (UINT nMode : {9u, 14u, 8u})
        arrModes.Add(nMode);
    pBar->SetQuickModeButtons(arrModes);
    std::vector<int> ids = IdsOf(pBar);
    // A quick button's command is its mode plus 6267: mode 9 gives 6276 and mode 8 gives 6275.
    // Mode 14 would be 6281, which is looked for next. The buttons go between 6290 and 6286 in the
    // order of the array, not sorted.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{6290, 6276, 6275, 6286}));
    EXPECT_EQ(CountOf(pBar, 6281), 0);
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->FindControl(6290));
    ASSERT_NE(pPopup, nullptr);
    ASSERT_NE(pPopup->GetCommandBar(), nullptr);
    EXPECT_EQ(IdsOf(pPopup->GetCommandBar()), (std::vector<int>{6276, 6275}));
    CString strMode;
    ASSERT_TRUE(strMode.LoadString(6276));
    // The popup's caption is the part of the command's string after the newline, as with the tips.
    EXPECT_EQ(pPopup->GetCommandBar()->GetControl(0)->GetCaption(), strMode.Mid(strMode.Find('\n') + 1));

    // Setting them again replaces them.
    pBar->SetQuickModeButtons(arrModes);
    EXPECT_EQ(CountOf(pBar, 6276), 1);
    EXPECT_EQ(CountOf(pBar, 6290), 1);
}

// The report popup holds a report page's next page, layout and tick
// commands, not the font commands that sit on the bar beside it.
TEST_F(MainFrameBarsTest, TheReportPopupListsTheReportPagesCommands)
{
    auto* pBar = static_cast<CMatchReportToolBar*>(m_pFrame->GetToolBarAt(12));
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->FindControl(6286));
    ASSERT_NE(pPopup, nullptr);
    ASSERT_NE(pPopup->GetCommandBar(), nullptr);
    // The comparison is exact, so 6105 to 6108, which the bar holds directly, would fail the test
    // if they turned up here.
    EXPECT_EQ(IdsOf(pPopup->GetCommandBar()), (std::vector<int>{7121, 7122, 7123}));
}

TEST_F(MainFrameBarsTest, TheEazyBarOffersNeitherHomeCommandsNorTradeToTheSimpleVersion)
{
    auto* pBar = static_cast<CEazyToolBar*>(m_pFrame->GetToolBarAt(11));
    // Type 1 hides the four controls and type 0 brings them back. They are hidden, not removed, so
    // FindControl has to find them in both states.
    pBar->ApplyVersionType(1);
    for (int nID : {6001, 6002, 6003, 6260})
        EXPECT_FALSE(pBar->FindControl(nID)->IsVisible()) << nID;
    EXPECT_TRUE(pBar->FindControl(5013)->IsVisible());
    pBar->ApplyVersionType(0);
    for (int nID : {6001, 6002, 6003, 6260})
        EXPECT_TRUE(pBar->FindControl(nID)->IsVisible()) << nID;
}

// The bar's pointing and clicking on the status control reach the static it
// hosts as the static's own; once the static is gone they do nothing.
TEST_F(MainFrameBarsTest, TheHostedStaticHearsTheBarsPointingAndClicking)
{
    CXTPControl* pControl = m_pFrame->GetToolBarAt(11)->FindControl(6300);
    ASSERT_NE(pControl, nullptr);
    auto* pHost = dynamic_cast<CWndHostControl*>(pControl);
    ASSERT_NE(pHost, nullptr);
    CWnd* pStatic = pHost->GetControl();
    ASSERT_NE(pStatic, nullptr);
    ASSERT_TRUE(::IsWindow(pStatic->GetSafeHwnd()));
    // A static without SS_NOTIFY does not tell its parent about clicks.
    EXPECT_NE(pStatic->GetStyle() & SS_NOTIFY, 0u);
    {
        CMessageSpy spy(pStatic->GetSafeHwnd());
        // Selecting the control becomes a hover message, deselecting it a leave message, and a
        // click a button press, in that order.
        pHost->OnSetSelected(TRUE);
        pHost->OnSetSelected(FALSE);
        pHost->OnClick(FALSE, CPoint(7, 9));
        EXPECT_EQ(spy.Only({WM_MOUSEHOVER, WM_MOUSELEAVE, WM_LBUTTONDOWN}),
            (std::vector<UINT> {WM_MOUSEHOVER, WM_MOUSELEAVE, WM_LBUTTONDOWN}));
        for (const CSpiedMessage& m : spy.Messages()) {
            if (m.message == WM_LBUTTONDOWN) {
                // The bar's point (7, 9) is not handed on: the press reaches the static with a
                // position of 0, 0.
                EXPECT_EQ(m.lParam, 0);
            }
        }
    }
    pStatic->DestroyWindow();
    pHost->OnClick(FALSE, CPoint(0, 0));
    pHost->OnSetSelected(TRUE);
    EXPECT_FALSE(::IsWindow(pStatic->GetSafeHwnd()));
}

// Bar 7009 stands in the menu bar's place: a click on a menu's name opens it.
TEST_F(MainFrameBarsTest, AClickOnAMenusNameInBar7009OpensTheMenu)
{
    m_pFrame->RebuildMenus();
    CMUToolBar* pBar = m_pFrame->GetToolBarAt(11);
    auto* pMenu = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->FindControl(5032));
    ASSERT_NE(pMenu, nullptr);
    ASSERT_NE(pMenu->GetCommandBar(), nullptr);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    BOOL bShown = FALSE;
    // The open menu runs its loop inside the click, so whether it shows has to be noted from
    // there. Once the click returns the menu is closed again, which the index of -1 at the end
    // confirms.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        *pResult = 0;
        bShown = pBar->GetPopupedControl() == pMenu && ::IsWindowVisible(pMenu->GetCommandBar()->m_hWnd);
        return true;
    });
    CRect rc = pMenu->GetRect();
    Click(pBar->m_hWnd, rc.left + 6, rc.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_TRUE(bShown);
    EXPECT_EQ(pBar->GetPopupedIndex(), -1);
}

TEST_F(MainFrameBarsTest, EnterWhileTheSearchBoxComposesFinishesTheCompositionOnly)
{
    CMUToolBar* pMain = m_pFrame->GetToolBarAt(0);
    CXTPControlComboBoxEditCtrl* pEdit = pMain->GetSearchEditCtrl();
    ASSERT_NE(pEdit, nullptr);
    ASSERT_NE(pEdit->GetSafeHwnd(), nullptr);
    ::SetFocus(pEdit->GetSafeHwnd());
    // ㄊㄞˊ is the phonetic spelling of 台, typed but not yet committed.
    Compose(pEdit->GetSafeHwnd(), "ㄊㄞˊ");
    PumpUntilIdle();
    // The value 2 marks an Enter that went to the composition. After the commit the same key has
    // to give another result, so a caller can tell the two cases apart.
    EXPECT_EQ(pMain->ProcessSpecialKey(xtpKeyReturn), 2);
    // The next and previous keys stay in the box.
    EXPECT_TRUE(pMain->ProcessSpecialKey(xtpKeyNext));

    CommitComposition(pEdit->GetSafeHwnd(), "台");
    PumpUntilIdle();
    EXPECT_NE(pMain->ProcessSpecialKey(xtpKeyReturn), 2);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, "台");

    // Leaving the box commits what it composes into it.
    ::SetFocus(pEdit->GetSafeHwnd());
    // ㄨㄢ is never committed by a key, so the loss of focus has to write it as it stands: the text
    // goes from 台 to 台ㄨㄢ.
    Compose(pEdit->GetSafeHwnd(), "ㄨㄢ");
    PumpUntilIdle();
    ::SetFocus(m_hWndFrame);
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, "台ㄨㄢ");
    EXPECT_FALSE(static_cast<CFAPSymbolComboBox*>(pMain->FindControl(5013))->IsComposing());
}

// A bare desktop is enough, because the packs are loaded by name and read straight from their
// modules without a frame.
class BarResourcesTest : public CHeadlessDesktop {};

TEST_F(BarResourcesTest, BothPacksCarryTheToolBarsWithTheirImagesTheMenusAndTheKeys)
{
    // The bars, menus and keys are looked up by number, so a number present in one pack has to be
    // in the other too.
    for (LPCTSTR lpszPack : {"muVersion", "muVersionTWCN"}) {
        SCOPED_TRACE(lpszPack);
        HMODULE hPack = ::LoadLibrary(lpszPack);
        ASSERT_NE(hPack, nullptr);
        for (const auto& bar : kBars) {
            EXPECT_NE(::FindResource(hPack, MAKEINTRESOURCE(bar.second), RT_TOOLBAR), nullptr) << bar.second;
            // The images sit in a bitmap with the same number as the tool bar, so a bar added to
            // kBars needs both resources in both packs.
            HBITMAP hImages = ::LoadBitmap(hPack, MAKEINTRESOURCE(bar.second));
            EXPECT_NE(hImages, nullptr) << bar.second;
            ::DeleteObject(hImages);
        }
        for (UINT nMenu : {2u, 10u, 14u, 17u, 19u, 20u, 21u}) {
            HMENU hMenu = ::LoadMenu(hPack, MAKEINTRESOURCE(nMenu));
            EXPECT_NE(hMenu, nullptr) << nMenu;
            ::DestroyMenu(hMenu);
        }
        for (UINT nKeys : {15u, 16u}) {
            HACCEL hKeys = ::LoadAccelerators(hPack, MAKEINTRESOURCE(nKeys));
            EXPECT_NE(hKeys, nullptr) << nKeys;
            ::DestroyAcceleratorTable(hKeys);
        }
        EXPECT_NE(::FindResource(hPack, MAKEINTRESOURCE(332), RT_DIALOG), nullptr);
        ::FreeLibrary(hPack);
    }
}

TEST(CommandBarControls, TheModeComboShowsModeFourteenOnlyToTradeTypesOneAndTwo)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    const std::pair<int, BOOL> kCases[] = {{0, FALSE}, {1, TRUE}, {2, TRUE}, {3, FALSE}, {4, FALSE}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        GetAppContext()->SetTradeType(c.first);
        EXPECT_EQ(IsModeHidden(14), !c.second);
        EXPECT_TRUE(IsModeHidden(16));
        EXPECT_FALSE(IsModeHidden(1));
        CXTPControlComboBox combo;
        // There is no window behind this object, so filling the combo must not depend on a handle.
        CWnd wnd;
        ASSERT_TRUE(FillModeCombo(&wnd, &combo));
        // Mode 16 is hidden for each of the five trade types tried, so mode 14 alone makes the
        // difference between 15 and 14 rows.
        EXPECT_EQ(combo.GetCount(), c.second ? 15 : 14);
        // The item data carries the mode number. Rows cannot be matched to modes by index, because
        // a hidden mode moves up those after it.
        std::vector<DWORD_PTR> modes;
        for (int i = 0; i < combo.GetCount(); ++i)
            modes.push_back(combo.GetItemData(i));
        EXPECT_EQ(std::count(modes.begin(), modes.end(), 14u), c.second ? 1 : 0);
        EXPECT_EQ(std::count(modes.begin(), modes.end(), 16u), 0);
    }
    EXPECT_FALSE(FillModeCombo(NULL, NULL));
}

TEST(CommandBarControls, SetMaxRowsReplacesTheListOnlyForThirteenToSixteenRows)
{
    CBarComboBox combo;
    CXTPControlComboBoxList* pList = combo.GetComboBoxList();
    // 12 and 17 lie just outside the range on either side. An unchanged pointer shows that the
    // list was not replaced.
    for (int nRows : {12, 17}) {
        combo.SetMaxRows(nRows);
        EXPECT_EQ(combo.GetComboBoxList(), pList) << nRows;
    }
    combo.SetMaxRows(13);
    // Fetched afresh, since the earlier pointer belongs to the list that was just replaced.
    auto* pRows = DYNAMIC_DOWNCAST(CBarComboBoxList, combo.GetComboBoxList());
    ASSERT_NE(pRows, nullptr);
    EXPECT_EQ(pRows->GetMaxRows(), 13);
    EXPECT_FALSE(combo.IsListTracking());
}

TEST(CommandBarControls, HistoryPopupsHoldAtMost49PagesBackAnd48Forward)
{
    std::vector<CPageHistoryEntry> history;
    for (int i = 0; i < 60; ++i) {
        CString strTitle;
        // Entry 5 is titled P&5, so a caption tells which entry it came from. A single ampersand
        // in a caption would mark a key letter, so the popup has to double it to show it.
        strTitle.Format("P&%d", i);
        history.push_back({i == 0 ? CString() : strTitle, "module://0"});
    }
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(NULL);
    FillHistoryPopup(pPopup, history, TRUE);
    ASSERT_EQ(pPopup->GetControlCount(), 49);
    // Going back starts at the newest entry, 59. The ids count up from 6301, so the 49th is 6301 +
    // 48 = 6349 and stays below 6351, where the forward ids begin.
    EXPECT_EQ(pPopup->GetControl(0)->GetID(), 6301);
    EXPECT_EQ(pPopup->GetControl(0)->GetCaption(), "P&&59");
    EXPECT_EQ(pPopup->GetControl(48)->GetID(), 6349);
    FillHistoryPopup(pPopup, history, FALSE);
    // The same popup is filled a second time and holds 48 controls, not 97, so a fill clears what
    // was there. Forward starts at entry 0, which puts entry 47 in the last row.
    ASSERT_EQ(pPopup->GetControlCount(), 48);
    EXPECT_EQ(pPopup->GetControl(0)->GetID(), 6351);
    // A page without a title shows its address.
    EXPECT_EQ(pPopup->GetControl(0)->GetCaption(), "module://0");
    EXPECT_EQ(pPopup->GetControl(47)->GetCaption(), "P&&47");
    // The popup is reference counted, so the reference from its creation is released rather than
    // the object deleted.
    pPopup->InternalRelease();
}

TEST(CommandBarControls, TheCustomizableListIsASeparatorThenThePlainCommandsAndGroupsInTableOrder)
{
    ASSERT_TRUE(BuildCustomizableCommands());
    // The second call must not append a second set of entries: the size below stays 84 instead of
    // growing.
    ASSERT_TRUE(BuildCustomizableCommands());
    CUIntArray& commands = GetCustomizableCommands();
    ASSERT_EQ(commands.GetSize(), 84);
    EXPECT_EQ(commands[0], 0u);
    EXPECT_EQ(commands[1], 6001u);
    EXPECT_EQ(commands[80], 5041u);
    EXPECT_EQ(commands[81], 5001u);
    EXPECT_EQ(commands[83], 5021u);
    // 5013 comes with the group 5011 and is classed as a member, not as a command of its own.
    // 7086, one of the two commands a user bar drops, has no kind at all.
    EXPECT_EQ(GetBarCommandKind(5013), BARCMD_MEMBER);
    EXPECT_EQ(GetBarCommandKind(7086), 0);
}

} // namespace
