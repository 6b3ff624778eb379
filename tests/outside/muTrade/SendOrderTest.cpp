// The trade side's road end to end: a trade login through the trading proxy
// as the trading manager runs it, then a securities order of the trade
// manager through the connector to the brokerage test service, and the
// trading server's notice of the order to the trading manager's window.
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"
#include "platform/core/PtrArray.h"
#include "platform/core/Time.h"
#include "platform/mfc/Wnd.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"
#include "tests/brokersim/BrokerSimTradeSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The message manager's side of the trade-message callback.
class CMsgEventLog : public ITradeMsgEvent {
public:
    // Runs on a thread other than the test's, so it only records the handle under the lock and
    // leaves fetching the data to the test.
    BOOL TradeMsgNotify(int nKind, UINT hNotify) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back({ nKind, hNotify, std::this_thread::get_id() });
        m_arrived.notify_all();
        return TRUE;
    }

    // The thread id is kept so that a test can show the call did not come on its own thread.
    struct CCall {
        int nKind;
        UINT hNotify;
        std::thread::id thread;
    };

    // Returns a copy of what has arrived once count calls are there or ten seconds have passed. A
    // timeout is not reported, so the caller has to check the size of the result.
    std::vector<CCall> WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // The predicate is tested before waiting, so calls that came before WaitFor are not
        // missed.
        m_arrived.wait_for(lock, std::chrono::seconds(10), [&] { return m_calls.size() >= count; });
        return m_calls;
    }

private:
    // Guards m_calls, which the notifying thread fills and the test reads.
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::vector<CCall> m_calls;
};

// A report's fields as the terminal reads them: the header before the first
// 0x05, the body after it; items apart at 0x07, each "tag 0x06 value",
// values trimmed, the first of a repeated tag kept.
std::map<int, std::string> ReportFields(const std::string& text, bool bBody)
{
    std::map<int, std::string> fields;
    std::string::size_type end = text.find('\x05');
    // Text without a 0x05, or with nothing before it, gives an empty map for header and body
    // alike; looking up a tag with [] then yields an empty string and the comparison fails.
    if (end == std::string::npos || end == 0)
        return fields;
    std::string part = bBody ? text.substr(end + 1) : text.substr(0, end);
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type stop = part.find('\x07', start);
        // The last item has no 0x07 behind it, so npos takes the rest of the text.
        std::string item = part.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        std::string::size_type mark = item.find('\x06');
        if (mark != std::string::npos) {
            std::string value = item.substr(mark + 1);
            // For " 5 " the first erase leaves "5 " and the second "5". A value of blanks only is
            // emptied by the first; the second then starts at npos + 1, which is 0, and does no
            // harm.
            value.erase(0, value.find_first_not_of(' '));
            value.erase(value.find_last_not_of(' ') + 1);
            // emplace does not overwrite, which is what keeps the first of a repeated tag.
            fields.emplace(std::atoi(item.substr(0, mark).c_str()), value);
        }
        if (stop == std::string::npos)
            return fields;
        start = stop + 1;
    }
}

// The bytes in which the name set by StockOrder must reach the service, written as escapes so that
// the comparison does not depend on the encoding of this source.
const char kBig5Name[] = "\xA5\x78\xBF\x6E"; // 台積

// Runs each test with a fresh window, test service and trade session. The window receives the
// posted notices, m_sim shows which requests arrived, and m_events collects the trade messages in
// the tests that pass it to ZKMInit.
class SendOrderTest : public CHeadlessDesktop {
protected:
    // The session is given the window, so the window has to exist first. googletest calls TearDown
    // even when an ASSERT in here fails.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(m_session.Start(m_hWnd, "WebLink=$SIM/ts/\n"));
    }

    // The reverse of SetUp: the session stops while the window it was given still exists.
    void TearDown() override
    {
        m_session.Stop();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    // Takes the notices out of the queue, so a second call sees only what was posted since the
    // first.
    std::vector<MSG> TradeNotices() { return zultest::TakePosted(m_hWnd, ZK_WM_NOTIFY); }

    int Login(const char* pszAccount, const char* pszPassword) { return m_session.Login(pszAccount, pszPassword); }

    // 2000 shares at 550.5. The service is sent board lots of 1000, so this order travels as
    // quantity "2".
    static COrder StockOrder()
    {
        COrder order;
        order.SetProductKind(0);
        order.SetProductCode(COrderUtil::Convert(COrderUtil::Transform(0)));
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount("9801234");
        order.SetSide('B');
        order.SetSymbol("2330");
        order.SetName("台積");
        order.SetQuantity(2000);
        order.SetPrice(550.5);
        order.SetTimeInForce('R');
        return order;
    }

    // The test service takes every order as number A0001, id 9.
    void AcceptOrders()
    {
        m_sim.SetReply("eOrder.aspx",
            CBrokerSimReply::Xml("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261218093045'><Data>"
                                 "<Row OrderNo='A0001' TDate='20261218' OID='9' /></Data></Result>"));
    }

    // Three contracts at 23150 on the futures account, which the login of 9801234 brings along
    // with the stock account. Contracts are sent as they are, without the division into lots.
    static COrder FuturesOrder()
    {
        COrder order;
        order.SetProductKind(5);
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount("F9801234");
        order.SetOrderKind(5);
        order.SetSide('S');
        order.SetSymbol("TXF");
        order.SetQuantity(3);
        order.SetPrice(23150);
        order.SetTimeInForce('F');
        return order;
    }

    // The array holds the address of the caller's order, so the reply, the order number and the
    // flags can be read from that same object after the call.
    static BOOL Send(COrder& order, int* pnCount)
    {
        CPtrArray orders;
        orders.Add(&order);
        return DealMgr()->SendOrder(orders, 0, pnCount, NULL);
    }

    HWND m_hWnd = NULL;
    CBrokerSimTradeSession m_session;
    // Bound through m_session, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    CBrokerSim& m_sim = m_session.Sim();
    // Outlives the proxy's message thread, which TearDown stops.
    CMsgEventLog m_events;
};

} // namespace

