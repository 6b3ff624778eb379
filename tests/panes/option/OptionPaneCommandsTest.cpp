/*
 * Drives an option pane through the messages a user's actions would send and checks what the pane
 * then holds and shows. RightClick, Command and ClipboardText cover the menu, a command id and the
 * exported text; the fixture's Open gives each test a pane that has already loaded and settled.
 * Most checks come in pairs, the pane's settings on one side and its child windows on the other,
 * so that the two cannot drift apart. The page's modified mark is set to zero before an action
 * wherever earlier steps could have raised it.
 */
#include "panes/option/OptionPaneWnd.h"

#include "modesettings/OptionModeSheet.h"
#include "panes/option/OptionModeData.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/RecordingCmdUI.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using zultest::CTestOptionPane;
using OptionPaneCommandsTest = zultest::COptionPaneFixture;

// The pane's context menu opened at a client point: its items' ids,
// captions and states, the menu closed without a command.
struct CMenuItem {
    UINT nID;
    CString strCaption;
    BOOL bEnabled;
};

// A menu is modal, so the WM_CONTEXTMENU sent at the end does not return until the menu has
// closed. The responder must therefore be in place first: it reads the items and calls show while
// the menu window still exists, and the filled list is returned afterwards.
std::vector<CMenuItem> RightClick(CWnd* pPane, CPoint point, const std::function<void(HWND)>& show)
{
    std::vector<CMenuItem> items;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        // False leaves a request of another kind unanswered here, so a message box is not mistaken
        // for the menu.
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        // If the window is no command bar the cast gives null, the loop is skipped and the list
        // stays empty, which the caller's size check then reports.
        auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(request.hwnd));
        for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i) {
            CXTPControl* pControl = pBar->GetControl(i);
            items.push_back({static_cast<UINT>(pControl->GetID()), pControl->GetCaption(), pControl->GetEnabled()});
        }
        // The callback runs with the menu still open, the one moment when its window can be
        // pictured and the pane's held state seen.
        show(request.hwnd);
        *pResult = 0;
        return true;
    });
    // WM_CONTEXTMENU carries screen coordinates, while callers give the point in the pane's client
    // area.
    pPane->ClientToScreen(&point);
    pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    return items;
}

// Sends the command as a menu would, with a zero high word and no control handle. SendMessage
// returns after the handler has run, so what the handler set can be read at once; work it left in
// the message queue still needs PumpUntilIdle.
void Command(CWnd* pPane, UINT nID)
{
    pPane->SendMessage(WM_COMMAND, nID, 0);
}

