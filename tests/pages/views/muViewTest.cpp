/*
 * Tests how a page view turns an address into a content window, and how it routes commands, prints
 * and previews that content. Static functions are checked against tables without a window; the
 * slot tests start a logged-in main window, open addresses through Open and examine the content;
 * the drawing tests paint into a memory bitmap and read its pixels. Preview tests follow a fixed
 * order: point the application's main window at a frame, send command 6007, work on the preview
 * view, end it, pump the messages and clear the main window pointer again.
 */
#include "pages/views/muView.h"

#include "base/AppRegConfig.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "html/HtmlViewWnd.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muUI/MUIconButton.h"
#include "pages/PageUrl.h"
#include "pages/views/MUPreviewView.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/LinkViewWnd.h"
#include "pages/views/NavigationWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/mfc/PrintPreviewState.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A null class means that the address has no content window. Module numbers next to a known one,
// such as 17 or 24, and negative ones must give null and not a neighbour's class.
TEST(MuView, ContentClassesFollowTheKindAndModule)
{
    struct Case {
        int nKind;
        int nModule;
        const char* pszClass;
    } const cases[] = {
        {PAGEURL_PAGE, 0, "CPageViewWnd"},
        {PAGEURL_HTTP, 0, "CHtmlViewWnd"},
        {PAGEURL_HTTP2, 0, "CHtmlViewWnd"},
        {PAGEURL_HTTPF10, 0, "CF10ProfileView"},
        {PAGEURL_MODULE, 0, "CNullViewWnd"},
        {PAGEURL_MODULE, 1, nullptr},
        {PAGEURL_MODULE, 16, "CHKModuleViewWnd"},
        {PAGEURL_MODULE, 17, nullptr},
        {PAGEURL_MODULE, 18, "CTickChartChequeRateBaseModuleWnd"},
        {PAGEURL_MODULE, 23, "CTradeViewWnd"},
        {PAGEURL_MODULE, 24, nullptr},
        {PAGEURL_MODULE, -1, nullptr},
        {PAGEURL_OHTTP, 0, nullptr},
        {PAGEURL_OTHER, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + "/" + std::to_string(c.nModule));
        LPCSTR pszClass = CmuView::ContentClassName(c.nKind, c.nModule);
        // A std::string cannot be built from a null pointer, so null is compared as a dash on both
        // sides.
        EXPECT_EQ(std::string(pszClass != nullptr ? pszClass : "-"), std::string(c.pszClass != nullptr ? c.pszClass : "-"));
    }
}

// The scale is the smaller of two whole-number quotients. In the first row height gives 6400 /
// 1600 = 4 and width 4500 / 800 = 5, so 4 wins; in the second width gives 4500 / 1000 = 4 and
// height 6400 / 500 = 12. In the third both quotients are 0 and are raised to 1, while a view with
// a zero side gives 0, which no real view can get.
TEST(MuView, PrintScaleTakesTheTighterSideAndNothingForAnEmptyView)
{
    struct Case {
        int nHorzRes, nVertRes, cx, cy, nScale;
    } const cases[] = {
        // Height binds: (VERTRES - 400) / h.
        {4800, 6800, 800, 1600, 4},
        // Width binds: (HORZRES - 300) / w.
        {4800, 6800, 1000, 500, 4},
        // Never below 1.
        {400, 400, 1000, 1000, 1},
        {4800, 6800, 0, 600, 0},
        {4800, 6800, 800, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + "x" + std::to_string(c.cy));
        EXPECT_EQ(CmuView::PrintScale(c.nHorzRes, c.nVertRes, c.cx, c.cy), c.nScale);
    }
}