TEST_F(SendOrderTest, LoggedInAccountOrdersThroughTheConnector)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // The refused second login must not disturb the first: the order below still goes out with the
    // password pw1234.
    EXPECT_EQ(Login("9801234", "wrong-pw"), ZKP_LOGIN_REFUSED);

    AcceptOrders();
    COrder order = StockOrder();
    // Starts at a value no send reports, so the 1 checked below must have been written by the
    // call. The other tests that start at -1 rely on the same.
    int nCount = -1;
    ASSERT_TRUE(Send(order, &nCount)) << order.GetReplyText().GetString();
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(order.GetReplyCode(), 0);
    EXPECT_EQ(order.GetOrderNo(), "A0001");
    // StockOrder sets no client id; sending gives the order one, and the last check of this test
    // finds the same id in the request.
    EXPECT_FALSE(order.GetClientID().IsEmpty());

    // The logins are not in this count, so the order is the one request expected.
    ASSERT_EQ(m_sim.GetRequestCount(), 1u);
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "eOrder.aspx");
    EXPECT_EQ(request.Field("u0"), "9801234");
    EXPECT_EQ(request.Field("u3"), "9A95");
    EXPECT_TRUE(request.PasswordIs("pw1234"));
    EXPECT_EQ(request.Field("p3"), "B");
    EXPECT_EQ(request.Field("p4"), "2330");
    // 2000 shares / 1000 shares a lot = 2.
    EXPECT_EQ(request.Field("p5"), "2");
    EXPECT_EQ(request.Field("p7"), "550.5");
    EXPECT_EQ(request.Field("p8"), kBig5Name);
    EXPECT_EQ(request.Field("p9"), order.GetClientID().GetString());
}

TEST_F(SendOrderTest, OrdersOfAnAccountNotLoggedInNeverLeave)
{
    COrder order = StockOrder();
    COrder future = StockOrder();
    // Only the product kind changes, so the basket mixes a securities order with a futures one and
    // neither kind may get through without a login.
    future.SetProductKind(5);
    CPtrArray orders;
    orders.Add(&order);
    orders.Add(&future);
    int nCount = -1;
    EXPECT_FALSE(DealMgr()->SendOrder(orders, 0, &nCount, NULL));
    EXPECT_EQ(nCount, 0);
    EXPECT_NE(order.GetReplyCode(), 0);
    // The refusal is made on this side: the reply code is set although the service was never
    // asked.
    EXPECT_EQ(m_sim.GetRequestCount(), 0u);
    EXPECT_FALSE(DealMgr()->SendOrder(orders, 1, &nCount, NULL));
    EXPECT_TRUE(TradeNotices().empty());
}

TEST_F(SendOrderTest, TakenOrderIsNotifiedToTheTradingManagersWindow)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    AcceptOrders();
    COrder order = StockOrder();
    int nCount = -1;
    ASSERT_TRUE(Send(order, &nCount)) << order.GetReplyText().GetString();

    std::vector<MSG> posts = TradeNotices();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].wParam, static_cast<WPARAM>(ZK_NOTIFY_ORDERS));
    BYTE record[ZK_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    // lParam is a handle to the record, not the record itself; ZKGetNotify copies it out into the
    // buffer.
    ASSERT_TRUE(ZKGetNotify(posts[0].lParam, record, &nKind));
    EXPECT_EQ(nKind, ZK_NOTIFY_ORDERS);
    EXPECT_EQ(ZKPGetText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE), "KOR");
    EXPECT_EQ(ZKPGetText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE), "9801234");
    EXPECT_EQ(ZKPGetInt(record, ZK_NOTIFY_ACCKIND_OFFSET), ZKP_ACCKIND_STOCK);
    EXPECT_EQ(ZKPGetInt(record, ZK_NOTIFY_ORDER_COUNT_OFFSET), 1);
    // A securities order gives 2 here, the futures order further down 4.
    EXPECT_EQ(ZKPGetInt(record, ZK_NOTIFY_ORDER_MARKETS_OFFSET), 2);
    // The order views read the id at 100.
    EXPECT_EQ(ZKPGetText(record, 100, ZK_NOTIFY_ORDER_ID_SIZE), "9");
    // A record can be fetched once; the same handle fails the second time.
    EXPECT_FALSE(ZKGetNotify(posts[0].lParam, record, &nKind));

    // With a reply that cannot be parsed the order counts as not taken, and therefore no notice
    // may be posted.
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml("not xml"));
    COrder refused = StockOrder();
    EXPECT_FALSE(Send(refused, &nCount));
    EXPECT_TRUE(TradeNotices().empty());
}

