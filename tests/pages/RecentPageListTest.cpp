/*
 * Exercises CRecentPageList alone and through the main frame, with real link files in the recent
 * folder and settings in the frame's configuration store. An entry is the path of a .mul file: the
 * tests follow it from a page title to a file name, into the list, out to the store and into menu
 * items placed after a placeholder command. The fixture prepares folders, settings and dialog
 * answers first and only then lets its base class set up the frame. The last test checks how the
 * folder itself is kept small.
 */
#include "pages/RecentPageList.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "platform/core/PathMap.h"
#include "platform/kit.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/MainFrameFixture.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// One page with one pane, whose single mode fills the whole 1000 by 1000 area.
const char kPageText[] = "<Page Version=\"102\" PageNo=\"1\" Active=\"0\"><Pages Index=\"0\">"
                         "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/><Pane Index=\"0\" ModeNo=\"1\" "
                         "Active=\"0\"><Modes Index=\"0\"><Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/>"
                         "<Mode Index=\"4\"/></Modes></Pane></Pages></Page>";

// The application's paths and store come before the window that reads them.
class RecentPageListTest : public CMainFrameFixture {
protected:
    // The body may use m_app already, because member initialisers run before it.
    RecentPageListTest()
    {
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulRecentPageListTest");
    }
    void SetUp() override
    {
        GetSysParam()->SetDefaults();
        GetSysParam()->SetUseLastPage(FALSE);
        GetAppPaths()->Init(NULL);
        m_strRecent = ZulNativePath(GetAppPaths()->GetRecentFolder());
        // Link files of an earlier test would otherwise be counted by LinkCount and take part in
        // the trimming.
        std::filesystem::remove_all(m_strRecent);
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetConfigFolder()));
        std::filesystem::create_directories(m_strRecent);
        CTempPageStore::Instance().DeleteDb();
        // Answers each modal request with No, so that no dialog waits for a user.
        ZulSetModalResponder([](const CModalRequest&, INT_PTR* pResult) {
            *pResult = IDNO;
            return true;
        });
        CMainFrameFixture::SetUp();
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
        // A fatal failure here keeps the test body from running without an active child window.
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    }
    void TearDown() override
    {
        // The frame goes first and the responder after it, so a question raised while pages close
        // still gets its answer.
        CMainFrameFixture::TearDown();
        ZulSetModalResponder(nullptr);
        // The settings object is reached through a global getter, so changes such as
        // SetSaveSettingByAcc would carry over into later tests.
        GetSysParam()->SetDefaults();
    }
    CmuDoc* OpenPage(const char* pszName)
    {
        const std::string strPath = std::string(getenv("ZUL_HOME")) + "/" + pszName + ".mup";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the frame reads it.
        std::ofstream(strPath) << kPageText;
        return dynamic_cast<CmuDoc*>(m_pFrame->OpenPage(("page://" + strPath).c_str(), 0));
    }
    int LinkCount() const
    {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_strRecent))
            n += entry.path().extension() == ".mul" ? 1 : 0;
        return n;
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    std::string m_strRecent;
};

} // namespace

TEST_F(RecentPageListTest, TitlesNameTheirLinkFilesInsideTheRecentFolder)
{
    // Slashes, backslashes, tabs and a leading dot each become an underscore, while other dots
    // stay. In "../../etc/x" the first dot and the three slashes change, giving "_._.._etc_x",
    // which can no longer climb out of the folder.
    const struct {
        const char* pszTitle;
        const char* pszFile;
    } cases[] = {{"Quotes", "Quotes"}, {"../../etc/x", "_._.._etc_x"}, {"a\\b", "a_b"}, {"tab\there", "tab_here"},
        {".hidden", "_hidden"}, {"a.b", "a.b"}};
    const CString strFolder = GetAppPaths()->GetRecentFolder();
    for (const auto& c : cases) {
        EXPECT_EQ(CRecentPageList::MakeLinkPath(c.pszTitle), strFolder + "\\" + c.pszFile + ".mul") << c.pszTitle;
        // GetFileTitle takes off the folder and the .mul ending only. It gives the cleaned name
        // and cannot restore the characters that were replaced.
        EXPECT_EQ(CRecentPageList::GetFileTitle(CRecentPageList::MakeLinkPath(c.pszTitle)), c.pszFile);
    }
}