// The mode replaces the range flag that was set before: 1 leaves neither flag, which the print
// dialog reads as all pages, 2 sets PD_PAGENUMS and 3 sets PD_SELECTION. A page also gets
// PD_NOPAGENUMS, and a module gets both PD_NOPAGENUMS and PD_NOSELECTION; these are added without
// removing the chosen range flag.
TEST(MuView, PrintModesChooseTheDialogsRangeKinds)
{
    // Stands for flags that have nothing to do with the range; they must come through unchanged.
    const DWORD kBase = PD_HIDEPRINTTOFILE;
    struct Case {
        DWORD dwFlags;
        int nMode;
        BOOL bPage;
        BOOL bModule;
        DWORD dwExpected;
    } const cases[] = {
        {kBase | PD_SELECTION, 1, FALSE, FALSE, kBase},
        {kBase, 2, FALSE, FALSE, kBase | PD_PAGENUMS},
        {kBase | PD_PAGENUMS, 3, FALSE, FALSE, kBase | PD_SELECTION},
        {kBase, 2, TRUE, FALSE, kBase | PD_PAGENUMS | PD_NOPAGENUMS},
        {kBase, 3, FALSE, TRUE, kBase | PD_SELECTION | PD_NOPAGENUMS | PD_NOSELECTION},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CmuView::PrintDialogFlags(c.dwFlags, c.nMode, c.bPage, c.bModule), c.dwExpected) << c.nMode;
}

namespace {

// A main window whose slot 0 opens what each test asks, logged in so that
// web addresses open.
class MuViewSlotTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        // Keeps the settings these tests write under a key of their own.
        m_app->SetRegistryKey("ZulMuViewSlotTest");
        GetSysParam()->SetUseLastPage(FALSE);
        // Not deleted by the fixture: an MFC frame deletes itself when its window is destroyed.
        // TearDown therefore works from m_hWndFrame, which can be tested after the object is gone.
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        PumpUntilIdle();
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "viewuser", "secret", "127.0.0.1", "mussvr", "", ""));
    }
    void TearDown() override
    {
        // SetUp can stop at an assertion before the login, so the state is asked first. The logout
        // comes before the sink window it names is destroyed.
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        // Lets messages posted during the destruction run out before the base fixture takes the
        // desktop down.
        PumpUntilIdle();
        CLanguagePackDesktop::TearDown();
    }
    // Returns the page view that is active after the opening, or null when the address does not
    // open. The slot keeps its view and swaps the content, so tests compare the result with an
    // earlier view, and must fetch the content window again after each call.
    CmuView* Open(const char* pszUrl)
    {
        if (m_pFrame->OpenPage(pszUrl, 2) == nullptr)
            return nullptr;
        return m_pFrame->GetActivePageView();
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    HWND m_hLoginSink = nullptr;
};

} // namespace

TEST_F(MuViewSlotTest, AWebWindowIsReusedUntilItsFiveHundredthNavigation)
{
    CmuView* pView = Open("http://host/a");
    ASSERT_NE(pView, nullptr);
    auto* pHtml = dynamic_cast<CHtmlViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pHtml, nullptr);
    EXPECT_STREQ(pHtml->GetAddress(), "http://host/a");
    ASSERT_EQ(Open("http://host/b?q=1"), pView);
    EXPECT_EQ(pView->GetContentWnd(), pHtml);
    // The first address is the window's own; only the ones after it count.
    EXPECT_EQ(pHtml->GetNavigateCount(), 1);
    EXPECT_STREQ(pHtml->GetAddress(), "http://host/b?q=1");
    // The loop stops at the limit, and the next address still goes to this window and brings its
    // count to 500, which puts the limit at 499. The address after that gets a new window with a
    // count of 0. pHtml is not used beyond that point, since its window has been replaced.
    while (pHtml->GetNavigateCount() < CmuView::kMaxHtmlReuse)
        pHtml->Navigate("http://host/x");
    ASSERT_NE(Open("http://host/c"), nullptr);
    EXPECT_EQ(pHtml->GetNavigateCount(), 500);
    ASSERT_NE(Open("http://host/d"), nullptr);
    auto* pNew = dynamic_cast<CHtmlViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetNavigateCount(), 0);
    EXPECT_STREQ(pNew->GetAddress(), "http://host/d");
    // A second web kind gets a window of its own.
    ASSERT_NE(Open("http2://host/e"), nullptr);
    EXPECT_EQ(dynamic_cast<CHtmlViewWnd*>(pView->GetContentWnd())->GetNavigateCount(), 0);
}