TEST_F(SendOrderTest, TakenOrderIsReportedOnTheAccountsMessageChannel)
{
    // Declared first so that the folder outlives the log written into it.
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    // Two ways back are set up here: connection states are posted to the window, while trade
    // messages go to m_events on another thread.
    ASSERT_TRUE(ZKMInit(m_hWnd, &m_events));
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);

    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ASSERT_TRUE(object);
    ZKP_ACCOUNT_INFO account;
    ASSERT_TRUE(object->GetAccount(0, &account));
    EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE), "RPT");
    EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE), "9801234");
    // The service is the account's message server: its name, host and port.
    const std::string base = m_session.Sim().GetBaseUrl();
    const size_t nPort = base.find(':', 7);
    ASSERT_NE(nPort, std::string::npos);
    EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_MSGSVR_OFFSET, ZKP_ACC_MSGSVR_SIZE), base.substr(7, nPort - 7).c_str());
    EXPECT_EQ(ZKPGetInt(account.data, ZKP_ACC_MSGPORT_OFFSET), atoi(base.c_str() + nPort + 1));
    EXPECT_EQ(ZKPGetText(account.data, ZKP_ACC_MSGSVRNAME_OFFSET, ZKP_ACC_MSGSVRNAME_SIZE), "Sim broker");

    EXPECT_EQ(ZKMsgConnect(ZKP_ACCKIND_STOCK, "RPT", "sim:", 0, 0, "9801234", "9A95", "pw1234", "KOR", 1, ""), 1);
    // The state is already posted when ZKMsgConnect returns, so no wait is needed.
    std::vector<MSG> states = zultest::TakePosted(m_hWnd, ZKM_WM_NOTIFY);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].wParam, static_cast<WPARAM>(ZKM_NOTIFY_CONNSTATE));
    BYTE state[ZKM_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    ASSERT_TRUE(ZKMGetNotify(states[0].lParam, state, &nKind));
    EXPECT_EQ(nKind, ZKM_NOTIFY_CONNSTATE);
    // The record starts with 276 bytes of text, the message id given to ZKMsgConnect, and the
    // state follows as an integer at 276.
    EXPECT_EQ(ZKPGetText(state, 0, 276), "RPT");
    EXPECT_EQ(ZKPGetInt(state, 276), 100);

    AcceptOrders();
    // The report tells the market's time, which stands elsewhere than the wall clock.
    SimPublishMarketClock(CSimClock(SimUtcMillis(20241216, (9 * 3600 + 30 * 60 + 5) * 1000LL), 0, 1000));
    COrder order = StockOrder();
    int nCount = -1;
    ASSERT_TRUE(Send(order, &nCount)) << order.GetReplyText().GetString();
    // Puts the default market clock back as soon as the order is sent; the report must carry the
    // time that was published during the send.
    SimPublishMarketClock(CSimClock());

    EXPECT_EQ(TradeNotices().size(), 1u);

    // Unlike the notice above, the report arrives on the message thread, so it may come after Send
    // has returned and has to be waited for.
    std::vector<CMsgEventLog::CCall> calls = m_events.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].nKind, ZKM_NOTIFY_TRADEMSG);
    EXPECT_NE(calls[0].thread, std::this_thread::get_id());
    long nLength = 0;
    // The length is asked first, because the buffer must be large enough before ZKMGetDynamicData
    // fills it.
    ASSERT_TRUE(ZKMGetDynamicDataLength(calls[0].hNotify, &nLength));
    ASSERT_GT(nLength, 0);
    std::vector<BYTE> text(static_cast<size_t>(nLength));
    int bOK = 0;
    ASSERT_TRUE(ZKMGetDynamicData(calls[0].hNotify, text.data(), &bOK));
    EXPECT_TRUE(bOK);
    // Fetching uses the data up: the same handle gives nothing the second time.
    EXPECT_FALSE(ZKMGetDynamicData(calls[0].hNotify, text.data(), &bOK));
    std::string report(text.begin(), text.end());
    std::map<int, std::string> header = ReportFields(report, false);
    EXPECT_EQ(header[1], "2");
    // Tags 3 and 4 repeat the message id and key with which the account connected.
    EXPECT_EQ(header[3], "RPT");
    EXPECT_EQ(header[4], "9801234");
    EXPECT_EQ(header[5], "3");
    std::map<int, std::string> body = ReportFields(report, true);
    EXPECT_EQ(body[4], "A0001");
    EXPECT_EQ(body[5], "0");
    EXPECT_EQ(body[8], "B");
    EXPECT_EQ(body[9], "2330");
    EXPECT_EQ(body[18], "550.5");
    // The order's 2 board lots, counted in shares.
    EXPECT_EQ(body[22], "2000");
    // 2 lots * 1000 = 2000 shares, whereas the request to the service carried "2".
    EXPECT_EQ(body[23], "2000");
    EXPECT_EQ(body[35], "0");
    EXPECT_EQ(body[30], "20241216");
    // From the published clock: 9 * 3600 + 30 * 60 + 5 = 34205 seconds after midnight, which is
    // 09:30:05 on 20241216.
    EXPECT_EQ(body[31], "093005");

    ZKPFini();
    // The log is closed before its text is read back.
    MULogFini();
    std::string all = logs.AllText();
    // Shows that the connect was logged at all; without this the missing password below would
    // prove nothing.
    EXPECT_NE(all.find("ZKMsgConnect"), std::string::npos);
    EXPECT_EQ(all.find("pw1234"), std::string::npos);
}

