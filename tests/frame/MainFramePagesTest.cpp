/*
 * Checks how the main window opens addresses and new pages, which child windows and panes it
 * offers, and when its commands are enabled. The fixture builds a frame and puts hooks in the
 * place of the browser launcher and the modal boxes, so a test calls the frame and then compares
 * what was posted, launched or reported. The hooks point into the fixture, so they are set before
 * the frame is created and taken away after it has closed. What a call opened is read back from
 * the active document or its layout.
 */
#include "frame/MainFrame.h"

#include "base/BrowserUtil.h"
#include "base/TradeCommandGate.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/KWPaneManager.h"
#include "frame/MainStatusBar.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "tools/PageArea.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

class MainFramePagesTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMainFramePagesTest");
        GetSysParam()->SetUseLastPage(FALSE);
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_launched.push_back(argv);
            return TRUE;
        });
        // Stays in force for the whole test unless a scoped responder takes over. A modal request
        // is answered with OK and its text kept, so that a test can count the boxes and read them.
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            m_boxes.push_back(request.text.GetString());
            *pResult = IDOK;
            return true;
        });
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
        // Boxes shown while the frame was created are not part of a test's count.
        m_boxes.clear();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        // Comes after the window is destroyed and the queue pumped, because closing may still ask
        // something. Both hooks capture this and must not outlast the fixture.
        ZulSetModalResponder(nullptr);
        SetBrowserLauncher(nullptr);
        CLanguagePackDesktop::TearDown();
    }
    // Taking the messages also removes them, so a call reports what was posted since the last one,
    // and a later pump does not carry the commands out.
    std::vector<WPARAM> PostedCommands()
    {
        std::vector<WPARAM> commands;
        for (const MSG& msg : zultest::TakePosted(m_hWndFrame, WM_COMMAND))
            commands.push_back(msg.wParam);
        return commands;
    }
    CString ActiveAddress()
    {
        CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
        return pDoc != nullptr ? pDoc->GetAddress() : CString("<none>");
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    std::vector<std::vector<std::string>> m_launched;
    std::vector<std::string> m_boxes;
};

TEST_F(MainFramePagesTest, AddressesAreCommandsOutsideBrowserWindowsOrPages)
{
    using Argv = std::vector<std::vector<std::string>>;
    // A page document of one single-pane page.
    const std::string strPath = std::string(getenv("ZUL_HOME")) + "/A.mup";
    std::ofstream(strPath) << "<Page Version=\"102\" PageNo=\"1\" Active=\"0\"><Pages Index=\"0\">"
                              "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/><PageRule/>"
                              "<Pane Index=\"0\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">"
                              "<Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/>"
                              "</Modes></Pane></Pages></Page>";
    // Kept in a variable because the table holds a bare pointer into its text.
    const CString strPageAddress = ("page://" + strPath).c_str();
    const char* pszPage = strPageAddress;
    struct Case {
        const char* pszUrl;
        int nFlags;
        BOOL bResult;
        std::vector<WPARAM> posted;
        Argv launched;
        size_t nBoxes;
    } const cases[] = {
        // Command addresses carry names: a number is no command, and the
        // fallback page open reports the failure.
        {"command://6013", 0, FALSE, {}, {}, 1},
        {"command://sz_MAP_Plugin", 0, TRUE, {9450}, {}, 0},
        {"go to command://sz_Map_AlertSet?x", 0, TRUE, {6412}, {}, 0},
        {"command://sz_StrategyStore?KESTRELTRADE", 0, TRUE, {}, {}, 0},
        {"command://my_sz_StrategyStore_2", 0, TRUE, {}, {}, 0},
        {"ohttp://host/a/b?x=1&y=2", 0, FALSE, {}, {{"xdg-open", "http://host/a/b?x=1&y=2"}}, 0},
        {"ohttps/news://host/p", 0, FALSE, {}, {{"xdg-open", "https://host/p"}}, 0},
        {pszPage, 0, TRUE, {}, {}, 0},
        {"nosuch.mup", 0, FALSE, {}, {}, 1},
        {"nosuch.mup", 2, FALSE, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszUrl);
        m_launched.clear();
        m_boxes.clear();
        EXPECT_EQ(m_pFrame->OpenUrl(c.pszUrl, c.nFlags), c.bResult);
        EXPECT_EQ(PostedCommands(), c.posted);
        EXPECT_EQ(m_launched, c.launched);
        EXPECT_EQ(m_boxes.size(), c.nBoxes);
    }
    // The rows after the page's own fail without replacing it, so it is still the active document.
    EXPECT_EQ(ActiveAddress(), strPageAddress);
}