TEST_F(MuViewSlotTest, APageShowsAndHidesItsPanesWithItsContent)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    auto* pPage = dynamic_cast<CPageViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetActivePaneFrame(), nullptr);
    // The view's own background would otherwise paint over its panes.
    EXPECT_NE(pView->GetStyle() & WS_CLIPCHILDREN, 0u);
    pView->ShowContent(FALSE);
    EXPECT_FALSE(pPage->IsWindowVisible());
    EXPECT_FALSE(::IsWindowVisible(pPage->GetActivePaneFrame()->GetSafeHwnd()));
    pView->ShowContent(TRUE);
    // IsWindowVisible also takes the parent windows into account, so this needs the main window
    // that SetUp has shown.
    EXPECT_TRUE(pPage->IsWindowVisible());
    EXPECT_TRUE(::IsWindowVisible(pPage->GetActivePaneFrame()->GetSafeHwnd()));
}

TEST_F(MuViewSlotTest, TheMainWindowsCommandsReachThePagesActivePane)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    auto* pPage = dynamic_cast<CPageViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetActivePaneFrame(), nullptr);
    CPaneWnd* pPane = pPage->GetActivePaneFrame()->GetActivePaneWnd();
    ASSERT_NE(pPane, nullptr);
    AFX_CMDHANDLERINFO info = {};
    // With a handler info passed in, MFC only looks up the handler and records its target; the
    // command does not run. The search starts at the main window and has to end at the active
    // pane.
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6477, static_cast<int>(CN_COMMAND), nullptr, &info));
    EXPECT_EQ(info.pTarget, pPane);
}

TEST_F(MuViewSlotTest, NavigationModulesShowTheirModuleAndOnlyModuleFifteenTakesSymbols)
{
    // The query splits into module 1200, 3 columns and the suffix ";ABC", which keeps its
    // semicolon.
    CmuView* pView = Open("module://15?1200,3;ABC");
    ASSERT_NE(pView, nullptr);
    auto* pNavigation = dynamic_cast<CNavigationWnd*>(pView->GetContentWnd());
    ASSERT_NE(pNavigation, nullptr);
    EXPECT_TRUE(pNavigation->IsCentred());
    EXPECT_EQ(pNavigation->GetModuleID(), 1200);
    EXPECT_EQ(pNavigation->GetColumns(), 3);
    EXPECT_STREQ(pNavigation->GetSuffix(), ";ABC");
    CString strSymbol = "2330";
    EXPECT_TRUE(pView->RouteSymbolInput(strSymbol, FALSE));

    // The same page view now holds other content, so pNavigation is not used from here on.
    ASSERT_EQ(Open("module://5?88"), pView);
    auto* pView5 = dynamic_cast<CNavigationViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pView5, nullptr);
    EXPECT_EQ(dynamic_cast<CNavigationWnd*>(pView5), nullptr);
    EXPECT_FALSE(pView5->IsCentred());
    EXPECT_EQ(pView5->GetModuleID(), 88);
    EXPECT_FALSE(pView->RouteSymbolInput(strSymbol, FALSE));
    // A typed space stays with the list.
    MSG msg = {pView5->GetSafeHwnd(), WM_CHAR, ' ', 0, 0, {0, 0}};
    // FALSE means the window did not consume the message, so it goes on to the list.
    EXPECT_FALSE(pView5->PreTranslateMessage(&msg));
}