TEST_F(SendOrderTest, FuturesOrderOfTheFuturesAccountIsNumberedByTheDesk)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // One login opens both accounts, so futures and options are supported beside stocks.
    EXPECT_EQ(DealMgr()->GetAccountSupportTrade(), MUT_SUPPORT_STOCK | MUT_SUPPORT_FUTURES | MUT_SUPPORT_OPTIONS);

    // AcceptOrders is not called here: the number F0001 comes from the service's own desk and not
    // from a prepared reply.
    COrder order = FuturesOrder();
    int nCount = -1;
    ASSERT_TRUE(Send(order, &nCount)) << order.GetReplyText().GetString();
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(order.GetOrderNo(), "F0001");

    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "efOrder.aspx");
    EXPECT_EQ(request.Field("u0"), "F9801234");
    struct {
        const char* pszName;
        std::string value;
    } cells[] = { { "p0", "F9801234" }, { "p1", "0" }, { "p2", "TXF" }, { "p3", "S" }, { "p4", "0" },
        { "p5", "23150" }, { "p6", "3" }, { "p7", "0" }, { "p8", "F" }, { "p9", "" }, { "p10", "" },
        { "p11", "" }, { "p12", order.GetClientID().GetString() } };
    // The cell's name is added to the message, since the loop would otherwise not tell which of
    // the thirteen fields differs.
    for (const auto& cell : cells)
        EXPECT_EQ(request.Field(cell.pszName), cell.value) << cell.pszName;
    std::vector<CBrokerSimOrderDesk::Order> kept = m_sim.GetDeskOrders("F9801234");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].strOriginal, "3");

    std::vector<MSG> posts = TradeNotices();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].wParam, static_cast<WPARAM>(ZK_NOTIFY_ORDERS));
    BYTE record[ZK_NOTIFY_RECORD_SIZE];
    int nKind = -1;
    ASSERT_TRUE(ZKGetNotify(posts[0].lParam, record, &nKind));
    EXPECT_EQ(ZKPGetText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE), "F9801234");
    EXPECT_EQ(ZKPGetInt(record, ZK_NOTIFY_ACCKIND_OFFSET), ZKP_ACCKIND_FUTOPT);
    EXPECT_EQ(ZKPGetInt(record, ZK_NOTIFY_ORDER_MARKETS_OFFSET), 4);
    // The notice must carry the id under which the desk keeps the order, so that a view can look
    // it up there.
    EXPECT_EQ(ZKPGetText(record, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE), kept[0].strOID.c_str());
}

TEST_F(SendOrderTest, OrdersAreChangedAndCancelledOnTheDesk)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // Message boxes are recorded from here on, and the last line of the test requires that none
    // was shown.
    CBrokerSimTradeSession::RecordBoxes();
    // nChangedTo counts in the order's unit, pszCurrent in the desk's: 1000 shares left are "1"
    // lot, 2 contracts left are "2".
    struct {
        COrder order;
        const char* pszAccount;
        int nChangedTo;
        const char* pszCurrent;
        const char* pszModifyPage;
        const char* pszCancelPage;
    } cases[] = {
        { FuturesOrder(), "F9801234", 2, "2", "efModifyOrder.aspx", "efMultiCancelOrder.aspx" },
        // Board lots of 1000 shares.
        { StockOrder(), "9801234", 1000, "1", "eModifyOrder.aspx", "eMultiCancelOrder.aspx" },
    };
    // Taken by reference, because the number and flags written by the first send are needed by the
    // change and the cancel after it.
    for (auto& c : cases) {
        COrder& order = c.order;
        int nOut = 0;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_NEW, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(nOut, 1);
        EXPECT_EQ(order.m_dwFlags & MUT_ORDER_ACCEPTED, static_cast<DWORD>(MUT_ORDER_ACCEPTED));
        EXPECT_EQ(order.m_dwFlags2 & MUT_OA_CANCEL, static_cast<DWORD>(MUT_OA_CANCEL));
        ASSERT_FALSE(order.GetOrderNo().IsEmpty());

        // The field holds the quantity to take off, not the one to keep: 3 - 2 = 1 contract, 2000
        // - 1000 = 1000 shares.
        order.m_nCancelQty = order.GetQuantity() - c.nChangedTo;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_MODIFY, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(m_sim.GetLastRequest().strPage, c.pszModifyPage);
        std::vector<CBrokerSimOrderDesk::Order> kept = m_sim.GetDeskOrders(c.pszAccount);
        // Each case uses an account of its own, so the desk holds a single order for it.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].strCurrent, c.pszCurrent) << c.pszModifyPage;

        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_CANCEL, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(nOut, 1);
        EXPECT_EQ(m_sim.GetLastRequest().strPage, c.pszCancelPage);
        // The cancel names the account first, closed by "|"; the + 1 takes that separator into the
        // comparison.
        EXPECT_EQ(m_sim.GetLastRequest().Field("p1").substr(0, strlen(c.pszAccount) + 1), std::string(c.pszAccount) + "|");
        kept = m_sim.GetDeskOrders(c.pszAccount);
        // A cancelled order stays in the desk's list with state 30 and nothing left working, so
        // kept[0] still exists.
        EXPECT_EQ(kept[0].strState, "30");
        EXPECT_EQ(kept[0].strCurrent, "0");
        // The order must no longer offer a cancel once it has been cancelled; after the new order
        // this flag was set.
        EXPECT_EQ(order.m_dwFlags2 & MUT_OA_CANCEL, 0u);
    }
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
}

