// Trade-server notifications: a record kept for the window the trading
// manager gave the proxy, posted as 0x496 and fetched once by ZKGetNotify.
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <cstring>
#include <vector>

namespace {

class TradeNotifyTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(ZKPInit(m_hWnd, "ZKProxy2", 1));
    }

    void TearDown() override
    {
        ZKPFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    std::vector<MSG> Posts() { return zultest::TakePosted(m_hWnd, ZK_WM_NOTIFY); }

    static void Match(BYTE* pRecord, LPCTSTR lpszOrderNo)
    {
        memset(pRecord, 0, ZK_NOTIFY_RECORD_SIZE);
        ZKPPutText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, "KOR");
        ZKPPutText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, "9801234");
        ZKPPutText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE, lpszOrderNo);
    }

    HWND m_hWnd = NULL;
};

} // namespace

TEST_F(TradeNotifyTest, PostedRecordIsFetchedOnceWithItsKind)
{
    BYTE sent[ZK_NOTIFY_RECORD_SIZE];
    Match(sent, "A0001");
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_MATCH, sent));
    Match(sent, "A0002");
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_MATCH, sent));

    std::vector<MSG> posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].wParam, static_cast<WPARAM>(ZK_NOTIFY_MATCH));
    EXPECT_NE(posts[0].lParam, posts[1].lParam);

    BYTE record[ZK_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    ASSERT_TRUE(ZKGetNotify(posts[1].lParam, record, &nKind));
    EXPECT_EQ(nKind, ZK_NOTIFY_MATCH);
    EXPECT_EQ(memcmp(record, sent, sizeof record), 0);
    ASSERT_TRUE(ZKGetNotify(posts[0].lParam, record, &nKind));
    EXPECT_EQ(ZKPGetText(record, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE), "A0001");

    EXPECT_FALSE(ZKGetNotify(posts[0].lParam, record, &nKind));
    EXPECT_EQ(nKind, -1);
    EXPECT_FALSE(ZKGetNotify(posts[1].lParam + 100, record, &nKind));
    EXPECT_FALSE(ZKGetNotify(posts[1].lParam, NULL, &nKind));
}

TEST_F(TradeNotifyTest, UnfetchedRecordExpires)
{
    BYTE sent[ZK_NOTIFY_RECORD_SIZE];
    Match(sent, "A0001");
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_MATCH, sent));
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_MATCH, sent));
    std::vector<MSG> posts = Posts();
    ASSERT_EQ(posts.size(), 2u);

    BYTE record[ZK_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    AdvanceClock(ZK_NOTIFY_EXPIRY_MS - 1);
    EXPECT_TRUE(ZKGetNotify(posts[0].lParam, record, &nKind));
    AdvanceClock(1);
    EXPECT_FALSE(ZKGetNotify(posts[1].lParam, record, &nKind));
    EXPECT_EQ(nKind, -1);
}

TEST_F(TradeNotifyTest, NothingIsKeptWithoutAWindow)
{
    ZKPFini();
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    BYTE sent[ZK_NOTIFY_RECORD_SIZE];
    Match(sent, "A0001");
    EXPECT_FALSE(ZKPPostNotify(ZK_NOTIFY_MATCH, sent));
    EXPECT_TRUE(Posts().empty());
}

// The offsets the trade views read, written as numbers so that a layout
// change in the header shows here.
TEST_F(TradeNotifyTest, OrderAndMatchRecordsKeepTheirOffsets)
{
    static_assert(ZK_NOTIFY_ORDER_MAX == 6);
    BYTE orders[ZK_NOTIFY_RECORD_SIZE] = {};
    ZKPPutInt(orders, ZK_NOTIFY_ORDER_COUNT_OFFSET, ZK_NOTIFY_ORDER_MAX);
    for (int i = 0; i < ZK_NOTIFY_ORDER_MAX; ++i) {
        ZKPPutInt(orders, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * i, 2 + i);
        CString id;
        id.Format("ORD%d", i);
        ZKPPutText(orders, ZK_NOTIFY_ORDER_IDS_OFFSET + i * ZK_NOTIFY_ORDER_ID_SIZE, ZK_NOTIFY_ORDER_ID_SIZE, id);
    }
    BYTE match[ZK_NOTIFY_RECORD_SIZE];
    Match(match, "A0001");
    ZKPPutInt(match, ZK_NOTIFY_MATCH_MARKET_OFFSET, 2);
    ZKPPutText(match, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE, "2330");
    ZKPPutText(match, ZK_NOTIFY_MATCH_ID2_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE, "9");
    ZKPPutInt(match, ZK_NOTIFY_MATCH_FILLS_OFFSET, 1);
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_ORDERS, orders));
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_MATCH, match));
    std::vector<MSG> posts = Posts();
    ASSERT_EQ(posts.size(), 2u);

    BYTE record[ZK_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    ASSERT_TRUE(ZKGetNotify(posts[0].lParam, record, &nKind));
    EXPECT_EQ(nKind, ZK_NOTIFY_ORDERS);
    EXPECT_EQ(ZKPGetInt(record, 72), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ZKPGetInt(record, 76 + 4 * i), 2 + i);
        CString id;
        id.Format("ORD%d", i);
        EXPECT_EQ(ZKPGetText(record, 100 + 32 * i, 32), id) << i;
    }

    ASSERT_TRUE(ZKGetNotify(posts[1].lParam, record, &nKind));
    EXPECT_EQ(nKind, ZK_NOTIFY_MATCH);
    EXPECT_EQ(ZKPGetInt(record, 72), 2);
    EXPECT_EQ(ZKPGetText(record, 76, 20), "2330");
    EXPECT_EQ(ZKPGetText(record, 96, 20), "9");
    EXPECT_EQ(ZKPGetText(record, 116, 32), "A0001");
    EXPECT_EQ(ZKPGetInt(record, 148), 1);
}
