#include "base/TextUtil.h"
#include "frame/MUToolBar.h"
#include "pages/ZULXML.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

class MainFrameLayoutTest : public CSymbolSearchFixture {
protected:
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        // The bar state goes to the application's profile.
        m_pApp->SetRegistryKey("ZulMainFrameLayoutTest");
        for (int nChild = 3; nChild <= 5; ++nChild) {
            ASSERT_TRUE(m_pFrame->ShowFixedChildTab(TRUE, nChild));
            ASSERT_TRUE(m_pFrame->CreateFixedChild(nChild));
        }
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        PumpUntilIdle();
        m_pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    }
    BOOL Shown(int nSlot) { return m_pFrame->GetToolBarAt(nSlot)->IsVisible(); }

    CXTPMenuBar* m_pMenuBar = nullptr;
};

// A compact workspace hides the page bars, bar 7009 and the menu bar, and
// shows the HTML bar for its second and third kinds; back on a page
// workspace the saved bars return.
TEST_F(MainFrameLayoutTest, CompactWorkspacesHideThePageBarsUntilAPageWorkspaceReturns)
{
    m_pFrame->GetToolBarAt(7)->SetVisible(TRUE);
    m_pFrame->SaveBarState();
    const BOOL bMenuShown = m_pMenuBar->IsVisible();
    const BOOL bEazyShown = Shown(11);
    struct {
        int nChild;
        int nKind;
        BOOL bHtmlBar;
    } const cases[] = {{3, 4, FALSE}, {4, 5, TRUE}, {5, 6, TRUE}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_pFrame->GetLayoutKind(c.nChild), c.nKind);
        ASSERT_TRUE(m_pFrame->ActivateChild(c.nChild, FALSE, FALSE));
        EXPECT_FALSE(Shown(7)) << c.nChild;
        EXPECT_FALSE(Shown(11)) << c.nChild;
        EXPECT_FALSE(m_pMenuBar->IsVisible()) << c.nChild;
        EXPECT_EQ(Shown(13), c.bHtmlBar) << c.nChild;
        const int nSet = c.nKind - 4;
        CXTPControl* pFirst = m_pFrame->GetToolBarAt(13)->GetControlCount() > 0
            ? m_pFrame->GetToolBarAt(13)->GetControl(0) : nullptr;
        EXPECT_EQ(pFirst != nullptr && pFirst->GetID() == 7130, GetZULXML()->GetMenuSetCount(nSet) > 0) << c.nChild;
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        EXPECT_TRUE(Shown(7)) << c.nChild;
        EXPECT_EQ(Shown(11), bEazyShown) << c.nChild;
        EXPECT_EQ(m_pMenuBar->IsVisible(), bMenuShown) << c.nChild;
        EXPECT_FALSE(Shown(13)) << c.nChild;
    }
}

// From one compact workspace to another the layout is entered again, never
// left in between: the page bars stay hidden.
TEST_F(MainFrameLayoutTest, OneCompactWorkspaceToAnotherKeepsThePageBarsHidden)
{
    m_pFrame->GetToolBarAt(7)->SetVisible(TRUE);
    ASSERT_TRUE(m_pFrame->ActivateChild(4, FALSE, FALSE));
    ASSERT_TRUE(m_pFrame->ActivateChild(3, FALSE, FALSE));
    EXPECT_FALSE(Shown(7));
    EXPECT_FALSE(Shown(13));
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    EXPECT_TRUE(Shown(7));
}

// Full screen drops the caption, the menu bar and the page bars and
// maximises; the borderless mode follows it directly and hides the
// full-screen bar; leaving gives back the placement, the caption and the
// bars that were shown.
TEST_F(MainFrameLayoutTest, FullScreenAndBackGivesTheWindowItsPlacementAndBars)
{
    m_pFrame->GetToolBarAt(7)->SetVisible(TRUE);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    m_pFrame->MoveWindow(40, 30, 900, 600);
    PumpUntilIdle();
    CRect before;
    m_pFrame->GetWindowRect(&before);
    const BOOL bMenuShown = m_pMenuBar->IsVisible();
    CWnd* pStatus = m_pFrame->GetStatusBar();
    ASSERT_TRUE(pStatus != nullptr && pStatus->IsWindowVisible());

    ASSERT_TRUE(m_pFrame->OnCmdMsg(6207, CN_COMMAND, NULL, NULL));
    EXPECT_TRUE(m_pFrame->IsFullScreen());
    EXPECT_EQ(m_pFrame->GetStyle() & WS_CAPTION, 0u);
    EXPECT_TRUE(m_pFrame->IsZoomed());
    EXPECT_FALSE(m_pMenuBar->IsVisible());
    EXPECT_FALSE(Shown(7));
    EXPECT_TRUE(Shown(10));
    EXPECT_FALSE(pStatus->IsWindowVisible());

    ASSERT_TRUE(m_pFrame->OnCmdMsg(6251, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(m_pFrame->GetDispMode(), 2);
    EXPECT_TRUE(m_pFrame->IsBorderlessFullScreen());
    EXPECT_FALSE(Shown(10));

    ASSERT_TRUE(m_pFrame->OnCmdMsg(6251, CN_COMMAND, NULL, NULL));
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->GetDispMode(), 0);
    EXPECT_NE(m_pFrame->GetStyle() & WS_CAPTION, 0u);
    EXPECT_FALSE(m_pFrame->IsZoomed());
    CRect after;
    m_pFrame->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Shown(7));
    EXPECT_EQ(m_pMenuBar->IsVisible(), bMenuShown);
    EXPECT_TRUE(pStatus->IsWindowVisible());
}

// A maximised window leaves full screen maximised again, its floating bars
// hidden on the way in.
TEST_F(MainFrameLayoutTest, AMaximisedWindowComesBackMaximised)
{
    m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    PumpUntilIdle();
    ASSERT_TRUE(m_pFrame->OnCmdMsg(6207, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(m_pFrame->GetStyle() & WS_CAPTION, 0u);
    EXPECT_TRUE(m_pFrame->IsZoomed());
    ASSERT_TRUE(m_pFrame->OnCmdMsg(6207, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(m_pFrame->GetDispMode(), 0);
    EXPECT_TRUE(m_pFrame->IsZoomed());
    EXPECT_NE(m_pFrame->GetStyle() & WS_CAPTION, 0u);
}

// The trade workspace's title names the trade view in place of a page's.
TEST_F(MainFrameLayoutTest, TheTradeWorkspacesTitleNamesTheTradeViewAndNoPage)
{
    ASSERT_TRUE(m_pFrame->CreateFixedChild(2));
    ASSERT_TRUE(m_pFrame->ActivateChild(2, FALSE, FALSE));
    PumpUntilIdle();
    CString strTitle;
    m_pFrame->GetWindowText(strTitle);
    EXPECT_NE(strTitle.Find("][" + LoadResString(38230) + "]"), -1) << strTitle.GetString();
    EXPECT_EQ(strTitle.Find(" - ["), -1) << strTitle.GetString();
    ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
    m_pFrame->GetWindowText(strTitle);
    EXPECT_EQ(strTitle.Find("][" + LoadResString(38230) + "]"), -1) << strTitle.GetString();
}
