/*
 * Checks how a CMutView builds its views from the layout text of a group, and how SwitchTradeTab
 * moves its active tab. Each test loads the layout first, then creates a popup host with the
 * CMutView inside it, and only then calls SetGroupDoc, which looks the group up in what was
 * loaded. The layout is shared by the whole program, so the fixture empties it after each test. A
 * probe view class stands in where a test has to see which value reached the newly shown tab.
 */
#include "trade/MutView.h"

#include "tests/frame/LanguagePackDesktop.h"
#include "trade/TradeLayout.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/viewbase/ViewTitleBase.h"

#include <gtest/gtest.h>

// Remembers the value its tab was switched to it with.
class CTabProbeView : public CViewBase {
    // Layout text names its view classes as strings; the dynamic creation macros let MFC make a
    // probe from such a name.
    DECLARE_DYNCREATE(CTabProbeView)
public:
    void OnTabActivated(int nValue) override { m_nActivated = nValue; }
    // Stays -1 until a tab switch reaches the view, so a missed call cannot pass for the 42 the
    // test sends.
    int m_nActivated = -1;
};

IMPLEMENT_DYNCREATE(CTabProbeView, CViewBase)

namespace {

class MutViewTest : public CLanguagePackDesktop {
protected:
    void TearDown() override
    {
        // A test that stops at an early assertion may not have created the host yet.
        if (m_host.m_hWnd != NULL)
            m_host.DestroyWindow();
        GetTradeLayout()->Clear();
        CLanguagePackDesktop::TearDown();
    }
    CWnd m_host;
};

TEST_F(MutViewTest, AnAccountViewTakesItsLayoutsSettingsAndShows)
{
    ASSERT_TRUE(GetTradeLayout()->LoadText("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\">"
                                           "<View-0 Class=\"CViewTitleBase\" Footer=\"7\" NoTitle=\"1\" ViewData=\"3\"/>"
                                           "</GroupDoc></GroupDocs>"));
    ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    auto* pTradeView = new CMutView;
    ASSERT_TRUE(pTradeView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 0x4000));
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    // FromHandlePermanent returns the object attached to the handle and no temporary wrapper, so
    // the cast sees the real view class.
    auto* pView = dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsWindowVisible()) << "views are made hidden and shown by their host";
    EXPECT_EQ(pView->GetOwner(), pTradeView);
    // Footer, NoTitle and ViewData of the View-0 entry arrive here as the view ID 7, the hidden
    // title and the trade type 3.
    EXPECT_EQ(pView->m_nViewID, 7);
    EXPECT_FALSE(pView->m_bShowTitle);
    EXPECT_EQ(pView->GetTradeType(), 3);
}

TEST_F(MutViewTest, ASwitchedTabHandsItsValueToTheViewItShowsAndTargetsComeFromTheGroup)
{
    ASSERT_TRUE(GetTradeLayout()->LoadText("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\" QueryView=\"501,2\">"
                                           "<View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
                                           "</GroupDoc></GroupDocs>"));
    ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    auto* pTradeView = new CMutView;
    ASSERT_TRUE(pTradeView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 0x4000));
    EXPECT_EQ(pTradeView->GetViewTarget("QueryView"), std::make_pair(-1, -1)) << "no group shown";
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    // The attribute text "501,2" is split into the pair (501, 2); an attribute the group lacks, as
    // PreOrderView below, gives (-1, -1).
    EXPECT_EQ(pTradeView->GetViewTarget("QueryView"), std::make_pair(501, 2));
    EXPECT_EQ(pTradeView->GetViewTarget("PreOrderView"), std::make_pair(-1, -1));
    CWnd* pFirst = CWnd::FromHandlePermanent(pTradeView->GetActiveWnd());
    ASSERT_NE(pFirst, nullptr);
    SwitchTradeTab(pFirst, 1, 1, 42, -1);
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    auto* pSecond = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_nActivated, 42);
    // Another group is the main window's to show; without one nothing moves.
    SwitchTradeTab(pSecond, 5, 0, 7, 0);
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    // A null source window has to be tolerated; there is no result to compare, the call just has
    // to return.
    SwitchTradeTab(nullptr, 0, 0, 0, 0);
}

}
