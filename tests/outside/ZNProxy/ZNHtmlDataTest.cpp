// HTML data items and information pages over the simulated market: the
// content of a quote item, kind 39 for each change of a subscribed item and
// none after its last remove, and a symbol's information page.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A Friday; the information page test counts on the trading days listed before it falling in this
// same year.
const LONG kDay = 20240614;

// Brings the library up step by step: the clock is configured first, then the library, then the
// window that receives notices, and last the connection. Teardown ends the library before it
// destroys the window that the notices go to.
class ZNHtmlDataTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        // 10:00 Taipei, in the session.
        ZNSimConfigure(7, SimUtcMillis(kDay, 10 * 3600 * 1000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        ZNSimSync();
        // Throws away what connecting posted, so each test begins with an empty queue.
        Changes();
    }
    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }
    // Empties the window's queue of notices and returns only the HTML data changes, in posting
    // order. Records of other kinds are fetched too and lost, so a test can't look for them
    // afterwards. The message range holds a single number, which leaves other window messages
    // queued.
    std::vector<ZNHtmlDataNotify> Changes()
    {
        ZNSimSync();
        std::vector<ZNHtmlDataNotify> changes;
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (ZNGetNotify(msg.lParam, record, &kind) && kind == ZNS_HtmlDataChange) {
                ZNHtmlDataNotify notify;
                // The record arrives as plain bytes without the alignment of the structure, so it
                // is copied and not cast.
                memcpy(&notify, record, sizeof notify);
                changes.push_back(notify);
            }
        }
        return changes;
    }
    static std::string Data(LPCSTR pszKind, LPCSTR pszItem, LPCSTR pszName)
    {
        char* pData = nullptr;
        int nLength = 0;
        if (!ZNGetHtmlData(pszKind, pszItem, pszName, &pData, &nLength, "ZUL"))
            return "<none>";
        std::string text(pData != nullptr ? pData : "", static_cast<size_t>(nLength));
        ZNFreeBuffer(pData);
        return text;
    }

    HWND m_hWnd = nullptr;
};

} // namespace

TEST_F(ZNHtmlDataTest, AQuoteItemTellsItsFieldsAndEachChange)
{
    std::string text = Data("QUOTE", "2330.TW", "name,price,bad,volume");
    // Searching backward from position 0 can match only there, so this is a test for a prefix. The
    // fields follow the order of the request, and the unknown name is skipped without spoiling the
    // others.
    EXPECT_EQ(text.rfind("name=台積電;price=", 0), 0u) << text;
    EXPECT_NE(text.find(";volume="), std::string::npos);
    EXPECT_EQ(text.find("bad"), std::string::npos);
    EXPECT_EQ(Data("OTHER", "2330.TW", "name"), "<none>");
    EXPECT_EQ(Data("QUOTE", "NOSUCH", "name"), "<none>");
    // A name of 300 characters is refused when subscribing.
    EXPECT_FALSE(ZNAddHtmlData("QUOTE", "2330.TW", std::string(300, 'x').c_str(), 0));

    // Two subscriptions of one item: one change a step, until the last goes.
    ASSERT_TRUE(ZNAddHtmlData("QUOTE", "2330.TW", "name,price,volume,time", 0));
    ASSERT_TRUE(ZNAddHtmlData("QUOTE", "2330.TW", "name,price,volume,time", 0));
    ZNSimAdvance(1000);
    std::vector<ZNHtmlDataNotify> changes = Changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_STREQ(changes[0].m_szKind, "QUOTE");
    EXPECT_STREQ(changes[0].m_szItem, "2330.TW");
    EXPECT_STREQ(changes[0].m_szName, "name,price,volume,time");
    // A step of no time lets the library compare the item again. Nothing changed since the last
    // notice, so none is sent.
    ZNSimAdvance(0);
    EXPECT_TRUE(Changes().empty());
    // Cleared, the item is told again though nothing moved.
    ZNClearHtmlData("QUOTE", "2330.TW", "name,price,volume,time");
    ZNSimAdvance(0);
    EXPECT_EQ(Changes().size(), 1u);
    // The item was subscribed twice, so after this first remove one subscription is left and a
    // cleared item is still told.
    ZNRemoveHtmlData("QUOTE", "2330.TW", "name,price,volume,time");
    ZNClearHtmlData("QUOTE", "2330.TW", "name,price,volume,time");
    ZNSimAdvance(0);
    EXPECT_EQ(Changes().size(), 1u);
    ZNRemoveHtmlData("QUOTE", "2330.TW", "name,price,volume,time");
    // A full minute of trading passes in the session, so the silence comes from the last remove
    // and not from a quiet market.
    ZNSimAdvance(60000);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(ZNHtmlDataTest, AnInformationPageShowsTheSymbolAndItsDays)
{
    int nSymbol = ZNSimFindSymbol("2330.TW");
    ASSERT_GE(nSymbol, 0);
    char* pData = nullptr;
    int nLength = 0;
    // The simulation counts symbols from 0 while the pages are asked for from 1, hence the added
    // one. This is also why page 0 is refused below.
    ASSERT_TRUE(ZNGetInfoData(nSymbol + 1, &pData, &nLength));
    std::string page(pData, static_cast<size_t>(nLength));
    ZNFreeBuffer(pData);
    EXPECT_NE(page.find("<title>2330.TW 台積電</title>"), std::string::npos);
    size_t nRows = 0;
    // Counts table rows by their opening text with the year of the date. Each search starts one
    // character after the last hit, otherwise it would find the same row for ever.
    for (size_t at = page.find("<tr><td>2024"); at != std::string::npos; at = page.find("<tr><td>2024", at + 1))
        ++nRows;
    EXPECT_EQ(nRows, 20u);
    EXPECT_FALSE(ZNGetInfoData(0, &pData, &nLength));
    EXPECT_FALSE(ZNGetInfoData(1000000, &pData, &nLength));

    char* pRecords = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNGetNewsProviderInfos(&pRecords, &nCount));
    EXPECT_EQ(nCount, 3);
    ZNFreeBuffer(pRecords);
}
