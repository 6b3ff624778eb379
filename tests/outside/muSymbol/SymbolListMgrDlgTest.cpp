/*
 * Works the list manager's dialog as a user would and checks the lists, the message boxes and the
 * lists file afterwards. Run opens the dialog through DoSymbolListUI, and Respond hands each
 * waiting dialog its next step and collects the text of the boxes. Inside a step, the small
 * helpers type, pick rows and press buttons by sending window messages. Lists turns all the user
 * lists and the type-6 list into one text, so any unwanted change anywhere shows up. Edits count
 * only once OK has saved them.
 */
#include "outside/muSymbol/SymbolListMgrDlg.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"

#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/outside/muSymbol/SymbolDialogFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class SymbolListMgrDlgTest : public CSymbolDialogFixture {
protected:
    void SetUp() override
    {
        CSymbolDialogFixture::SetUp();
        ASSERT_TRUE(m_lists.Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        ASSERT_TRUE(m_lists.AddSymbolList("S6", MU_LIST_TYPE6, "策略", "2454.TW", FALSE));
        // Comes after the starting list, so 電子 is row 1 of the dialog. The tests pick it by that
        // number.
        ASSERT_TRUE(m_lists.AddSymbolList("B", MU_LIST_USER, "電子", "2330.TW,半導體:,2317.TW", TRUE));
    }

    // RUN with each dialog that waits given the next step, every message
    // box the answer, its text kept.
    INT_PTR Respond(const std::vector<std::function<void(HWND)>>& steps, const std::function<INT_PTR()>& run)
    {
        zultest::CDialogRun dialogs;
        // One answer serves all the boxes of a run, so a test sets m_nAnswer before it opens the
        // dialog.
        dialogs.m_nBoxAnswer = m_nAnswer;
        const INT_PTR nResult = dialogs.Run(run, steps);
        // Boxes are appended, not replaced. A test with several runs clears m_boxes in between to
        // count those of one run.
        m_boxes.insert(m_boxes.end(), dialogs.m_boxes.begin(), dialogs.m_boxes.end());
        return nResult;
    }

    // The manager's dialog over the owner, as the main window opens it.
    BOOL Run(const std::vector<std::function<void(HWND)>>& steps, CMUSymbolListMgr* pLists = nullptr)
    {
        CMUSymbolListMgr& lists = pLists != nullptr ? *pLists : m_lists;
        return Respond(steps, [&] {
            return static_cast<INT_PTR>(lists.DoSymbolListUI(&lists, lists.GetSymbolTableMgr(), m_hOwner));
        }) != 0;
    }

    static void Command(HWND hDlg, int nID)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }

    // Sends the notification as well, since a list box does not report a selection set by message
    // and the symbol rows would stay those of the former list.
    static void Select(HWND hDlg, int nList, int nRow)
    {
        ::SendMessage(::GetDlgItem(hDlg, nList), LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nList)));
    }

    static void Type(HWND hDlg, int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(hDlg, nID), pszText); }

    // Reads the rows as shown on screen, names and brackets included, not the codes behind them.
    static std::vector<CString> Rows(HWND hDlg, int nList)
    {
        HWND hList = ::GetDlgItem(hDlg, nList);
        std::vector<CString> rows;
        for (int i = 0; i < static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0)); ++i) {
            char text[256] = {};
            ::SendMessage(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            rows.push_back(text);
        }
        return rows;
    }

    // "name=codes" of each user list, then the kind-6 list's codes.
    static CString Lists(const CMUSymbolListMgr& lists)
    {
        CString strAll;
        for (const CMUSymbolListMgr::CUserList& list : lists.GetUserLists()) {
            CString strCodes;
            lists.GetSymbolListIDs(MU_LIST_USER, list.m_strID, strCodes, nullptr);
            strAll += list.m_strName + "=" + strCodes + ";";
        }
        // The dialog does not show this list, so its codes at the end prove that a save leaves it
        // alone.
        return strAll + lists.GetSymoblIDList("S6", MU_LIST_TYPE6);
    }

    zultest::CTempFolder m_folder;
    CMUSymbolListMgr m_lists;
    std::vector<CString> m_boxes;
    INT_PTR m_nAnswer = IDOK;
};

const char kBefore[] = "自選股=2330.TW,2317.TW,2454.TW,0050.TW,TSE.TW;電子=2330.TW,半導體:,2317.TW;2454.TW";

} // namespace