TEST_F(RecentPageListTest, TheListHoldsAtMostNineAndReadsUpToItsFirstHole)
{
    CRecentPageList list;
    // Asking for too many is no error: Init(20) succeeds and the count is held to 9.
    ASSERT_TRUE(list.Init(20));
    EXPECT_EQ(list.GetCount(), 9);
    ASSERT_TRUE(list.Init(8));
    EXPECT_EQ(list.GetCount(), 8);

    CAppRegConfig* pStore = m_pFrame->GetConfig();
    // Slot 1 is a hole between two good entries. Load keeps all three slots as stored, and the
    // hole counts only when the list is shown or saved.
    pStore->SaveInt("Setting", "Count", 3);
    pStore->SaveString("Setting", "Recent0", "C:\\R\\a.mul");
    pStore->SaveString("Setting", "Recent1", "");
    pStore->SaveString("Setting", "Recent2", "C:\\R\\c.mul");
    list.Load(pStore);
    EXPECT_EQ(list.GetAt(1), "");
    EXPECT_EQ(list.GetAt(2), "C:\\R\\c.mul");
    // An empty path is refused although slot 1 is empty too, so a hole cannot be removed as if it
    // were an entry.
    EXPECT_FALSE(list.Remove(""));

    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(m_pFrame->GetCommandBars());
    // This item stands before the placeholder, which is why the first page below starts a new
    // group.
    pPopup->GetControls()->Add(xtpControlButton, 6001);
    CXTPControl* pPlaceholder = pPopup->GetControls()->Add(xtpControlButton, RECENTPAGE_FIRST_COMMAND);
    pPlaceholder->SetCaption("(none)");
    list.BuildMenu(pPlaceholder);
    ASSERT_EQ(pPopup->GetControlCount(), 3);
    // The placeholder is hidden and not removed. It keeps index 1, the single page before the hole
    // comes after it at index 2, and the total is 3.
    EXPECT_FALSE(pPlaceholder->IsVisible());
    EXPECT_EQ(pPopup->GetControl(2)->GetCaption(), "&1 a");
    EXPECT_TRUE(pPopup->GetControl(2)->GetBeginGroup());
    pPopup->InternalRelease();

    list.Save(pStore);
    // The stored count falls from 3 to 1, because saving also stops at the hole and leaves out
    // c.mul.
    EXPECT_EQ(pStore->LoadInt("Setting", "Count", -1), 1);
}

TEST_F(RecentPageListTest, PerAccountSettingsLiveInTheUsersSection)
{
    // The global manager is swapped for a local one whose user ID gives the section its name:
    // "123" leads to "123-Setting".
    CStockMgr* pOld = g_pStockMgr;
    CStockMgr mgr;
    mgr.SetUserID("123");
    g_pStockMgr = &mgr;
    GetSysParam()->SetSaveSettingByAcc(TRUE);
    CRecentPageList list;
    list.Init(8);
    CAppRegConfig* pStore = m_pFrame->GetConfig();
    pStore->SaveInt("123-Setting", "Count", 1);
    pStore->SaveString("123-Setting", "Recent0", "C:\\R\\mine.mul");
    list.Load(pStore);
    // Put back before mgr goes out of scope, or the global would point to a destroyed object.
    g_pStockMgr = pOld;
    EXPECT_EQ(list.GetAt(0), "C:\\R\\mine.mul");
}

// A page records itself: its link file tops the list, the same title again
// moves up instead of being listed twice, "&" shows literally.
TEST_F(RecentPageListTest, PagesListThemselvesByTheirLinkFiles)
{
    CRecentPageList* pList = m_pFrame->GetRecentPages();
    ASSERT_NE(pList, nullptr);
    CmuDoc* pFirst = OpenPage("First");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(OpenPage("Second"), nullptr);
    pFirst->SetTitleText("R&D/Plan");
    // Added twice with the same title, which must still leave one entry at the top. The slash has
    // become an underscore in the link name, while the ampersand is kept.
    ASSERT_TRUE(pList->AddDocument(pFirst));
    ASSERT_TRUE(pList->AddDocument(pFirst));
    EXPECT_EQ(pList->GetAt(0), CRecentPageList::MakeLinkPath("R&D_Plan"));
    EXPECT_TRUE(std::filesystem::exists(ZulNativePath(pList->GetAt(0))));
    int nSame = 0;
    for (int i = 0; i < pList->GetCount(); ++i)
        nSame += pList->GetAt(i) == pList->GetAt(0) ? 1 : 0;
    EXPECT_EQ(nSame, 1);
    // The test never added this page by hand; opening it was enough to list it.
    EXPECT_EQ(CRecentPageList::GetFileTitle(pList->GetAt(1)), "Second");
    EXPECT_FALSE(pList->AddDocument(nullptr));
    // A page without a title is no entry.
    for (const char* pszTitle : {"", "  "}) {
        // Spaces alone count as no title.
        pFirst->SetTitleText(pszTitle);
        EXPECT_FALSE(pList->AddDocument(pFirst)) << '"' << pszTitle << '"';
    }
    pFirst->SetTitleText("R&D/Plan");

    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(m_pFrame->GetCommandBars());
    CXTPControl* pPlaceholder = pPopup->GetControls()->Add(xtpControlButton, RECENTPAGE_FIRST_COMMAND);
    pList->BuildMenu(pPlaceholder);
    // A single ampersand in a caption marks the access key, as in "&1". The one in the name is
    // therefore doubled, and "R&D_Plan" becomes "R&&D_Plan".
    EXPECT_EQ(pPopup->GetControl(1)->GetCaption(), "&1 R&&D_Plan");
    // Here the placeholder is the first control of the popup, so there is nothing to separate the
    // pages from.
    EXPECT_FALSE(pPopup->GetControl(1)->GetBeginGroup());
    pPopup->InternalRelease();
}