TEST_F(MainFramePagesTest, AQuotedFileFollowedByMoreTextOpensTheFilesAddress)
{
    // The file name has a blank, which the quotes hold together; the text behind the closing quote
    // is dropped. The link is then followed, so the document's address is the module's and not the
    // file's.
    const std::string strFile = std::string(getenv("ZUL_HOME")) + "/My Link.mul";
    std::ofstream(strFile) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Link Version=\"100\">"
                                "<Param Url=\"module://5\"/></Link>";
    CString strUrl;
    strUrl.Format("\"%s\" /more", strFile.c_str());
    ASSERT_NE(m_pFrame->OpenPage(strUrl, 0), nullptr);
    EXPECT_EQ(ActiveAddress(), "module://5");
    EXPECT_TRUE(m_boxes.empty());
}

TEST(ResolvePagePath, DropsTheQuotesAndCutsAtAWholeCharacter)
{
    char szOut[MAX_PATH] = {};
    ASSERT_TRUE(CMainFrame::ResolvePagePath(szOut, "\"/data/a b.mup\" extra"));
    CString strOut = szOut;
    strOut.Replace('\\', '/');
    EXPECT_EQ(strOut, "/data/a b.mup");

    // The character takes three bytes in UTF-8, so the text is 1 + 100 * 3 = 301 bytes, too long
    // for MAX_PATH, which is 260. The result must be the slash and a whole number of characters:
    // 86 of them make 1 + 258 = 259 bytes, the most that fits beside the final zero.
    std::string strLong = "/";
    for (int i = 0; i < 100; ++i)
        strLong += "中";
    ASSERT_TRUE(CMainFrame::ResolvePagePath(szOut, strLong.c_str()));
    const size_t nLength = strlen(szOut);
    EXPECT_LE(nLength, static_cast<size_t>(MAX_PATH - 1));
    EXPECT_GT(nLength, static_cast<size_t>(200));
    EXPECT_EQ((nLength - 1) % 3, 0u) << "a character cut in two";
    // The first byte is left out, as the slash may have become a backslash.
    EXPECT_EQ(strLong.compare(1, nLength - 1, szOut + 1), 0);
}

TEST_F(MainFramePagesTest, OpenPageInChildReturnsOnlyToAnOrdinaryPageChild)
{
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_TRUE(m_pFrame->OpenPageInChild(2, "page://Two", 0));
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 0);
    // From a trade workspace child the frame comes back to child 0.
    ASSERT_TRUE(m_pFrame->ActivateChild(3, FALSE, FALSE));
    EXPECT_TRUE(m_pFrame->OpenPageInChild(2, "page://Three", 0));
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 0);
    EXPECT_FALSE(m_pFrame->OpenPageInChild(42, "page://X", 0));
}

// -1 stands for no document, no page set or no active page. dynamic_cast passes a null pointer
// through, so the result of a failed open can be handed in directly.
int PaneCountOf(CDocument* pDocument)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(pDocument);
    CPageLayout* pPage = pDoc != nullptr && pDoc->GetPageSet() != nullptr ? pDoc->GetPageSet()->GetActivePage() : nullptr;
    return pPage != nullptr ? pPage->GetPaneNo() : -1;
}

TEST_F(MainFramePagesTest, ANewPageTakesTheChosenLayoutAndAFailedReadOpensNothing)
{
    zultest::CTempFolder folder;
    const std::string strDir = folder.Path();
    const std::string strFile = folder.File("two-panes.mly");
    std::ofstream(strFile) << "<Layout Version=\"100\"><Param Size=\"1000,800\" PaneNo=\"2\"/>"
                              "<Pane Index=\"0\" Rect=\"1,1,499,799\"/><Pane Index=\"1\" Rect=\"501,1,999,799\"/></Layout>";
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));

    // The layout file has two panes, and the page must have as many. "Blank", given below as a
    // name and not a path, makes one pane.
    EXPECT_EQ(PaneCountOf(m_pFrame->OpenPageWithLayout(strFile.c_str(), FALSE)), 2);
    // The layout held for the open is gone after it.
    EXPECT_TRUE(CmuDoc::GetNewPageArea().IsEmpty());
    EXPECT_EQ(PaneCountOf(m_pFrame->OpenPageWithLayout("Blank", FALSE)), 1);

    CDocument* pBefore = m_pFrame->GetActivePageDocument();
    const std::string strMissing = strDir + "/no-such-layout.mly";
    EXPECT_EQ(m_pFrame->OpenPageWithLayout(strMissing.c_str(), FALSE), nullptr);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("no-such-layout"), std::string::npos);
    EXPECT_EQ(m_pFrame->GetActivePageDocument(), pBefore);
    std::remove(strFile.c_str());
}

