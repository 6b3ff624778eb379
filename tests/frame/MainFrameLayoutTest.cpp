#include "frame/MUToolBar.h"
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
