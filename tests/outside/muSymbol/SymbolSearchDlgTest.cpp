/*
 * Drives the symbol search, add, group-add and list chooser dialogs on a test desktop and checks
 * what they hand back to the caller. A scoped modal responder, or a CDialogRun for the chooser, is
 * called with the open dialog's window; the test then presses keys or sends messages, and the
 * DoXxx call returns once the dialog closes. Answers come back through reference arguments, so
 * they are checked after that return. The tests that add symbols build their own manager over a
 * temporary folder, while the others share the fixture's m_lists.
 */
#include "outside/muSymbol/SymbolSearchDlg.h"

#include "tests/outside/muSymbol/SymbolDialogFixture.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc.h"
#include "platform/res/Resources.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The base fixture supplies the owner window, the key presses and the window pictures; this class
// adds the manager whose dialogs are opened. The base SetUp has to come first.
class SymbolSearchDlgTest : public CSymbolDialogFixture {
protected:
    void SetUp() override
    {
        CSymbolDialogFixture::SetUp();
        ASSERT_TRUE(m_lists.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    }

    // Runs the dialog over the owner; each step acts on it once, in turn.
    BOOL Run(CString& strText, CString& strSymbol, std::vector<std::function<void(HWND)>> steps)
    {
        // Both next and steps are captured by reference. They are declared before the responder,
        // so they outlive it.
        size_t next = 0;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            // Once the steps have run out, or if something other than a dialog asks, the answer is
            // IDABORT. A dialog that stays open when it should have closed therefore ends the run
            // instead of hanging the test.
            if (request.kind != ZUL_MODAL_DIALOG || next >= steps.size()) {
                *result = IDABORT;
                return true;
            }
            // The index moves on before the step runs, so a request raised from inside a step
            // meets the next step and not the same one again. Returning false leaves the dialog to
            // go on by itself.
            steps[next++](request.hwnd);
            return false;
        });
        return m_lists.DoSearchUI(m_hOwner, strText, strSymbol);
    }

    // LB_GETTEXT takes no buffer size, so a row must fit in 127 bytes and its terminator. For a
    // row that does not exist the zeroed buffer stays as it is and the result is an empty string.
    static CString Row(HWND hDlg, int nRow)
    {
        HWND hList = ::GetDlgItem(hDlg, MU_IDC_SEARCHLIST);
        char text[128] = {};
        ::SendMessage(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(text));
        return text;
    }

    CMUSymbolListMgr m_lists;
};

TEST_F(SymbolSearchDlgTest, OkGivesThePickedMatchAndEscapeNothing)
{
    CString text = "23";
    CString symbol = "unchanged";
    // Filled inside the step, because the list box is gone by the time Run returns.
    int rows = 0;
    EXPECT_TRUE(Run(text, symbol, {
        [&](HWND hDlg) {
            rows = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, MU_IDC_SEARCHLIST), LB_GETCOUNT, 0, 0));
            // Only the code is compared here; the rest of the row is the name.
            EXPECT_STREQ(Row(hDlg, 0).Left(7), "2330.TW");
            EXPECT_TRUE(std::filesystem::exists(SaveWindowPng(hDlg, "outside/search-dialog")));
            // The dialog opens with 2330.TW in row 0. Down moves to the next match, so the Return
            // of the second step picks 2317.TW.
            PressKey(hDlg, VK_DOWN);
        },
        [&](HWND hDlg) { PressKey(hDlg, VK_RETURN); },
    }));
    EXPECT_GT(rows, 2);
    EXPECT_STREQ(symbol, "2317.TW");

    symbol = "unchanged";
    // Escape must leave symbol alone, which is why it was set to a marker first.
    EXPECT_FALSE(Run(text, symbol, {[&](HWND hDlg) { PressKey(hDlg, VK_ESCAPE); }}));
    EXPECT_STREQ(symbol, "unchanged");
}

TEST_F(SymbolSearchDlgTest, TypingSearchesAgainAndTheTextComesBack)
{
    CString text = "23";
    CString symbol;
    // Setting the edit control's text raises its change notification as typing does, and the
    // search runs again before the second step looks at row 0. The first search was for "23", the
    // second is for part of a name.
    EXPECT_TRUE(Run(text, symbol, {
        [&](HWND hDlg) { ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_SEARCHTEXT), "台積"); },
        [&](HWND hDlg) {
            EXPECT_STREQ(Row(hDlg, 0), "2330.TW  台積電");
            PressKey(hDlg, VK_RETURN);
        },
    }));
    EXPECT_STREQ(symbol, "2330.TW");
    // The text argument works both ways: it fills the box at the start and returns what the box
    // held at OK.
    EXPECT_STREQ(text, "台積");

    // Nothing matches: OK keeps the dialog open.
    text = "ZZZZ";
    // The second step is reached only if Return left the dialog open. Had Return closed it with a
    // pick, Run would have answered TRUE.
    EXPECT_FALSE(Run(text, symbol, {[&](HWND hDlg) { PressKey(hDlg, VK_RETURN); },
                                      [&](HWND hDlg) { PressKey(hDlg, VK_ESCAPE); }}));
}

