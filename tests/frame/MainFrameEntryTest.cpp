/*
 * Feeds typed text, key presses, toolbar buttons and pane picks to the main frame and checks the
 * return value, the modals raised, the WM_COMMAND messages received and the symbol text held
 * afterwards. Modals are answered by a scoped responder, so a test does not wait for a user, and
 * CMessageSpy records what reaches the frame while it is alive. The system settings and the page
 * table are reached through global accessors, so a test sets them before the action they steer,
 * and set-up or clean-up puts them back for the next one.
 */
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/SysParam.h"
#include "frame/FAPSymbolComboBox.h"
#include "frame/MUToolBar.h"
#include "frame/SymbolSearchEdit.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/PageNumberTable.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// Commands handed to HandleEntry. In the table below, the rows that end in 6471 all use the second
// one.
const UINT kOpen = 5014;
const UINT kOpenInNewWindow = 5018;
}

class MainFrameEntryTest : public CSymbolSearchFixture {
protected:
    // The base set-up runs first, then the settings get known values, so a test that changes the
    // invalid-id or keyboard setting does not pass it on to the next. The two pages registered
    // here are what the entries "12" and "891" resolve to.
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        GetSysParam()->SetInvalidIDType(1);
        GetSysParam()->SetKeyBoardType(FALSE);
        GetPageNumberTable()->SetSystemPage(12, "page://", "Twelve");
        GetPageNumberTable()->SetMenuPage(891, "module://5?891", "Trade");
    }
    // Undoes the set-up in reverse, with the base class last. The logout takes the sink window's
    // handle, so it has to come before that window is destroyed.
    void TearDown() override
    {
        GetPageNumberTable()->SetSystemPage(12, "", "");
        GetPageNumberTable()->ClearMenuPages();
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        if (m_hLoginSink != NULL)
            ::DestroyWindow(m_hLoginSink);
        CSymbolSearchFixture::TearDown();
    }

    // The sink window is kept in a member because logout and clean-up need it later. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    void LogIn()
    {
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "entryuser", "secret", "127.0.0.1", "mussvr", "", ""));
        GetAppContext()->SetTradeType(1);
    }

    // Runs the entry with the search dialog picking its first match when
    // bPick, else cancelled; the boxes shown are kept.
    BOOL Enter(const CString& strText, UINT nCmd, BOOL bPick = FALSE)
    {
        // Both records start afresh on each call, so what a test reads after an entry belongs to
        // that entry alone.
        m_nDialogs = 0;
        m_boxes.clear();
        // Returning true ends the modal with the value put in the result. The pick path sets no
        // result and returns false, so the outcome has to come from the dialog's own handling of
        // Enter. Anything that is not a dialog counts as a box: its text is kept and it is
        // answered with OK.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_DIALOG) {
                ++m_nDialogs;
                if (bPick) {
                    PressKey(request.hwnd, VK_RETURN);
                    return false;
                }
                *result = IDCANCEL;
                return true;
            }
            m_boxes.push_back(request.text);
            *result = IDOK;
            return true;
        });
        return m_pFrame->HandleEntry(strText, nCmd);
    }

    HWND m_hLoginSink = NULL;
    int m_nDialogs = 0;
    std::vector<CString> m_boxes;
};