// Gives an empty string both when the clipboard cannot be opened and when it holds no CF_TEXT, so
// callers should look for expected content.
CString ClipboardText(HWND hOwner)
{
    CString str;
    if (!::OpenClipboard(hOwner))
        return str;
    if (HANDLE hData = ::GetClipboardData(CF_TEXT)) {
        // The clipboard owns the handle, so it is unlocked but not freed, and the text is copied
        // out before the clipboard closes.
        str = static_cast<const char*>(::GlobalLock(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return str;
}

} // namespace

// The first half reads the open menu; the second sends each command to a fresh pane and compares
// settings, windows and menu marks.
TEST_F(OptionPaneCommandsTest, ThePaneMenuSwitchesTypeAndShowTypeAndNamesTheCommands)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    BOOL bBusy = FALSE;
    // The busy and paused states are taken inside the callback, because by the time RightClick
    // returns the menu has ended and the pane is released.
    const std::vector<CMenuItem> items = RightClick(pPane, CPoint(640, 500), [&](HWND hMenu) {
        bBusy = pPane->IsBusy() && pPane->IsPagingPaused();
        SaveWindowPng(hMenu, "option/pane-menu");
    });
    std::vector<UINT> ids;
    for (const CMenuItem& item : items)
        ids.push_back(item.nID);
    // The expected caption is read from the menu resource itself, so the check holds in whatever
    // language the loaded pack has.
    CMenu resource;
    ASSERT_TRUE(resource.LoadMenu(OPTION_PANE_MENU));
    CString strView;
    resource.GetSubMenu(0)->GetMenuString(0, strView, MF_BYPOSITION);
    // Stops the test before items[0] is read from a list that may be empty.
    ASSERT_GE(items.size(), 8u);
    EXPECT_EQ(items[0].strCaption, strView);
    EXPECT_TRUE(items[0].bEnabled) << "the type items stand while a chain shows";
    for (UINT nID : {OPTION_RESET_WIDTHS_ID, OPTION_EXPORT_ALL_ID, OPTION_EXPORT_ACTIVE_ID, OPTION_SETTINGS_ID})
        EXPECT_NE(std::find(ids.begin(), ids.end(), nID), ids.end()) << nID;
    EXPECT_TRUE(bBusy) << "the open menu holds the paging and the redraws";
    EXPECT_FALSE(pPane->IsBusy()) << "the menu's end lets the pane go on";

    // Each row gives the starting type and show type, the command, and the values expected after
    // it. Show types run 1 for both sides, 2 for calls, 3 for puts and 4 for the spread view. A
    // change of type marks the page with 2, while a change of show type, a reset of the widths or
    // the type already set leaves the mark at 0.
    struct {
        const char* pszCase;
        int nType;
        int nShowType;
        UINT nCommand;
        int nTypeAfter;
        int nShowTypeAfter;
        int nMarked;
        const char* pszPicture;
    } const cases[] = {
        {"by month again", 1, 1, OPTION_TYPE_BY_MONTH_ID, 1, 1, 0, nullptr},
        {"by strike", 1, 1, OPTION_TYPE_BY_STRIKE_ID, 2, 1, 2, "option/by-strike"},
        {"by month", 2, 1, OPTION_TYPE_BY_MONTH_ID, 1, 1, 2, nullptr},
        {"calls only", 1, 1, OPTION_SHOW_BOTH_ID + 1, 1, 2, 0, nullptr},
        {"puts only", 1, 1, OPTION_SHOW_BOTH_ID + 2, 1, 3, 0, "option/puts-only"},
        {"both again", 1, 3, OPTION_SHOW_BOTH_ID, 1, 1, 0, nullptr},
        {"the spread view", 1, 1, OPTION_SHOW_SPREAD_ID, 1, 4, 0, nullptr},
        {"kept widths dropped", 1, 1, OPTION_RESET_WIDTHS_ID, 1, 1, 0, nullptr},
    };
    for (const auto& c : cases) {
        CTestOptionPane* p = Open(c.nType, c.nShowType, 600);
        ASSERT_NE(p, nullptr) << c.pszCase;
        // Starts from kept widths, so that the reset command has something to undo and the other
        // commands can be seen to leave the setting alone.
        p->SetUseDefaultWidths(FALSE);
        // Cleared after the pane has opened, so the value checked below comes from the command.
        p->m_nPageModified = 0;
        Command(p, c.nCommand);
        PumpUntilIdle();
        EXPECT_EQ(p->GetType(), c.nTypeAfter) << c.pszCase;
        EXPECT_EQ(p->m_data.GetType(), c.nTypeAfter) << c.pszCase;
        EXPECT_EQ(p->GetShowType(), c.nShowTypeAfter) << c.pszCase;
        EXPECT_EQ(p->m_data.GetShowType(), c.nShowTypeAfter) << c.pszCase;
        EXPECT_EQ(p->m_nPageModified, c.nMarked) << c.pszCase;
        // The calls' table shows for show types 1 and 2, the puts' table for 1 and 3, and neither
        // for the spread view.
        EXPECT_EQ(p->GetTable(TRUE)->IsWindowVisible(), c.nShowTypeAfter != 3 && c.nShowTypeAfter != 4) << c.pszCase;
        EXPECT_EQ(p->GetTable(FALSE)->IsWindowVisible(), c.nShowTypeAfter != 2 && c.nShowTypeAfter != 4) << c.pszCase;
        // The grid pointer may be null while the spread view has not been shown, so it is tested
        // before its visibility.
        EXPECT_EQ(p->GetSpreadGrid() != nullptr && p->GetSpreadGrid()->IsWindowVisible(), c.nShowTypeAfter == 4)
            << c.pszCase;
        EXPECT_EQ(p->GetSideChoiceCombo(0)->IsWindowVisible(), c.nShowTypeAfter == 2) << c.pszCase;
        EXPECT_EQ(p->GetSideChoiceCombo(1)->IsWindowVisible(), c.nShowTypeAfter == 3) << c.pszCase;
        // One combo serves both types: it lists the months in type 1 and the strikes in type 2.
        EXPECT_EQ(p->GetMonthCombo()->GetCount(), c.nTypeAfter == 1 ? p->GetMonthCount() : p->GetStrikeCount())
            << c.pszCase;
        EXPECT_EQ(p->IsUseDefaultWidths(), c.nCommand == OPTION_RESET_WIDTHS_ID) << c.pszCase;
        // The ids are treated as one run, the types first and the show types after them, so the
        // offset from the first id of a group plus 1 is the setting. After "puts only",
        // OPTION_SHOW_BOTH_ID + 2 gives 3 and is checked, as is OPTION_TYPE_BY_MONTH_ID, which
        // gives 1.
        for (UINT nID = OPTION_TYPE_BY_MONTH_ID; nID <= OPTION_SHOW_SPREAD_ID; ++nID) {
            const CRecordingCmdUI state = UpdateOf(p, nID);
            const BOOL bChecked = nID <= OPTION_TYPE_BY_STRIKE_ID
                ? static_cast<int>(nID - OPTION_TYPE_BY_MONTH_ID) + 1 == c.nTypeAfter
                : static_cast<int>(nID - OPTION_SHOW_BOTH_ID) + 1 == c.nShowTypeAfter;
            EXPECT_EQ(state.nChecked, bChecked ? 1 : 0) << c.pszCase << " " << nID;
            EXPECT_EQ(state.bEnabled, 1) << c.pszCase << " " << nID;
        }
        if (c.pszPicture != nullptr)
            SaveWindowPng(p->GetSafeHwnd(), c.pszPicture);
        // Destroying the window deletes the pane too, so p must not be used after this; the
        // fixture's TearDown skips handles that are no longer windows.
        p->DestroyWindow();
    }
}

TEST_F(OptionPaneCommandsTest, TheSideComboOfOneSideSwitchesToTheOther)
{
    CTestOptionPane* pPane = Open(1, 2, 600);
    ASSERT_NE(pPane, nullptr);
    CMUCustomizeComboBox* pCombo = pPane->GetSideChoiceCombo(0);
    ASSERT_TRUE(pCombo->IsWindowVisible());
    ASSERT_EQ(pCombo->GetCount(), 2);
    // The first item is the side on show and the second the side to switch to; the puts' combo has
    // them the other way round.
    EXPECT_EQ(pCombo->GetItemData(0), static_cast<DWORD_PTR>(OPTION_CALL_TEXT));
    EXPECT_EQ(pCombo->GetItemData(1), static_cast<DWORD_PTR>(OPTION_PUT_TEXT));
    // Setting the selection from code sends the parent no notification, so the lambda sends
    // CBN_SELENDOK itself, with the control's id and handle as a real choice would.
    auto choose = [&](CMUCustomizeComboBox* pBox, int nItem) {
        pBox->SetCurSel(nItem);
        pPane->SendMessage(WM_COMMAND, MAKEWPARAM(pBox->GetDlgCtrlID(), CBN_SELENDOK),
            reinterpret_cast<LPARAM>(pBox->GetSafeHwnd()));
        PumpUntilIdle();
    };
    // The side shown is no switch.
    choose(pCombo, 0);
    EXPECT_EQ(pPane->GetShowType(), 2);
    choose(pCombo, 1);
    EXPECT_EQ(pPane->GetShowType(), 3);
    EXPECT_EQ(pPane->m_data.GetShowType(), 3);
    EXPECT_EQ(pCombo->GetCurSel(), 0) << "back to its first item";
    EXPECT_FALSE(pCombo->IsWindowVisible());
    EXPECT_FALSE(pPane->GetTable(TRUE)->IsWindowVisible());
    CMUCustomizeComboBox* pOther = pPane->GetSideChoiceCombo(1);
    ASSERT_TRUE(pOther->IsWindowVisible());
    EXPECT_EQ(pOther->GetItemData(1), static_cast<DWORD_PTR>(OPTION_CALL_TEXT));
    choose(pOther, 1);
    EXPECT_EQ(pPane->GetShowType(), 2);
    EXPECT_TRUE(pPane->GetTable(TRUE)->IsWindowVisible());
}

// The click picks a row, and the series of that row become the call and put products. A side that
// is not shown gets none, and with the quote band off neither side does.
TEST_F(OptionPaneCommandsTest, AMiddleCellClickMakesItsSeriesTheQuoteBandsProducts)
{
    struct {
        int nShowType;
        int nShowQuote;
        BOOL bCall;
        BOOL bPut;
    } const cases[] = {{1, 1, TRUE, TRUE}, {2, 1, TRUE, FALSE}, {3, 1, FALSE, TRUE}, {1, 0, FALSE, FALSE}};
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, c.nShowType, 600, [&](CTestOptionPane* p) { p->m_data.SetShowQuote(c.nShowQuote); });
        ASSERT_NE(pPane, nullptr);
        // Paints at once, before the middle cells are read.
        pPane->UpdateWindow();
        ASSERT_GT(pPane->GetMiddleCells().size(), 2u);
        const CPoint ptCell = pPane->GetMiddleCells()[2].CenterPoint();
        Click(pPane->GetSafeHwnd(), ptCell.x, ptCell.y);
        PumpUntilIdle();
        const CHAINGROUP* pGroup = pPane->GetCurGroup();
        // Cell 2 is the third row on view, so its series lies two past the top row: with nTopRow
        // at 5 it is entry 7 of calls and puts.
        const size_t nRow = static_cast<size_t>(pGroup->nTopRow + 2);
        EXPECT_EQ(pPane->m_data.GetCallProdID(), c.bCall ? CString(pGroup->calls[nRow]->szSymbol) : CString())
            << c.nShowType << "/" << c.nShowQuote;
        EXPECT_EQ(pPane->m_data.GetPutProdID(), c.bPut ? CString(pGroup->puts[nRow]->szSymbol) : CString())
            << c.nShowType << "/" << c.nShowQuote;
        CRect rc;
        // A point outside the pane must hit no cell.
        EXPECT_FALSE(pPane->HitTestMiddleCell(-5, -5, &rc));
        pPane->DestroyWindow();
    }
}

