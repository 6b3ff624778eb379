/*
 * Sends a live quote pane the window messages that tell it of changed titles, lists and symbols,
 * then reads back its columns, rows, cursor and stored list. Most title and list tests work in two
 * steps: they change the hub's title or list manager, which the pane does not notice by itself,
 * then send a notification record that makes it look again. SendMessage returns only after the
 * pane has handled the message, so the expectations can follow directly. One test goes through the
 * title editor dialog and therefore uses a fixture with the language pack. The fixture's m_pPane
 * is the pane opened last, so a test with two panes must keep the first pointer itself.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/TitleColumnSet.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTitle/muTitleConstants.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "platform/test/desktop/DialogRun.h"
#include "quotedata/StockList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class QuotePaneMessagesTest : public CQuotePaneFixture {
protected:
    // Starts from a record of zeros, so the bytes not written stay zero. The text and its closing
    // zero must fit between the text offset and the record's end. With bTerminated FALSE the whole
    // text area is overwritten with 'x' after the copy, so pszText is lost and no zero is left
    // before the record ends.
    static std::vector<BYTE> Command(int nCode, const char* pszText, BOOL bTerminated = TRUE)
    {
        std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
        std::memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
        std::strcpy(reinterpret_cast<char*>(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        if (!bTerminated)
            std::memset(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET, 'x', MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET);
        return record;
    }

    // The record travels as a bare pointer. A temporary from Command() is good enough because it
    // lives until SendMessage has returned; a posted message would find it gone.
    static void Notify(CQuotePaneWnd* pPane, WPARAM nKind, const std::vector<BYTE>& record)
    {
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, nKind, reinterpret_cast<LPARAM>(record.data()));
    }

    // Saving under the ID the open pane uses replaces that title in the manager only. The pane
    // keeps its old columns until a Notify with command 5. A failed assertion here leaves this
    // helper, not the calling test.
    void SaveTitle(const char* pszFields, int nCycle)
    {
        ASSERT_TRUE(m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", nCycle, pszFields));
    }

    // Asks the pane on every call, so no test holds on to a column set from before a reload.
    const CTitleColumnSet* Title() { return m_pPane->GetGridTitle(); }
};

} // namespace

// The two titles differ in field 159 alone, so it alone decides whether the pane has an underlying
// list. Of the two symbols opened, one entry is expected in that list.
TEST_F(QuotePaneMessagesTest, ATitleThatGainsOrLosesTheValueRatioGainsOrLosesTheUnderlyingList)
{
    ASSERT_NE(Open("FITX202406.TF,2330.TW", 1, 1, "1;2;48"), nullptr);
    EXPECT_EQ(m_pPane->GetUnderlyingList(), nullptr);
    SaveTitle("1;2;48;159", 0);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    ASSERT_NE(m_pPane->GetUnderlyingList(), nullptr);
    EXPECT_EQ(m_pPane->GetUnderlyingList()->GetCount(), 1);
    SaveTitle("1;2;48", 0);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(m_pPane->GetUnderlyingList(), nullptr);
}

TEST_F(QuotePaneMessagesTest, ATitleSavedElsewhereChangesThePanesColumns)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    ASSERT_EQ(Title()->GetColumnCount(), 3);

    // Nothing differs: nothing to do.
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetColumnCount(), 3);

    SaveTitle("1;2;48;79", 0);
    // A text that runs past the record is no command.
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, "", FALSE));
    // The manager already holds four columns here, so a count of three shows that the record was
    // refused, not that there was nothing to load.
    EXPECT_EQ(Title()->GetColumnCount(), 3);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetColumnCount(), 4);
    EXPECT_EQ(m_pPane->HeaderField(3), 79);
    // The grid is checked as well as the title: column index 3 exists only once the fourth field
    // has reached it.
    ASSERT_NE(m_pPane->GetGrid(0)->GetColumn(3), nullptr);

    // The cycle time alone: the same columns, the new time.
    SaveTitle("1;2;48;79", 7);
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    EXPECT_EQ(Title()->GetCycleTime(), 7);
    EXPECT_EQ(Title()->GetColumnCount(), 4);
    EXPECT_EQ(m_pPane->m_data.m_strTitleListID, "T_TEST");

    // A deleted title gives way to the default one, which the page keeps.
    ASSERT_TRUE(m_hub.GetTitleMgr()->DeleteTitle("T_TEST"));
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
    // The caller owns the title that GetDefault returns, and the unique_ptr frees it.
    std::unique_ptr<CMUTitle> pDefault(m_hub.GetTitleMgr()->GetDefault());
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(Title()->GetTitleID(), pDefault->GetID());
    EXPECT_EQ(m_pPane->m_data.m_strTitleListID, pDefault->GetID());
}

TEST_F(QuotePaneMessagesTest, AColumnDeletedInOnePaneLeavesEveryPaneOfThatTitle)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;79"), nullptr);
    // The next Open puts its own pane into m_pPane, so the first one has to be remembered here.
    CTestQuotePane* pFirst = m_pPane;
    ASSERT_NE(Open(kForty, 1, 1, "1;2;48;79"), nullptr);
    // The edit works on the hit column, so this must come first. Index 2 is field 48: 1;2;48;79
    // becomes 1;2;79, and field 79 moves from index 3 to index 2.
    pFirst->SetHitColumn(2);
    // Saved in the manager (the test's hub has no folder to write the file to).
    pFirst->EditTitleColumns(0);
    // The login server hands the broadcast back to every window.
    for (CQuotePaneWnd* pPane : {static_cast<CQuotePaneWnd*>(pFirst), static_cast<CQuotePaneWnd*>(m_pPane)}) {
        Notify(pPane, MUS_NOTIFY_COMMAND, Command(5, ""));
        EXPECT_EQ(pPane->GetGridTitle()->GetColumnCount(), 3);
        EXPECT_EQ(pPane->HeaderField(2), 79);
    }
    // m_pPane now names the second pane, so the test destroys the first one itself.
    pFirst->DestroyWindow();
}

namespace {

// The editor's template comes from the language pack.
class QuotePaneTitleEditorTest : public CQuotePanePackFixture {};

} // namespace

TEST_F(QuotePaneTitleEditorTest, TheTitleLabelOpensTheColumnSetEditorAndThePaneTakesItsColumns)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    // A group's list shows the top bar with its labels.
    m_pPane->m_data.SetListID(CListID(2, "TWSE"));
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    const CRect rcTitle = m_pPane->GetTitleLabelRect();
    ASSERT_FALSE(rcTitle.IsRectEmpty());
    // The data folder the title file is written to.
    const CString strData = GetAppPaths()->GetDataFolder();
    ::CreateDirectory(strData.Left(strData.ReverseFind('\\')), NULL);
    // CreateDirectory makes one level only, which is why the parent is created first. A folder
    // left from an earlier run is fine, and GetLastError is read right after the failed call,
    // before anything can change it.
    ASSERT_TRUE(::CreateDirectory(strData, NULL) || ::GetLastError() == ERROR_ALREADY_EXISTS);

    zultest::CDialogRun run;
    const CPoint click = rcTitle.CenterPoint();
    // The first function makes the click that opens the editor, the second works the editor's
    // controls once its window exists.
    run.Run(
        [&] {
            m_pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
            return static_cast<INT_PTR>(1);
        },
        [&](HWND hDlg) {
            // Row 2 is the third column. The added field lands behind the selected one, which is
            // why 79 is expected at index 3 below.
            HWND hColumns = ::GetDlgItem(hDlg, MU_IDC_TITLECOLUMNS);
            ::SendMessage(hColumns, LB_SETCURSEL, 2, 0);
            HWND hFields = ::GetDlgItem(hDlg, MU_IDC_TITLEFIELDS);
            const int nCount = static_cast<int>(::SendMessage(hFields, LB_GETCOUNT, 0, 0));
            // The row is found by the field number in its item data, so the test does not depend
            // on the language or order of the names shown.
            for (int nRow = 0; nRow < nCount; ++nRow) {
                if (::SendMessage(hFields, LB_GETITEMDATA, nRow, 0) == 79)
                    ::SendMessage(hFields, LB_SETCURSEL, nRow, 0);
            }
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(MU_IDC_TITLEADD, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, MU_IDC_TITLEADD)));
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(run.m_nDialogs, 1);
    EXPECT_EQ(m_pPane->GetGridTitle()->GetColumnCount(), 4);
    EXPECT_EQ(m_pPane->HeaderField(3), 79);
    // The pane's columns could change without being saved, so the manager's own copy is checked
    // too.
    std::unique_ptr<CMUTitle> pSaved(m_hub.GetTitleMgr()->GetTitle("T_TEST"));
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->GetCount(), 4);
}

TEST_F(QuotePaneMessagesTest, ASymbolChosenForThePageMovesTheCursorToItsRowAndPagesToIt)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    auto choose = [&](const CString& strSymbol) {
        m_pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
    };
    // A list given by its symbols keeps its cursor.
    choose("2454.TW");
    EXPECT_EQ(m_pPane->GetCurRow(), 0);

    m_pPane->m_data.SetListID(CListID(2, "TWSE"));
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    CListID sub;
    ASSERT_TRUE(m_pPane->GetListItemList(1, &sub));
    m_pPane->ChooseList(sub);
    PumpUntilIdle();
    const int nPage = m_pPane->GetRowsPerScreen();
    ASSERT_GT(nPage, 0);
    ASSERT_GT(m_pPane->GetSymbolRowCount(), nPage + 2);
    // Starts beyond the first page: with 20 rows per screen, rows 0 to 19 show and the search
    // begins at row 21. The assertion above keeps that index inside the rows. Rows that hold no
    // symbol are skipped, since they cannot be chosen.
    int nFar = nPage + 1;
    while (!m_pPane->GetRows()[static_cast<size_t>(nFar)].IsSymbolRow())
        ++nFar;
    const CString strFar = m_pPane->GetRows()[static_cast<size_t>(nFar)].strSymbol;
    choose(strFar);
    EXPECT_EQ(m_pPane->GetCurRow(), nFar);
    const int nStart = m_pPane->m_data.m_nScreenStart;
    // Only visibility is required, not an exact start row: the chosen row must lie from nStart up
    // to, but not including, nStart + nPage.
    EXPECT_LE(nStart, nFar);
    EXPECT_LT(nFar, nStart + nPage);
    EXPECT_EQ(m_pPane->m_data.m_strActiveSymbolID, strFar);

    // An unknown symbol, or a locked list, changes nothing.
    choose("NOSUCH.TW");
    EXPECT_EQ(m_pPane->GetCurRow(), nFar);
    m_pPane->m_data.m_nLockSymbol = 1;
    choose(m_pPane->GetRows()[0].strSymbol);
    EXPECT_EQ(m_pPane->GetCurRow(), nFar);
    // The start row is compared as well, so a page that scrolled while the cursor stayed put would
    // fail.
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, nStart);
}

TEST_F(QuotePaneMessagesTest, AUserListSavedElsewhereBringsItsNewRows)
{
    CMUSymbolListMgr* pLists = m_hub.GetSymbolListMgr();
    ASSERT_TRUE(pLists->AddSymbolList("U_TEST", 1, "Mine", "2330.TW,2317.TW", FALSE));
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CListID id;
    id.SetData(1, "U_TEST", 0);
    m_pPane->m_data.SetListID(id);
    m_pPane->InitialUpdate();
    ASSERT_EQ(m_pPane->GetSymbolRowCount(), 2);

    // Unchanged: the rows stay as they are.
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(4, ""));
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 2);

    // The same ID replaces the list in the manager. The pane shows the third row only after
    // command 4, the one for lists, where command 5 is for titles.
    ASSERT_TRUE(pLists->AddSymbolList("U_TEST", 1, "Mine", "2330.TW,2317.TW,2454.TW", FALSE));
    Notify(m_pPane, MUS_NOTIFY_COMMAND, Command(4, "ListCntChange"));
    ASSERT_EQ(m_pPane->GetSymbolRowCount(), 3);
    EXPECT_EQ(m_pPane->GetRows()[2].strSymbol, "2454.TW");
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetID(), "U_TEST");

    // A trade login reloads the list only when its record says the lists changed.
    ASSERT_TRUE(pLists->AddSymbolList("U_TEST", 1, "Mine", "2330.TW", FALSE));
    std::vector<BYTE> login(MUS_NOTIFY_RECORD_SIZE, 0);
    Notify(m_pPane, MUS_NOTIFY_TSLOGIN, login);
    // The manager's list is down to one symbol, yet three rows remain because the login record is
    // all zeros.
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 3);
    const int nChanged = 1;
    // The int at byte 32 of a login record is the flag for changed lists; any other byte stays
    // zero.
    std::memcpy(login.data() + 32, &nChanged, sizeof(nChanged));
    Notify(m_pPane, MUS_NOTIFY_TSLOGIN, login);
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 1);
}

TEST_F(QuotePaneMessagesTest, ALockedGroupTakesListsOfItsOwnGroupOnly)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->m_data.SetListID(CListID(2, "TWSE"));
    m_pPane->InitialUpdate();
    CListID first;
    CListID second;
    ASSERT_TRUE(m_pPane->GetListItemList(1, &first));
    ASSERT_TRUE(m_pPane->GetListItemList(2, &second));
    m_pPane->ChooseList(first);
    m_pPane->m_data.m_bLockGroup = true;
    // The ID is taken by value and its address is sent, which holds because the parameter outlives
    // the synchronous call.
    auto send = [&](CListID id) { return m_pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), 0); };

    // The answer is 1 even though the list is refused, so the pane's own list has to be compared
    // to see what happened.
    EXPECT_EQ(send(CListID(2, "TPEx,1")), 1);
    EXPECT_TRUE(*m_pPane->m_data.GetListID(0) == first);
    send(second);
    EXPECT_TRUE(*m_pPane->m_data.GetListID(0) == second);
    // Codes are no group: they always come in.
    CListID codes;
    codes.SetData(5, kTwice, 0);
    send(codes);
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetType(), 5);

    // A group is the list type plus the text before the comma, compared without regard to case.
    // "TWSE,A" and "twse,B" match, type 2 and type 3 do not, and "TWSEX" is not taken for "TWSE"
    // although it begins with it.
    EXPECT_TRUE(CListID(2, "TWSE,A").IsEqualGroup(CListID(2, "twse,B")));
    EXPECT_FALSE(CListID(2, "TWSE,A").IsEqualGroup(CListID(3, "TWSE,A")));
    EXPECT_FALSE(CListID(2, "TWSE").IsEqualGroup(CListID(2, "TWSEX")));
}

// A title that starts with the code and a name keeps both fixed; a first
// scrolled column the fixed ones would hide, or the last one, gives way.
TEST_F(QuotePaneMessagesTest, TheFixedColumnsAndTheFirstScrolledColumnFollowTheTitle)
{
    // In "1;2;48;78;79" columns 0 and 1 are fixed and 4 is the last. A stored 3 stays, while 1
    // (hidden by the fixed ones), 4 (the last) and -1 all become 2. Field 164 counts as a name
    // like field 2, but field 7 does not, so only the code is fixed there. A title of one column
    // has nothing behind the fixed one, so its first column is 0.
    struct Case {
        const char* pszTitle;
        int nFirstCol;
        int nFixed;
        int nFirstAfter;
    } cases[] = {
        {"1;2;48;78;79", -1, 2, 2},
        {"1;164;48;78;79", -1, 2, 2},
        {"1;7;48;78;79", -1, 1, 1},
        {"48", -1, 1, 0},
        {"1;2;48;78;79", 3, 2, 3},
        {"1;2;48;78;79", 4, 2, 2},
        {"1;2;48;78;79", 1, 2, 2},
        {"1;7;48;78;79", 1, 1, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(kTwice, 1, 1, c.pszTitle), nullptr);
        // The grid must have the right count from opening alone, before UpdateFixedColumns is
        // called.
        EXPECT_EQ(m_pPane->GetGrid(0)->GetFixedColumnCount(), c.nFixed) << c.pszTitle;
        m_pPane->m_data.m_nFirstCol = c.nFirstCol;
        m_pPane->UpdateFixedColumns();
        EXPECT_EQ(m_pPane->GetFixedColumns(), c.nFixed) << c.pszTitle;
        EXPECT_EQ(m_pPane->m_data.m_nFirstCol, c.nFirstAfter) << c.pszTitle << " from " << c.nFirstCol;
        // Each case opens a fresh pane, so this one is destroyed and its pointer cleared before
        // the next round or the end of the test.
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// Scrolled right, a code-and-name title still shows both; the page keeps
// the first scrolled column and the pane opens at it again.
TEST_F(QuotePaneMessagesTest, AScrolledTableKeepsCodeAndNameAndOpensWhereItWasLeft)
{
    const char kWide[] = "1;2;48;78;79;80;47;49;50;51;52;7;8;9;10;11;12;13";
    ASSERT_NE(Open("2330.TW", 1, 1, kWide), nullptr);
    CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
    for (int i = 0; i < 3; ++i)
        m_pPane->SendMessage(WM_COMMAND, QUOTE_COLUMNS_RIGHT_ID, 0);
    const int nFirst = pGrid->GetFirstScrolledColumn();
    // With two fixed columns the scrolled part begins at index 2, so anything above 2 proves that
    // the table moved.
    EXPECT_GT(nFirst, 2);
    EXPECT_EQ(pGrid->GetFixedColumnCount(), 2);
    EXPECT_EQ(m_pPane->m_data.m_nFirstCol, nFirst);
    CRect rcCode;
    CRect rcName;
    CRect rcFirst;
    pGrid->GetCellRect(0, 0, &rcCode);
    pGrid->GetCellRect(0, 1, &rcName);
    pGrid->GetCellRect(0, nFirst, &rcFirst);
    EXPECT_LT(rcCode.left, rcName.left);
    // The columns scrolled away take no room: the first scrolled one begins exactly where the name
    // ends.
    EXPECT_EQ(rcName.right, rcFirst.left);
    m_pPane->UpdateWindow();
    pGrid->UpdateWindow();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-two-fixed");

    m_pPane->InitialUpdate();
    // The grid is fetched again after InitialUpdate instead of using pGrid from before it.
    EXPECT_EQ(m_pPane->GetGrid(0)->GetFirstScrolledColumn(), nFirst);
}

TEST_F(QuotePaneMessagesTest, AListIDTextReloadsTheListAndAnUnparsableOneChangesNothing)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    ASSERT_EQ(m_pPane->GetSymbolRowCount(), 4);
    auto send = [&](const char* pszText) {
        return m_pPane->SendMessage(WM_PANE_LISTID_TEXT, reinterpret_cast<WPARAM>(pszText), 0);
    };
    CListID id;
    id.SetData(5, "2317.TW,0050.TW", 0);
    const CString strText = id.GetString();
    // The answer is 0 for a good text, a bad one and NULL alike, so only the rows and the stored
    // list tell them apart.
    EXPECT_EQ(send(strText), 0);
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 2);
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetString(), strText);
    EXPECT_EQ(m_pPane->GetRows()[0].strSymbol, "2317.TW");

    EXPECT_EQ(send("no list here"), 0);
    EXPECT_EQ(send(NULL), 0);
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 2);
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetString(), strText);

    // A 0x602 with a text is the sort order of another pane, never a list.
    CListID other;
    other.SetData(5, kTwice, 0);
    // The list sent is a valid one that would load with a zero LPARAM. The text in LPARAM alone
    // keeps it out, and the message still answers 1.
    EXPECT_EQ(m_pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&other),
                  reinterpret_cast<LPARAM>("sort:T_TEST,0,48,1;:1,0")),
        1);
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetString(), strText);
}