// Numbers, codes and symbols as the text says; nCommand is what the window
// was sent (6471 is the symbol page of a new window, for the symbol resolved).
TEST_F(MainFrameEntryTest, TheTextIsANumberAPageCodeOrASymbol)
{
    // The rows work in pairs that differ in one condition. "891" fails with a dialog when logged
    // out and sends 6278 when logged in. "*1" raises no dialog with the normal keys and one with
    // the slash keys, while "/1" does the opposite; all four of those rows return FALSE.
    struct {
        const char* pszText;
        UINT nCmd;
        BOOL bLogin;
        BOOL bSlashKeys;
        BOOL bResult;
        int nDialogs;
        UINT nCommand;
        const char* pszSymbol;
    } const cases[] = {
        {"12", kOpen, FALSE, FALSE, TRUE, 0, 0, ""},
        {"1234", kOpen, FALSE, FALSE, FALSE, 1, 0, ""},
        {"891", kOpen, FALSE, FALSE, FALSE, 1, 0, ""},
        {"891", kOpen, TRUE, FALSE, TRUE, 0, 6278, ""},
        // A digit code stands for its number.
        {"89", kOpen, TRUE, TRUE, TRUE, 0, 6278, ""},
        {"2330.TW", kOpenInNewWindow, FALSE, FALSE, TRUE, 0, 6471, "2330.TW"},
        {"2330.", kOpenInNewWindow, FALSE, FALSE, TRUE, 0, 6471, "2330.TW"},
        {" 2330 ", kOpenInNewWindow, FALSE, FALSE, TRUE, 0, 6471, "2330.TW"},
        {".TW", kOpen, FALSE, FALSE, FALSE, 1, 0, ""},
        // A digit after the point: the whole text, point and all, is searched for.
        {".2330.TW", kOpenInNewWindow, FALSE, FALSE, FALSE, 1, 0, ""},
        {"*1", kOpen, FALSE, FALSE, FALSE, 0, 0, ""},
        {"/1", kOpen, FALSE, FALSE, FALSE, 1, 0, ""},
        {"/1", kOpen, FALSE, TRUE, FALSE, 0, 0, ""},
        {"*1", kOpen, FALSE, TRUE, FALSE, 1, 0, ""},
    };
    for (const auto& c : cases) {
        // The login state carries over from row to row and changes only when a row asks for the
        // other one, so neighbouring rows that need a login share it.
        if (c.bLogin && !MUSIsLogin())
            LogIn();
        if (!c.bLogin && MUSIsLogin())
            MUSLogout(m_hLoginSink);
        GetSysParam()->SetKeyBoardType(c.bSlashKeys);
        // Created after the login and keyboard changes, so that messages caused by those steps are
        // not counted as the entry's.
        CMessageSpy spy(m_hWndFrame);
        EXPECT_EQ(Enter(c.pszText, c.nCmd), c.bResult) << c.pszText;
        EXPECT_EQ(m_nDialogs, c.nDialogs) << c.pszText;
        EXPECT_TRUE(m_boxes.empty()) << c.pszText;
        std::vector<UINT> commands;
        for (const CSpiedMessage& msg : spy.Messages())
            if (msg.message == WM_COMMAND && (LOWORD(msg.wParam) == 6278 || LOWORD(msg.wParam) == 6471))
                commands.push_back(LOWORD(msg.wParam));
        // Comparing whole lists also checks the count: a command sent twice fails, and so does one
        // sent where the row names 0.
        EXPECT_EQ(commands, c.nCommand != 0 ? std::vector<UINT>{c.nCommand} : std::vector<UINT>{}) << c.pszText;
        // The symbol column means something only for rows that open a symbol page; elsewhere it is
        // a filler, and the frame's text is not looked at.
        if (c.nCommand == 6471) {
            EXPECT_EQ(m_pFrame->GetSymbolCommandText(), c.pszSymbol) << c.pszText;
        }
    }
}

TEST_F(MainFrameEntryTest, AnUnknownExchangeIsToldAndASymbolNoPageTakesBeeps)
{
    EXPECT_FALSE(Enter("2330.XX", kOpen));
    // Has to be an ASSERT, since the next line indexes the first box.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], LoadResString(35073));

    // The same text and command send 6471 in the table test, where this setting is 1. With 0 the
    // entry fails with no box and no command; the sound itself is not checked.
    GetSysParam()->SetInvalidIDType(0);
    CMessageSpy spy(m_hWndFrame);
    EXPECT_FALSE(Enter("2330.TW", kOpenInNewWindow));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(spy.Count(WM_COMMAND), 0);
}