TEST_F(OptionPaneCommandsTest, TheSettingsSheetAppliesAChangedColumnSetAndMarksThePage)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    int nSheets = 0;
    {
        // The sheet runs modally inside the command, so the responder stands in for the user: it
        // edits the sheet's own data and answers IDOK. The braces end its life before the checks.
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
            auto* pSheet = dynamic_cast<COptionModeSheet*>(CWnd::FromHandle(request.hwnd));
            if (pSheet == nullptr)
                return false;
            // Counted so that the test fails if the command opens no sheet, rather than passing
            // over an edit that did not happen.
            ++nSheets;
            CUIntArray titles;
            titles.Add(48);
            titles.Add(49);
            static_cast<COptionModeData*>(pSheet->GetModeData())->SetTitleIDs(titles);
            *pResult = IDOK;
            return true;
        });
        Command(pPane, OPTION_SETTINGS_ID);
    }
    EXPECT_EQ(nSheets, 1);
    // Two titles must give two columns in the given order, both in the pane's list and in the
    // calls' table.
    ASSERT_EQ(pPane->GetColumnCount(), 2);
    EXPECT_EQ(pPane->GetColumnField(0), 48);
    EXPECT_EQ(pPane->GetTable(TRUE)->GetColumnCount(), 2);
    EXPECT_EQ(pPane->m_nPageModified, 2);
    EXPECT_FALSE(pPane->IsPagingPaused());
}

