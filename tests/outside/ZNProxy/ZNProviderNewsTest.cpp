// The providers' news of the simulated market: three providers with days of
// their own, a two-level category tree, tagged headlines, HTML articles and
// the notifications of kinds 17 to 20.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const LONG kDay = 20240614;
const ULONGLONG kSeed = 7;
const char* const kProviders[] = {"SIM", "CNA", "MOPS"};

class ZNProviderNewsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CSimUniverse universe;
        std::string error;
        ASSERT_TRUE(universe.LoadDefault(&error)) << error;
        CSimMarket market(universe, kSeed, kDay);
        market.GetNews(kDay, m_news);
        ASSERT_GT(m_news.size(), 10u);
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNSimConfigure(kSeed, m_news.front().m_nTime - 60000, 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        Drain();
    }

    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // The provider notifications posted so far, by kind.
    std::map<int, std::vector<ZNNewsNotify>> Drain()
    {
        ZNSimSync();
        std::map<int, std::vector<ZNNewsNotify>> posts;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (ZNGetNotify(msg.lParam, record, &kind) && kind >= ZNS_NewsDayStart && kind <= ZNS_NewsDetail) {
                ZNNewsNotify notify;
                memcpy(&notify, record, sizeof(notify));
                posts[kind].push_back(notify);
            }
        }
        return posts;
    }

    static std::vector<ZNNewsDay> Days(const char* pszProvider)
    {
        ZNNewsProvider provider {};
        strcpy(provider.m_szCode, pszProvider);
        char* pBlock = nullptr;
        int nCount = 0;
        EXPECT_TRUE(ZNGetNewsSymbolInfos(&provider, &pBlock, &nCount));
        std::vector<ZNNewsDay> days(nCount > 0 ? nCount : 0);
        if (nCount > 0)
            memcpy(days.data(), pBlock, nCount * sizeof(ZNNewsDay));
        ZNFreeBuffer(pBlock);
        return days;
    }

    static std::string Article(const char* pszProvider, int nSerial)
    {
        std::vector<ZNNewsDay> days = Days(pszProvider);
        ZNHANDLE hDay = ZNGetNewsSymbol(&days.back(), days.back().m_szDate);
        char* pText = nullptr;
        int nLength = 0;
        std::string text;
        if (ZNGetNewsDetail(hDay, nSerial, &pText, &nLength, "ZUL"))
            text.assign(pText, nLength);
        ZNFreeBuffer(pText);
        ZNReleaseNewsSymbol(hDay);
        return text;
    }

    std::vector<CSimNews> m_news;
    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(ZNProviderNewsTest, ThreeProvidersAndATwoLevelCategoryTree)
{
    char* pBlock = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNGetNewsProviderInfos(nullptr, &pBlock, &nCount));
    ASSERT_EQ(nCount, 3);
    std::vector<ZNNewsProvider> providers(nCount);
    memcpy(providers.data(), pBlock, nCount * sizeof(ZNNewsProvider));
    ZNFreeBuffer(pBlock);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(providers[i].m_szCode, kProviders[i]);
        EXPECT_STRNE(providers[i].m_szName, "");
    }
    ASSERT_TRUE(ZNGetNewsProviderInfos("cna", &pBlock, &nCount));
    EXPECT_EQ(nCount, 1);
    ZNFreeBuffer(pBlock);

    ASSERT_TRUE(ZNGetNewsCategoryInfos(&pBlock, &nCount));
    std::vector<ZNNewsCategory> categories(nCount);
    memcpy(categories.data(), pBlock, nCount * sizeof(ZNNewsCategory));
    ZNFreeBuffer(pBlock);
    std::map<std::string, int> children;
    for (const ZNNewsCategory& category : categories) {
        if (category.m_szParent[0] == '\0')
            children[category.m_szCode];
        else
            ++children.at(category.m_szParent);
    }
    EXPECT_EQ(children.size(), 3u);
    for (const auto& [top, count] : children)
        EXPECT_TRUE(count == 3 || count == 4) << top;
    EXPECT_STREQ(categories[0].m_szCode, ZN_NEWS_CATEGORY);
}