TEST_F(SendOrderTest, AChangeCarriesTheNewPriceAndSaysWhetherItMovesThePrice)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    struct {
        COrder order;
        const char* pszAccount;
        double dNewPrice;
        const char* pszShownPrice;
    } cases[] = {
        { FuturesOrder(), "F9801234", 23100, "23100" },
        { StockOrder(), "9801234", 549, "549" },
    };
    for (auto& c : cases) {
        COrder& order = c.order;
        int nOut = 0;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_NEW, &nOut, NULL)) << order.GetReplyText().GetString();
        // Only the price is touched, so the change must be recognised as one of price without
        // being told so.
        order.SetPrice(c.dNewPrice);
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_MODIFY, &nOut, NULL)) << order.GetReplyText().GetString();
        const bool bStock = order.GetProductKind() == 0;
        if (bStock) {
            // Field p0 tells the kind of change on the stock page, "2" for price and "1" for
            // quantity. It is checked for stocks only.
            EXPECT_EQ(m_sim.GetLastRequest().Field("p0"), "2") << "a price change";
        }
        std::vector<CBrokerSimOrderDesk::Order> kept = m_sim.GetDeskOrders(c.pszAccount);
        ASSERT_EQ(kept.size(), 1u);
        // Compared as numbers, so the way the desk writes the price does not matter.
        EXPECT_EQ(std::atof(kept[0].strPrice.c_str()), c.dNewPrice) << c.pszShownPrice;

        order.m_nChangeQty = -1;
        // The price stays as it was last sent and one unit comes off: 2000 - 1000 shares leave "1"
        // lot, 3 - 1 contracts leave "2".
        order.m_nCancelQty = bStock ? 1000 : 1;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_MODIFY, &nOut, NULL)) << order.GetReplyText().GetString();
        if (bStock) {
            EXPECT_EQ(m_sim.GetLastRequest().Field("p0"), "1") << "a quantity change";
        }
        EXPECT_EQ(m_sim.GetDeskOrders(c.pszAccount)[0].strCurrent, bStock ? "1" : "2");
    }
}

TEST_F(SendOrderTest, ANewOrderTheDeskRefusesIsNeitherTakenNorReportedAsTaken)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, 0xFFFFFFFF, FALSE, FALSE, 7));
    ASSERT_TRUE(ZKMInit(m_hWnd, &m_events));
    // Without these checks the desk would not refuse the order for its price.
    m_sim.SetTradingChecks(true);
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    EXPECT_EQ(ZKMsgConnect(ZKP_ACCKIND_STOCK, "RPT", "sim:", 0, 0, "9801234", "9A95", "pw1234", "KOR", 1, ""), 1);
    // Drops the notice of the connection, which this test does not look at.
    zultest::TakePosted(m_hWnd, ZKM_WM_NOTIFY);
    CBrokerSimTradeSession::RecordBoxes();

    // 550.5 lies below the day's limit-down of 2330.TW.
    COrder refused = StockOrder();
    refused.SetSymbol("2330.TW");
    int nCount = -1;
    EXPECT_FALSE(Send(refused, &nCount));
    // The refusal has to show in the count and in the accepted flag, because the order number is
    // filled in even for a refused order.
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(refused.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
    EXPECT_FALSE(refused.GetOrderNo().IsEmpty()) << "the desk numbers and keeps the order it refused";
    EXPECT_NE(refused.GetReplyText().Find("E26"), -1) << refused.GetReplyText().GetString();
    const std::vector<std::string>& boxes = CBrokerSimTradeSession::Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("E26"), std::string::npos) << boxes[0];
    EXPECT_EQ(TradeNotices().size(), 1u) << "the lists still look the refused order up";

    // The copy brings the refused order's number along, so it is cleared before the order is sent
    // as a new one. Price type 4 with price 0 then gets past the check that refused 550.5.
    COrder taken = refused;
    taken.SetOrderNo("");
    taken.SetPriceType(4);
    taken.SetPrice(0);
    ASSERT_TRUE(Send(taken, &nCount)) << taken.GetReplyText().GetString();
    // The refused order was sent first, so a report of it would show as a further call or by its
    // number in tag 4.
    std::vector<CMsgEventLog::CCall> calls = m_events.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u) << "only the taken order is reported";
    long nLength = 0;
    ASSERT_TRUE(ZKMGetDynamicDataLength(calls[0].hNotify, &nLength));
    // A negative length cast to size_t would ask for a huge buffer, hence the lower bound of 0.
    std::vector<BYTE> text(static_cast<size_t>(std::max(nLength, 0L)));
    int bOK = 0;
    ASSERT_TRUE(ZKMGetDynamicData(calls[0].hNotify, text.data(), &bOK));
    EXPECT_EQ(ReportFields(std::string(text.begin(), text.end()), true)[4], taken.GetOrderNo().GetString());

    // The proxy is shut down before the log, and both before the log's folder is removed at the
    // end of the scope.
    ZKPFini();
    MULogFini();
}

