/*
 * Works the title editor and the title list through their real dialogs and checks what the manager
 * and its folder hold afterwards. Each test opens a dialog through CDialogRun, whose step acts on
 * the window with the messages a user's clicks would cause and has to close it with OK or Cancel.
 * The result is then read back as one line of text, often also from a second manager over the same
 * folder to show that the change was saved. CDialogRun also records the message boxes, which is
 * how refusals are counted.
 */
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muTitle/TitleEditDlg.h"

#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Every test starts with the system titles and one user title, MINE, of two columns with one field
// each.
class TitleEditDlgTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // MFC looks for dialog templates in the module set here, so this has to come before any
        // dialog is opened.
        AfxSetResourceHandle(m_hPack);
        m_hOwner = zultest::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        ASSERT_TRUE(m_mgr.Init(m_folder.Path().c_str()));
        // Short columns are filled up with zeros: "1;2" is read back as "1,0,0;2,0,0".
        ASSERT_TRUE(m_mgr.AddNewTitle("MINE", "我的報價", 5, "1;2"));
    }

    void TearDown() override
    {
        DestroyWindow(m_hOwner);
        // MFC must let go of the module before it is unloaded, and the window goes before the
        // desktop it stands on.
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    // TRUE means that the dialog was closed with OK and the title was saved.
    BOOL Edit(const char* pszID, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return static_cast<INT_PTR>(m_mgr.DoTitleEditUI(m_hOwner, pszID)); }, step) != 0;
    }

    // Sends the notification that the control itself would send, with its handle in lParam.
    // SendMessage returns only when the dialog has dealt with it, so the next step sees the
    // result.
    static void Command(HWND hDlg, int nID, UINT nCode = BN_CLICKED)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }

    // Setting a selection by message does not notify the dialog, so the change notification is
    // sent by hand; without it the dialog would go on with the old selection.
    static void Select(HWND hDlg, int nID, int nRow, BOOL bCombo)
    {
        ::SendMessage(::GetDlgItem(hDlg, nID), bCombo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        Command(hDlg, nID, bCombo ? CBN_SELCHANGE : LBN_SELCHANGE);
    }

    // Field nField of the quote group, onto line nLine (0 a new column).
    static void AddField(HWND hDlg, int nField, int nLine)
    {
        Select(hDlg, MU_IDC_TITLEGROUPS, 0, TRUE);
        HWND hFields = ::GetDlgItem(hDlg, MU_IDC_TITLEFIELDS);
        const int nCount = static_cast<int>(::SendMessage(hFields, LB_GETCOUNT, 0, 0));
        int nRow = 0;
        // Fields are found by the number stored with the row, so the test does not depend on their
        // order or names. A missing field leaves nRow at nCount.
        while (nRow < nCount && static_cast<int>(::SendMessage(hFields, LB_GETITEMDATA, nRow, 0)) != nField)
            ++nRow;
        // A fatal check ends only this helper; the step that called it goes on.
        ASSERT_LT(nRow, nCount) << nField;
        Select(hDlg, MU_IDC_TITLEFIELDS, nRow, FALSE);
        Select(hDlg, MU_IDC_TITLELINE, nLine, TRUE);
        Command(hDlg, MU_IDC_TITLEADD);
    }

    // Gives a title as "name|cycle|columns", or "none" if the manager has no such id, so one
    // comparison covers all of it.
    std::string Saved(CMUTitleMgr& mgr, const char* pszID)
    {
        std::unique_ptr<CMUTitle> pTitle(mgr.GetTitle(pszID));
        if (pTitle == nullptr)
            return "none";
        CString strText;
        strText.Format("%s|%d|%s", static_cast<LPCTSTR>(pTitle->GetName()), pTitle->GetCycleTime(),
            static_cast<LPCTSTR>(pTitle->GetFieldList()));
        return static_cast<LPCTSTR>(strText);
    }

    // Declared before the manager, so the folder is destroyed after it.
    zultest::CTempFolder m_folder;
    CMUTitleMgr m_mgr;
    zultest::CDialogRun m_run;
    HMODULE m_hPack = nullptr;
    HWND m_hOwner = nullptr;
};

} // namespace

