/*
 * Checks the user information window: its tabs, its start of an upgrade, its cleanup when a page
 * cannot be made, and the list of installed applications. The frame manager owns the window and
 * opens it by command or through UpgradeContinue. An upgrade reaches the versions page as a posted
 * command, so the tests read that page's queue before pumping messages. Application records are
 * placed in the manager's list first, because a page reads them when it is created.
 */
#include "html/user/UserInfoDlg.h"
#include "base/TextUtil.h"

#include "base/FileUtil.h"
#include "html/AppSettings.h"
#include "html/user/UserAuthDlg.h"
#include "html/user/UserUpDlg.h"
#include "html/user/UserVerDlg.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/MessageSpy.h"
#include "servers/AppList.h"
#include "servers/ServerModules.h"
#include "servers/UpdateMgr.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const UINT kDownloadCommand = 6657;
const UINT kCheckCommand = 6645;
const int kAppTextID = 6661;

// The commands posted to the versions page, taken off its queue.
std::vector<UINT> PostedCommands(HWND hPage)
{
    std::vector<UINT> commands;
    MSG msg;
    // Each match is removed, so a second call reports only what was posted since. Pumping messages
    // beforehand would dispatch the commands and leave nothing to find.
    while (::PeekMessage(&msg, hPage, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        commands.push_back(LOWORD(msg.wParam));
    return commands;
}

// A window whose pages fail after the first.
class CFailingInfoDlg : public CUserInfoDlg {
public:
    using CUserInfoDlg::CUserInfoDlg;
    // Counts what is left in the page array; zero shows that failed pages were dropped as well as
    // destroyed.
    INT_PTR PagesAfterFailure() const { return m_pages.GetSize(); }

protected:
    BOOL CreatePages() override
    {
        auto* pFirst = new CUserAuthDlg(&m_tabs);
        // Each page joins the array before it is created, so DestroyPages also reaches the one
        // whose creation fails.
        m_pages.Add(pFirst);
        auto* pSecond = new CUserUpDlg(&m_tabs);
        m_pages.Add(pSecond);
        // The setup holds only if the first page is created and the second is not; 0xFFFF stands
        // for a dialog resource that does not exist.
        if (!pFirst->Create(CUserAuthDlg::IDD, &m_tabs) || pSecond->Create(0xFFFF, &m_tabs)) {
            ADD_FAILURE() << "the first page is made, the second is not";
            return TRUE;
        }
        // The pages are cleared before FALSE reports the failure to the caller.
        DestroyPages();
        return FALSE;
    }
};

class UserInfoDlgTest : public CStartedFrameMgr {
protected:
    CUserInfoDlg* Window() { return m_pMgr->GetUserInfoDlg(); }
    // Adds a present application with a fixed current version and date, which the expected texts
    // repeat. The list holds the record afterwards, and the returned pointer lets a test add
    // history or mark it as gone.
    CAppRecord* AddApp(int nKey, LPCTSTR pszName, const std::string& strFile)
    {
        auto* pRecord = new CAppRecord;
        pRecord->m_nKey = nKey;
        pRecord->m_strName = pszName;
        pRecord->m_strAppID = pszName;
        pRecord->m_strExecutable = strFile.c_str();
        pRecord->m_strVersion = "2.1";
        pRecord->m_strInstallDate = "20260301";
        pRecord->m_bExists = TRUE;
        EXPECT_TRUE(m_pMgr->GetAppList()->Add(nKey, pRecord));
        return pRecord;
    }
    CString AppText(CUserUpDlg* pPage)
    {
        CString strText;
        pPage->GetDlgItemText(kAppTextID, strText);
        return strText;
    }
};

// The menu's command shows the window with its three tabs and the login name.
TEST_F(UserInfoDlgTest, TheCommandShowsTheWindowWithItsThreePages)
{
    // Called with a text, this stores the login name, and it comes before the command so the
    // window finds it on opening.
    GetAppSettings()->GetSetName("ALICE");
    m_pMgr->OnSystemCommand(ID_ZUL_UPGRADENOTICE);
    PumpUntilIdle();
    CUserInfoDlg* pDlg = Window();
    ASSERT_TRUE(::IsWindowVisible(pDlg->GetSafeHwnd()));
    CString strName;
    pDlg->GetDlgItemText(6638, strName);
    EXPECT_EQ(strName, "ALICE");
    for (int i = 0; i < CUserInfoDlg::kPageCount; ++i)
        ASSERT_TRUE(::IsWindow(pDlg->GetPage(i)->GetSafeHwnd())) << i;
    EXPECT_EQ(pDlg->GetActivePage(), 0);
    EXPECT_TRUE(pDlg->GetPage(0)->IsWindowVisible());
    // Valid pages are 0 to 2, so these are the nearest values outside the range on either side.
    for (int nPage : {-1, 3})
        EXPECT_FALSE(pDlg->SelectPage(nPage)) << nPage;
    EXPECT_TRUE(pDlg->SelectPage(1));
    EXPECT_TRUE(pDlg->GetPage(1)->IsWindowVisible());
    EXPECT_FALSE(pDlg->GetPage(0)->IsWindowVisible());
}

// Accepting the notice while the window is hidden opens the versions tab and
// asks that page once to download; option 2 asks for a version check.
TEST_F(UserInfoDlgTest, AnAcceptedUpgradeOpensTheVersionsTabAndStartsOnce)
{
    struct {
        int nOpt;
        UINT nCommand;
    } cases[] = {{1, kDownloadCommand}, {2, kCheckCommand}};
    for (const auto& c : cases) {
        // The second round finds the window still open from the first. Hiding it makes both rounds
        // start from a window that is not visible.
        if (::IsWindow(Window()->GetSafeHwnd()))
            Window()->ShowWindow(SW_HIDE);
        m_pMgr->UpgradeContinue(c.nOpt);
        CUserInfoDlg* pDlg = Window();
        ASSERT_TRUE(::IsWindowVisible(pDlg->GetSafeHwnd())) << c.nOpt;
        EXPECT_EQ(pDlg->GetActivePage(), CUserInfoDlg::kVersionsPage);
        // Zero means the option was already used up, so showing the window again cannot repeat it.
        EXPECT_EQ(pDlg->GetPendingOption(), 0);
        EXPECT_EQ(PostedCommands(pDlg->GetVersionsPage()->GetSafeHwnd()), std::vector<UINT> {c.nCommand}) << c.nOpt;
        // The frame manager's own repeat of its command shows no second start.
        m_pMgr->OnSystemCommand(ID_ZUL_UPGRADENOTICE);
        EXPECT_TRUE(PostedCommands(pDlg->GetVersionsPage()->GetSafeHwnd()).empty()) << c.nOpt;
    }
}

TEST_F(UserInfoDlgTest, APageThatCannotBeMadeEndsTheWindowWithTheOthersGone)
{
    CFailingInfoDlg dlg(m_pMgr);
    dlg.Create(CUserInfoDlg::IDD, m_pMgr);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The first page had been created successfully, and it must be gone too.
    EXPECT_EQ(dlg.PagesAfterFailure(), 0);
    dlg.DestroyWindow();
}

// Each present application is an item with its versions, and its icon when
// its program has one; hovering and clicking change nothing.
TEST_F(UserInfoDlgTest, TheInstalledApplicationsPageListsThePresentApplications)
{
    // The running program serves as an executable with an icon, and a small text file as one
    // without.
    char szProgram[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szProgram, MAX_PATH);
    const std::string strOther = ZulNativePath(GetAppPath(NULL)) + "/other.bin";
    std::ofstream(strOther) << "no icon";
    CAppRecord* pOwn = AddApp(1900, "Own", szProgram);
    // Earlier versions are added oldest first, the order in which the page's text must list them.
    pOwn->AddHistory(new APPHISTORY {"1.0", "20250101"});
    pOwn->AddHistory(new APPHISTORY {"2.0", "20250601"});
    AddApp(1901, "Other", strOther);
    // This record shares the other's file and differs in its flag, so only the flag can keep it
    // out: three records give two items.
    AddApp(1902, "Gone", strOther)->m_bExists = FALSE;

    CUserUpDlg page(m_pMgr);
    ASSERT_TRUE(page.Create(CUserUpDlg::IDD, m_pMgr));
    CAppMenuListBox& list = page.GetAppList();
    ASSERT_EQ(list.GetCount(), 2);
    const CString strVersion = LoadResString(37032);
    const CString strSecond = LoadResString(37106);
    for (int i = 0; i < 2; ++i) {
        // The item carries its record, so the check works in whatever order the list shows the
        // applications.
        const auto* pRecord = static_cast<const CAppRecord*>(list.GetItemDataPtr(i));
        CString strItem;
        list.GetText(i, strItem);
        CString strExpected;
        strExpected.Format("%s\n%s: 2.1\n%s: 20260301", (LPCTSTR)pRecord->m_strName, (LPCTSTR)strVersion,
            (LPCTSTR)strSecond);
        EXPECT_EQ(strItem, strExpected);
        EXPECT_EQ(list.GetItemIcon(i) != NULL, pRecord == pOwn) << pRecord->m_strName.GetString();
    }
    const CString strText = AppText(&page);
    // The history comes before the current version, each line with its date in brackets, and an
    // empty line closes the application's block.
    CString strOwnText;
    strOwnText.Format("Own: \r\n%s: 1.0 ( 20250101 )\r\n%s: 2.0 ( 20250601 )\r\n%s: 2.1 ( 20260301 )\r\n\r\n",
        (LPCTSTR)strVersion, (LPCTSTR)strVersion, (LPCTSTR)strVersion);
    EXPECT_NE(strText.Find(strOwnText), -1) << strText.GetString();
    EXPECT_NE(strText.Find("Other: \r\n"), -1);

    // With the selection cleared, a click that selected a row would show as an index other than
    // -1.
    list.SetCurSel(-1);
    Click(list.GetSafeHwnd(), 10, 10);
    list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    PumpUntilIdle();
    EXPECT_EQ(list.GetCurSel(), -1);
    page.DestroyWindow();

    // The first page is already destroyed at this point, because its items point to the records
    // being removed.
    m_pMgr->GetAppList()->RemoveAll();
    CUserUpDlg empty(m_pMgr);
    ASSERT_TRUE(empty.Create(CUserUpDlg::IDD, m_pMgr));
    EXPECT_EQ(empty.GetAppList().GetCount(), 0);
    EXPECT_TRUE(AppText(&empty).IsEmpty());
    empty.DestroyWindow();
}

}