namespace {
// Question texts and the answer to give are kept outside the fixture, because AnswerBox is a plain
// function pointer and has no object to hold them.
std::vector<std::string> s_questions;
int s_nAnswer = IDYES;
int AnswerBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    s_questions.push_back(lpszText);
    return s_nAnswer;
}
} // namespace

// A cancel asks first, naming the order, unless the user turned the
// question off; a No leaves the order working.
TEST_F(SendOrderTest, ACancelIsAskedFirstUnlessTheQuestionIsOff)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // Replaces the message box by AnswerBox, which records the question and returns s_nAnswer at
    // once instead of waiting for a user.
    MU_WINDOW_CALLS calls = { AnswerBox, NULL, NULL };
    muSetWindowCalls(&calls);
    const struct {
        const char* what;
        int nStockOrder;
        int nAnswer;
        size_t nQuestions;
        const char* pszState;
    } cases[] = {
        { "answered no", MUT_SAFE_CONFIRM_CANCEL, IDNO, 1, "10" },
        { "answered yes", MUT_SAFE_CONFIRM_CANCEL, IDYES, 1, "30" },
        { "the question off", 0, IDNO, 0, "30" },
    };
    // The index is needed as well: every round adds an order to the same account, so the desk's
    // order i belongs to row i.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        DealMgr()->GetTradeSetting()->GetSafeSetting()->SetSTOCKOrder(c.nStockOrder);
        COrder order = StockOrder();
        int nOut = 0;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_NEW, &nOut, NULL)) << order.GetReplyText().GetString();
        // Cleared after the new order, so that only questions of the cancel are counted.
        s_questions.clear();
        s_nAnswer = c.nAnswer;
        // The last row carries IDNO yet expects success: with no question asked, the answer plays
        // no part.
        EXPECT_EQ(DealMgr()->SendOrder(&order, MUT_AUTH_CANCEL, &nOut, NULL), c.nAnswer == IDYES || c.nQuestions == 0)
            << c.what;
        ASSERT_EQ(s_questions.size(), c.nQuestions) << c.what;
        if (c.nQuestions > 0) {
            // The question shows the order in the user's terms: 550.5 with two decimals, and 2000
            // shares as 2 lots.
            for (const char* pszPart : { "2330", "550.50", "2張" })
                EXPECT_NE(s_questions[0].find(pszPart), std::string::npos) << c.what << ": " << s_questions[0];
        }
        EXPECT_EQ(m_sim.GetDeskOrders("9801234")[i].strState, c.pszState) << c.what;
    }
    // AnswerBox stays in place until this call, and would otherwise answer the boxes of later
    // tests too.
    muSetWindowCalls(NULL);
}

TEST_F(SendOrderTest, RefusalsAreShownInOneBoxAndNothingIsTaken)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    CBrokerSimTradeSession::RecordBoxes();
    // The desk holds no such order: its row error is the order's reply.
    COrder unknown = FuturesOrder();
    unknown.SetOrderNo("F0999");
    // Has no number to cancel by, so it is refused on this side; the request count of 1 below
    // belongs to the other order.
    COrder unnumbered = FuturesOrder();
    CPtrArray orders;
    orders.Add(&unknown);
    orders.Add(&unnumbered);
    int nOut = -1;
    EXPECT_FALSE(DealMgr()->SendOrder(orders, MUT_AUTH_CANCEL, &nOut, NULL));
    EXPECT_EQ(nOut, 0);
    EXPECT_EQ(unknown.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
    EXPECT_NE(unknown.GetReplyText().Find("E404"), -1) << unknown.GetReplyText().GetString();
    // A reference to the growing list, so the later checks of its size see new boxes without
    // asking again.
    const std::vector<std::string>& boxes = CBrokerSimTradeSession::Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("F0999"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("no order number"), std::string::npos) << boxes[0];
    EXPECT_EQ(m_sim.GetRequestCount(), 1u);

    // The same basket with action 3 is refused without a box, so the count stays at 1.
    EXPECT_FALSE(DealMgr()->SendOrder(orders, 3, &nOut, NULL));
    EXPECT_EQ(boxes.size(), 1u);

    COrder change = FuturesOrder();
    change.SetOrderNo("F0998");
    EXPECT_FALSE(DealMgr()->SendOrder(&change, MUT_AUTH_MODIFY, &nOut, NULL)) << change.GetReplyText().GetString();
    EXPECT_EQ(nOut, 0);
    // A refused change shows a box of its own, the second one.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(SendOrderTest, TakenBasketTellsItsWindowThatTheAccountChanged)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    COrder order = FuturesOrder();
    CPtrArray orders;
    orders.Add(&order);
    CWnd notify;
    notify.Attach(m_hWnd);
    int nOut = 0;
    EXPECT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nOut, NULL, &notify, TRUE));
    // Gives the handle back before notify goes out of scope, since the window belongs to the
    // fixture, which destroys it in TearDown.
    notify.Detach();
    // The window also gets the usual order notices; picking by message number leaves those aside.
    std::vector<MSG> posts = zultest::TakePosted(m_hWnd, MUT_WM_ACCOUNT_CHANGED);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].lParam, 2);
}