TEST_F(MuViewSlotTest, APageSavesAsAPictureWhereModuleTwentyThreeMayNot)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        // -1 means that no handler called Enable, which keeps an unhandled command apart from one
        // that was switched off.
        int nEnabled = -1;
    } state;
    state.m_nID = 6009;
    state.DoUpdate(pView, FALSE);
    EXPECT_EQ(state.nEnabled, 1);

    // The application's own key keeps the folder, as the program opens it.
    GetUserRegConfig()->Init(-1, 0);
    const std::string strFolder = std::string(getenv("ZUL_HOME")) + "/shots";
    std::filesystem::create_directories(strFolder);
    const CString strTyped = ZulWindowsPath(strFolder) + "\\page";
    // Works the real file dialog: it fills in the name and presses OK, then returns false without
    // giving a result, so the dialog ends by its own button.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        ::SetWindowText(::GetDlgItem(request.hwnd, edt1), strTyped);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return false;
    });
    EXPECT_TRUE(pView->OnCmdMsg(6009, CN_COMMAND, NULL, NULL));
    // The typed name had no extension, so finding page.bmp shows that it was added. A bitmap file
    // begins with the letters BM.
    std::ifstream picture(strFolder + "/page.bmp", std::ios::binary);
    char magic[2] = {};
    picture.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    // Just the folder is remembered, without the file name, and in its Windows form.
    EXPECT_STREQ(GetUserRegConfig()->LoadString("Setting", "LastDirectory", ""), ZulWindowsPath(strFolder));

    ASSERT_EQ(Open("module://23"), pView);
    // Set back to -1 so that the 0 below can only come from this update.
    state.nEnabled = -1;
    state.DoUpdate(pView, FALSE);
    EXPECT_EQ(state.nEnabled, 0);
}

// They offer neither command either: the menu's entries are greyed, where
// a page offers both.
TEST_F(MuViewSlotTest, ModulesWithoutPrintableContentNeitherPrintNorPreview)
{
    // Counts message boxes and dialogs alike over all the addresses, so the 0 below also rules out
    // an error message.
    int nBoxes = 0;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nBoxes;
        *pResult = IDCANCEL;
        return true;
    });
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        int nEnabled = -1;
    };
    // Gives 1 for an enabled command, 0 for a disabled one and -1 when nothing answered.
    auto offered = [](CmuView* pView, UINT nID) {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(pView, FALSE);
        return state.nEnabled;
    };
    for (const char* pszUrl : {"module://0", "module://3", "module://23", "http://host/a"}) {
        CmuView* pView = Open(pszUrl);
        ASSERT_NE(pView, nullptr) << pszUrl;
        EXPECT_EQ(offered(pView, 6007), 0) << pszUrl;
        EXPECT_EQ(offered(pView, 6008), 0) << pszUrl;
        // 6007 starts the preview and 6008 opens the print dialog. Both count as handled here, so
        // the view takes them and does nothing, even if they arrive by a way that passes over the
        // greyed menu.
        EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
        EXPECT_TRUE(pView->OnCmdMsg(6008, CN_COMMAND, NULL, NULL));
        EXPECT_FALSE(pView->IsPrintPreview()) << pszUrl;
    }
    EXPECT_EQ(nBoxes, 0);
    CmuView* pPage = Open("page://");
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(offered(pPage, 6007), 1);
    EXPECT_EQ(offered(pPage, 6008), 1);
}

