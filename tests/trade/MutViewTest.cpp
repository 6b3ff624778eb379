#include "trade/MutView.h"

#include "tests/frame/LanguagePackDesktop.h"
#include "trade/TradeLayout.h"
#include "trade/viewbase/ViewTitleBase.h"

#include <gtest/gtest.h>

namespace {

class MutViewTest : public CLanguagePackDesktop {
protected:
    void TearDown() override
    {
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
    auto* pView = dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsWindowVisible()) << "views are made hidden and shown by their host";
    EXPECT_EQ(pView->GetOwner(), pTradeView);
    EXPECT_EQ(pView->m_nViewID, 7);
    EXPECT_FALSE(pView->m_bShowTitle);
    EXPECT_EQ(pView->GetTradeType(), 3);
}

}