// A text that resolves goes through the dialog all the same while the flag
// is set, and the flag goes with that one entry; what opens is remembered.
TEST_F(MainFrameEntryTest, TheForcedSearchRunsTheDialogOnceAndTakesItsPick)
{
    // Remembering is switched on for this test alone and off again at its end, because the fixture
    // does not reset it.
    GetSysParam()->SetRemRecentSymbol(TRUE);
    m_pFrame->SetForceSymbolSearch(TRUE);
    EXPECT_TRUE(Enter("2330", kOpenInNewWindow, TRUE));
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_FALSE(m_pFrame->GetForceSymbolSearch());
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2330.TW");
    EXPECT_EQ(GetAppContext()->GetSymbolHistory()->GetAt(0), "2330.TW");

    // Still allowed to pick, so the count of 0 shows that the flag was cleared and not that the
    // dialog was refused. The newest symbol sits at index 0 of the history: 2330.TW after the
    // first entry, 2317.TW after this one.
    EXPECT_TRUE(Enter("2317", kOpenInNewWindow, TRUE));
    EXPECT_EQ(m_nDialogs, 0);
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2317.TW");
    EXPECT_EQ(GetAppContext()->GetSymbolHistory()->GetAt(0), "2317.TW");
    GetSysParam()->SetRemRecentSymbol(FALSE);
}

TEST_F(MainFrameEntryTest, AFailedEntryInTheBoxLeavesItsTextSelected)
{
    CFAPSymbolComboBox* pBox = m_pFrame->GetToolBarAt(0)->GetSearchBox();
    ASSERT_NE(pBox, nullptr);
    // The unknown exchange raises a message box, which has to be answered or the call would wait
    // on it.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        *result = IDOK;
        return true;
    });
    pBox->SetEditText("2330.XX");
    pBox->ExecuteBox();
    PumpUntilIdle();
    HWND hEdit = pBox->GetEditCtrl()->GetSafeHwnd();
    EXPECT_EQ(::GetFocus(), hEdit);
    DWORD dwStart = 0;
    DWORD dwEnd = 0;
    ::SendMessage(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 0u);
    // "2330.XX" has seven characters, so a selection from 0 to 7 covers the whole text.
    EXPECT_EQ(dwEnd, 7u);
}

// The caret in the box keeps the keys an edit uses and leaves the frame its
// function keys: the bar swaps (F11, F12 on the other keyboard), the menu bar
// (Ctrl+F10).
TEST_F(MainFrameEntryTest, TheFramesFunctionKeysReachItFromTheSymbolBox)
{
    CFAPSymbolComboBox* pBox = m_pFrame->GetToolBarAt(0)->GetSearchBox();
    ASSERT_NE(pBox, nullptr);
    HWND hEdit = pBox->GetEditCtrl()->GetSafeHwnd();
    ASSERT_NE(hEdit, nullptr);
    // Plays the keys into the edit and returns the bar commands that reached the frame, in order.
    // Ctrl is only pressed down, so it is still held for the key after it: Ctrl and F10 give 6225.
    const auto commandsAfter = [&](const std::vector<UINT>& keys) {
        ::SetFocus(hEdit);
        CMessageSpy spy(m_hWndFrame);
        for (UINT vk : keys)
            if (vk == VK_CONTROL)
                KeyDown(hEdit, vk);
            else
                PressKey(hEdit, vk);
        // Sent after every sequence, with or without Ctrl in it, so that no case leaves the key
        // down for the next.
        KeyUp(hEdit, VK_CONTROL);
        PumpUntilIdle();
        std::vector<UINT> commands;
        for (const CSpiedMessage& m : spy.Messages())
            if (m.message == WM_COMMAND && LOWORD(m.wParam) >= 6225 && LOWORD(m.wParam) <= 6226)
                commands.push_back(LOWORD(m.wParam));
        return commands;
    };
    struct Case {
        const char* pszName;
        BOOL bOtherKeyboard;
        std::vector<UINT> keys;
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"F11", FALSE, {VK_F11}, {6226}},
        {"Ctrl+F10", FALSE, {VK_CONTROL, VK_F10}, {6225}},
        {"F12 on the other keyboard", TRUE, {VK_F12}, {6226}},
        {"the edit's own keys", FALSE, {'2', VK_LEFT, VK_BACK, VK_END}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        GetSysParam()->SetKeyBoardType(c.bOtherKeyboard);
        // The keyboard setting decides which key swaps the bars, so the accelerators are loaded
        // again after each change and before any key is played.
        m_pFrame->ReloadAccelerators();
        EXPECT_EQ(commandsAfter(c.keys), c.commands);
    }
    // The setting and the accelerators are put back together, so that they agree with each other
    // again.
    GetSysParam()->SetKeyBoardType(FALSE);
    m_pFrame->ReloadAccelerators();
}