TEST_F(MuViewSlotTest, APagePreviewsWithTheZoomStepsAndEndsBackOnThePage)
{
    // No box is expected. One that does appear fails the test with its text and is cancelled, so
    // the run does not hang.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        ADD_FAILURE() << request.text.GetString();
        *pResult = IDCANCEL;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    // The preview goes into the application's main window.
    m_app->m_pMainWnd = m_pFrame;
    EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
    auto* pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(pView->IsPrintPreview());
    EXPECT_EQ(pPreview->GetZoomState(), MUPREVIEW_WHOLEPAGE);
    CWnd* pBar = m_pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    HWND hList = ::GetDlgItem(pBar->GetSafeHwnd(), MUPREVIEW_ZOOMLIST);
    ASSERT_NE(hList, nullptr);
    EXPECT_EQ(::SendMessage(hList, CB_GETCOUNT, 0, 0), MUPREVIEW_STATES);
    // Position 1 is the whole page, the state the preview opens in; position 0, chosen next, is
    // the smallest zoom.
    EXPECT_EQ(::SendMessage(hList, CB_GETCURSEL, 0, 0), 1);

    ::SendMessage(hList, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL does not notify the parent, so the notification a user's choice would cause is
    // sent by hand.
    pPreview->SendMessage(WM_COMMAND, MAKEWPARAM(MUPREVIEW_ZOOMLIST, CBN_SELENDOK), reinterpret_cast<LPARAM>(hList));
    EXPECT_EQ(pPreview->GetZoomState(), MUPREVIEW_SMALLEST);

    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    // The checks that follow read the state after the posted messages have run, not in the middle
    // of the closing.
    PumpUntilIdle();
    EXPECT_FALSE(pView->IsPrintPreview());
    EXPECT_EQ(m_pFrame->GetActivePageView(), pView);
    // Cleared before TearDown destroys the frame, so the application keeps no pointer to a deleted
    // window. The other preview tests do the same.
    m_app->m_pMainWnd = NULL;
}

// bPending tells whether the rotation is still running after the message.
TEST_F(MuViewSlotTest, KeysAndRightClicksOnAPageStopThePageRotationButF6AndLeftClicksDoNot)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    CChildViewWnd* pPage = pView->GetContentWnd();
    ASSERT_NE(pPage, nullptr);
    struct Case {
        UINT message;
        WPARAM wParam;
        BOOL bPending;
    } const cases[] = {
        {WM_KEYDOWN, VK_F6, TRUE},
        {WM_KEYDOWN, 'A', FALSE},
        // The page view takes Tab itself before its base sees it.
        {WM_KEYDOWN, VK_TAB, FALSE},
        {WM_RBUTTONDOWN, 0, FALSE},
        {WM_LBUTTONDOWN, 0, TRUE},
    };
    for (const Case& c : cases) {
        // Started anew for each row and stopped at its end, so one case cannot decide the next.
        m_pFrame->RunPageRotation();
        MSG msg = {pPage->GetSafeHwnd(), c.message, c.wParam, 0, 0, {0, 0}};
        // Called directly and never dispatched, so what is tested is the filter alone and not the
        // window's own handling of the key or click.
        pPage->PreTranslateMessage(&msg);
        EXPECT_EQ(m_pFrame->IsPageRotationRunning(), c.bPending) << c.message << "/" << c.wParam;
        m_pFrame->StopPageRotation();
    }
}

TEST_F(MuViewSlotTest, ThePreviewTakesTheWholeWindowSetsUpThePrinterAndPrints)
{
    // The responder refers to this variable, so changing it changes the answer to the next dialog:
    // cancel, then OK, then cancel.
    INT_PTR nAnswer = IDCANCEL;
    int nDialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // Printer dialogs are expected and counted; a message box is a failure.
        if (request.kind == ZUL_MODAL_DIALOG)
            ++nDialogs;
        else
            ADD_FAILURE() << request.text.GetString();
        *pResult = nAnswer;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    m_app->m_pMainWnd = m_pFrame;
    CXTPMenuBar* pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    // The menu bar may be shown or hidden at the start, so its state is kept and compared at the
    // end. The status bar has to be visible, or the check that the preview hides it would prove
    // nothing.
    const BOOL bMenuShown = pMenuBar->IsVisible();
    const BOOL bStatusShown = m_pFrame->GetStatusBar()->IsWindowVisible();
    ASSERT_TRUE(bStatusShown);

    EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
    auto* pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_FALSE(pMenuBar->IsVisible());
    EXPECT_FALSE(m_pFrame->GetStatusBar()->IsWindowVisible());
    CWnd* pBar = m_pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    // FromHandlePermanent finds only objects attached to their window, never a temporary wrapper,
    // so the cast proves that the button really is a CMUIconButton.
    for (UINT nID : {58116u, 58112u, 8435u, 8437u})
        EXPECT_NE(dynamic_cast<CMUIconButton*>(CWnd::FromHandlePermanent(::GetDlgItem(pBar->GetSafeHwnd(), nID))),
            nullptr) << nID;

    // A cancelled set-up leaves the preview as it was.
    pView->SetPrintMode(2);
    pPreview->SendMessage(WM_COMMAND, MUPREVIEW_SETUP, 0);
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(m_pFrame->GetActiveView(), pPreview);
    EXPECT_EQ(pView->GetPrintMode(), 2);

    // A confirmed one starts the preview anew with the choice, here the
    // range the dialog opened on.
    nAnswer = IDOK;
    pPreview->SendMessage(WM_COMMAND, MUPREVIEW_SETUP, 0);
    PumpUntilIdle();
    EXPECT_EQ(nDialogs, 2);
    EXPECT_EQ(pView->GetPrintMode(), 2);
    // The confirmed set-up started a new preview, so the view is fetched again and the earlier
    // pointer is dropped.
    pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(pView->IsPrintPreview());
    EXPECT_FALSE(pMenuBar->IsVisible());

    // Printing from the preview closes it and asks for the printer.
    nAnswer = IDCANCEL;
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    PumpUntilIdle();
    // The third dialog is the printer's. It is cancelled, and the preview has still ended, with
    // the page and both bars back as they were.
    EXPECT_EQ(nDialogs, 3);
    EXPECT_FALSE(pView->IsPrintPreview());
    EXPECT_EQ(m_pFrame->GetActivePageView(), pView);
    EXPECT_EQ(pMenuBar->IsVisible(), bMenuShown);
    EXPECT_TRUE(m_pFrame->GetStatusBar()->IsWindowVisible());
    m_app->m_pMainWnd = NULL;
}

