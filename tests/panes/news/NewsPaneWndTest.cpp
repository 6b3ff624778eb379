#include "panes/news/NewsPaneWnd.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "html/NewsMessageBar.h"
#include "panes/news/NewsBarWnd.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CTestNewsPane : public CNewsPaneWnd {
public:
    CNewsModeData* GetNewsModeData() override { return &m_data; }
    CNewsModeData m_data;
};

class NewsPaneWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 400);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        if (m_pPane != NULL && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    CTestNewsPane* Open(int cy = 300)
    {
        m_pPane = new CTestNewsPane;
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, cy), CWnd::FromHandle(m_hParent), 1)) {
            delete m_pPane;
            m_pPane = NULL;
            return NULL;
        }
        m_pPane->InitialUpdate();
        PumpUntilIdle();
        return m_pPane;
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
    CTestNewsPane* m_pPane = NULL;
};

} // namespace

TEST_F(NewsPaneWndTest, TheChosenProvidersHeadlinesShowNewestFirst)
{
    CTestNewsPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CNewsCage* pCage = m_hub.GetNewsCage();
    ASSERT_NE(pPane->GetNewsList(), nullptr);
    EXPECT_EQ(pPane->GetNewsList()->GetCount(), pCage->GetHeadlineCount());
    EXPECT_GT(pPane->GetNewsList()->GetCount(), 5);

    pPane->m_data.m_nFilterProvider = 1;
    CStringArray codes;
    codes.Add("MOPS");
    pPane->m_data.SetProviders(codes);
    ASSERT_TRUE(pPane->ReloadList());
    ASSERT_GT(pPane->GetNewsList()->GetCount(), 0);
    for (int i = 0; i < pPane->GetNewsList()->GetCount(); ++i)
        EXPECT_EQ(pPane->GetNewsList()->GetItem(i)->GetProvider(), "MOPS");
    EXPECT_EQ(pPane->HitTest(CPoint(10, pPane->GetRowHeight() + 1)), 1);
}

TEST_F(NewsPaneWndTest, ANewHeadlineLeavesAScrolledListWhereItWas)
{
    CTestNewsPane* pPane = Open(60);
    ASSERT_NE(pPane, nullptr);
    CStringArray codes;
    codes.Add("SIM");
    pPane->m_data.m_nFilterProvider = 1;
    pPane->m_data.SetProviders(codes);
    ASSERT_TRUE(pPane->ReloadList());
    CNewsList* pList = pPane->GetNewsList();
    ASSERT_GT(pList->GetCount(), 6);
    pPane->ScrollTo(3);
    ASSERT_EQ(pPane->GetTop(), 3);
    const CString strShown = pList->GetItem(3)->GetTitle();

    // Another provider's headline newer than the rows shown comes in once
    // the filter lets every provider through.
    CNewsCage* pCage = m_hub.GetNewsCage();
    const CNewsItem* pNew = NULL;
    for (int i = 0; i < pCage->GetHeadlineCount() && pNew == NULL; ++i) {
        const CNewsItem* pItem = pCage->GetHeadline(i);
        if (pItem->GetProvider() != "SIM" && pItem->m_tTime > pList->GetItem(3)->m_tTime)
            pNew = pItem;
    }
    ASSERT_NE(pNew, nullptr);
    NewsNotifyRecord notify;
    memset(&notify, 0, sizeof(notify));
    memcpy(notify.m_szProvider, pNew->m_headline.m_szProvider, sizeof(notify.m_szProvider));
    memcpy(notify.m_szDate, pNew->m_headline.m_szDate, sizeof(notify.m_szDate));
    notify.m_nStart = pNew->GetSerial();
    notify.m_nCount = 1;
    EXPECT_EQ(pPane->InsertNotified(&notify), 0);
    pPane->m_data.m_nFilterProvider = 0;
    EXPECT_EQ(pPane->InsertNotified(&notify), 1);
    EXPECT_EQ(pPane->GetTop(), 4);
    EXPECT_EQ(pList->GetItem(pPane->GetTop())->GetTitle(), strShown);
}

TEST_F(NewsPaneWndTest, TheNewsBarKeepsTheTenNewestOfItsProviders)
{
    CNewsBarWnd bar;
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 60), CWnd::FromHandle(m_hParent), 9230));
    EXPECT_EQ(bar.GetNewsList(), nullptr);
    bar.Reload();
    ASSERT_NE(bar.GetNewsList(), nullptr);
    ASSERT_GT(m_hub.GetNewsCage()->GetHeadlineCount(), 10);
    EXPECT_EQ(bar.GetNewsList()->GetCount(), CNewsBarWnd::MAX_HEADLINES);
    EXPECT_EQ(bar.GetHeightForRows(0), 3 * bar.GetRowHeight());
    EXPECT_EQ(bar.GetHeightForRows(5), 5 * bar.GetRowHeight());

    CNewsBarModeData settings;
    settings.SetFilterProvider(1);
    CStringArray codes;
    codes.Add("CNA");
    settings.SetProviders(codes);
    bar.SetSettings(&settings);
    bar.ReloadList();
    ASSERT_GT(bar.GetNewsList()->GetCount(), 0);
    for (int i = 0; i < bar.GetNewsList()->GetCount(); ++i)
        EXPECT_EQ(bar.GetNewsList()->GetItem(i)->GetProvider(), "CNA");

    // Another provider's news leaves the bar as it is.
    const CNewsItem* pOther = NULL;
    for (int i = 0; i < m_hub.GetNewsCage()->GetHeadlineCount() && pOther == NULL; ++i)
        if (m_hub.GetNewsCage()->GetHeadline(i)->GetProvider() == "SIM")
            pOther = m_hub.GetNewsCage()->GetHeadline(i);
    ASSERT_NE(pOther, nullptr);
    NewsNotifyRecord notify;
    memset(&notify, 0, sizeof(notify));
    memcpy(notify.m_szProvider, pOther->m_headline.m_szProvider, sizeof(notify.m_szProvider));
    memcpy(notify.m_szDate, pOther->m_headline.m_szDate, sizeof(notify.m_szDate));
    notify.m_nStart = pOther->GetSerial();
    const CString strFirst = bar.GetNewsList()->GetItem(0)->GetTitle();
    bar.SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(bar.GetNewsList()->GetItem(0)->GetTitle(), strFirst);
    bar.DestroyWindow();
}

TEST(NewsMessageBar, ServerTextsStayTextAndTheArticleIsNotExpanded)
{
    const CString strPage
        = CNewsMessageBar::BuildPage("A&B <i>", "2330.TW,<b>.TW", "<P>[ZUL.ZNKEY] and [ZUL.MUS]</P>");
    EXPECT_NE(strPage.Find("A&amp;B &lt;i&gt;"), -1);
    EXPECT_NE(strPage.Find("zulsymbol:2330.TW\">2330.TW</A>"), -1);
    EXPECT_NE(strPage.Find("&lt;b&gt;.TW"), -1);
    EXPECT_EQ(strPage.Find("<b>"), -1);
    EXPECT_NE(strPage.Find("<P>[ZUL.ZNKEY] and [ZUL.MUS]</P>"), -1);
}