TEST_F(MainFrameEntryTest, WithoutABoxOnItsMonitorTheWindowShowsTheFloatingSymbolBar)
{
    // Hides every bar that exists in slots 0 to 12; an empty slot gives null and is passed over.
    for (int nSlot = 0; nSlot <= 12; ++nSlot)
        if (CMUToolBar* pBar = m_pFrame->GetToolBarAt(nSlot))
            pBar->SetVisible(FALSE);
    PumpUntilIdle();
    // Asked with FALSE first, since the later call with TRUE brings the floating bar into view and
    // there would then be an edit to find.
    EXPECT_EQ(m_pFrame->FindSymbolEdit(FALSE), nullptr);
    CMUToolBar* pFloating = m_pFrame->GetToolBarAt(6);
    ASSERT_NE(pFloating, nullptr);
    EXPECT_EQ(pFloating->GetBarID(), 7000u);
    CWnd* pEdit = m_pFrame->FindSymbolEdit(TRUE);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit, pFloating->GetSearchEditCtrl());
    EXPECT_TRUE(pFloating->IsVisible());
}

// The buttons beside the box take the box's text: 5015 the search dialog
// (a pick that nothing opens is not remembered), 5016 the symbol's own page.
TEST_F(MainFrameEntryTest, TheButtonsBesideTheBoxTakeItsText)
{
    CMUToolBar* pBar = m_pFrame->GetToolBarAt(0);
    CFAPSymbolComboBox* pBox = pBar->GetSearchBox();
    ASSERT_NE(pBox, nullptr);
    pBox->SetEditText(" 2330 ");
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        // Message boxes are just confirmed. Only real dialogs are counted, and they get an Enter
        // key to pick the first match.
        if (request.kind != ZUL_MODAL_DIALOG) {
            *result = IDOK;
            return true;
        }
        ++nDialogs;
        PressKey(request.hwnd, VK_RETURN);
        return false;
    });
    CMessageSpy spy(m_hWndFrame);
    CXTPCommandBars::ExecuteControl(pBar->GetControls()->FindControl(5015), m_pFrame);
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(GetAppContext()->GetSymbolHistory()->GetCount(), 0);

    // No custom page for the symbol: nothing opens and the text is selected.
    GetSysParam()->SetCustomPage1("");
    CXTPCommandBars::ExecuteControl(pBar->GetControls()->FindControl(5016), m_pFrame);
    PumpUntilIdle();
    // Still 1, so the second button did not go to the search dialog.
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(::GetFocus(), pBox->GetEditCtrl()->GetSafeHwnd());
}

// 5016 opens the first address of the configuration's list, 5017 the second:
// each button's name is a word of that page's description.
TEST_F(MainFrameEntryTest, TheSymbolPageButtonsNameThePagesTheyOpen)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(ZulFindInstallFile("ZULKOR.XML").c_str()));
    const struct {
        UINT nID;
        int nType;
    } buttons[] = {{5016, 0}, {5017, 1}};
    for (const auto& b : buttons) {
        const CString strTip = LoadResString(b.nID);
        // The button's name is the part after the line break. Without a break Find gives -1, the
        // start becomes 0 and the whole string is used.
        const CString strName = strTip.Mid(strTip.Find('\n') + 1);
        // For 5017 this gives //Urls/Item[@Type='1']. If no node matches, the description is empty
        // and the name is not found in it, so the check fails instead of passing unnoticed.
        const std::string strPath = "//Urls/Item[@Type='" + std::to_string(b.nType) + "']";
        const CString strDesc = doc.select_node(strPath.c_str()).node().attribute("Desc").value();
        EXPECT_NE(strDesc.Find(strName), -1) << strTip << " opens " << strDesc;
    }
}