TEST_F(SendOrderTest, DaysWithoutTradingHaveNoTradeDate)
{
    // 20261226 and 20261227 are a Saturday and a Sunday, 20270101 is New Year's Day; the two dates
    // with TRUE are Mondays. No login is needed for this question.
    struct {
        LONG nDate;
        BOOL bDate;
    } cases[] = { { 20261226, FALSE }, { 20261227, FALSE }, { 20261228, TRUE }, { 20270101, FALSE }, { 20270104, TRUE } };
    for (const auto& c : cases) {
        // Late in the evening in Taipei, when it is the same day in UTC.
        CProcessClock::SetWall(SimUtcMillis(c.nDate, 23 * 3600000LL) * 1000);
        COrder order;
        EXPECT_EQ(DealMgr()->GetOrderTDate(&order), c.bDate) << c.nDate;
        // The return value and the flag must agree: MUT_ORDER_NOTDATE is set exactly when there is
        // no trade date.
        EXPECT_EQ((order.m_dwFlags & MUT_ORDER_NOTDATE) == 0, c.bDate) << c.nDate;
        if (c.bDate) {
            CTime date(order.m_tTradeDate);
            // 2026 * 10000 + 12 * 100 + 28 = 20261228. The trade date is that day's midnight,
            // although the clock stands at 23:00.
            EXPECT_EQ(date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay(), c.nDate);
            EXPECT_EQ(date.GetHour(), 0);
        }
    }
    EXPECT_FALSE(DealMgr()->GetOrderTDate(NULL));
}