// The pane's height decides whether rows are out of view: 240 pixels leave some hidden, 1200 show
// the whole chain. Turning paging on marks the page just in the first situation, while a change of
// type marks it even at 1200.
TEST_F(OptionPaneCommandsTest, ChangedSettingsMarkThePageOnlyWhereTheyChangeWhatItShows)
{
    struct {
        const char* pszCase;
        int cy;
        std::function<void(COptionModeData*)> change;
        int nMarked;
    } const cases[] = {
        {"the period alone, paging off", 240, [](COptionModeData* p) { p->SetCycleSec(25); }, 0},
        {"paging on, every row shown", 1200, [](COptionModeData* p) { p->SetCycleMode(1); }, 0},
        {"paging on, rows out of view", 240, [](COptionModeData* p) { p->SetCycleMode(1); }, 2},
        {"the type and paging, every row shown", 1200,
            [](COptionModeData* p) {
                p->SetType(2);
                p->SetCycleMode(1);
            },
            2},
    };
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, 1, c.cy);
        ASSERT_NE(pPane, nullptr) << c.pszCase;
        // The change is made on a copy, so the old and new settings differ in nothing but what the
        // case names.
        COptionModeData copy;
        copy.CopyFrom(&pPane->m_data);
        c.change(&copy);
        pPane->m_nPageModified = 0;
        // TRUE means the settings were taken, whether or not the page was marked; the null
        // settings below give FALSE.
        EXPECT_TRUE(pPane->ApplySettings(&pPane->m_data, &copy)) << c.pszCase;
        EXPECT_EQ(pPane->m_nPageModified, c.nMarked) << c.pszCase;
        EXPECT_FALSE(pPane->ApplySettings(&pPane->m_data, nullptr));
        pPane->DestroyWindow();
    }
}

