// Stock news of the simulated market through the quote library: a symbol's
// headlines of a day, kind 21 for each new one under an open handle, kind 22
// for a revised article, and the article text.
#include "outside/ZNProxy/ZNNewsSource.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const LONG kDay = 20240614;
const ULONGLONG kSeed = 7;

class ZNStockNewsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CSimUniverse universe;
        std::string error;
        ASSERT_TRUE(universe.LoadDefault(&error)) << error;
        CSimMarket market(universe, kSeed, kDay);
        market.GetNews(kDay, m_news);
        ASSERT_FALSE(m_news.empty());
        m_first = m_news.front();
        m_strCode = market.GetInstrument(m_first.m_nSymbol).m_strCode.GetString();
        for (const CSimNews& item : m_news)
            m_nOwn += item.m_nSymbol == m_first.m_nSymbol ? 1 : 0;

        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNSimConfigure(kSeed, m_first.m_nTime - 60000, 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        ZNSimSync();
        Drain();
    }

    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    std::vector<ZNStockNewsNotify> Drain(int nWanted = ZNS_StockNewsHeadline)
    {
        ZNSimSync();
        std::vector<ZNStockNewsNotify> news;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (ZNGetNotify(msg.lParam, record, &kind) && kind == nWanted) {
                EXPECT_EQ(static_cast<int>(msg.wParam), nWanted);
                ZNStockNewsNotify notify;
                memcpy(&notify, record, sizeof(notify));
                news.push_back(notify);
            }
        }
        return news;
    }

    std::vector<ZNStockNewsHeadline> Headlines(ZNHANDLE hNews)
    {
        char* pBlock = nullptr;
        int nCount = -1;
        EXPECT_TRUE(ZNGetStockNewsHeadline(hNews, &pBlock, &nCount, "ZUL"));
        std::vector<ZNStockNewsHeadline> headlines(nCount > 0 ? nCount : 0);
        if (nCount > 0)
            memcpy(headlines.data(), pBlock, nCount * sizeof(ZNStockNewsHeadline));
        ZNFreeBuffer(pBlock);
        return headlines;
    }

    std::string Detail(ZNHANDLE hNews, const char* pszDate, int nNumber)
    {
        char* pText = nullptr;
        int nLength = 0;
        if (!ZNGetStockNewsDetail(hNews, ZN_NEWS_PROVIDER, pszDate, nNumber, &pText, &nLength, "ZUL"))
            return "<none>";
        std::string text(pText, nLength);
        ZNFreeBuffer(pText);
        return text;
    }

    std::vector<CSimNews> m_news;
    CSimNews m_first;
    std::string m_strCode;
    int m_nOwn = 0;
    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(ZNStockNewsTest, NewHeadlinesOfAnOpenKeyArriveAsKind21)
{
    char szDate[16];
    snprintf(szDate, sizeof szDate, "%ld", static_cast<long>(kDay));
    EXPECT_EQ(ZNGetStockNewsSymbol(m_strCode.c_str(), "", 1), 0u);
    EXPECT_EQ(ZNGetStockNewsSymbol(m_strCode.c_str(), szDate, 0), 0u);
    EXPECT_EQ(ZNGetStockNewsSymbol("NOSUCH", szDate, 1), 0u);
    ZNHANDLE hNews = ZNGetStockNewsSymbol(m_strCode.c_str(), szDate, 1);
    ASSERT_NE(hNews, 0u);
    EXPECT_TRUE(Headlines(hNews).empty());

    ZNSimAdvance(2 * 60000);
    std::vector<ZNStockNewsNotify> posts = Drain();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_STREQ(posts[0].m_szKey1, m_strCode.c_str());
    EXPECT_STREQ(posts[0].m_szKey2, szDate);
    EXPECT_EQ(posts[0].m_nKey, 1);
    EXPECT_EQ(posts[0].m_nHeadline, 1);

    std::vector<ZNStockNewsHeadline> headlines = Headlines(hNews);
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_STREQ(headlines[0].m_szKey, m_strCode.c_str());
    EXPECT_STREQ(headlines[0].m_szText1, ZN_NEWS_PROVIDER);
    EXPECT_STREQ(headlines[0].m_szText2, szDate);
    EXPECT_EQ(strlen(headlines[0].m_szText3), 6u);
    EXPECT_EQ(headlines[0].m_nNumber, 1);
    // The title is the headline, cut at a whole character to its field.
    std::string title = headlines[0].m_szTitle;
    if (m_first.m_strHeadline.size() < sizeof(headlines[0].m_szTitle)) {
        EXPECT_EQ(title, m_first.m_strHeadline);
    } else {
        EXPECT_EQ(m_first.m_strHeadline.compare(0, title.size(), title), 0);
        EXPECT_GT(title.size(), sizeof(headlines[0].m_szTitle) - 4);
    }

    char* pText = nullptr;
    int nLength = 0;
    ASSERT_TRUE(ZNGetStockNewsDetail(hNews, ZN_NEWS_PROVIDER, szDate, 1, &pText, &nLength, "ZUL"));
    std::string text(pText, nLength);
    ZNFreeBuffer(pText);
    EXPECT_EQ(text.find(m_first.m_strHeadline), 0u);
    EXPECT_FALSE(ZNGetStockNewsDetail(hNews, ZN_NEWS_PROVIDER, szDate, 2, &pText, &nLength, "ZUL"));
    EXPECT_FALSE(ZNGetStockNewsDetail(hNews, "OTHER", szDate, 1, &pText, &nLength, "ZUL"));

    // Cleared headlines are gone from the list; released keys hear nothing more.
    EXPECT_TRUE(ZNClearStockNewsHeadline(hNews, 0));
    EXPECT_TRUE(Headlines(hNews).empty());
    ZNReleaseStockNewsSymbol(hNews);
    char* pBlock = nullptr;
    int nCount = 0;
    EXPECT_FALSE(ZNGetStockNewsHeadline(hNews, &pBlock, &nCount, "ZUL"));
    ZNSimAdvance(24 * 3600 * 1000LL);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(ZNStockNewsTest, NoNewsWithoutAnOpenKey)
{
    ZNSimAdvance(12 * 3600 * 1000LL);
    EXPECT_TRUE(Drain().empty());
}

// A symbol's headline whose article is revised: its serial among the
// revisions is the symbol's index plus its number in the symbol's day.
TEST_F(ZNStockNewsTest, ARevisedArticleArrivesAsKind22TenMinutesAfterItsHeadline)
{
    std::map<int, std::vector<CSimNews>> bySymbol;
    for (const CSimNews& item : m_news)
        bySymbol[item.m_nSymbol].push_back(item);
    int nNumber = 0;
    const auto revised = [&](const std::pair<const int, std::vector<CSimNews>>& symbol) {
        for (int n = 1; n <= static_cast<int>(symbol.second.size()); ++n)
            if (CZNNewsSource::IsRevised(kDay, symbol.first + n))
                nNumber = n;
        return nNumber != 0;
    };
    const auto it = std::find_if(bySymbol.begin(), bySymbol.end(), revised);
    ASSERT_NE(it, bySymbol.end()) << "no revised article";
    CSimUniverse universe;
    std::string error;
    ASSERT_TRUE(universe.LoadDefault(&error)) << error;
    const std::string code = CSimMarket(universe, kSeed, kDay).GetInstrument(it->first).m_strCode.GetString();
    char szDate[16];
    snprintf(szDate, sizeof szDate, "%ld", static_cast<long>(kDay));
    const ZNHANDLE hNews = ZNGetStockNewsSymbol(code.c_str(), szDate, 3);
    ASSERT_NE(hNews, 0u);

    const LONGLONG nStart = m_first.m_nTime - 60000;
    const LONGLONG nDue = it->second[static_cast<size_t>(nNumber - 1)].m_nTime + CZNNewsSource::kRevisionDelay;
    ZNSimAdvance(nDue - 1000 - nStart);
    EXPECT_TRUE(Drain(ZNS_StockNewsDetail).empty());
    const std::string before = Detail(hNews, szDate, nNumber);
    EXPECT_EQ(before.find(CZNNewsSource::RevisionNote()), std::string::npos) << before;
    ZNSimAdvance(2000);
    const std::vector<ZNStockNewsNotify> posts = Drain(ZNS_StockNewsDetail);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].m_szKey1, code);
    EXPECT_STREQ(posts[0].m_szKey2, szDate);
    EXPECT_EQ(posts[0].m_nKey, 3);
    EXPECT_EQ(posts[0].m_nHeadline, nNumber);
    EXPECT_EQ(Detail(hNews, szDate, nNumber), before + "\r\n" + CZNNewsSource::RevisionNote());
    ZNReleaseStockNewsSymbol(hNews);
}