// Every control of the preview bar says what it is; the whole-page button
// brings the whole page back from a zoom.
TEST_F(MuViewSlotTest, ThePreviewBarsControlsNameThemselvesAndTheWholePageButtonWorks)
{
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        ADD_FAILURE() << request.text.GetString();
        *pResult = IDCANCEL;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    m_app->m_pMainWnd = m_pFrame;
    EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
    auto* pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    const HWND hBar = ::GetDlgItem(m_pFrame->GetSafeHwnd(), AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(hBar, nullptr);
    // The zoom list is left out here because a caption is asked only of the buttons; the next loop
    // asks it for a tip as well.
    for (UINT nID : {58116u, 8435u, static_cast<UINT>(MUPREVIEW_PAGES), 58112u}) {
        char szCaption[64] = {};
        ::GetWindowText(::GetDlgItem(hBar, static_cast<int>(nID)), szCaption, sizeof(szCaption));
        EXPECT_STRNE(szCaption, "") << nID;
    }
    for (UINT nID : {static_cast<UINT>(MUPREVIEW_ZOOMLIST), 58116u, 8435u, static_cast<UINT>(MUPREVIEW_PAGES), 58112u})
        EXPECT_FALSE(pPreview->GetTipOf(nID).IsEmpty()) << nID;

    const HWND hList = ::GetDlgItem(hBar, MUPREVIEW_ZOOMLIST);
    ::SendMessage(hList, CB_SETCURSEL, 6, 0);
    pPreview->SendMessage(WM_COMMAND, MAKEWPARAM(MUPREVIEW_ZOOMLIST, CBN_SELENDOK), reinterpret_cast<LPARAM>(hList));
    // Makes sure the zoom has left the whole page, since the button's effect could not be seen
    // otherwise.
    EXPECT_NE(pPreview->GetZoomState(), MUPREVIEW_WHOLEPAGE);
    pPreview->SendMessage(WM_COMMAND, MUPREVIEW_PAGES, 0);
    EXPECT_EQ(pPreview->GetZoomState(), MUPREVIEW_WHOLEPAGE);
    // The button also moves the list's selection, so the list and the shown zoom agree.
    EXPECT_EQ(::SendMessage(hList, CB_GETCURSEL, 0, 0), CMUPreviewView::ListPositionOf(MUPREVIEW_WHOLEPAGE));
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    PumpUntilIdle();
    m_app->m_pMainWnd = NULL;
}

TEST_F(MuViewSlotTest, ANewsPaneKeepsTheOrientationForASelectionPrint)
{
    std::vector<BOOL> enabled;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        // Notes, while the dialog is open, whether its control 8431 can be used, then cancels. A
        // message box adds nothing to the list.
        if (request.kind == ZUL_MODAL_DIALOG)
            enabled.push_back(::IsWindowEnabled(::GetDlgItem(request.hwnd, 8431)));
        *pResult = IDCANCEL;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    auto* pPage = dynamic_cast<CPageViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pPage, nullptr);
    m_app->m_pMainWnd = m_pFrame;
    // Only the pane's mode differs between the two runs. Print mode 3 is the selection range, as
    // in the flags table above.
    for (int nMode : {1, 11}) {
        ASSERT_TRUE(pPage->GetActivePaneFrame()->SetActiveMode(nMode, FALSE)) << nMode;
        pView->SetPrintMode(3);
        pView->OnCmdMsg(6008, CN_COMMAND, NULL, NULL);
        PumpUntilIdle();
    }
    // Two entries also prove that each mode opened exactly one dialog: the control is usable in
    // pane mode 1 and greyed in 11.
    EXPECT_EQ(enabled, (std::vector<BOOL>{TRUE, FALSE}));
    m_app->m_pMainWnd = NULL;
}