TEST_F(SymbolSearchDlgTest, SearchFollowsTheExchangeOrder)
{
    // An empty order falls back to the built-in one, where 0050.TW leads. With HKEX first the same
    // text finds 0700.HK first. The third order holds an unknown exchange, 99, and a repeated one.
    struct {
        std::vector<UINT> m_order;
        const char* m_pszText;
        const char* m_pszFirst;
    } const cases[] = {
        {{}, "0", "0050.TW"},
        {{ZN_EXCH_HKEX, ZN_EXCH_TWSE}, "0", "0700.HK"},
        {{ZN_EXCH_TWSE, 99, ZN_EXCH_TWSE}, "0", "0050.TW"},
    };
    // All cases use the same manager, so each load must replace the order before it: the third
    // would still start with 0700.HK if the second one's order lingered.
    for (const auto& c : cases) {
        CUIntArray order;
        for (UINT exch : c.m_order)
            order.Add(exch);
        ASSERT_TRUE(m_lists.LoadDefExchOrder(order));
        CUIntArray kept;
        // FALSE means that no order is set, as in the first case. Unknown ids are dropped on
        // loading, so 99 never comes back.
        EXPECT_EQ(m_lists.GetDefExchOrder(kept), !c.m_order.empty());
        for (INT_PTR i = 0; i < kept.GetSize(); ++i)
            EXPECT_NE(kept[i], 99u);
        std::vector<CString> codes, rows;
        CSymbolSearchDlg::Search(m_lists, c.m_pszText, codes, rows);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(codes.empty()) << c.m_pszText;
        EXPECT_STREQ(codes.front(), c.m_pszFirst);
    }
}

TEST_F(SymbolSearchDlgTest, AddingPutsTheSymbolOnceAtTheEndOfThePickedList)
{
    zultest::CTempFolder folder;
    CMUSymbolListMgr lists;
    ASSERT_TRUE(lists.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    ASSERT_TRUE(lists.AddSymbolList("A", MU_LIST_USER, "甲", "2330.TW", FALSE));
    ASSERT_TRUE(lists.AddSymbolList("B", MU_LIST_USER, "乙", "2317.TW", FALSE));
    // Opens the add dialog and lets step act on it once. Clearing step afterwards makes a second
    // request end in IDABORT, as does a null step from the start.
    auto run = [&](LPCTSTR pszSymbol, LPCTSTR pszList, std::function<void(HWND)> step) {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind != ZUL_MODAL_DIALOG || !step) {
                *result = IDABORT;
                return true;
            }
            step(request.hwnd);
            step = nullptr;
            return false;
        });
        return lists.DoSymbolAddUI(nullptr, nullptr, m_hOwner, pszSymbol, pszList);
    };
    auto items = [&](LPCTSTR pszList) {
        CString codes;
        lists.GetSymbolListIDs(MU_LIST_USER, pszList, codes, nullptr);
        return codes;
    };
    CString shown;
    CString picked;
    EXPECT_TRUE(run("2454.TW", "B", [&](HWND hDlg) {
        char text[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, MU_IDC_ADDSYMBOL), text, sizeof(text));
        shown = text;
        HWND hCombo = ::GetDlgItem(hDlg, MU_IDC_ADDLIST);
        // The combo box shows list names, not ids: asking for "B" must open it on "乙".
        int sel = static_cast<int>(::SendMessage(hCombo, CB_GETCURSEL, 0, 0));
        ::SendMessage(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text));
        picked = text;
        PressKey(hDlg, VK_RETURN);
    }));
    EXPECT_STREQ(shown, "2454.TW");
    EXPECT_STREQ(picked, "乙");
    EXPECT_STREQ(items("B"), "2317.TW,2454.TW");
    // A symbol the list holds is not added twice; Escape adds nothing.
    EXPECT_TRUE(run("2317.tw", "B", [&](HWND hDlg) { PressKey(hDlg, VK_RETURN); }));
    EXPECT_STREQ(items("B"), "2317.TW,2454.TW");
    EXPECT_FALSE(run("2603.TW", "A", [&](HWND hDlg) { PressKey(hDlg, VK_ESCAPE); }));
    EXPECT_STREQ(items("A"), "2330.TW");
    // An empty symbol has nothing to add. With no step, a dialog that did open would be aborted at
    // once.
    EXPECT_FALSE(run("", "A", nullptr));

    // The lists were saved: a new manager reads the addition.
    CMUSymbolListMgr again;
    // The first manager is still alive here, so the lists must have been written when the symbol
    // was added and not when the manager goes away.
    ASSERT_TRUE(again.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    CString codes;
    again.GetSymbolListIDs(MU_LIST_USER, "B", codes, nullptr);
    EXPECT_STREQ(codes, "2317.TW,2454.TW");
}

