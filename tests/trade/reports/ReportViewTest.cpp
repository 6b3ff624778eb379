// The match report page shows the query-server login panel over its whole
// client area, in login mode, and hands the query server's answers to it;
// the password page shows it in change mode.
#include "trade/reports/LoginChDataView.h"
#include "trade/reports/ReportView.h"

#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

// Creates the match report page and the password page as parentless popup windows, without the
// main frame the other report tests use. Both hold a CQueryLoginPanel, and the page class decides
// the panel's mode, which shows in whether the confirm field is visible. The first test needs no
// window: it looks the view up by the text of its class name.
TEST(ReportViewTest, ClassNameIsTheModulePagesOwn)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CReportView");
    ASSERT_NE(pClass, nullptr);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CReportViewBase)));
}

class ReportViewPageTest : public CLanguagePackDesktop {};

TEST_F(ReportViewPageTest, TheLoginPanelFillsThePage)
{
    auto* pView = static_cast<CReportView*>(RUNTIME_CLASS(CReportView)->CreateObject());
    ASSERT_NE(pView, nullptr);
    // The page has no parent, and its login panel must take the full 640 by 480 client area.
    ASSERT_TRUE(pView->CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
    CQueryLoginPanel& panel = pView->GetLoginPanel();
    ASSERT_NE(panel.GetSafeHwnd(), nullptr);
    EXPECT_EQ(panel.GetDlgCtrlID(), 9708);
    EXPECT_EQ(panel.GetMode(), CQueryLoginPanel::Login);
    CRect rcPanel;
    panel.GetClientRect(rcPanel);
    EXPECT_EQ(rcPanel.Size(), CSize(640, 480));
    EXPECT_TRUE(panel.GetDlgItem(IDC_QUERYLOGIN_PASSWORD)->IsWindowVisible());
    EXPECT_FALSE(panel.GetDlgItem(IDC_QUERYLOGIN_CONFIRM)->IsWindowVisible());
    // No request was sent, so an answer numbered 12345 belongs to none; the page must return 0 and
    // leave the panel idle.
    EXPECT_EQ(pView->SendMessage(VEX_WM_NOTIFY, 0, 12345), 0) << "an answer of no request of the panel";
    EXPECT_FALSE(panel.IsPending());
    // A page view deletes itself with its window.
    pView->DestroyWindow();
}

TEST_F(ReportViewPageTest, ThePasswordPageChangesPasswordsOverTheWholePage)
{
    // Only types 1, 2 and 4 offer the password page; 0, 3 and 5 are tried as well so that a plain
    // range check would fail.
    for (int nType : { 0, 1, 2, 3, 4, 5 })
        EXPECT_EQ(CLoginChDataView::IsAvailable(nType), nType == 1 || nType == 2 || nType == 4) << nType;
    auto* pView = static_cast<CLoginChDataView*>(RUNTIME_CLASS(CLoginChDataView)->CreateObject());
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
    CQueryLoginPanel& panel = pView->GetLoginPanel();
    EXPECT_EQ(panel.GetMode(), CQueryLoginPanel::ChangePassword);
    EXPECT_TRUE(panel.GetDlgItem(IDC_QUERYLOGIN_CONFIRM)->IsWindowVisible());
    CRect rcPanel;
    panel.GetClientRect(rcPanel);
    EXPECT_EQ(rcPanel.Size(), CSize(640, 480));
    pView->DestroyWindow();
}