TEST_F(SendOrderTest, AnOrderTakenOutsideItsSessionIsAPreOrder)
{
    ASSERT_EQ(Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // Times count from local midnight. At 13:40 the futures order is in session and the stock
    // order is not, so the session has to follow the product kind and not just the clock.
    struct {
        LONGLONG nLocalMillis;
        int nProductKind;
        BOOL bPreOrder;
    } cases[] = { { 8 * 3600000LL, 5, TRUE }, { 9 * 3600000LL, 5, FALSE }, { 13 * 3600000LL + 40 * 60000LL, 5, FALSE },
        { 13 * 3600000LL + 40 * 60000LL, 0, TRUE }, { 14 * 3600000LL, 5, TRUE } };
    for (const auto& c : cases) {
        // SimUtcMillis gives milliseconds and the process clock takes microseconds, hence the
        // factor 1000.
        CProcessClock::SetWall(SimUtcMillis(20261228, c.nLocalMillis) * 1000);
        COrder order = c.nProductKind == 0 ? StockOrder() : FuturesOrder();
        if (c.nProductKind == 0)
            AcceptOrders();
        int nCount = 0;
        ASSERT_TRUE(Send(order, &nCount)) << order.GetReplyText().GetString();
        // A pre-order is still a taken order; the two flags stand side by side.
        EXPECT_NE(order.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
        EXPECT_EQ((order.m_dwFlags & MUT_ORDER_PREORDER) != 0, c.bPreOrder != FALSE)
            << c.nLocalMillis / 60000 << " " << c.nProductKind;
    }
}

// The Hong Kong desk over the real connector: orders of a basket row (its
// deal alone) or of the bar (its product kind), both sides, are booked as
// sent; a change cuts what works and a cancel ends it, by the desk's id of
// the order; outside the session the desk's refusal comes back with its
// code and Chinese text.
class SendOrderHKTest : public SendOrderTest {
protected:
    // The base starts the service, whose market then supplies the lot size. The clock is set to
    // 10:00 before the login, so each test begins within the session.
    void SetUp() override
    {
        SendOrderTest::SetUp();
        CBrokerSimMarket::Symbol quote;
        ASSERT_TRUE(m_sim.Market().Find("0700.HK", &quote));
        m_nLot = static_cast<int>(quote.nLotSize);
        ASSERT_GT(m_nLot, 0);
        SetLocalTime(10 * 60);
        ASSERT_EQ(Login("HK01", "pw1234"), ZKP_LOGIN_OK);
    }

    // The brokerage's clock, a Monday's minute in Hong Kong (Taipei's time).
    void SetLocalTime(int nMinute) { m_sim.Market().SetClock(SimUtcMillis(20261228, nMinute * 60000LL), 0); }

    // The account is HHK01 although the login is HK01. nShares counts shares, so callers multiply
    // their lots by m_nLot.
    static COrder HKOrder(int nProductKind, char cSide, double dPrice, int nShares)
    {
        COrder order;
        order.m_nDeal = 4;
        order.SetProductKind(nProductKind);
        order.SetAccount("HHK01");
        order.SetTradeType(1);
        order.SetSide(cSide);
        order.SetSymbol("0700.HK");
        order.SetQuantity(nShares);
        order.SetPrice(dPrice);
        return order;
    }

    // Shares in a lot of 0700.HK, read from the test market so that no test relies on a fixed
    // size.
    int m_nLot = 0;
};

TEST_F(SendOrderHKTest, BuysAndSellsAreBookedAsSentThenChangedAndCancelled)
{
    CBrokerSimTradeSession::RecordBoxes();
    // Prices no trade of the day reaches, so that the orders keep working.
    struct {
        int nProductKind;
        char cSide;
        double dPrice;
        int nLots;
    } cases[] = { { 0, 'B', 1.5, 2 }, { 100, 'S', 9999, 3 } };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.cSide);
        COrder order = HKOrder(c.nProductKind, c.cSide, c.dPrice, c.nLots * m_nLot);
        int nOut = 0;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_NEW, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(nOut, 1);
        EXPECT_EQ(m_sim.GetLastRequest().strPage, "eHKOrder.aspx");
        EXPECT_EQ(m_sim.GetLastRequest().Field("u0"), "HHK01");
        std::vector<CBrokerSimHKDesk::Order> kept = m_sim.GetHKOrders("HHK01");
        // Both cases book on the same account, so the list grows by one each round and back() is
        // the order just sent.
        ASSERT_EQ(kept.size(), i + 1);
        // Refers to the copy in kept, which later steps do not update; the change and the cancel
        // therefore fetch the list again.
        const CBrokerSimHKDesk::Order& booked = kept.back();
        EXPECT_EQ(booked.strSymbol, "0700.HK");
        EXPECT_EQ(booked.strSide, std::string(1, c.cSide));
        EXPECT_EQ(booked.strPriceType, "0");
        EXPECT_DOUBLE_EQ(booked.dPrice, c.dPrice);
        EXPECT_EQ(booked.nOriginal, c.nLots * m_nLot);
        EXPECT_EQ(order.GetOrderNo(), booked.strOrderNo.c_str());
        // The desk's id is stored beside the order number, and the change and cancel find the
        // order by it.
        EXPECT_EQ(order.m_strOrderSeq, booked.strOID.c_str());
        EXPECT_NE(order.m_dwFlags2 & MUT_OA_CANCEL, 0u);

        // Takes one lot off: the buy goes from 2 lots to 1, the sell from 3 to 2.
        order.m_nCancelQty = m_nLot;
        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_MODIFY, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(m_sim.GetLastRequest().strPage, "eHKModifyOrder.aspx");
        EXPECT_EQ(m_sim.GetHKOrders("HHK01").back().nWorking, (c.nLots - 1) * m_nLot);

        ASSERT_TRUE(DealMgr()->SendOrder(&order, MUT_AUTH_CANCEL, &nOut, NULL)) << order.GetReplyText().GetString();
        EXPECT_EQ(nOut, 1);
        EXPECT_EQ(m_sim.GetLastRequest().strPage, "eHKMultiCancelOrder.aspx");
        EXPECT_TRUE(m_sim.GetHKOrders("HHK01").back().bCancelled);
        // Once nothing works any more, the order must not offer a cancel.
        EXPECT_EQ(order.m_dwFlags2 & MUT_OA_CANCEL, 0u);
    }
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
}

TEST_F(SendOrderHKTest, TheDesksRefusalsShowTheirCodeAndChineseText)
{
    CBrokerSimTradeSession::RecordBoxes();
    m_sim.SetTradingChecks(true);
    // 20 * 60 minutes is 20:00, after the session.
    SetLocalTime(20 * 60);
    COrder late = HKOrder(100, 'B', 300, m_nLot);
    int nOut = -1;
    EXPECT_FALSE(DealMgr()->SendOrder(&late, MUT_AUTH_NEW, &nOut, NULL));
    EXPECT_EQ(nOut, 0);
    EXPECT_EQ(late.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
    // The refused order is not kept at all, unlike on the stock desk, which numbers and keeps what
    // it refuses.
    EXPECT_TRUE(m_sim.GetHKOrders("HHK01").empty());

    // Back in session, so the first cancel succeeds and the second is refused because of the
    // order's state, not the hour.
    SetLocalTime(10 * 60);
    COrder unknown = HKOrder(100, 'B', 1.5, m_nLot);
    ASSERT_TRUE(DealMgr()->SendOrder(&unknown, MUT_AUTH_NEW, &nOut, NULL)) << unknown.GetReplyText().GetString();
    ASSERT_TRUE(DealMgr()->SendOrder(&unknown, MUT_AUTH_CANCEL, &nOut, NULL)) << unknown.GetReplyText().GetString();
    EXPECT_FALSE(DealMgr()->SendOrder(&unknown, MUT_AUTH_CANCEL, &nOut, NULL)) << "nothing works any more";

    const std::vector<std::string>& boxes = CBrokerSimTradeSession::Boxes();
    // One box for the late order and one for the second cancel, in that order; the sends that
    // succeeded show none.
    ASSERT_EQ(boxes.size(), 2u);
    for (const char* pszShown : { "E36", "非交易時段，不接受委託" })
        EXPECT_NE(boxes[0].find(pszShown), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("H006"), std::string::npos) << boxes[1];
}