// The group form offers each list and each of its groups; the symbols go to
// the end of the one picked, unless the list holds them already.
TEST_F(SymbolSearchDlgTest, GroupAddingPutsTheSymbolsAtTheEndOfThePickedGroup)
{
    zultest::CTempFolder folder;
    CMUSymbolListMgr lists;
    ASSERT_TRUE(lists.Init(folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    // An entry ending in a colon opens a group that runs to the next such entry. 2330.TW stands
    // before the first one and belongs to the list itself.
    ASSERT_TRUE(lists.AddSymbolList("A", MU_LIST_USER, "甲", "2330.TW,電子:,2317.TW,金融:,2881.TW", FALSE));
    std::vector<CString> offered;
    // Notes every entry the combo box offers, chooses the one at nPick and presses Return. bPicked
    // keeps this to one pass.
    auto run = [&](LPCTSTR pszSymbols, int nPick) {
        offered.clear();
        BOOL bPicked = FALSE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind != ZUL_MODAL_DIALOG || bPicked) {
                *result = IDABORT;
                return true;
            }
            HWND hCombo = ::GetDlgItem(request.hwnd, MU_IDC_ADDLIST);
            const int nCount = static_cast<int>(::SendMessage(hCombo, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < nCount; ++i) {
                char text[64] = {};
                ::SendMessage(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                offered.push_back(text);
            }
            ::SendMessage(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nPick), 0);
            bPicked = TRUE;
            PressKey(request.hwnd, VK_RETURN);
            return false;
        });
        return lists.DoGroupSymbolAdd(nullptr, CWnd::FromHandle(m_hOwner), pszSymbols);
    };
    auto items = [&] {
        CString codes;
        lists.GetSymbolListIDs(MU_LIST_USER, "A", codes, nullptr);
        return codes;
    };
    // The manager's own list comes first.
    EXPECT_TRUE(run("2454.TW, 2317.TW", 2));
    // One entry for the manager's own list, then the list "甲" and its two groups.
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(std::vector<CString>(offered.begin() + 1, offered.end()),
        (std::vector<CString> {"甲", "甲 - 電子", "甲 - 金融"}));
    // Entry 2 is the group 電子. 2317.TW is already held, so only 2454.TW goes in, at the end of
    // that group and before 金融.
    EXPECT_STREQ(items(), "2330.TW,電子:,2317.TW,2454.TW,金融:,2881.TW");
    EXPECT_TRUE(run("2603.TW,2881.tw", 1));
    // Entry 1 is the list itself, so 2603.TW lands after 2330.TW and before the first group.
    // 2881.tw is skipped though it sits in another group: the whole list is searched, without
    // regard to case.
    EXPECT_STREQ(items(), "2330.TW,2603.TW,電子:,2317.TW,2454.TW,金融:,2881.TW");
    EXPECT_FALSE(lists.DoGroupSymbolAdd(nullptr, CWnd::FromHandle(m_hOwner), ""));
}

// The chooser opens on the list given and answers the one chosen, of either
// kind; Cancel leaves the list as it was.
TEST_F(SymbolSearchDlgTest, TheListChooserAnswersTheListChosen)
{
    ASSERT_TRUE(m_lists.AddSymbolList("L1", 1, "自選一", "2330.TW", FALSE));
    ASSERT_TRUE(m_lists.AddSymbolList("L2", 1, "自選二", "2317.TW", FALSE));
    ASSERT_TRUE(m_lists.AddSymbolList("S1", 6, "策略", "2454.TW", FALSE));
    // Both rounds choose the last row and differ only in the button, so Cancel is shown to discard
    // a choice that was really made.
    for (int nButton : {IDCANCEL, IDOK}) {
        int nType = 1;
        CString strID = "L2";
        // If the dialog never opened, nShown would stay -1 and nCount 0, and the check of -1
        // against -2 below would fail.
        int nShown = -1;
        int nCount = 0;
        zultest::CDialogRun run;
        const INT_PTR bChosen = run.Run(
            [&] {
                return static_cast<INT_PTR>(CMUSymbolListMgr::DoSelectUI(&m_lists, m_lists.GetSymbolTableMgr(),
                    m_hOwner, &nType, strID, 0, false));
            },
            [&](HWND hDlg) {
                HWND hList = ::GetDlgItem(hDlg, 1001);
                nShown = static_cast<int>(::SendMessage(hList, LB_GETCURSEL, 0, 0));
                nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
                ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(nCount - 1), 0);
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        // S1 was added last and L2 just before it, so opening on L2 means the last row but one.
        EXPECT_EQ(nShown, nCount - 2) << nButton;
        EXPECT_EQ(bChosen != 0, nButton == IDOK) << nButton;
        // The type must change along with the id, as the chosen list is of another type than the
        // one given.
        EXPECT_EQ(nType, nButton == IDOK ? 6 : 1) << nButton;
        EXPECT_EQ(strID, nButton == IDOK ? "S1" : "L2") << nButton;
    }
    int nType = 1;
    CString strID;
    // Without a manager there are no lists to choose from, and the answer is FALSE.
    EXPECT_FALSE(CMUSymbolListMgr::DoSelectUI(nullptr, nullptr, m_hOwner, &nType, strID, 0, false));
}

} // namespace