TEST_F(TitleEditDlgTest, FieldsGoOntoLinesOfColumnsThatAreOrderedRemovedAndSaved)
{
    const BOOL bSaved = Edit("MINE", [&](HWND hDlg) {
        // Code and name; last after the code, change under it on line 2.
        Select(hDlg, MU_IDC_TITLECOLUMNS, 0, FALSE);
        // The new column goes in after the selected one and becomes the selected one itself: 1;
        // 48; 2.
        AddField(hDlg, 48, 0);
        // Line choice 1 is the second place in the column and choice 2 the third, so 78 and 79
        // join 48 and make 48,78,79.
        AddField(hDlg, 78, 1);
        AddField(hDlg, 79, 2);
        // Volume at the end, then moved up before the name, and the name removed.
        Select(hDlg, MU_IDC_TITLECOLUMNS, 2, FALSE);
        // Put after column 2, the volume is last: 1; 48,78,79; 2; 52. Moving it up swaps it with
        // the name, which is then column 3 and is deleted.
        AddField(hDlg, 52, 0);
        Command(hDlg, MU_IDC_TITLEUP);
        Select(hDlg, MU_IDC_TITLECOLUMNS, 3, FALSE);
        Command(hDlg, MU_IDC_TITLEDELETE);
        HWND hColumns = ::GetDlgItem(hDlg, MU_IDC_TITLECOLUMNS);
        char szText[64] = {};
        ::SendMessage(hColumns, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(szText));
        // A column's row shows the names of its fields, joined by slashes.
        EXPECT_STREQ(szText, "成交 / 漲跌 / 漲跌幅");
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), "盤中");
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLECYCLE), "8");
        // Lets the pending painting finish, so that the picture shows the final state.
        PumpUntilIdle();
        SaveWindowPng(hDlg, "panes/title-editor");
        Command(hDlg, IDOK);
    });
    EXPECT_TRUE(bSaved);
    // A save that goes through shows no message.
    EXPECT_TRUE(m_run.m_boxes.empty());
    EXPECT_EQ(Saved(m_mgr, "MINE"), "盤中|8|1,0,0;48,78,79;52,0,0");
    // Kept in the folder's file.
    CMUTitleMgr again;
    // The test never calls SaveTitleList, so the editor must have written the file itself.
    ASSERT_TRUE(again.Init(m_folder.Path().c_str()));
    EXPECT_EQ(Saved(again, "MINE"), "盤中|8|1,0,0;48,78,79;52,0,0");
}

TEST_F(TitleEditDlgTest, AnUnnamedOrEmptySetOrABadCycleIsRefusedAndCancelKeepsTheTitle)
{
    const BOOL bSaved = Edit("MINE", [&](HWND hDlg) {
        // A negative number, one above 3600, a text and an empty box are each refused with a
        // message, and the editor stays open.
        for (const char* pszCycle : {"-1", "3601", "x", ""}) {
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLECYCLE), pszCycle);
            Command(hDlg, IDOK);
        }
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLECYCLE), "0");
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), "  ");
        // Blanks alone do not count as a name.
        Command(hDlg, IDOK);
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), "空的");
        // MINE has two columns. After the first is deleted the other moves up to row 0, so the
        // same row is deleted twice.
        for (int i = 0; i < 2; ++i) {
            Select(hDlg, MU_IDC_TITLECOLUMNS, 0, FALSE);
            Command(hDlg, MU_IDC_TITLEDELETE);
        }
        Command(hDlg, IDOK);
        EXPECT_TRUE(::IsWindow(hDlg));
        Command(hDlg, IDCANCEL);
    });
    EXPECT_FALSE(bSaved);
    // One message for each refused OK: four cycles, the blank name and the set without columns.
    EXPECT_EQ(m_run.m_boxes.size(), 6u);
    // The columns were deleted in the dialog only, so Cancel leaves the title whole.
    EXPECT_EQ(Saved(m_mgr, "MINE"), "我的報價|5|1,0,0;2,0,0");
}