TEST_F(SymbolListMgrDlgTest, OkSavesTheEditedListsWhereTheLibraryKeepsThem)
{
    std::vector<CString> lists;
    std::vector<CString> symbols;
    EXPECT_TRUE(Run({[&](HWND hDlg) {
        lists = Rows(hDlg, MU_IDC_LISTMGR_LISTS);
        Select(hDlg, MU_IDC_LISTMGR_LISTS, 1);
        symbols = Rows(hDlg, MU_IDC_LISTMGR_SYMBOLS);
        // A new list takes a typed bare code and a full one, then goes up
        // before 電子.
        Type(hDlg, MU_IDC_LISTMGR_NAME, "觀察");
        // The new list is added at the end and becomes the selected one, so the codes and the move
        // up that follow apply to it. 電子 is then row 2.
        Command(hDlg, MU_IDC_LISTMGR_NEW);
        Type(hDlg, MU_IDC_LISTMGR_CODE, "2454");
        // The bare 2454 is completed to 2454.TW. The starting list holds that code too, as a code
        // may be in several lists.
        Command(hDlg, MU_IDC_LISTMGR_ADD);
        Type(hDlg, MU_IDC_LISTMGR_CODE, "0050.TW");
        Command(hDlg, MU_IDC_LISTMGR_ADD);
        Command(hDlg, MU_IDC_LISTMGR_LISTUP);
        // 電子 renamed; its first symbol removed, 2317.TW up into the head.
        Select(hDlg, MU_IDC_LISTMGR_LISTS, 2);
        Type(hDlg, MU_IDC_LISTMGR_NAME, "電子股");
        Command(hDlg, MU_IDC_LISTMGR_RENAME);
        Select(hDlg, MU_IDC_LISTMGR_SYMBOLS, 0);
        // From 2330,半導體:,2317 this leaves 半導體:,2317. Moving row 1 up puts 2317 before the header
        // and so out of the group.
        Command(hDlg, MU_IDC_LISTMGR_REMOVE);
        Select(hDlg, MU_IDC_LISTMGR_SYMBOLS, 1);
        Command(hDlg, MU_IDC_LISTMGR_SYMBOLUP);
        // A symbol goes in after the row picked.
        Select(hDlg, MU_IDC_LISTMGR_SYMBOLS, 0);
        Type(hDlg, MU_IDC_LISTMGR_CODE, "2330.TW");
        // 2330.TW was removed above and can be added again. It lands behind row 0, which gives
        // 2317,2330,半導體:.
        Command(hDlg, MU_IDC_LISTMGR_ADD);
        Command(hDlg, IDOK);
    }}));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(lists, (std::vector<CString>{"自選股", "電子"}));
    ASSERT_EQ(symbols.size(), 3u);
    // Codes show with their names; a group's header with its name.
    EXPECT_EQ(symbols[0].Find("2330.TW  "), 0);
    // The code and two spaces make 9 characters, so a longer row means that a name follows.
    EXPECT_GT(symbols[0].GetLength(), 9);
    EXPECT_EQ(symbols[1], "[半導體]");

    const char kAfter[] = "自選股=2330.TW,2317.TW,2454.TW,0050.TW,TSE.TW;觀察=2454.TW,0050.TW;"
                          "電子股=2317.TW,2330.TW,半導體:;2454.TW";
    EXPECT_STREQ(Lists(m_lists), kAfter);
    CMUSymbolListMgr again;
    ASSERT_TRUE(again.Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    EXPECT_STREQ(Lists(again), kAfter);
    // The kept lists keep their ids; the new one has its own.
    const std::vector<CMUSymbolListMgr::CUserList> saved = again.GetUserLists();
    EXPECT_EQ(saved[0].m_strID, "L1");
    EXPECT_EQ(saved[2].m_strID, "B");
    EXPECT_FALSE(saved[1].m_strID.IsEmpty());
    EXPECT_NE(saved[1].m_strID, "L1");
    EXPECT_NE(saved[1].m_strID, "B");
}

TEST_F(SymbolListMgrDlgTest, BadInputIsRefusedWithAMessageAndLosesNothing)
{
    struct {
        int nList;
        const char* pszName;
        int nButton;
        const char* pszCode;
        const char* pszMessagePart;
    } const cases[] = {
        {1, "", MU_IDC_LISTMGR_NEW, "", "請輸入"},
        {1, "   ", MU_IDC_LISTMGR_RENAME, "", "請輸入"},
        {1, "自選股", MU_IDC_LISTMGR_NEW, "", "「自選股」"},
        {0, "電子", MU_IDC_LISTMGR_RENAME, "", "「電子」"},
        {1, "a|b", MU_IDC_LISTMGR_NEW, "", "「|」"},
        {1, "一二三四五六七八九十一二三四五六七八九十一二三", MU_IDC_LISTMGR_NEW, "", "64"},
        {0, "", MU_IDC_LISTMGR_DELETE, "", "不可刪除"},
        {1, "", MU_IDC_LISTMGR_ADD, "QQQQ", "「QQQQ」"},
        {1, "", MU_IDC_LISTMGR_ADD, "2317", "「2317.TW」已在"},
    };
    // Each case picks a list, fills both edit boxes and presses one button, which must bring up
    // exactly one message. OK then finds nothing changed and reports FALSE, so every case starts
    // from the same lists. Blanks alone count as no name, and the first list cannot be deleted.
    // The long name has 23 characters, 69 bytes in UTF-8, against a limit of 64.
    for (const auto& c : cases) {
        m_boxes.clear();
        std::vector<CString> symbols;
        std::vector<CString> lists;
        EXPECT_FALSE(Run({[&](HWND hDlg) {
            Select(hDlg, MU_IDC_LISTMGR_LISTS, c.nList);
            Type(hDlg, MU_IDC_LISTMGR_NAME, c.pszName);
            Type(hDlg, MU_IDC_LISTMGR_CODE, c.pszCode);
            Command(hDlg, c.nButton);
            lists = Rows(hDlg, MU_IDC_LISTMGR_LISTS);
            symbols = Rows(hDlg, MU_IDC_LISTMGR_SYMBOLS);
            Command(hDlg, IDOK);
        }})) << c.pszMessagePart;
        ASSERT_EQ(m_boxes.size(), 1u) << c.pszMessagePart;
        EXPECT_GE(m_boxes[0].Find(c.pszMessagePart), 0) << m_boxes[0];
        EXPECT_EQ(lists, (std::vector<CString>{"自選股", "電子"})) << c.pszMessagePart;
        // Counts rows, not symbols: 電子 has two codes and one header.
        EXPECT_EQ(symbols.size(), c.nList == 0 ? 5u : 3u) << c.pszMessagePart;
        EXPECT_STREQ(Lists(m_lists), kBefore) << c.pszMessagePart;
    }
}

TEST_F(SymbolListMgrDlgTest, CancelKeepsTheListsAndTheFile)
{
    const std::string strFile = zultest::ReadAll(m_folder.File(MU_SYMBOLLIST_FILE));
    // The question before the deletion is answered with yes, so the list really is gone from the
    // dialog when Cancel drops the edits.
    m_nAnswer = IDYES;
    EXPECT_FALSE(Run({[&](HWND hDlg) {
        Select(hDlg, MU_IDC_LISTMGR_LISTS, 1);
        Command(hDlg, MU_IDC_LISTMGR_DELETE);
        Type(hDlg, MU_IDC_LISTMGR_NAME, "新");
        Command(hDlg, MU_IDC_LISTMGR_NEW);
        Command(hDlg, IDCANCEL);
    }}));
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(Lists(m_lists), kBefore);
    // Compares the whole text of the file, so even a rewrite with the same lists but another
    // layout would be noticed.
    EXPECT_EQ(zultest::ReadAll(m_folder.File(MU_SYMBOLLIST_FILE)), strFile);
}

TEST_F(SymbolListMgrDlgTest, ADeletedListGoesOnlyOnceTheUserSaysYes)
{
    // No comes first: it has to leave 電子 at row 1 for the second pass to delete.
    for (INT_PTR nAnswer : {IDNO, IDYES}) {
        m_boxes.clear();
        m_nAnswer = nAnswer;
        std::vector<CString> lists;
        EXPECT_EQ(Run({[&](HWND hDlg) {
            Select(hDlg, MU_IDC_LISTMGR_LISTS, 1);
            Command(hDlg, MU_IDC_LISTMGR_DELETE);
            lists = Rows(hDlg, MU_IDC_LISTMGR_LISTS);
            Command(hDlg, IDOK);
        }}) != 0,
            nAnswer == IDYES);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_GE(m_boxes[0].Find("「電子」"), 0);
        EXPECT_EQ(lists.size(), nAnswer == IDYES ? 1u : 2u);
    }
    EXPECT_STREQ(Lists(m_lists), "自選股=2330.TW,2317.TW,2454.TW,0050.TW,TSE.TW;2454.TW");
    // An empty list goes without a question.
    ASSERT_TRUE(m_lists.AddSymbolList("E", MU_LIST_USER, "空", "", TRUE));
    m_boxes.clear();
    // 電子 is gone by now, so the empty list has moved into row 1.
    EXPECT_TRUE(Run({[&](HWND hDlg) {
        Select(hDlg, MU_IDC_LISTMGR_LISTS, 1);
        Command(hDlg, MU_IDC_LISTMGR_DELETE);
        Command(hDlg, IDOK);
    }}));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_lists.CheckSymbolListExist("E", MU_LIST_USER));
}

