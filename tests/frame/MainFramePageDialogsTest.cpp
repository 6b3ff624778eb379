/*
 * Drives a main window through the dialogs that make, open and copy pages, and checks which page
 * is active afterwards. The fixture creates the frame with page child 0 active. A test then sends
 * the frame a command or message, and the dialog runs inside that call, so a modal responder must
 * be in scope beforehand to press the buttons as a user would. When the call returns, the test
 * reads the active pane's mode, the document's title or the page set's flags.
 */
#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "frame/FrameMgr.h"
#include "modesettings/wizard/WizardPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "pages/dialogs/NewPageDlg.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "platform/core/PathMap.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// One page with one pane, whose single mode is 4. It carries no System attribute; the last test
// inserts one to turn the same text into a system page.
const char kPage[] = "<Page Version=\"102\" PageNo=\"1\" Active=\"0\"><Pages Index=\"0\">"
                     "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/><Pane Index=\"0\" ModeNo=\"1\" Active=\"0\">"
                     "<Modes Index=\"0\"><Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/>"
                     "</Modes></Pane></Pages></Page>";

// One main window over the user's folders under the test's home.
class MainFramePageDialogsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMainFramePageDialogsTest");
        GetSysParam()->SetUseLastPage(FALSE);
        GetAppPaths()->Init(NULL);
        GetAppPaths()->SetUserFolderName("");
        std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetConfigFolder()));
        CTempPageStore::Instance().DeleteDb();
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
        // Commands still posted to the frame from its start are taken off the queue here;
        // otherwise a later PumpUntilIdle would run them in the middle of a test.
        zultest::TakePosted(m_hWndFrame, WM_COMMAND);
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    }
    void TearDown() override
    {
        // The last test raises this state to 1, so it is put back before the window goes.
        MUSSetConnState(0);
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        CLanguagePackDesktop::TearDown();
    }
    // Walks from the active view over its page window and pane to the pane's item. A gap on the
    // way gives -1, which differs from the modes the callers expect, so an absent page fails a
    // comparison instead of crashing the run.
    int ActivePaneMode()
    {
        CmuView* pView = m_pFrame->GetActivePageView();
        CPageViewWnd* pPage = pView != nullptr ? pView->GetPageViewWnd() : nullptr;
        CPaneFrame* pPane = pPage != nullptr ? pPage->GetActivePaneFrame() : nullptr;
        return pPane != nullptr && pPane->GetActiveItem() != nullptr ? pPane->GetActiveItem()->GetMode() : -1;
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
};

} // namespace

// The wizard opens on the dialog's mode; Finish makes the page of the mode
// then chosen, Cancel none.
TEST_F(MainFramePageDialogsTest, APaneModeFromTheNewPageDialogBecomesANewPageOfThatMode)
{
    // nButton counts the mode buttons from 1, and 0 leaves the mode alone. The row {11, 4, true,
    // 4} opens the wizard on mode 11, goes back, presses the fourth button and expects a pane of
    // mode 4.
    struct {
        int nMode;
        int nButton;
        bool bFinish;
        int nPageMode;
    } const cases[] = {
        {10, 0, true, 10}, {1, 0, true, 1}, {11, 4, true, 4}, {5, 0, true, 5}, {6, 0, true, 6}, {2, 0, true, 2},
        {10, 0, false, -1}, {4, 0, true, 4}};
    // Every mode has its settings pages.
    auto hasPages = [](int nMode) { return nMode >= 1 && nMode <= 16; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << ", button " << c.nButton);
        const void* pBefore = m_pFrame->GetActivePageView();
        // No row expects -2, the lowest expected index being 0 for mode 1, so a wizard that did
        // not open fails the check below.
        int nStartIndex = -2;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            auto* pSheet = dynamic_cast<CWizardPropertySheet*>(CWnd::FromHandle(request.hwnd));
            // A dialog other than the wizard is cancelled at once by returning true with a result.
            // Returning false leaves the wizard to end by the button pressed in the responder.
            if (pSheet == nullptr) {
                *pResult = IDCANCEL;
                return true;
            }
            auto* pPage = dynamic_cast<CWizardPage*>(pSheet->GetActivePage());
            // A mode with settings pages starts on its first.
            nStartIndex = pPage != nullptr ? pPage->GetModeIndex() : pSheet->m_nModeIndex;
            EXPECT_EQ(pSheet->GetActiveIndex(), hasPages(c.nMode) ? 1 : 0);
            if (c.nButton > 0) {
                // Back to the mode choice, then another mode.
                if (pPage == nullptr) {
                    pSheet->SetActivePage(0);
                    pPage = dynamic_cast<CWizardPage*>(pSheet->GetActivePage());
                }
                // ASSERT needs a function that returns void, so the lambda uses EXPECT and tests
                // for null again before the click.
                EXPECT_NE(pPage, nullptr);
                if (pPage != nullptr)
                    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(WIZARDPAGE_FIRST_MODE_BUTTON + c.nButton - 1, BN_CLICKED), 0);
            }
            if (c.bFinish)
                pSheet->PressButton(PSBTN_FINISH);
            else
                pSheet->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return false;
        });
        EXPECT_EQ(m_pFrame->SendMessage(WM_NEWPAGE_FROM_MODE, static_cast<WPARAM>(c.nMode)), c.bFinish ? 1 : 0);
        PumpUntilIdle();
        // Modes count from 1 and wizard indexes from 0, so mode 10 starts at index 9.
        EXPECT_EQ(nStartIndex, c.nMode - 1);
        if (c.bFinish)
            EXPECT_EQ(ActivePaneMode(), c.nPageMode);
        else
            EXPECT_EQ(static_cast<const void*>(m_pFrame->GetActivePageView()), pBefore) << "no page";
    }
    // One above the highest mode, 16. The responder ended with the loop, so the refusal has to
    // come without a dialog.
    EXPECT_EQ(m_pFrame->SendMessage(WM_NEWPAGE_FROM_MODE, 17), 0) << "no such mode";
}