TEST_F(OptionPaneCommandsTest, TheExportPutsTheChainsSymbolsAndFieldsOnTheClipboard)
{
    CTestOptionPane* pPane = Open(1, 2, 600);
    ASSERT_NE(pPane, nullptr);
    Command(pPane, OPTION_EXPORT_ALL_ID);
    const CString strText = ClipboardText(pPane->GetSafeHwnd());
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    // A heading of the fields, then one line for each call shown alone.
    int nLines = 0;
    for (int i = 0; i < strText.GetLength(); ++i)
        nLines += strText[i] == '\n' ? 1 : 0;
    EXPECT_EQ(nLines, static_cast<int>(pGroup->calls.size()) + 1);
    // The heading opens with a tab because the first column holds the symbols and has no field
    // number of its own.
    EXPECT_EQ(strText.Left(strText.Find("\r\n")), "\t1\t2\t49\t50\t48\t78\t52\t142\t137\t114\t151");
    // Each value is exported as a DDE formula following the symbol. Find gives -1 when the text is
    // absent, hence the tests against 0.
    EXPECT_GE(strText.Find(CString(pGroup->calls.front()->szSymbol) + "\t=DDE("), 0);
    EXPECT_LT(strText.Find(CString(pGroup->puts.front()->szSymbol)), 0) << "the puts are not shown";
}

TEST_F(OptionPaneCommandsTest, ALargerFontRemeasuresTheColumnsAndMarksThePage)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    // Begins from the default size, so a step up does not depend on the font the settings came
    // with.
    Command(pPane, OPTION_FONT_DEFAULT_ID);
    const int nSize = pPane->m_data.GetFontSize();
    ASSERT_GT(nSize, 0);
    const int nWidth = pPane->GetTable(TRUE)->GetColumn(0)->nWidth;
    // The default-font command may have marked the page already; clearing it leaves the mark of
    // the larger font alone.
    pPane->m_nPageModified = 0;
    Command(pPane, OPTION_FONT_LARGER_ID);
    EXPECT_GT(pPane->m_data.GetFontSize(), nSize);
    EXPECT_GT(pPane->GetTable(TRUE)->GetColumn(0)->nWidth, nWidth);
    EXPECT_EQ(pPane->m_nPageModified, 2);
}