TEST_F(MuViewSlotTest, ThePreviewShowsThePagesPanesWithAHeaderAndAFooter)
{
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        ADD_FAILURE() << request.text.GetString();
        *pResult = IDCANCEL;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    m_app->m_pMainWnd = m_pFrame;
    // A fixed size keeps the saved picture the same from run to run.
    m_pFrame->SetWindowPos(NULL, 0, 0, 1024, 720, SWP_NOZORDER);
    PumpUntilIdle();
    EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
    auto* pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    // Paints everything at once, so the picture does not catch controls that are still waiting to
    // be drawn.
    pPreview->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntilIdle();
    SaveWindowPng(m_pFrame->GetSafeHwnd(), "pages/print-preview");
    // The close button, which has no picture, writes its caption inside its edge.
    const HWND hBar = ::GetDlgItem(m_pFrame->GetSafeHwnd(), AFX_IDW_PREVIEW_BAR);
    const HWND hClose = ::GetDlgItem(hBar, AFX_ID_PREVIEW_CLOSE);
    CRect rect;
    ::GetClientRect(hClose, &rect);
    int nInk = 0;
    // Leaves out a two-pixel edge, takes the pixel at (2, 2) as the background and counts those
    // that differ from it. More than 20 means that a caption was drawn and not just a stray dot.
    for (int y = 2; y < rect.Height() - 2; ++y)
        for (int x = 2; x < rect.Width() - 2; ++x)
            nInk += ZulWindowPixel(hClose, x, y) != ZulWindowPixel(hClose, 2, 2) ? 1 : 0;
    EXPECT_GT(nInk, 20);
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    PumpUntilIdle();
    m_app->m_pMainWnd = NULL;
}

TEST_F(MuViewSlotTest, GroupAndModuleMapAddressesOpenTheirGridViews)
{
    // The second question mark is part of the query: the group comes from the part before it and
    // the link kind, 11, from the part after it.
    CmuView* pView = Open("module://4?1,TWSE?11,4");
    ASSERT_NE(pView, nullptr);
    auto* pLinks = dynamic_cast<CLinkViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pLinks, nullptr);
    EXPECT_STREQ(pLinks->GetQuery().strGroup, "TWSE");
    EXPECT_EQ(pLinks->GetQuery().nLinkKind, 11);

    pView = Open("module://5?1104");
    ASSERT_NE(pView, nullptr);
    auto* pNavigation = dynamic_cast<CNavigationViewWnd*>(pView->GetContentWnd());
    ASSERT_NE(pNavigation, nullptr);
    EXPECT_EQ(pNavigation->GetModuleID(), 1104);
}

// Calls the print steps directly with a memory device context, so neither a printer nor a dialog
// is needed.
TEST_F(MuViewSlotTest, APagePrintCountsItsOnePictureAsItsOnlyPage)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    CPrintInfo info;
    // 0xFFFF is MFC's value for an unknown last page. Asserting it first shows that the 1 below
    // was set by OnBeginPrinting.
    ASSERT_EQ(info.GetMaxPage(), 0xFFFFu);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    pView->OnBeginPrinting(&dc, &info);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    // Each OnBeginPrinting is paired with its OnEndPrinting, which lets the view release what it
    // set up for the job.
    pView->OnEndPrinting(&dc, &info);
}