// Every start is of version type 1, which refuses New and Open without a
// dialog; type 0 (the trade login's choice) asks and opens what is chosen.
TEST_F(MainFramePageDialogsTest, NewAndOpenAskOnlyInVersionTypeZeroAndOpenWhatIsChosen)
{
    const CString strPath = GetAppPaths()->GetPageFolder() + "\\Chosen.mup";
    std::filesystem::create_directories(ZulNativePath(GetAppPaths()->GetPageFolder()));
    std::ofstream(ZulNativePath(strPath)) << kPage;
    ASSERT_TRUE(zultest::InitAppFrameMgr(0));
    CFrameMgr* pMgr = GetFrameMgr();
    CNewPageDlg::SetSource(0);
    COpenPageDlg::SetSource(1);
    std::vector<UINT> dialogs;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // The mode's settings wizard follows the new-page dialog's choice.
        if (auto* pSheet = dynamic_cast<CWizardPropertySheet*>(CWnd::FromHandle(request.hwnd))) {
            pSheet->PressButton(PSBTN_FINISH);
            return false;
        }
        // Both controls together mark the new-page dialog. Another dialog is recorded as the
        // open-page one, so an unexpected extra shows in the final comparison. The wizard has
        // returned above and is not recorded.
        const BOOL bNew = ::GetDlgItem(request.hwnd, NEWPAGEDLG_SOURCE_MODES) != NULL
            && ::GetDlgItem(request.hwnd, NEWPAGEDLG_BLANK) != NULL;
        dialogs.push_back(bNew ? NEWPAGEDLG_IDD : OPENPAGEDLG_IDD);
        auto* pList = dynamic_cast<CMUFolderListCtrl*>(
            CWnd::FromHandlePermanent(::GetDlgItem(request.hwnd, PAGEFILEDLG_LIST)));
        // A pane mode's item has its number as its path.
        int nItem = -1;
        MUFOLDER_ITEMINFO info;
        // Stops at the first match or when GetItemInfo finds no further item, which leaves -1. New
        // looks for the path "4", Open for the name "Chosen".
        for (int i = 0; pList != nullptr && nItem < 0 && pList->GetItemInfo(i, info); ++i)
            nItem = (bNew ? info.strPath : info.strName) == (bNew ? "4" : "Chosen") ? i : -1;
        EXPECT_TRUE(pList != nullptr && pList->SelectItem(nItem));
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    pMgr->SetVerType(1);
    // A refused command still counts as handled, so the empty dialog list is what proves the
    // refusal.
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6001, CN_COMMAND, NULL, NULL));
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6002, CN_COMMAND, NULL, NULL));
    PumpUntilIdle();
    EXPECT_TRUE(dialogs.empty());

    pMgr->SetVerType(0);
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6001, CN_COMMAND, NULL, NULL));
    PumpUntilIdle();
    EXPECT_EQ(ActivePaneMode(), 4) << "the quote table's mode, chosen in the new-page dialog";
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6002, CN_COMMAND, NULL, NULL));
    PumpUntilIdle();
    EXPECT_EQ(dialogs, (std::vector<UINT>{NEWPAGEDLG_IDD, OPENPAGEDLG_IDD}));
    CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->GetTitle(), "Chosen");
    ::DestroyWindow(pMgr->GetSafeHwnd());
    // The manager's end quits the program's loop; the next test has its own.
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// Command 6117 is shown disabled for the system page, yet OnCmdMsg runs it, because routing
// CN_COMMAND does not ask for the update state. The copy must then lose both system flags and keep
// its one page.
TEST_F(MainFramePageDialogsTest, ASystemPageReopenedAsACopyIsTheUsersFromThenOn)
{
    const std::string strPath = std::string(getenv("ZUL_HOME")) + "/System.mup";
    std::string strPage = kPage;
    strPage.replace(strPage.find("PageNo="), 0, "System=\"1\" ");
    std::ofstream(strPath) << strPage;
    // Records what the update handler decides: 1, 0, or -1 if Enable was not called. The FALSE
    // given to DoUpdate keeps it from disabling a command that has no handler, so a 0 is a real
    // answer.
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        int nEnabled = -1;
    };
    const auto enabled = [&](UINT nID) {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(m_pFrame, FALSE);
        return state.nEnabled;
    };
    ASSERT_NE(m_pFrame->OpenPage(("page://" + strPath).c_str(), 0), nullptr);
    // The window answers for its commands once the login server is up.
    MUSSetConnState(1);
    CmuDoc* pDoc = m_pFrame->GetActivePageDocument();
    ASSERT_TRUE(pDoc != nullptr && pDoc->GetPageSet() != nullptr);
    ASSERT_TRUE(pDoc->GetPageSet()->IsSystemPage());
    EXPECT_EQ(enabled(6117), 0) << "a system page is copied only where system pages may be edited";
    EXPECT_TRUE(m_pFrame->OnCmdMsg(6117, CN_COMMAND, NULL, NULL));
    CmuDoc* pCopy = m_pFrame->GetActivePageDocument();
    ASSERT_TRUE(pCopy != nullptr && pCopy->GetPageSet() != nullptr);
    EXPECT_FALSE(pCopy->GetPageSet()->IsSystemPage());
    EXPECT_FALSE(pCopy->GetPageSet()->IsSystemSave());
    EXPECT_EQ(pCopy->GetPageSet()->GetPageCount(), 1);
}
