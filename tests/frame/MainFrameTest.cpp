#include "frame/MainFrame.h"
#include "tests/frame/MainFrameFixture.h"
#include "outside/muTrade/Order.h"
#include "servers/MgrAlert.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class MainFrameTest : public CMainFrameFixture {};

TEST_F(MainFrameTest, IsAnMdiFrameWithItsClientAboveTheStatusBar)
{
    EXPECT_TRUE(m_pFrame->IsKindOf(RUNTIME_CLASS(CXTPMDIFrameWnd)));
    ASSERT_NE(m_pFrame->m_hWndMDIClient, nullptr);
    EXPECT_EQ(::GetParent(m_pFrame->m_hWndMDIClient), m_pFrame->GetSafeHwnd());
    CXTPStatusBar* pBar = m_pFrame->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetDlgCtrlID(), AFX_IDW_STATUS_BAR);

    CRect client, mdi, bar;
    m_pFrame->GetClientRect(&client);
    ::GetWindowRect(m_pFrame->m_hWndMDIClient, &mdi);
    pBar->GetWindowRect(&bar);
    m_pFrame->ScreenToClient(&mdi);
    m_pFrame->ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(mdi.bottom, bar.top);
    EXPECT_GT(mdi.Height(), 0);
}

TEST_F(MainFrameTest, ActiveChildAndPageInfoFollowTheMdiChildren)
{
    CString strAddress = "x", strTitle = "y", strError;
    EXPECT_EQ(m_pFrame->GetActiveChildID(), -1);
    EXPECT_FALSE(m_pFrame->GetActivePageInfo(strAddress, strTitle, strError));
    EXPECT_EQ(strError, "Unknown");

    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, "Page", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
        m_pFrame));
    m_pFrame->MDIActivate(pChild);
    m_pFrame->SetActiveChildID(2);
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 2);
    // A child without a document has no page to report.
    EXPECT_FALSE(m_pFrame->GetActivePageInfo(strAddress, strTitle, strError));
    EXPECT_EQ(strError, "Unknown");

    pChild->DestroyWindow();
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->GetActiveChildID(), -1);
}

// The leak checker sees an order the frame fails to delete.
TEST_F(MainFrameTest, AnOrderTicketPostedToTheFrameIsDeletedWithNoTradeBarToTakeIt)
{
    ASSERT_TRUE(m_pFrame->PostMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(ORDERTICKET_FROM_ALERT),
        reinterpret_cast<LPARAM>(new COrder)));
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->SendMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(-15), 0), 1);
    EXPECT_FALSE(m_pFrame->LoadOrderIntoTradeBar(NULL));
}

} // namespace