// Each button beside the box does what its name says: only 查詢 asks the
// search dialog; 報價 confirms the text as Enter does, 看盤 and 資訊 open the
// symbol's pages.
TEST_F(MainFrameEntryTest, EachButtonBesideTheBoxDoesWhatItsNameSays)
{
    CMUToolBar* pBar = m_pFrame->GetToolBarAt(0);
    CFAPSymbolComboBox* pBox = pBar->GetSearchBox();
    ASSERT_NE(pBox, nullptr);
    const std::map<CString, bool> kSearchesByName = {{"報價", false}, {"查詢", true}, {"看盤", false}, {"資訊", false}};
    for (UINT nID = 5014; nID <= 5017; ++nID) {
        const CString strTip = LoadResString(nID);
        const CString strName = strTip.Mid(strTip.Find('\n') + 1);
        SCOPED_TRACE(testing::Message() << nID << " " << strName.GetString());
        // Stops at a name that the map does not hold, because at() below would throw on it.
        ASSERT_EQ(kSearchesByName.count(strName), 1u);
        // Set again for each button, so that a button does not depend on what the one before left
        // in the box.
        pBox->SetEditText(" 2330 ");
        int nDialogs = 0;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_DIALOG)
                ++nDialogs;
            *result = IDCANCEL;
            return true;
        });
        CXTPCommandBars::ExecuteControl(pBar->GetControls()->FindControl(static_cast<int>(nID)), m_pFrame);
        PumpUntilIdle();
        EXPECT_EQ(nDialogs > 0, kSearchesByName.at(strName));
    }
}

// A content that takes typed symbols keeps them: no symbol page opens.
TEST_F(MainFrameEntryTest, AContentThatTakesTheSymbolKeepsIt)
{
    // In the table test this same text and command send 6471, so the page opened here is what
    // makes the difference.
    ASSERT_NE(m_pFrame->OpenPage("module://15?1200,3", 2), nullptr);
    CMessageSpy spy(m_hWndFrame);
    EXPECT_TRUE(Enter("2330.TW", kOpenInNewWindow));
    for (const CSpiedMessage& msg : spy.Messages())
        EXPECT_FALSE(msg.message == WM_COMMAND && LOWORD(msg.wParam) == 6471);
}

// The symbol takes the active pane's list along only when it is one of the
// list's symbols and the list is no special group.
TEST_F(MainFrameEntryTest, TheActivePanesListGoesWithAMemberSymbol)
{
    CPageViewWnd* pPage = m_pFrame->GetActivePageView()->GetPageViewWnd();
    ASSERT_NE(pPage, nullptr);
    CPaneFrame* pFrame = pPage->GetActivePaneFrame();
    ASSERT_NE(pFrame, nullptr);
    // The command text puts the pane into mode 4, whose data is a quote table. The checks that
    // follow make sure of that before a list is set on it.
    CString strCode = "*24";
    ASSERT_TRUE(pPage->ExecuteCommandText(&strCode));
    ASSERT_EQ(pFrame->GetActiveItem()->GetMode(), 4);
    CModeData* pData = pFrame->GetActiveItem()->GetActiveModeData();
    ASSERT_NE(pData, nullptr);
    ASSERT_TRUE(pData->IsKindOf(RUNTIME_CLASS(CQuoteModeData)));
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    ASSERT_NE(pLists, nullptr);
    // The list needs real members, since membership is what decides whether its name is appended.
    ASSERT_TRUE(pLists->AddSymbolList("Mine", 1, "Mine", "2330.TW,2317.TW", FALSE));
    pData->SetListID(CListID(1, "Mine"));

    // Lower case on purpose: the member is found whatever the case, and the text keeps the case it
    // was typed in.
    CString strSymbol = "2330.tw";
    EXPECT_TRUE(m_pFrame->AppendListID(strSymbol));
    EXPECT_EQ(strSymbol, "2330.tw|Mine");
    strSymbol = "1101.TW";
    EXPECT_FALSE(m_pFrame->AppendListID(strSymbol));
    // A refused symbol must come back unchanged, with no separator added.
    EXPECT_EQ(strSymbol, "1101.TW");
    pData->SetListID(CListID(3, "Special"));
    strSymbol = "2330.TW";
    EXPECT_FALSE(m_pFrame->AppendListID(strSymbol));
}

