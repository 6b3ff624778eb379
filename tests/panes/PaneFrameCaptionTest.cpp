// A pane frame of a page shown in a main window's child: the child's caption
// follows the page's modified mark and, while a pane is maximised, names the
// active tab's mode.
#include "panes/PaneFrame.h"

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageViewWnd.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Opens a whole main frame with one page of two panes, since the caption under test belongs to the
// MDI child around the page. SetUp goes from the application to the frame, then the page, then the
// child, and each step needs the one before it.
class PaneFrameCaptionTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulPaneFrameCaptionTest");
        GetSysParam()->SetUseLastPage(FALSE);
        // Any modal window raised during the test is answered with OK, and returning true keeps it
        // from waiting for a user.
        ZulSetModalResponder([](const CModalRequest&, INT_PTR* pResult) {
            *pResult = IDOK;
            return true;
        });
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
        m_strLayout = m_folder.File("caption-two-panes.mly");
        std::ofstream(m_strLayout) << "<Layout Version=\"100\"><Param Size=\"1000,800\" PaneNo=\"2\"/>"
                                      "<Pane Index=\"0\" Rect=\"1,1,499,799\"/>"
                                      "<Pane Index=\"1\" Rect=\"501,1,999,799\"/></Layout>";
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        ASSERT_NE(m_pFrame->OpenPageWithLayout(m_strLayout.c_str(), FALSE), nullptr);
        CmuView* pView = m_pFrame->GetActivePageView();
        m_pPage = pView != nullptr ? pView->GetPageViewWnd() : nullptr;
        ASSERT_NE(m_pPage, nullptr);
        m_pChild = dynamic_cast<CChildFrame*>(m_pFrame->MDIGetActive());
        ASSERT_NE(m_pChild, nullptr);
        // Read before a test raises the modified level, so this is the bare title to which the
        // tests add the mark and the mode name.
        m_strTitle = m_pChild->GetActiveDocument()->GetTitle();
    }
    void TearDown() override
    {
        // Tested by handle because a main frame deletes its object when its window is destroyed,
        // after which m_pFrame must not be used.
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        // Removed after the frame is gone and the queue is drained, so a dialog raised while
        // closing still gets an answer.
        ZulSetModalResponder(nullptr);
        CLanguagePackDesktop::TearDown();
    }

    // The caption made stale, then refreshed by the pane frame.
    CString RefreshedCaption(CPaneFrame* pFrame)
    {
        // Without this a caption that was right already would pass even if the refresh did
        // nothing.
        m_pChild->SetWindowText("stale");
        pFrame->RefreshChildCaption();
        CString strCaption;
        m_pChild->GetWindowText(strCaption);
        return strCaption;
    }

    // Declared ahead of the other members here, so it is destroyed after them.
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    zultest::CTempFolder m_folder;
    std::string m_strLayout;
    CPageViewWnd* m_pPage = nullptr;
    CChildFrame* m_pChild = nullptr;
    CString m_strTitle;
};

TEST_F(PaneFrameCaptionTest, TheChildsCaptionCarriesTheMarkAndTheModeOnlyWhileAPaneIsMaximised)
{
    CPaneFrame* pFrame = m_pPage->GetPaneFrame(0);
    ASSERT_NE(pFrame, nullptr);
    m_pPage->SetModifiedLevel(2);
    // Level 2 shows as two asterisks straight after the title.
    EXPECT_EQ(RefreshedCaption(pFrame), m_strTitle + "**");

    ASSERT_TRUE(m_pPage->CanZoom());
    ASSERT_TRUE(m_pPage->Zoom(TRUE));
    CString strMode;
    // Mode names are string resources numbered from PANE_MODE_TEXT_BASE, so the expected text
    // follows the loaded language pack.
    ASSERT_TRUE(strMode.LoadString(PANE_MODE_TEXT_BASE + m_pPage->GetActivePaneMode()));
    EXPECT_EQ(RefreshedCaption(pFrame), m_strTitle + "**-" + strMode);
    ASSERT_TRUE(m_pPage->Zoom(FALSE));
    EXPECT_EQ(RefreshedCaption(pFrame), m_strTitle + "**");
}

TEST_F(PaneFrameCaptionTest, AFrameOutsideAMainWindowLeavesEveryCaptionAlone)
{
    // Never given a window or a parent, so there is no child frame for it to find from here.
    CPaneFrame loose;
    m_pChild->SetWindowText("kept");
    loose.RefreshChildCaption();
    CString strCaption;
    m_pChild->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "kept");
}

} // namespace