TEST_F(ZNProviderNewsTest, TheDaysShareOutTheMarketsHeadlinesWithTags)
{
    ZNSimAdvance(m_news.back().m_nTime - m_news.front().m_nTime + 120000);
    size_t nToday = 0;
    std::set<std::string> categoryCodes;
    for (const char* pszProvider : kProviders) {
        std::vector<ZNNewsDay> days = Days(pszProvider);
        ASSERT_EQ(days.size(), 5u) << pszProvider;
        EXPECT_EQ(atol(days.back().m_szDate), kDay);
        EXPECT_GT(days.front().m_nCount, 0);
        nToday += days.back().m_nCount;

        const int nTagArrays = ZNGetNewsTagArrayCount();
        ZNHANDLE hDay = ZNGetNewsSymbol(&days.back(), days.back().m_szDate);
        ASSERT_NE(hDay, 0u);
        std::vector<ZNNewsHeadline> headlines(days.back().m_nCount + 2);
        const int nFilled = ZNGetNewsHeadline(hDay, headlines.data(), 1, days.back().m_nCount + 2, "ZUL");
        ASSERT_EQ(nFilled, days.back().m_nCount);
        EXPECT_EQ(ZNGetNewsTagArrayCount(), nTagArrays + nFilled);
        for (int i = 0; i < nFilled; ++i) {
            ZNNewsHeadline& headline = headlines[i];
            EXPECT_STREQ(headline.m_szProvider, pszProvider);
            EXPECT_EQ(headline.m_nSerial, i + 1);
            ASSERT_TRUE(headline.m_nTagCount == 2 || headline.m_nTagCount == 3);
            const char* pTags = ZNGetNewsTags(headline.m_hTags);
            ASSERT_NE(pTags, nullptr);
            const std::string strSymbol(pTags, 19);
            EXPECT_EQ(strSymbol.substr(0, strSymbol.find(' ')), headline.m_szText);
            EXPECT_NE(strSymbol.find('.'), std::string::npos);
            for (int k = 1; k < headline.m_nTagCount; ++k) {
                std::string strCode(pTags + k * 19, 19);
                categoryCodes.insert(strCode.substr(0, strCode.find(' ')));
            }
            ZNFreeNewsBlocks(&headline);
            EXPECT_EQ(headline.m_hTags, 0u);
            EXPECT_EQ(headline.m_nTagCount, 0);
        }
        EXPECT_EQ(ZNGetNewsTagArrayCount(), nTagArrays);
        ZNReleaseNewsSymbol(hDay);
    }
    EXPECT_EQ(nToday, m_news.size());
    EXPECT_GT(categoryCodes.size(), 5u);
    EXPECT_EQ(categoryCodes.count("TWS"), 0u);
}

TEST_F(ZNProviderNewsTest, ArticlesComeInThreeFormsAndSomeAreRevised)
{
    ZNSimAdvance(m_news.back().m_nTime - m_news.front().m_nTime + 120000);
    EXPECT_EQ(Article("SIM", 1).rfind("<P>", 0), 0u);
    const std::string strCna = Article("CNA", 1);
    EXPECT_FALSE(strCna.empty());
    EXPECT_NE(strCna.rfind("<P>", 0), 0u);
    EXPECT_NE(Article("MOPS", 1).find("<DIV id=z-vrn>"), std::string::npos);
    EXPECT_TRUE(Article("SIM", 999).empty());

    int nRevised = 0;
    int nResults = 0;
    int nCount = 0;
    for (const char* pszProvider : {"SIM", "CNA"}) {
        for (int serial = 1; serial <= Days(pszProvider).back().m_nCount; ++serial, ++nCount) {
            const std::string text = Article(pszProvider, serial);
            nRevised += text.find("（更新）") != std::string::npos ? 1 : 0;
            nResults += text.find("<TABLE border=1>") != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_GT(nRevised, 0);
    EXPECT_LT(nRevised, nCount / 3);
    EXPECT_GT(nResults, 0);
}

TEST_F(ZNProviderNewsTest, SubscribedProvidersAreToldOfEachChange)
{
    for (const char* pszProvider : kProviders)
        ASSERT_TRUE(ZNAddNews(pszProvider));
    EXPECT_FALSE(ZNAddNews("OTHER"));
    EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), 1);

    ZNSimAdvance(2 * 60000);
    auto posts = Drain();
    ASSERT_EQ(posts[ZNS_NewsTick].size(), 1u);
    EXPECT_EQ(posts[ZNS_NewsTick][0].m_nStart, 1);
    EXPECT_EQ(posts[ZNS_NewsTick][0].m_nCount, 1);
    EXPECT_EQ(atol(posts[ZNS_NewsTick][0].m_szDate), kDay);

    // A jump of hours pulls many headlines at once: a batch per provider,
    // and the articles revised in between.
    ZNSimAdvance(m_news.back().m_nTime - m_news.front().m_nTime);
    posts = Drain();
    EXPECT_FALSE(posts[ZNS_NewsTickList].empty());
    for (const ZNNewsNotify& notify : posts[ZNS_NewsTickList])
        EXPECT_GT(notify.m_nCount, 1);
    ZNSimAdvance(20 * 60000);
    posts = Drain();
    for (const ZNNewsNotify& notify : posts[ZNS_NewsDetail])
        EXPECT_NE(Article(notify.m_szProvider, notify.m_nStart).find("（更新）"), std::string::npos);

    ZNSimAdvance(24 * 3600 * 1000LL);
    posts = Drain();
    EXPECT_EQ(posts[ZNS_NewsDayStart].size(), 3u);

    for (const char* pszProvider : kProviders)
        ASSERT_TRUE(ZNRemoveNews(pszProvider));
    EXPECT_FALSE(ZNRemoveNews("SIM"));
    ZNSimAdvance(24 * 3600 * 1000LL);
    EXPECT_TRUE(Drain().empty());
}
