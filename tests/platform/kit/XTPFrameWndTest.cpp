/*
 * Runs two kinds of frame window through a whole life on the headless desktop: created, sent one
 * command, then closed. Both frame classes catch ID_SHOW_PAGE in their message maps and count it.
 * The counter is read before WM_CLOSE, since the frame object ends with its window.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT ID_SHOW_PAGE = 32771;

class CFrameManager : public CXTPFrameWnd {
public:
    int m_commands = 0;

protected:
    afx_msg void OnShowPage() { ++m_commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameManager, CXTPFrameWnd)
    ON_COMMAND(ID_SHOW_PAGE, OnShowPage)
END_MESSAGE_MAP()

class CMainWindow : public CXTPMDIFrameWnd {
public:
    int m_commands = 0;

protected:
    afx_msg void OnShowPage() { ++m_commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainWindow, CXTPMDIFrameWnd)
    ON_COMMAND(ID_SHOW_PAGE, OnShowPage)
END_MESSAGE_MAP()

class XTPFrameWndTest : public CHeadlessDesktop {};

TEST_F(XTPFrameWndTest, TheFrameManagersFrameCreatesTakesCommandsAndCloses)
{
    // Made with new and not deleted here: an MFC frame deletes itself when its window is
    // destroyed.
    auto* pFrame = new CFrameManager;
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    ASSERT_TRUE(pFrame->Create(nullptr, "ZULFrameMgr", WS_OVERLAPPEDWINDOW));
    // The handle is copied now, because pFrame may not be touched after WM_CLOSE.
    HWND hWnd = pFrame->m_hWnd;
    EXPECT_EQ(pFrame->GetCommandBars(), nullptr);
    pFrame->SendMessage(WM_COMMAND, ID_SHOW_PAGE);
    EXPECT_EQ(pFrame->m_commands, 1);
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(XTPFrameWndTest, TheMainWindowIsAnMdiFrameWithChildren)
{
    auto* pFrame = new CMainWindow;
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)));
    ASSERT_TRUE(pFrame->Create(nullptr, "zulKOR", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    HWND hWnd = pFrame->m_hWnd;
    ASSERT_NE(pFrame->m_hWndMDIClient, nullptr);
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, "page", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
        pFrame));
    EXPECT_EQ(pFrame->MDIGetActive(), pChild);
    pFrame->SendMessage(WM_COMMAND, ID_SHOW_PAGE);
    EXPECT_EQ(pFrame->m_commands, 1);
    // Closing the main frame takes the child down with it, so the child's handle is also saved
    // first.
    HWND hChild = pChild->m_hWnd;
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_FALSE(::IsWindow(hWnd));
}

} // namespace