// The navigator pane follows the page kind: web pages hide it unless they are
// help pages; other pages keep what the user last chose, hidden before a choice.
TEST_F(MainFramePagesTest, TheNavigatorPaneFollowsThePagesKind)
{
    CKWPaneManager* pManager = m_pFrame->GetPaneManager();
    ASSERT_NE(pManager, nullptr);
    ASSERT_NE(pManager->GetNavigatorPane(), nullptr);
    // The rows use one manager in turn, and -1 sets nothing, so the first row must stay first to
    // run without a choice. The last two follow a stored FALSE: the web page hides the pane, while
    // the help mark shows it in spite of that choice.
    struct Case {
        const char* pszAddress;
        int nWanted; // -1: no choice stored
        BOOL bShown;
        int nKind;
    } cases[] = {
        {"page://A", -1, FALSE, 1},
        {"page://A", TRUE, TRUE, 1},
        {"page://A", FALSE, FALSE, 1},
        {"http://h/x.htm", -1, FALSE, 2},
        {"http://h/x.htm;KWHELP", -1, TRUE, 2},
    };
    for (const Case& c : cases) {
        // The row before may have left kind 2, so the kind is put back before a choice is stored.
        pManager->SetCurrentKind(1);
        if (c.nWanted != -1)
            pManager->SetPaneWanted(c.nWanted);
        pManager->ShowPageInPane(c.pszAddress);
        EXPECT_EQ(pManager->GetCurrentKind(), c.nKind) << c.pszAddress;
        EXPECT_EQ(m_pFrame->IsPaneShown(KWPANE_NAVIGATOR_ID), c.bShown) << c.pszAddress << " " << c.nWanted;
    }
}

TEST_F(MainFramePagesTest, FixedChildrenAndSymbolParametersNeedTheirConditions)
{
    for (int nChild : {-1, 0, 2})
        EXPECT_TRUE(m_pFrame->IsFixedChildAvailable(nChild)) << nChild;
    // The trade type alone is not enough: no login is reported in this test, so children 1 and 3
    // stay unavailable.
    GetAppContext()->SetTradeType(1);
    // Not before the login server reports a login.
    EXPECT_FALSE(m_pFrame->IsFixedChildAvailable(1));
    EXPECT_FALSE(m_pFrame->IsFixedChildAvailable(3));

    // Module 12 never takes the parameter; without a symbol nothing does.
    for (const char* pszUrl : {"module://12", "module://16", "page://A", "ohttp://h"}) {
        CString strUrl = pszUrl;
        EXPECT_FALSE(m_pFrame->AppendPageParam(strUrl)) << pszUrl;
        EXPECT_EQ(strUrl, pszUrl);
    }
}

} // namespace

