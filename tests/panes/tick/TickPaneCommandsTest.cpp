/*
 * Sends the tick pane the commands, keys, wheel turns and typed codes a user would, and checks the
 * symbol, layout, indicator, scale and page mark that follow. SendMessage and direct calls finish
 * before they return, so a check can stand right after its command. Menus and dialogs are answered
 * by a scoped responder that must exist before the command that opens them. A few tests change
 * program-wide state, the keyboard type or the window calls, and put it back at the end.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickIndicatorDlg.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class TickPaneCommandsTest : public CTickPaneHubDesktop {
protected:
    // Opens a pane and gives it a watch list, which the stepping commands need. It returns nullptr
    // if the pane did not take the list, so one assertion in the test covers both failures. The
    // list is a local passed by address, valid for as long as SendMessage runs.
    CTestTickPane* OpenWithList(const char* pszSymbol, int nLayout, const char* pszList)
    {
        CTestTickPane* pPane = Open(pszSymbol, nLayout);
        if (pPane == nullptr)
            return nullptr;
        CListID list(5, pszList);
        pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&list), 0);
        return pPane->GetActiveSymbolList() != nullptr ? pPane : nullptr;
    }
    // Reads the symbol from the pane's data. The stock key has its own copy, and the stepping test
    // compares both, as a command has to change them together.
    static std::string Symbol(CTestTickPane* pPane)
    {
        CString strSymbol;
        pPane->m_data.GetSymbolID(&strSymbol);
        return strSymbol.GetString();
    }
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        void SetCheck(int nCheck) override { nChecked = nCheck; }
        int nEnabled = -1;
        int nChecked = -1;
    };

    // Asks the pane how it would show a command. With FALSE a command without a handler is left as
    // it is, so both values stay at -1 instead of reading as disabled.
    static CState Update(CWnd* pWnd, UINT nID)
    {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(pWnd, FALSE);
        return state;
    }
};

// Opens the pane's context menu at a client point and hands the menu to
// READ; the menu is closed without a command.
void RightClick(CWnd* pPane, CPoint point, const std::function<void(HMENU, HWND)>& read)
{
    // Returning true with a result of 0 answers the menu as if the user had closed it. The reading
    // has to happen inside the responder, while the menu is open.
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        read(request.menu, request.hwnd);
        *pResult = 0;
        return true;
    });
    // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first.
    pPane->ClientToScreen(&point);
    pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
}

// Lists the items by position. GetMenuItemID gives 0 for a separator and -1 for a submenu, so an
// exact comparison also shows when one of those slipped in.
std::vector<UINT> ItemIDs(HMENU hMenu)
{
    std::vector<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        ids.push_back(::GetMenuItemID(hMenu, i));
    return ids;
}

} // namespace

TEST_F(TickPaneCommandsTest, StepsThroughTheWatchListBothWaysUnlessLocked)
{
    CTestTickPane* pPane = OpenWithList("2330.TW", 1, "2330.TW,2317.TW,2454.TW");
    ASSERT_NE(pPane, nullptr);
    // The first step goes back from the first entry and wraps to 2454.TW; the last goes forward
    // from there and wraps to 2330.TW again. The rows depend on their order, each starting where
    // the one before ended.
    const struct {
        UINT nID;
        const char* pszAfter;
    } kSteps[] = {{TICK_PREV_SYMBOL_ID, "2454.TW"}, {TICK_NEXT_SYMBOL_ID, "2330.TW"}, {TICK_NEXT_SYMBOL_ID, "2317.TW"},
        {TICK_NEXT_SYMBOL_ID, "2454.TW"}, {TICK_NEXT_SYMBOL_ID, "2330.TW"}};
    for (const auto& step : kSteps) {
        pPane->SendMessage(WM_COMMAND, step.nID, 0);
        EXPECT_EQ(Symbol(pPane), step.pszAfter) << step.nID;
        CString strShown;
        pPane->GetStockKey()->GetID(strShown, 0);
        EXPECT_EQ(std::string(strShown), step.pszAfter);
    }
    EXPECT_EQ(Update(pPane, TICK_NEXT_SYMBOL_ID).nEnabled, 1);

    // Locked, the commands are off and do nothing.
    pPane->m_data.PutLockSymbol(TRUE);
    // Cleared so that the check below sees a mark set by this command and not by the steps before
    // it.
    pPane->m_nPageModified = 0;
    pPane->SendMessage(WM_COMMAND, TICK_NEXT_SYMBOL_ID, 0);
    EXPECT_EQ(Symbol(pPane), "2330.TW");
    EXPECT_EQ(pPane->m_nPageModified, 0);
    EXPECT_EQ(Update(pPane, TICK_NEXT_SYMBOL_ID).nEnabled, 0);
    EXPECT_EQ(Update(pPane, TICK_SYMBOL_INPUT_ID).nEnabled, 0);

    // A list of one leads back to the same symbol: nothing changes.
    pPane->m_data.PutLockSymbol(FALSE);
    CTestTickPane* pOne = OpenWithList("2330.TW", 1, "2330.TW");
    ASSERT_NE(pOne, nullptr);
    pOne->m_nPageModified = 0;
    pOne->SendMessage(WM_COMMAND, TICK_NEXT_SYMBOL_ID, 0);
    EXPECT_EQ(pOne->m_nPageModified, 0);
}

// The indicator is kept valid for each symbol type and stored for the type.
TEST_F(TickPaneCommandsTest, TheIndicatorIsMadeValidForTheSymbolsType)
{
    CTestTickPane* pPane = Open("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Created without being shown, just to ask which indicators a symbol type allows. The pane's
    // choice is held against the same table.
    const CTickIndicatorDlg table(1, 0, 0, 0, NULL);
    const int nType = pKey->GetSymbolType();
    const int nSub = pKey->GetSubType();
    EXPECT_TRUE(pPane->CanShowIndicator());
    EXPECT_TRUE(table.IsIndicatorAllowed(nType, nSub, pPane->m_data.GetInd()));

    // A stored choice for the type wins over one not allowed.
    const std::vector<int> allowed = table.GetAllowedIndicators(nType, nSub);
    ASSERT_GE(allowed.size(), 2u);
    ASSERT_TRUE(pKey->fnSymbolTypeSetInt(LoadResString(39127), allowed[1]));
    // 77 is not in the allowed list, so the pane has to replace it. The type's stored choice,
    // allowed[1], is taken, and the page is marked because the pane's data changed.
    pPane->m_data.SetInd(77);
    pPane->m_nPageModified = 0;
    EXPECT_TRUE(pPane->ValidateIndicator(&pPane->m_data, pKey));
    EXPECT_EQ(pPane->m_data.GetInd(), allowed[1]);
    EXPECT_EQ(pPane->m_nPageModified, 1);
    // Nothing allowed stored: the type's first.
    ASSERT_TRUE(pKey->fnSymbolTypeSetInt(LoadResString(39127), 77));
    pPane->m_data.SetInd(77);
    pPane->ValidateIndicator(&pPane->m_data, pKey);
    EXPECT_EQ(pPane->m_data.GetInd(), allowed[0]);
    int nStored = 0;
    ASSERT_TRUE(pKey->fnSymbolTypeGetInt(LoadResString(39127), nStored));
    EXPECT_EQ(nStored, allowed[0]);

    // The dialog of 7512: a double click picks, the pane keeps the choice
    // for the type and the switch.
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        HWND hShow = ::GetDlgItem(request.hwnd, TICKINDICATORDLG_SHOW);
        ::SendMessage(hShow, BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(TICKINDICATORDLG_SHOW, BN_CLICKED),
            reinterpret_cast<LPARAM>(hShow));
        // LB_SETCURSEL selects without notifying the dialog, so the double click is sent as a
        // command of its own. Row 3 of the list box has to correspond to allowed[3], which means
        // the list keeps the table's order.
        HWND hList = ::GetDlgItem(request.hwnd, TICKINDICATORDLG_LIST);
        ::SendMessage(hList, LB_SETCURSEL, 3, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(TICKINDICATORDLG_LIST, LBN_DBLCLK),
            reinterpret_cast<LPARAM>(hList));
        return false;
    });
    pPane->m_nPageModified = 0;
    pPane->SendMessage(WM_COMMAND, TICK_INDICATOR_SETTINGS_ID, 0);
    EXPECT_EQ(pPane->m_data.GetInd(), allowed[3]);
    ASSERT_TRUE(pKey->fnSymbolTypeGetInt(LoadResString(39127), nStored));
    EXPECT_EQ(nStored, allowed[3]);
    EXPECT_EQ(pPane->m_nPageModified, 1);
    EXPECT_EQ(Update(pPane, TICK_INDICATOR_SETTINGS_ID).nEnabled, 1);
}

TEST_F(TickPaneCommandsTest, TheYScaleAndTheTitleAreTheUsersAndMarkThePage)
{
    CTestTickPane* pPane = Open("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    pPane->m_nPageModified = 0;
    // Scales count from 1, so the command at offset 2 sets scale 3. Further down, the item at
    // offset 2 must be checked and the one at offset 0, scale 1, must not.
    pPane->SendMessage(WM_COMMAND, TICK_YSCALE_FIRST + 2, 0);
    EXPECT_EQ(pPane->m_data.GetYScale(), 3);
    EXPECT_EQ(pPane->m_nPageModified, 1);
    pPane->SendMessage(WM_COMMAND, TICK_YSCALE_FIRST + 2, 0);
    EXPECT_EQ(pPane->m_nPageModified, 1) << "the same scale again marks nothing";
    EXPECT_EQ(Update(pPane, TICK_YSCALE_FIRST + 2).nChecked, 1);
    EXPECT_EQ(Update(pPane, TICK_YSCALE_FIRST).nChecked, 0);

    const int nTitle = pPane->GetCachedTitleRect().Height();
    // Makes sure the title was showing, as the first toggle is expected to hide it.
    ASSERT_GT(nTitle, 0);
    pPane->SendMessage(WM_COMMAND, TICK_TOGGLE_TITLE_ID, 0);
    EXPECT_FALSE(pPane->m_data.GetShowTitle());
    EXPECT_EQ(Update(pPane, TICK_TOGGLE_TITLE_ID).nChecked, 0);
    pPane->SendMessage(WM_COMMAND, TICK_TOGGLE_TITLE_ID, 0);
    EXPECT_EQ(Update(pPane, TICK_TOGGLE_TITLE_ID).nChecked, 1);

    const int nSize = pPane->m_data.GetFontSize();
    pPane->SendMessage(WM_COMMAND, TICK_FONT_LARGER_ID, 0);
    EXPECT_GT(pPane->m_data.GetFontSize(), nSize);
    pPane->SendMessage(WM_COMMAND, TICK_FONT_DEFAULT_ID, 0);
    EXPECT_NE(pPane->m_data.GetFontSize(), nSize + 1);
}

// Menu 7510 offers only the pane's kinds and the percent of the percent
// scale; a group tag takes no menu.
TEST_F(TickPaneCommandsTest, TheContextMenuOffersThePanesKindsAndScales)
{
    CTestTickPane* pPane = Open("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    // A percent other than the menu's own text would have, so that the digit can be looked for in
    // the item filled in below.
    pPane->m_data.SetPercent(7);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(TICK_PANE_MENU));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    // Fills a menu loaded by the test, so its items can be read without opening it. Submenu 2
    // holds the kinds and submenu 3 the scales, both found by position.
    pPane->FillPaneMenu(pPopup);
    const std::vector<UINT> ids = ItemIDs(pPopup->GetSafeHmenu());
    for (UINT nID : {7502u, 7513u, 7511u, 7512u, 6204u, 6205u, 6115u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), nID), ids.end()) << nID;
    EXPECT_EQ(ItemIDs(pPopup->GetSubMenu(2)->GetSafeHmenu()), std::vector<UINT>({7516, 7517, 7518}))
        << "the kinds 1, 2, 3 offered";
    CMenu* pScales = pPopup->GetSubMenu(3);
    EXPECT_EQ(ItemIDs(pScales->GetSafeHmenu()), std::vector<UINT>({7591, 7592, 7593, 7594, 7595}));
    CString strPercent;
    pScales->GetMenuString(7594, strPercent, MF_BYCOMMAND);
    EXPECT_NE(strPercent.Find('7'), -1) << strPercent.GetString();

    // A right click shows it; on a group tag nothing shows.
    int nMenus = 0;
    RightClick(pPane, CPoint(300, 300), [&](HMENU, HWND hPopup) {
        ++nMenus;
        if (hPopup != NULL)
            SaveWindowPng(hPopup, "panes/tick-menu");
    });
    EXPECT_EQ(nMenus, 1);
}

TEST_F(TickPaneCommandsTest, HotKeysOfKeyboardTypeOne)
{
    CSysParam* pParam = GetSysParam();
    ASSERT_NE(pParam, nullptr);
    // The keyboard type belongs to the whole program, so the old value is kept and set back at the
    // end of each round.
    const BOOL bOldType = pParam->GetKeyBoardType();
    struct Case {
        int nLayout;
        int nShown;
    };
    // Layout 1 shows the chart (0) or, on kind 2, the board (1); layout 2 two windows, layout 4 three.
    for (const Case& c : {Case {1, 0}, Case {1, 1}, Case {2, 2}, Case {4, 3}}) {
        CTestTickPane* pPane = OpenWithList("2330.TW", c.nLayout, "2330.TW,2317.TW");
        ASSERT_NE(pPane, nullptr);
        // In layout 1 the number of shown windows depends on the subchart: kind 1 leaves the count
        // at 0, kind 2 makes it 1.
        if (c.nLayout == 1)
            pPane->SetSubchartKind(c.nShown == 0 ? 1 : 2);
        EXPECT_EQ(pPane->CountShownWindows(), c.nShown) << c.nLayout;
        pParam->SetKeyBoardType(0);
        int nHandled = 0;
        // With type 0 the key does nothing to the symbol and the call returns FALSE, yet nHandled
        // becomes 1. The + key below differs: also FALSE, but with nHandled at 0.
        EXPECT_FALSE(pPane->OnHotKey(VK_PRIOR, &nHandled));
        EXPECT_EQ(nHandled, 1);
        EXPECT_EQ(Symbol(pPane), "2330.TW");
        // Page Up steps unless a single board or table pages itself; Up
        // steps only that board, and is left to two or three windows.
        pParam->SetKeyBoardType(1);
        // Page Up goes back from 2330.TW and wraps to 2317.TW in this list of two. With one board
        // it is refused, so the symbol is still 2330.TW when Up comes, and Up makes that step.
        // With a count of 0, Up returns TRUE but the symbol stays at 2317.TW.
        EXPECT_EQ(pPane->OnHotKey(VK_PRIOR, &nHandled), c.nShown != 1) << c.nShown;
        EXPECT_EQ(Symbol(pPane), c.nShown == 1 ? "2330.TW" : "2317.TW") << c.nShown;
        EXPECT_EQ(pPane->OnHotKey(VK_UP, &nHandled), c.nShown < 2) << c.nShown;
        EXPECT_EQ(Symbol(pPane), "2317.TW") << c.nShown;
        EXPECT_FALSE(pPane->OnHotKey(VK_ADD, &nHandled));
        EXPECT_EQ(nHandled, 0);
        pParam->SetKeyBoardType(bOldType);
    }
}

// Typed codes, looked up in the pane's star-code set: the trade and order
// commands go to the main window, a kind the pane offers is shown, and one
// it does not offer says so unless the layout fixes it.
namespace {

// RecordBox is a plain callback without a context argument, so the texts go to a static list. It
// outlives a test and has to be cleared before use.
std::vector<std::string>& Boxes()
{
    static std::vector<std::string> s_boxes;
    return s_boxes;
}

// Takes the place of the message box: keeps the text and answers OK at once, so that no box waits
// for a user.
int RecordBox(HWND, LPCTSTR pszText, LPCTSTR, UINT)
{
    Boxes().push_back(pszText);
    return IDOK;
}

// Records commands 6231 and 6244 and stops them there, so their real handlers do not run in the
// test. Other commands take the normal way through CMainFrame.
class CCommandRecordingFrame : public CMainFrame {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT nID = LOWORD(wParam);
        if (nID != 6231 && nID != 6244)
            return CMainFrame::OnCommand(wParam, lParam);
        m_commands.push_back(nID);
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

} // namespace

TEST_F(TickPaneCommandsTest, ShortcutCodesRunCommandsAndShowOfferedKinds)
{
    CSysParam* pParam = GetSysParam();
    ASSERT_NE(pParam, nullptr);
    const BOOL bOldType = pParam->GetKeyBoardType();
    pParam->SetKeyBoardType(0);
    CTestTickPane* pAlone = Open("2330.TW", 2);
    ASSERT_NE(pAlone, nullptr);
    EXPECT_FALSE(pAlone->ExecuteShortcutCode("*71")) << "no main window";
    pAlone->DestroyWindow();
    // The pane is gone, so the fixture must not keep pointing at it.
    m_pPane = nullptr;

    auto* pFrame = new CCommandRecordingFrame;
    ASSERT_TRUE(pFrame->CreateMain(0, "Main"));
    ::DestroyWindow(m_hParent);
    // The next pane is created under m_hParent, which puts it inside the recording frame, where
    // its commands arrive.
    m_hParent = pFrame->GetSafeHwnd();
    CTestTickPane* pPane = Create("2330.TW", 2);
    ASSERT_NE(pPane, nullptr);
    // The offered kinds are set between Create and InitialUpdate, so the pane starts up with them
    // already in place. Open leaves no such gap.
    pPane->m_strKinds = "2,3";
    pPane->InitialUpdate();
    PumpUntilIdle();
    MU_WINDOW_CALLS calls = {RecordBox, NULL, NULL};
    muSetWindowCalls(&calls);
    std::vector<std::string>& boxes = Boxes();
    boxes.clear();
    const CString strNotOffered = LoadResString(42069);
    // The expected commands and boxes add up from row to row, as nothing is cleared in between; a
    // row that repeats the values before it says that its code did nothing. The kind is the code
    // less 40: *43 shows kind 3, and *50 asks for kind 10, which "2,3" does not contain. Code *99
    // is known but changes none of the values checked, while *12 and the code with a slash are
    // unknown.
    const struct {
        const char* pszCode;
        BOOL bKnown;
        std::vector<UINT> commands;
        int nSubchart;
        size_t nBoxes;
    } cases[] = {
        {"*42", TRUE, {}, 2, 0},
        {"*71", TRUE, {6231}, 2, 0},
        {"*79", TRUE, {6231, 6244}, 2, 0},
        {"*43", TRUE, {6231, 6244}, 3, 0},
        {"*41", TRUE, {6231, 6244}, 3, 0},  // kind 1, fixed in layout 2
        {"*50", TRUE, {6231, 6244}, 3, 1},  // kind 10, not offered
        {"*99", TRUE, {6231, 6244}, 3, 1},
        {"*12", FALSE, {6231, 6244}, 3, 1},
        {"/71", FALSE, {6231, 6244}, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCode);
        EXPECT_EQ(pPane->ExecuteShortcutCode(c.pszCode), c.bKnown);
        EXPECT_EQ(pFrame->m_commands, c.commands);
        EXPECT_EQ(pPane->m_data.GetSubchart(), c.nSubchart);
        EXPECT_EQ(boxes.size(), c.nBoxes);
    }
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), strNotOffered.GetString());
    // Puts the normal window calls back before calls goes out of scope.
    muSetWindowCalls(NULL);
    pParam->SetKeyBoardType(bOldType);
}

// One page a turn of the wheel, whatever the notches; less than a notch
// does nothing. Ctrl+Up switches to the single layout and back.
TEST_F(TickPaneCommandsTest, TheWheelPagesAndCtrlUpTogglesTheSingleLayout)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    // A notch is 120, so 60 is half of one and is refused, and 240 is two.
    EXPECT_FALSE(pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0));
    EXPECT_TRUE(pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0));

    pPane->ToggleSingleLayout();
    // The toggle changes the current layout and leaves the chosen one at 4, which is how the
    // second call finds its way back.
    EXPECT_EQ(pPane->m_data.GetCurrentLayout(), 1);
    EXPECT_EQ(pPane->m_data.GetLayout(), 4);
    pPane->ToggleSingleLayout();
    EXPECT_EQ(pPane->m_data.GetCurrentLayout(), 4);

    CTestTickPane* pSingle = Open("2330.TW", 1);
    ASSERT_NE(pSingle, nullptr);
    pSingle->ToggleSingleLayout();
    EXPECT_EQ(pSingle->m_data.GetLayoutOverride(), 0) << "layout 1 has nothing to toggle";
}