TEST_F(SymbolListMgrDlgTest, TextWithSeveralMatchesIsPickedInTheSearchDialog)
{
    CString strSearchText;
    EXPECT_TRUE(Run({[&](HWND hDlg) {
                         Select(hDlg, MU_IDC_LISTMGR_LISTS, 1);
                         // The last row is picked, so the symbol found is added at the end of the
                         // list.
                         Select(hDlg, MU_IDC_LISTMGR_SYMBOLS, 2);
                         Type(hDlg, MU_IDC_LISTMGR_CODE, "00");
                         Command(hDlg, MU_IDC_LISTMGR_ADD);
                         Command(hDlg, IDOK);
                     },
        [&](HWND hSearch) {
            char text[64] = {};
            ::GetWindowText(::GetDlgItem(hSearch, MU_IDC_SEARCHTEXT), text, sizeof(text));
            strSearchText = text;
            HWND hList = ::GetDlgItem(hSearch, MU_IDC_SEARCHLIST);
            ASSERT_GT(::SendMessage(hList, LB_GETCOUNT, 0, 0), 1);
            // LB_FINDSTRING matches the start of a row, so the code is enough even if more text
            // follows. -1 starts the search at the top.
            const int nRow = static_cast<int>(::SendMessage(hList, LB_FINDSTRING, static_cast<WPARAM>(-1),
                reinterpret_cast<LPARAM>("0050.TW")));
            ::SendMessage(hList, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
            Command(hSearch, IDOK);
        }}));
    EXPECT_EQ(strSearchText, "00");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_STREQ(m_lists.GetSymoblIDList("B", MU_LIST_USER), "2330.TW,半導體:,2317.TW,0050.TW");
}

TEST_F(SymbolListMgrDlgTest, AFailedSaveKeepsTheDialogOpenAndTheListsAsTheyWere)
{
    // This manager is not given the temp folder, and its save fails, which is what the test needs.
    CMUSymbolListMgr unsaved;
    ASSERT_TRUE(unsaved.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    const CString strBefore = Lists(unsaved);
    // Built directly instead of through DoSymbolListUI, so that the DoModal result and IsChanged
    // can both be checked.
    CSymbolListMgrDlg dlg(unsaved, CWnd::FromHandle(m_hOwner));
    // OK does not end the dialog, so Cancel does.
    EXPECT_EQ(Respond({[&](HWND hDlg) {
        Type(hDlg, MU_IDC_LISTMGR_NAME, "新");
        Command(hDlg, MU_IDC_LISTMGR_NEW);
        // The failed save shows a message and returns to the dialog. Had OK closed it, DoModal
        // would not give IDCANCEL.
        Command(hDlg, IDOK);
        Command(hDlg, IDCANCEL);
    }},
                  [&] { return dlg.DoModal(); }),
        IDCANCEL);
    EXPECT_FALSE(dlg.IsChanged());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_GE(m_boxes[0].Find("無法儲存"), 0);
    // The edited lists must not stay in memory either, or the manager would differ from what could
    // be saved.
    EXPECT_STREQ(Lists(unsaved), strBefore);
    // With nothing changed OK writes nothing and reports no change.
    m_boxes.clear();
    // The same manager still cannot save, so the absence of a message shows that OK does not try
    // when nothing was edited.
    EXPECT_FALSE(Run({[&](HWND hDlg) { Command(hDlg, IDOK); }}, &unsaved));
    EXPECT_TRUE(m_boxes.empty());
}