TEST_F(TitleEditDlgTest, ASystemTitleKeepsItsNameAndCycleAndTakesItsColumns)
{
    // This is the caller's own copy, so it still holds the old state when it is compared after the
    // edit.
    std::unique_ptr<CMUTitle> pSystem(m_mgr.GetDefault());
    ASSERT_NE(pSystem, nullptr);
    ASSERT_TRUE(pSystem->IsSystemTitle());
    const std::string strID = static_cast<LPCTSTR>(pSystem->GetID());
    const BOOL bSaved = Edit(strID.c_str(), [&](HWND hDlg) {
        // A system title's name and cycle cannot be changed, only its columns.
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, MU_IDC_TITLENAME)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, MU_IDC_TITLECYCLE)));
        Select(hDlg, MU_IDC_TITLECOLUMNS, 0, FALSE);
        Command(hDlg, MU_IDC_TITLEDELETE);
        Command(hDlg, IDOK);
    });
    EXPECT_TRUE(bSaved);
    std::unique_ptr<CMUTitle> pAfter(m_mgr.GetTitle(strID.c_str()));
    ASSERT_NE(pAfter, nullptr);
    EXPECT_TRUE(pAfter->IsSystemTitle());
    EXPECT_EQ(pAfter->GetName(), pSystem->GetName());
    EXPECT_EQ(pAfter->GetCount(), pSystem->GetCount() - 1);
    // An unknown id opens the default title.
    EXPECT_FALSE(Edit("NOSUCH", [&](HWND hDlg) {
        char szName[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), szName, sizeof(szName));
        // The name shows which title was opened. The edit above left it as it was, so the earlier
        // copy will do for the comparison.
        EXPECT_EQ(CString(szName), pSystem->GetName());
        Command(hDlg, IDCANCEL);
    }));
}

TEST_F(TitleEditDlgTest, ANewSetStartsEmptyAndIsSavedAsTheLastUserTitle)
{
    // Indexes start at 0, so the count before is also the index of a title added at the end.
    const int nBefore = m_mgr.GetCount();
    const BOOL bSaved = m_run.Run([&] { return static_cast<INT_PTR>(m_mgr.DoTitleNewUI(m_hOwner)); },
        [&](HWND hDlg) {
            EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, MU_IDC_TITLECOLUMNS), LB_GETCOUNT, 0, 0), 0);
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, MU_IDC_TITLENAME)));
            // No column is selected in an empty set; the field then makes the first one.
            AddField(hDlg, 48, 0);
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), "新的");
            Command(hDlg, IDOK);
        }) != 0;
    EXPECT_TRUE(bSaved);
    ASSERT_EQ(m_mgr.GetCount(), nBefore + 1);
    std::unique_ptr<CMUTitle> pNew(m_mgr.GetTitle(nBefore));
    ASSERT_NE(pNew, nullptr);
    EXPECT_FALSE(pNew->IsSystemTitle());
    // The cycle was not typed in, so whatever the dialog gave the new title is taken from the
    // title itself.
    EXPECT_EQ(Saved(m_mgr, pNew->GetID()), "新的|" + std::to_string(pNew->GetCycleTime()) + "|48,0,0");
    CMUTitleMgr again;
    ASSERT_TRUE(again.Init(m_folder.Path().c_str()));
    EXPECT_EQ(again.GetCount(), nBefore + 1);

    // Cancelled, nothing is added.
    EXPECT_FALSE(m_run.Run([&] { return static_cast<INT_PTR>(m_mgr.DoTitleNewUI(m_hOwner)); },
        [&](HWND hDlg) { Command(hDlg, IDCANCEL); }));
    EXPECT_EQ(m_mgr.GetCount(), nBefore + 1);
}

