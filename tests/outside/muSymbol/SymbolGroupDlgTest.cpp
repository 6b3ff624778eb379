/*
 * Runs the group dialog on a real list and checks what it leaves in the manager and in the lists
 * file. Edit opens the dialog through DoGroupListUI, while a step function acts as the user by
 * sending it control messages. Results are compared as the list's comma-separated text, where a
 * header ending in a colon starts each group and codes before the first header are ungrouped.
 */
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"

#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/outside/muSymbol/SymbolDialogFixture.h"

#include <functional>

namespace {

class SymbolGroupDlgTest : public CSymbolDialogFixture {
protected:
    void SetUp() override
    {
        CSymbolDialogFixture::SetUp();
        ASSERT_TRUE(m_lists.Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        ASSERT_TRUE(m_lists.AddSymbolList("G", MU_LIST_USER, "群組單", "2330.TW,電子:,2317.TW", FALSE));
        ASSERT_TRUE(m_lists.AddSymbolList("S", MU_LIST_TYPE6, "策略", "2454.TW", FALSE));
    }

    // Looks the list up again for each run instead of keeping the pointer between runs. The result
    // is TRUE only when the dialog reports a change.
    BOOL Edit(const std::function<void(HWND)>& step, zultest::CDialogRun& run)
    {
        CSymbolList* pList = nullptr;
        EXPECT_TRUE(m_lists.GetSymbolList("G", &pList, MU_LIST_USER));
        return run.Run(
                   [&] {
                       return static_cast<INT_PTR>(CMUSymbolListMgr::DoGroupListUI(&m_lists,
                           m_lists.GetSymbolTableMgr(), pList, 0, CWnd::FromHandle(m_hOwner), 1));
                   },
                   step)
            != 0;
    }

    CString Items(CMUSymbolListMgr& lists) const
    {
        CString strCodes;
        lists.GetSymbolListIDs(MU_LIST_USER, "G", strCodes, nullptr);
        return strCodes;
    }

    static void Command(HWND hDlg, int nID, UINT nCode)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }

    // LB_SETCURSEL sends no notification to the parent, so LBN_SELCHANGE is sent by hand;
    // otherwise the dialog would not learn of the new row.
    static void SelectGroupRow(HWND hDlg, int nRow)
    {
        ::SendMessage(::GetDlgItem(hDlg, MU_IDC_GROUPLIST), LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        Command(hDlg, MU_IDC_GROUPLIST, LBN_SELCHANGE);
    }

    // Declared before the manager, so the folder is destroyed after it.
    zultest::CTempFolder m_folder;
    CMUSymbolListMgr m_lists;
};

} // namespace

TEST_F(SymbolGroupDlgTest, OkSavesTheEditedGroupsWithTheLists)
{
    zultest::CDialogRun run;
    int nRows = 0;
    int nSelected = -1;
    int nShownSymbols = 0;
    EXPECT_TRUE(Edit(
        [&](HWND hDlg) {
            // It opens on the ungrouped head and shows its symbols.
            nRows = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, MU_IDC_GROUPLIST), LB_GETCOUNT, 0, 0));
            nSelected = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, MU_IDC_GROUPLIST), LB_GETCURSEL, 0, 0));
            nShownSymbols = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, MU_IDC_GROUPSYMBOLS), LB_GETCOUNT, 0, 0));
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_GROUPNAME), "金融");
            Command(hDlg, MU_IDC_GROUPADD, BN_CLICKED);
            SelectGroupRow(hDlg, 1);
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_GROUPNAME), "半導體");
            Command(hDlg, MU_IDC_GROUPRENAME, BN_CLICKED);
            // A name taken already is refused with a message.
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_GROUPNAME), "金融");
            Command(hDlg, MU_IDC_GROUPADD, BN_CLICKED);
            // The ungrouped symbol into 金融, then 金融 up before 半導體.
            SelectGroupRow(hDlg, 0);
            ::SendMessage(::GetDlgItem(hDlg, MU_IDC_GROUPTARGET), CB_SETCURSEL, 2, 0);
            Command(hDlg, MU_IDC_GROUPMOVESYMBOL, BN_CLICKED);
            SelectGroupRow(hDlg, 2);
            Command(hDlg, MU_IDC_GROUPUP, BN_CLICKED);
            Command(hDlg, IDOK, BN_CLICKED);
        },
        run));
    // Two rows for one group, as the ungrouped head has a row of its own.
    EXPECT_EQ(nRows, 2);
    EXPECT_EQ(nSelected, 0);
    EXPECT_EQ(nShownSymbols, 1);
    EXPECT_EQ(run.m_boxes.size(), 1u);
    // The head is left with no symbols and writes nothing, so the text now begins with a header.
    EXPECT_STREQ(Items(m_lists), "金融:,2330.TW,半導體:,2317.TW");

    // The test itself never saves, so a second manager showing the same text proves that OK wrote
    // the file.
    CMUSymbolListMgr again;
    ASSERT_TRUE(again.Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
    EXPECT_STREQ(Items(again), "金融:,2330.TW,半導體:,2317.TW");
}

TEST_F(SymbolGroupDlgTest, CancelOrNoChangeReportsNothingAndKeepsTheList)
{
    for (int nButton : {IDCANCEL, IDOK}) {
        zultest::CDialogRun run;
        EXPECT_FALSE(Edit(
            [&](HWND hDlg) {
                if (nButton == IDCANCEL) {
                    ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_GROUPNAME), "新群組");
                    Command(hDlg, MU_IDC_GROUPADD, BN_CLICKED);
                }
                Command(hDlg, nButton, BN_CLICKED);
            },
            run))
            << nButton;
        EXPECT_STREQ(Items(m_lists), "2330.TW,電子:,2317.TW") << nButton;
    }
    // Only a user list of kind 1 has groups to edit.
    CSymbolList* pList = nullptr;
    ASSERT_TRUE(m_lists.GetSymbolList("S", &pList, MU_LIST_TYPE6));
    // No dialog runner is set up here, so the refusal has to come before a window opens.
    EXPECT_FALSE(CMUSymbolListMgr::DoGroupListUI(&m_lists, nullptr, pList, 0, nullptr, 1));
    EXPECT_FALSE(CMUSymbolListMgr::DoGroupListUI(&m_lists, nullptr, nullptr, 0, nullptr, 1));
    // pList still points at the type-6 list from above; a failed lookup must reset it to null.
    EXPECT_FALSE(m_lists.GetSymbolList("NONE", &pList, MU_LIST_USER));
    EXPECT_EQ(pList, nullptr);
}