// A symbol for the main view that no view takes opens the symbol search, or
// only sounds, as the system setting says; a quote table on a symbol takes it.
TEST_F(MainFrameEntryTest, ASymbolNoViewTakesOpensTheSearchOrSoundsAsTheSettingSays)
{
    struct Case {
        int nSetting;
        int nDialogs;
    };
    for (const Case& c : {Case {0, 0}, Case {1, 1}}) {
        GetSysParam()->SetInvalidIDType(c.nSetting);
        int nDialogs = 0;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            // The comparison adds 1 for a dialog and 0 for any other modal.
            nDialogs += request.kind == ZUL_MODAL_DIALOG;
            *result = IDCANCEL;
            return true;
        });
        EXPECT_FALSE(m_pFrame->HandSymbolToView("2330.TW", FALSE)) << c.nSetting;
        EXPECT_EQ(nDialogs, c.nDialogs) << c.nSetting;
    }
    CPageViewWnd* pPage = m_pFrame->GetActivePageView()->GetPageViewWnd();
    ASSERT_NE(pPage, nullptr);
    CString strCode = "*24";
    ASSERT_TRUE(pPage->ExecuteCommandText(&strCode));
    auto* pData = dynamic_cast<CQuoteModeData*>(pPage->GetActivePaneFrame()->GetActiveItem()->GetActiveModeData());
    ASSERT_NE(pData, nullptr);
    // The table takes a symbol once it stands on one, so an active symbol is set before the call
    // that should now succeed.
    pData->m_strActiveSymbolID = "2330.TW";
    EXPECT_TRUE(m_pFrame->HandSymbolToView("2330.TW", FALSE));
}

// A pane's pick becomes the window's current symbol, its text in place of
// the symbol when it gives one; its list reaches the linked list windows.
TEST_F(MainFrameEntryTest, APanesPickIsTheWindowsSymbolAndItsListReachesTheLinkedWindows)
{
    CPageViewWnd* pPage = m_pFrame->GetActivePageView()->GetPageViewWnd();
    ASSERT_NE(pPage, nullptr);
    auto* pPane = dynamic_cast<CPaneWnd*>(pPage->GetActivePaneWnd());
    ASSERT_NE(pPane, nullptr);
    const CString strSymbol = "2317.TW";
    // The text argument is empty here, so the symbol itself becomes the current one; the second
    // call passes a text, which takes its place.
    pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2317.TW");
    pPane->BroadcastSymbol(&strSymbol, 1, TRUE, "2317.TW|Mine", FALSE, 0);
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2317.TW|Mine");

    std::vector<HWND> windows;
    std::vector<std::unique_ptr<CMessageSpy>> spies;
    // One window more than the frame accepts: the first ten are added and the eleventh, at index
    // 10, is refused.
    for (int i = 0; i < 11; ++i) {
        windows.push_back(zultest::CreatePlainWindow());
        spies.push_back(std::make_unique<CMessageSpy>(windows.back()));
        EXPECT_EQ(m_pFrame->AddLinkedListWindow(CWnd::FromHandle(windows.back())), i < 10 ? TRUE : FALSE) << i;
    }
    // This window is already registered and the list is full, so it is turned down, as is null.
    EXPECT_FALSE(m_pFrame->AddLinkedListWindow(CWnd::FromHandle(windows.front())));
    EXPECT_FALSE(m_pFrame->AddLinkedListWindow(nullptr));
    m_pFrame->RemoveLinkedListWindow(CWnd::FromHandle(windows[3]));
    // The message carries the address of this object and not a copy, so it has to outlive the
    // call.
    CListID id(1, "Mine");
    pPage->PassListToMainWindow(0, &id);
    for (int i = 0; i < 11; ++i) {
        // Index 3 was removed and index 10 was never accepted, so these two hear nothing and the
        // other nine get the message once.
        const int nTold = i == 3 || i == 10 ? 0 : 1;
        EXPECT_EQ(spies[static_cast<size_t>(i)]->Count(0x602), nTold) << i;
        for (const CSpiedMessage& msg : spies[static_cast<size_t>(i)]->Messages()) {
            if (msg.message == 0x602) {
                EXPECT_EQ(msg.wParam, reinterpret_cast<WPARAM>(&id));
            }
        }
    }
    // The frame lets go of the windows first, then the spies end, and only then are the windows
    // destroyed, so that neither is left with a dead handle. Removing the two that are not
    // registered is part of the loop.
    for (int i = 0; i < 11; ++i)
        m_pFrame->RemoveLinkedListWindow(CWnd::FromHandle(windows[static_cast<size_t>(i)]));
    spies.clear();
    for (HWND hWnd : windows)
        ::DestroyWindow(hWnd);
}
