// The headline cache of one symbol's news day over the simulated market.
#include "quotedata/StockNewsHeadlines.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The same day as kDate below, once as a number and once as text. The market is searched with the
// number and the caches are keyed with the text, so change both together.
const LONG kDay = 20240614;
const ULONGLONG kSeed = 7;

// Connected a minute before the day's first headline, whose symbol it keeps.
class StockNewsHeadlinesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CSimNews first;
        ASSERT_TRUE(zultest::FindFirstNews(kSeed, kDay, &first, &m_strCode));
        // The time counts milliseconds, so the clock starts one minute short of the first headline
        // and a cache set up now finds the day empty.
        ASSERT_TRUE(ZNSimConnect(kSeed, first.m_nTime - 60000));
    }
    void TearDown() override
    {
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
    ZNStockNewsNotify Notify(int nKey, int nHeadline) const
    {
        // Zeroed first, and each copy stops one byte short of its field, so both keys stay
        // terminated even if cut.
        ZNStockNewsNotify notify{};
        std::strncpy(notify.m_szKey1, m_strCode.c_str(), sizeof(notify.m_szKey1) - 1);
        std::strncpy(notify.m_szKey2, kDate, sizeof(notify.m_szKey2) - 1);
        notify.m_nKey = nKey;
        notify.m_nHeadline = nHeadline;
        return notify;
    }

    static constexpr const char* kDate = "20240614";
    std::string m_strCode;
};

} // namespace

TEST_F(StockNewsHeadlinesTest, AKeyWithoutTextOrNumberOpensNothing)
{
    CStockNewsHeadlines cache;
    EXPECT_FALSE(cache.Setup(m_strCode.c_str(), "", 1));
    EXPECT_FALSE(cache.Setup(m_strCode.c_str(), kDate, 0));
    EXPECT_FALSE(cache.Setup(NULL, kDate, 1));
    // A refused Setup leaves the key number at 0, and Load then has nothing to ask for and fails.
    EXPECT_EQ(cache.GetKeyNumber(), 0);
    EXPECT_FALSE(cache.Load());

    CStockMgr hub;
    CStockNewsHeadlines* pMade = NULL;
    EXPECT_FALSE(hub.CreateStockNewsHeadlines(m_strCode.c_str(), kDate, 1, NULL));
    EXPECT_FALSE(hub.CreateStockNewsHeadlines(m_strCode.c_str(), "", 1, &pMade));
    // Refused calls leave the caller's pointer untouched.
    EXPECT_EQ(pMade, nullptr);
    ASSERT_TRUE(hub.CreateStockNewsHeadlines(m_strCode.c_str(), kDate, 1, &pMade));
    EXPECT_EQ(pMade->GetKeyNumber(), 1);
    // The caller owns the cache that the hub made.
    delete pMade;
}

// An empty day is a good load; the announced headline is read in, found,
// matched and opened; a reload without news keeps the same list; a cleared
// cache holds nothing.
TEST_F(StockNewsHeadlinesTest, TheAnnouncedHeadlineIsReadFoundAndOpened)
{
    CStockNewsHeadlines cache;
    ASSERT_TRUE(cache.Setup(m_strCode.c_str(), kDate, 1));
    EXPECT_EQ(cache.GetCount(), 0);
    // From one minute before the first headline to one minute after it.
    ZNSimAdvance(2 * 60000);

    // Key number 2 against the cache's 1: the notice is refused and nothing is read in.
    const ZNStockNewsNotify other = Notify(2, 1);
    EXPECT_FALSE(cache.OnNotify(&other));
    EXPECT_EQ(cache.GetCount(), 0);
    const ZNStockNewsNotify notify = Notify(1, 1);
    ASSERT_TRUE(cache.OnNotify(&notify));
    ASSERT_EQ(cache.GetCount(), 1);

    ZNStockNewsHeadline headline;
    EXPECT_FALSE(cache.GetHeadline(-1, &headline));
    EXPECT_FALSE(cache.GetHeadline(1, &headline));
    EXPECT_FALSE(cache.GetHeadline(0, NULL));
    ASSERT_TRUE(cache.GetHeadline(0, &headline));
    EXPECT_EQ(std::string(headline.m_szKey), m_strCode);
    EXPECT_EQ(cache.FindHeadline(&headline), 0);
    EXPECT_EQ(cache.FindHeadline(NULL), -1);
    ZNStockNewsHeadline changed = headline;
    // Flips the lowest bit of the title's last character, so a single differing character is
    // enough for the headline not to be found.
    changed.m_szTitle[std::strlen(changed.m_szTitle) - 1] ^= 1;
    EXPECT_EQ(cache.FindHeadline(&changed), -1);
    EXPECT_TRUE(cache.Matches(0, &notify));
    EXPECT_FALSE(cache.Matches(0, &other));
    // The key fits but the headline number does not, so Matches must compare both.
    const ZNStockNewsNotify second = Notify(1, 2);
    EXPECT_FALSE(cache.Matches(0, &second));
    EXPECT_FALSE(cache.Matches(1, &notify));

    char* pText = NULL;
    int nLength = 0;
    ASSERT_TRUE(cache.GetDetail(0, &pText, &nLength));
    EXPECT_GT(nLength, 0);
    // The text buffer passes to the caller, who frees it with ZNFreeBuffer.
    ZNFreeBuffer(pText);
    EXPECT_FALSE(cache.GetDetail(1, &pText, &nLength));

    CStockNewsHeadlines again;
    // Key number 3 against 1 does not make two caches of the same symbol and day differ.
    ASSERT_TRUE(again.Setup(m_strCode.c_str(), kDate, 3));
    EXPECT_TRUE(cache.IsSame(&again));
    ASSERT_TRUE(cache.Load());
    EXPECT_TRUE(cache.IsSame(&again));
    CStockNewsHeadlines empty;
    EXPECT_FALSE(cache.IsSame(&empty));

    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetKeyNumber(), 0);
    EXPECT_FALSE(cache.GetDetail(0, &pText, &nLength));
}