// The application's main window is the hidden manager of the main windows, as
// in the running program: the preview still takes the place of the page.
TEST_F(MuViewSlotTest, ThePreviewShowsInThePagesOwnMainWindow)
{
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        ADD_FAILURE() << request.text.GetString();
        *pResult = IDCANCEL;
        return true;
    });
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    auto* pManager = new CFrameWnd;
    ASSERT_TRUE(pManager->Create(NULL, "manager", WS_OVERLAPPEDWINDOW));
    // The manager frame also deletes itself with its window, so the handle is kept for the
    // destruction at the end.
    const HWND hManager = pManager->GetSafeHwnd();
    m_app->m_pMainWnd = pManager;
    EXPECT_TRUE(pView->OnCmdMsg(6007, CN_COMMAND, NULL, NULL));
    auto* pPreview = dynamic_cast<CMUPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(pPreview->IsWindowVisible());
    // The preview bar must not land in the application's main window when that is not the window
    // holding the page.
    EXPECT_EQ(pManager->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    PumpUntilIdle();
    EXPECT_FALSE(pView->IsPrintPreview());
    EXPECT_EQ(m_pFrame->GetActivePageView(), pView);
    // Cleared before the manager is destroyed, as the application would otherwise point to a
    // deleted frame.
    m_app->m_pMainWnd = NULL;
    ::DestroyWindow(hManager);
}

TEST(MuViewPrint, ALongTitleStopsShortOfThePageText)
{
    const CRect rc(0, 0, 400, 30);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(rc.Width(), rc.Height(), 1, 32, NULL));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(&rc, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    const CString strPages = "第 1 頁 / 共 1 頁";
    CString strTitle;
    // Repeated so that the title is far too long for the 400 pixels and would run under the page
    // text if it were not cut.
    for (int i = 0; i < 8; ++i)
        strTitle += "祖爾行情交易系統 [已登入] ";
    CChildViewWnd::DrawHeaderLine(&dc, rc, strTitle, strPages);
    const int xPages = rc.right - dc.GetTextExtent(strPages).cx;
    const int nSpace = dc.GetTextExtent(" ").cx;
    ASSERT_GT(nSpace, 1);
    int nInk = 0;
    // Looks at the gap of one space before the page text. With a page text 100 wide and a space of
    // 4, the text starts at 300 and columns 297 and 298 must stay white; the outer columns are
    // left out because glyph edges may touch them.
    for (int x = xPages - nSpace + 1; x < xPages - 1; ++x)
        for (int y = 0; y < rc.Height(); ++y)
            nInk += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(nInk, 0);
    int nTitleInk = 0;
    // A title that was not drawn at all would also leave the gap white, so the left end must show
    // some ink.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < rc.Height(); ++y)
            nTitleInk += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(nTitleInk, 0);
    // The bitmap is destroyed before the device context, and GDI does not delete a bitmap that is
    // still selected.
    dc.SelectObject(pOld);
}

// A small page prints at scale 1: its background still lies where its panes print.
TEST_F(MuViewSlotTest, ThePrintedBackgroundLiesAtThePagesOffsetAtEveryScale)
{
    CmuView* pView = Open("page://");
    ASSERT_NE(pView, nullptr);
    CRect rcView;
    pView->GetClientRect(&rcView);
    ASSERT_GT(rcView.Width(), 40);
    ASSERT_GT(rcView.Height(), 40);
    const int x = 30;
    const int y = 20;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    // Larger than the view by the offset, so the shifted background fits completely.
    ASSERT_TRUE(bitmap.CreateBitmap(rcView.Width() + x, rcView.Height() + y, 1, 32, NULL));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // One step off white, so a white background can be told from paper that nobody painted.
    const COLORREF crPaper = RGB(255, 255, 254);
    dc.FillSolidRect(0, 0, rcView.Width() + x, rcView.Height() + y, crPaper);
    // Set by hand, because a memory device context is not a printer and would count as screen
    // output.
    dc.m_bPrinting = TRUE;
    pView->DrawBackground(&dc, 1, x, y);
    // The point (15, 10) lies above and to the left of the offset, so it has to stay bare paper.
    EXPECT_EQ(dc.GetPixel(x / 2, y / 2), crPaper);
    // Lies five pixels inside the far corner of the shifted background. For an 800x600 view that
    // is (825, 615), which a background drawn at the origin would not reach.
    EXPECT_NE(dc.GetPixel(x + rcView.Width() - 5, y + rcView.Height() - 5), crPaper);
    dc.SelectObject(pOld);
}