// 系統 ▸ 最近開啟的頁面 as a user opens it from the menu bar: the pages
// listed in place of the placeholder, the latest first.
TEST_F(RecentPageListTest, TheSystemMenuListsTheOpenedPagesLatestFirst)
{
    ASSERT_NE(OpenPage("First"), nullptr);
    ASSERT_NE(OpenPage("Second"), nullptr);
    CXTPCommandBar* pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    // The click further down needs the bar shown and laid out, since it aims at the item's
    // rectangle.
    pMenuBar->SetVisible(TRUE);
    m_pFrame->RecalcLayout();
    PumpUntilIdle();
    // The menu is found by the placeholder command it contains, so the search does not depend on
    // captions or on its position.
    CXTPControl* pSystem = nullptr;
    for (int i = 0; i < pMenuBar->GetControlCount() && pSystem == nullptr; ++i) {
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pMenuBar->GetControl(i));
        if (pPopup != nullptr && pPopup->GetCommandBar() != nullptr &&
            pPopup->GetCommandBar()->FindControl(RECENTPAGE_FIRST_COMMAND) != nullptr)
            pSystem = pPopup;
    }
    ASSERT_NE(pSystem, nullptr);

    std::vector<CString> captions;
    // The popup is open only while its modal loop runs, so the captions have to be gathered in
    // here and are checked after the click returns.
    ZulSetModalResponder([&](const CModalRequest&, INT_PTR* pResult) {
        *pResult = 0;
        CXTPCommandBar* pShown = CXTPCommandBarsTracker::Get()->Innermost();
        // With no popup window there is nothing to gather; the size check after the click then
        // fails the test.
        if (pShown == nullptr || pShown->m_hWnd == nullptr)
            return true;
        CXTPControl* pPlaceholder = pShown->FindControl(RECENTPAGE_FIRST_COMMAND);
        // Pages come after the placeholder. The range of command numbers leaves out the other
        // items of this menu.
        for (int i = pShown->GetControls()->IndexOf(pPlaceholder) + 1; i < pShown->GetControlCount(); ++i)
            if (pShown->GetControl(i)->GetID() >= RECENTPAGE_FIRST_COMMAND &&
                pShown->GetControl(i)->GetID() < RECENTPAGE_FIRST_COMMAND + 16)
                captions.push_back(pShown->GetControl(i)->GetCaption());
        pShown->UpdateWindow();
        SaveWindowPng(pShown->m_hWnd, "util/recent-menu");
        return true;
    });
    const CRect rcSystem = pSystem->GetRect();
    Click(pMenuBar->m_hWnd, rcSystem.CenterPoint().x, rcSystem.CenterPoint().y);
    PumpUntilIdle();
    // The responder refers to local variables and must be gone before this function returns.
    ZulSetModalResponder(nullptr);
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "&1 Second");
    EXPECT_EQ(captions[1], "&2 First");
}

// Past 100 link files each addition deletes two, the least recently used.
TEST_F(RecentPageListTest, EachAdditionTrimsTheFolderByTwoOldestFirst)
{
    // Times are set by hand, one second apart, because files written in quick succession could
    // share one. The file old0 is the oldest.
    for (int i = 0; i < 103; ++i) {
        const std::string strPath = m_strRecent + "/old" + std::to_string(i) + ".mul";
        std::ofstream(strPath) << "<Link/>";
        struct utimbuf times = {static_cast<time_t>(1000000 + i), static_cast<time_t>(1000000 + i)};
        utime(strPath.c_str(), &times);
    }
    // 103 files become 101, and the next call leaves 100. One call removes two at most and stops
    // at the limit, so the second call takes only one.
    CRecentPageList::PurgeFolder(100);
    EXPECT_EQ(LinkCount(), 101);
    EXPECT_FALSE(std::filesystem::exists(m_strRecent + "/old0.mul"));
    EXPECT_FALSE(std::filesystem::exists(m_strRecent + "/old1.mul"));
    EXPECT_TRUE(std::filesystem::exists(m_strRecent + "/old2.mul"));
    CRecentPageList::PurgeFolder(100);
    EXPECT_EQ(LinkCount(), 100);
}