TEST_F(TitleEditDlgTest, TheTitleListRenamesReordersAndDeletesUserSetsAndSavesThem)
{
    ASSERT_TRUE(m_mgr.AddNewTitle("OURS", "大家", 3, "1"));
    ASSERT_TRUE(m_mgr.AddNewTitle("OLD", "舊的", 3, "2"));
    // MINE, OURS and OLD are the three user titles and follow the system ones, so nSystem is the
    // index of the first user title.
    const int nSystem = m_mgr.GetCount() - 3;
    const BOOL bSaved = m_run.Run([&] { return static_cast<INT_PTR>(m_mgr.DoTitleListUI(m_hOwner)); },
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, MU_IDC_TITLELIST);
            EXPECT_EQ(::SendMessage(hList, LB_GETCOUNT, 0, 0), nSystem + 3);
            // A system set is only edited.
            Select(hDlg, MU_IDC_TITLELIST, 0, FALSE);
            for (int nID : {MU_IDC_TITLENAME, MU_IDC_TITLERENAME, MU_IDC_TITLEDELETE, MU_IDC_TITLEUP, MU_IDC_TITLEDOWN})
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, nID))) << nID;
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, MU_IDC_TITLEEDIT)));
            // The first user set cannot go above the system ones.
            Select(hDlg, MU_IDC_TITLELIST, nSystem, FALSE);
            // Moving MINE up from here would put it among the system titles.
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, MU_IDC_TITLEUP)));
            // OLD is the last row and is deleted. OURS, now last, is moved up over MINE and then
            // renamed, which leaves OURS, MINE.
            Select(hDlg, MU_IDC_TITLELIST, nSystem + 2, FALSE);
            Command(hDlg, MU_IDC_TITLEDELETE);
            Select(hDlg, MU_IDC_TITLELIST, nSystem + 1, FALSE);
            Command(hDlg, MU_IDC_TITLEUP);
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), " 共用 ");
            Command(hDlg, MU_IDC_TITLERENAME);
            char szText[64] = {};
            ::SendMessage(hList, LB_GETTEXT, nSystem, reinterpret_cast<LPARAM>(szText));
            // The blanks around the new name are cut off.
            EXPECT_STREQ(szText, "共用");
            // The selection followed the moved title, so the rename met OURS and not MINE.
            EXPECT_EQ(::SendMessage(hList, LB_GETCURSEL, 0, 0), nSystem);
            PumpUntilIdle();
            SaveWindowPng(hDlg, "panes/title-list");
            Command(hDlg, IDOK);
        }) != 0;
    EXPECT_TRUE(bSaved);
    CMUTitleMgr again;
    ASSERT_TRUE(again.Init(m_folder.Path().c_str()));
    // The manager in use and one that reads the folder afresh must agree on order, names and the
    // deletion.
    for (CMUTitleMgr* pMgr : {&m_mgr, &again}) {
        ASSERT_EQ(pMgr->GetCount(), nSystem + 2);
        std::unique_ptr<CMUTitle> pFirst(pMgr->GetTitle(nSystem));
        std::unique_ptr<CMUTitle> pSecond(pMgr->GetTitle(nSystem + 1));
        EXPECT_EQ(pFirst->GetID(), "OURS");
        EXPECT_EQ(pSecond->GetID(), "MINE");
        EXPECT_EQ(Saved(*pMgr, "OURS"), "共用|3|1,0,0");
        EXPECT_EQ(Saved(*pMgr, "OLD"), "none");
        EXPECT_EQ(Saved(*pMgr, "MINE"), "我的報價|5|1,0,0;2,0,0");
    }
}

TEST_F(TitleEditDlgTest, AnEmptyNameIsRefusedAndACancelledTitleListChangesNothing)
{
    const int nCount = m_mgr.GetCount();
    const BOOL bSaved = m_run.Run([&] { return static_cast<INT_PTR>(m_mgr.DoTitleListUI(m_hOwner)); },
        [&](HWND hDlg) {
            // MINE is the only user title in this test and so the last row.
            Select(hDlg, MU_IDC_TITLELIST, nCount - 1, FALSE);
            ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_TITLENAME), "  ");
            Command(hDlg, MU_IDC_TITLERENAME);
            char szText[64] = {};
            ::SendMessage(::GetDlgItem(hDlg, MU_IDC_TITLELIST), LB_GETTEXT, nCount - 1, reinterpret_cast<LPARAM>(szText));
            EXPECT_STREQ(szText, "我的報價");
            // The delete works on the dialog's own list; Cancel then throws it away, and MINE is
            // still there below.
            Command(hDlg, MU_IDC_TITLEDELETE);
            Command(hDlg, IDCANCEL);
        }) != 0;
    EXPECT_FALSE(bSaved);
    // The blank name gives one message, and no other box comes up, not even for the delete.
    EXPECT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_EQ(m_mgr.GetCount(), nCount);
    EXPECT_EQ(Saved(m_mgr, "MINE"), "我的報價|5|1,0,0;2,0,0");
}
