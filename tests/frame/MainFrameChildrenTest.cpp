#include "frame/MainFrame.h"

#include "frame/MainStatusBar.h"
#include "platform/kit.h"
#include "pages/PageUrl.h"
#include "pages/document/PageDocTemplate.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

class MainFrameChildrenTest : public CMainFrameFixture {};

// The trade tab's child opens through the trade page template, so the tab
// reaches the trade workspace instead of a blank page.
TEST_F(MainFrameChildrenTest, TheTradeTabsChildTakesTheStatusBarsKindAndTheTradeTemplate)
{
    CMainStatusBar* pStatus = m_pFrame->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(m_pFrame->GetTabKindByID(-1), 0);
    for (int nChild : {0, 1, 2, 3, 4, 5}) {
        if (pStatus->GetTabKindByID(nChild) != STATUSTAB_KIND_NONE) {
            EXPECT_EQ(m_pFrame->GetTabKindByID(nChild), pStatus->GetTabKindByID(nChild)) << nChild;
        }
    }
    EXPECT_EQ(pStatus->GetTabKindByID(STATUSTAB_ID_TRADE), STATUSTAB_KIND_TRADE);
    EXPECT_EQ(m_pFrame->GetTabKindByID(STATUSTAB_ID_TRADE), STATUSTAB_KIND_TRADE);

    if (!m_pFrame->HasChildFrame(STATUSTAB_ID_TRADE)) {
        ASSERT_TRUE(m_pFrame->CreateFixedChild(STATUSTAB_ID_TRADE));
    }
    CMDIChildWnd* pChild = m_pFrame->FindChildFrame(STATUSTAB_ID_TRADE);
    ASSERT_NE(pChild, nullptr);
    CDocument* pDoc = pChild->GetActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_NE(pDoc->GetDocTemplate(), m_pFrame->GetPageTemplate());
}

// A page opened while the trade workspace is in front (a menu's 成交回報)
// opens in the main workspace and brings it up, instead of failing there.
TEST_F(MainFrameChildrenTest, APageOpenedOverTheTradeWorkspaceOpensInTheMainOne)
{
    if (!m_pFrame->HasChildFrame(0)) {
        ASSERT_NE(m_pFrame->OpenPage(CPageUrl::MakeBlank(), 0), nullptr);
    }
    if (!m_pFrame->HasChildFrame(STATUSTAB_ID_TRADE)) {
        ASSERT_TRUE(m_pFrame->CreateFixedChild(STATUSTAB_ID_TRADE));
    }
    m_pFrame->SwitchChildWorkspace(STATUSTAB_ID_TRADE, TRUE, TRUE);
    PumpUntilIdle();
    ASSERT_EQ(m_pFrame->GetActiveChildID(), STATUSTAB_ID_TRADE);
    CDocument* pDoc = m_pFrame->OpenPage(CPageUrl::MakeBlank(), 0);
    PumpUntilIdle();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetDocTemplate(), m_pFrame->GetPageTemplate());
    EXPECT_EQ(m_pFrame->GetActiveChildID(), 0);
}

// A menu bound to the trade workspace's template shows over that workspace
// only; one bound to the pages' template only over the pages.
TEST_F(MainFrameChildrenTest, MenusBoundToAWorkspaceShowOnlyOverIt)
{
    if (!m_pFrame->HasChildFrame(0)) {
        ASSERT_NE(m_pFrame->OpenPage(CPageUrl::MakeBlank(), 0), nullptr);
    }
    if (!m_pFrame->HasChildFrame(STATUSTAB_ID_TRADE)) {
        ASSERT_TRUE(m_pFrame->CreateFixedChild(STATUSTAB_ID_TRADE));
    }
    CXTPMenuBar* pMenuBar = m_pFrame->GetCommandBars()->GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    CXTPControl* pTrade = pMenuBar->GetControls()->Add(xtpControlPopup, 7300);
    CXTPControl* pPages = pMenuBar->GetControls()->Add(xtpControlPopup, 7008);
    CXTPControl* pFree = pMenuBar->GetControls()->Add(xtpControlPopup, 7301);
    pTrade->AssignDocTemplate(m_pFrame->FindChildFrame(STATUSTAB_ID_TRADE)->GetActiveDocument()->GetDocTemplate()->GetResourceID());
    pPages->AssignDocTemplate(m_pFrame->GetPageTemplate()->GetResourceID());
    m_pFrame->SwitchChildWorkspace(0, TRUE, TRUE);
    m_pFrame->GetCommandBars()->UpdateDocTemplateControls();
    const struct {
        int nChild;
        BOOL bTradeShown;
    } cases[] = {{0, FALSE}, {STATUSTAB_ID_TRADE, TRUE}, {0, FALSE}};
    for (const auto& c : cases) {
        m_pFrame->SwitchChildWorkspace(c.nChild, TRUE, TRUE);
        PumpUntilIdle();
        EXPECT_EQ(pTrade->IsVisible(), c.bTradeShown) << c.nChild;
        EXPECT_EQ(pPages->IsVisible(), !c.bTradeShown) << c.nChild;
        EXPECT_TRUE(pFree->IsVisible()) << c.nChild;
    }
}

} // namespace