TEST_F(MainFramePagesTest, OnlyEditionTypeZeroOpensTheOrderAndPaneClipboardCommands)
{
    CFrameMgr mgr;
    // Type 1 refuses the order and page commands tried here but not 6140. Without a main frame
    // 6113 is let through even in type 1, and the last check shows the same without a manager.
    struct Case {
        UINT nID;
        int nType;
        BOOL bWithMain;
        BOOL bEnabled;
    } const cases[] = {
        {6113, 1, TRUE, FALSE},
        {6114, 1, TRUE, FALSE},
        {6132, 1, TRUE, FALSE},
        {6001, 1, TRUE, FALSE},
        {6003, 1, TRUE, FALSE},
        {6113, 0, TRUE, TRUE},
        {6132, 0, TRUE, TRUE},
        {6140, 1, TRUE, TRUE},
        {6113, 1, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        mgr.SetVerType(c.nType);
        EXPECT_EQ(IsTradeCommandEnabled(c.nID, c.bWithMain ? m_pFrame : nullptr, &mgr), c.bEnabled)
            << c.nID << " in type " << c.nType;
    }
    EXPECT_TRUE(IsTradeCommandEnabled(6113, m_pFrame, nullptr));
}

// No new or opened page while a trade tab is the active child's.
TEST_F(MainFramePagesTest, NoPageIsMadeOrOpenedFromATradeTab)
{
    CFrameMgr mgr;
    // Type 0 lets these commands through by itself, so a refusal below comes from the tab.
    mgr.SetVerType(0);
    CMainStatusBar* pStatus = m_pFrame->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    // The new tabs have the ids 1 and 3, and both kinds block commands 6001 and 6002. Tab 0 is
    // there already, and 6003 and 6113 pass even from the trade tab.
    ASSERT_TRUE(pStatus->GetTabCtrl().AddTab(-1, "own colours", 1, STATUSTAB_KIND_OWNCOLOR));
    ASSERT_TRUE(pStatus->GetTabCtrl().AddTab(-1, "trade", 3, STATUSTAB_KIND_TRADE));
    struct Case {
        int nTab;
        UINT nID;
        BOOL bEnabled;
    } const cases[] = {
        {0, 6001, TRUE},
        {0, 6002, TRUE},
        {1, 6001, FALSE},
        {1, 6002, FALSE},
        {3, 6001, FALSE},
        {3, 6002, FALSE},
        {3, 6003, TRUE},
        {3, 6113, TRUE},
    };
    for (const Case& c : cases) {
        // ASSERT, because after a failed selection the command would be tested against the wrong
        // tab.
        ASSERT_TRUE(pStatus->SelectTabByID(c.nTab)) << c.nTab;
        ASSERT_EQ(pStatus->GetCurTabID(), c.nTab);
        EXPECT_EQ(IsTradeCommandEnabled(c.nID, m_pFrame, &mgr), c.bEnabled) << c.nID << " from tab " << c.nTab;
    }
    // Tab 3 is still selected from the last row. The tab's refusal holds without a manager,
    // whereas the test before shows 6113 let through when there is none.
    EXPECT_FALSE(IsTradeCommandEnabled(6001, m_pFrame, nullptr)) << "without a frame manager too";
}

// Hiding the window for mini mode ends the page view's sync-group dialog.
TEST_F(MainFramePagesTest, EndingThePageViewDialogCancelsTheSyncGroupAssignment)
{
    zultest::CTempFolder folder;
    const std::string strFile = folder.File("sync-two-panes.mly");
    std::ofstream(strFile) << "<Layout Version=\"100\"><Param Size=\"1000,800\" PaneNo=\"2\"/>"
                              "<Pane Index=\"0\" Rect=\"1,1,499,799\"/><Pane Index=\"1\" Rect=\"501,1,999,799\"/></Layout>";
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    ASSERT_NE(m_pFrame->OpenPageWithLayout(strFile.c_str(), FALSE), nullptr);
    CmuView* pView = m_pFrame->GetActivePageView();
    CPageViewWnd* pPage = pView != nullptr ? pView->GetPageViewWnd() : nullptr;
    ASSERT_NE(pPage, nullptr);
    int nAsked = 0;
    BOOL bAssigning = FALSE;
    // The first request is the sync-group dialog: its state is noted while it is up, the frame is
    // told to end it, and false lets it close that way. A second request would be answered at once
    // and would show in the count.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        if (++nAsked == 1) {
            bAssigning = pPage->IsSyncAssigning();
            m_pFrame->EndPageViewDialog();
            return false;
        }
        *pResult = -2;
        return true;
    });
    // Returns after the dialog has ended, so the state read below is the one it left behind.
    pPage->SendMessage(WM_COMMAND, 6103, 0);
    EXPECT_EQ(nAsked, 1);
    EXPECT_TRUE(bAssigning);
    EXPECT_FALSE(pPage->IsSyncAssigning());
    std::remove(strFile.c_str());
}

// A page that does not open says why on the box's second line.
TEST_F(MainFramePagesTest, APageThatDoesNotOpenSaysWhy)
{
    const char* const urls[] = {"module://99", "/no/such/folder/page.mup"};
    for (const char* pszUrl : urls) {
        SCOPED_TRACE(pszUrl);
        m_boxes.clear();
        EXPECT_EQ(m_pFrame->OpenPage(pszUrl, 0), nullptr);
        ASSERT_EQ(m_boxes.size(), 1u);
        const std::string& box = m_boxes.front();
        // The first line break parts the opening line from the reason. The reason must hold some
        // text, and the word "Error" must not be in it.
        const size_t nBreak = box.find('\n');
        ASSERT_NE(nBreak, std::string::npos) << box;
        const std::string reason = box.substr(nBreak + 1);
        EXPECT_FALSE(reason.empty()) << box;
        EXPECT_EQ(reason.find("Error"), std::string::npos) << box;
    }
}
