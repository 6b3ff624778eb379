// The trading server's order and fill reports end to end, against the
// brokerage test service's desk and book through the real connector: the
// report watcher's rounds on a stopped process clock moved forward by the
// test, the 0x496 notices they post, and the fetches of the notified order
// that the lists make, answered from the proxy's book.
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/PtrArray.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/outside/muTrade/BoardLotOrder.h"
#include "tests/outside/muTrade/HKDeskBuys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Serves both as the login id and as the account of the stock orders and message records. The
// futures test uses the same digits with an F in front.
const char kAccount[] = "9801234";

// One 0x496 notice as the lists read it.
struct CNotice {
    // Holds -1 until ZKGetNotify fills it. The record beside it is a copy held by value, so a
    // notice can be kept and filtered after its message has been taken from the queue.
    int nKind = -1;
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
};

// The tests share one rhythm: send an order, move the clock by one poll so that the watcher makes
// a round, then take the notices it posted. The watcher runs beside the test, so each step waits
// for the round to be done before it looks.
class OrderReportWatchTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The process clock stands still; the test moves it.
        CProcessClock::SetWall(CProcessClock::WallMicros());
        // The window that the notices are posted to. It has to exist before the session starts
        // because the session is given its handle.
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        // The poll period of 2 seconds set here is the step by which NextRound moves the clock.
        // The two must be changed together.
        ASSERT_TRUE(m_session.Start(m_hWnd, "ReportPoll=2\n"));
        // A Monday in session, Taipei time, the market standing still.
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
        // The simulated message server lives as long as the process.
        ZKSimSetMsgRecords(ZKP_SIM_MSGID, kAccount, ZK_SIM_MSG_RECORD_SIZE, CStringArray());
        // The login comes after the clock and the market are set, so the watcher's first round
        // already sees a stopped clock and a fixed market time.
        ASSERT_EQ(m_session.Login(LoginID(), "pw1234"), ZKP_LOGIN_OK);
        m_object = DealMgr()->GetTSObject();
        ASSERT_TRUE(m_object);
        // The first round takes in what the desk holds without reporting it, and later rounds are
        // measured against that. Without this wait a test's own order could be taken for part of
        // the starting state.
        ASSERT_TRUE(WaitRounds(1)) << "the first round fills the book";
        ASSERT_TRUE(Notices().empty()) << "the first round reports nothing";
    }
    void TearDown() override
    {
        // The object is let go before the session stops, and the window goes after it, since the
        // session posts to that window. The process clock starts running again once the session
        // has stopped.
        m_object = CTSPtr<ITSObject>();
        m_session.Stop();
        DestroyWindow(m_hWnd);
        CProcessClock::Reset();
        CHeadlessDesktop::TearDown();
    }

    // SetUp asks for this id, so a derived fixture changes the login by overriding it. The call
    // reaches the override because the test framework runs SetUp after the object is constructed.
    virtual const char* LoginID() const { return kAccount; }

    CZKTSObject* Object() { return dynamic_cast<CZKTSObject*>(m_object.Get()); }

    // Real time bounds the wait; the watcher's clock is the process clock.
    bool WaitRounds(int nRounds)
    {
        // Polls up to 1000 times with 10 ms between, so it gives up after about ten seconds. The
        // count is read once more at the end to give the answer.
        for (int i = 0; i < 1000 && CZKReportWatcher::RoundsOf(Object()) < nRounds; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return CZKReportWatcher::RoundsOf(Object()) >= nRounds;
    }

    // The next round: the clock moved by the poll period.
    void NextRound()
    {
        // The count is read before the clock moves. Read afterwards, it could already include the
        // new round, and the wait would be for one more that does not come.
        const int nDone = CZKReportWatcher::RoundsOf(Object());
        // The clock counts in microseconds, so this is the 2 seconds of the poll period.
        CProcessClock::Advance(2000000);
        ASSERT_TRUE(WaitRounds(nDone + 1));
    }

    // Takes the notices out of the window's queue, so each one is seen once and a second call
    // returns just what came since. Some tests call it and drop the result to clear the queue.
    // Messages whose notice cannot be read are left out.
    std::vector<CNotice> Notices()
    {
        std::vector<CNotice> notices;
        for (const MSG& msg : zultest::TakePosted(m_hWnd, ZK_WM_NOTIFY)) {
            CNotice notice;
            if (ZKGetNotify(msg.lParam, notice.record, &notice.nKind))
                notices.push_back(notice);
        }
        return notices;
    }

    // Picks from a list already taken and leaves that list whole, so a test can look for several
    // kinds in the notices of one round.
    static std::vector<CNotice> OfKind(const std::vector<CNotice>& notices, int nKind)
    {
        std::vector<CNotice> found;
        for (const CNotice& notice : notices)
            if (notice.nKind == nKind)
                found.push_back(notice);
        return found;
    }

    // A board-lot buy of 2330: at price 1 it works, at the market's price
    // (price type 4) it fills at once.
    COrder Buy(bool bMarket) { return BoardLotBuyOf2330(kAccount, bMarket); }

    void Send(COrder& order, AUTH_OPTION nAuth)
    {
        CPtrArray orders;
        // The array holds a pointer to the caller's order, so what sending writes back, such as
        // the order number, is there for the test to read afterwards.
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, nAuth, &nCount, NULL)) << order.GetReplyText().GetString();
        // Drops the notices that came with the order's own answer, so that the next round's
        // notices are the watcher's alone.
        Notices();
    }

    ZKP_ACCOUNT_INFO Account(const char* pszAccount = kAccount)
    {
        ZKP_ACCOUNT_INFO account {};
        EXPECT_TRUE(DealMgr()->BuildRequestAccInfo(m_object.Get(), &account, pszAccount, "9A95", '\0'));
        return account;
    }

    // The order a kind-4 notice names, fetched as the order list does.
    CTSPtr<ITSResultQueryOrderMatch> FetchById(const CNotice& notice, int nIndex, int nMode, const char* pszAccount = kAccount)
    {
        ZKP_QUERYOID_INFO info;
        // A notice can name several orders: their markets stand in a row of 4-byte integers and
        // their ids in a row of fixed-width texts. For index 1 the market is 4 bytes after the
        // first and the id one id width after the first.
        info.nCode = ZKPGetInt(notice.record, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * nIndex);
        ZKPPutText(info.szOID, sizeof info.szOID,
            ZKPGetText(notice.record, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * nIndex, ZK_NOTIFY_ORDER_ID_SIZE));
        // The mode chooses what is fetched for the id, the order or its fills.
        info.nMode = nMode;
        ZKP_ACCOUNT_INFO account = Account(pszAccount);
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        // As an EXPECT this does not end the test, so a failed fetch returns an empty pointer.
        // Callers that go on to use the answer check it or count on the fetch.
        EXPECT_EQ(ZKPGet_QueryOrderMatch(m_object.Get(), &account, &info, &fetched), 1);
        return fetched;
    }

    // Turns a fetched record back into an order. The tests send such an order on as a change or a
    // cancel, because it carries the ids the service gave it.
    COrder Imported(const ZKP_QUERYORDER_RECORD* pRecord)
    {
        COrder order;
        EXPECT_TRUE(order.ImportQueryResData(pRecord));
        return order;
    }

    HWND m_hWnd = nullptr;
    CBrokerSimTradeSession m_session;
    CTSPtr<ITSObject> m_object;
};

} // namespace

TEST_F(OrderReportWatchTest, AnOrderTakenIsReportedByItsIdAndFetchedFromTheBook)
{
    COrder order = Buy(false);
    Send(order, MUT_AUTH_NEW);
    NextRound();
    std::vector<CNotice> changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    const BYTE* pRecord = changed[0].record;
    EXPECT_EQ(std::string(ZKPGetText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE)), "KOR");
    EXPECT_EQ(std::string(ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE)), kAccount);
    EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_COUNT_OFFSET), 1);

    // Counted before the fetch, so that an equal count afterwards shows that the fetch sent
    // nothing to the service.
    size_t nRequests = m_session.Sim().GetRequestCount();
    CTSPtr<ITSResultQueryOrderMatch> fetched = FetchById(changed[0], 0, ZKP_FETCH_ORDER);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nRequests) << "the book answers a known order";
    const ZKP_QUERYORDER_RECORD* pOrder = fetched->GetOrderRecord();
    ASSERT_NE(pOrder, nullptr);
    EXPECT_EQ(ZKPGetInt(pOrder->data, ZKP_QO_SVCSTATE_OFFSET), 10);
    // State 1 goes with the service state 10 of a working order here. A filled order is told by
    // service state 40, as the next test shows.
    EXPECT_EQ(ZKPGetInt(pOrder->data, ZKP_QO_STATE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pOrder->data, ZKP_QO_FLAGS_OFFSET) & 3, 3) << "it may be cancelled and changed";
    COrder shown = Imported(pOrder);
    EXPECT_EQ(std::string(shown.GetSymbol()), "2330.TW");
    EXPECT_EQ(shown.GetSide(), 'B');
    // One board lot of 2330 is 1000 shares, and the quantity is given in shares.
    EXPECT_EQ(shown.GetQuantity(), 1000);
    EXPECT_EQ(shown.m_nMatchQty, 0);
    EXPECT_FALSE(fetched->GetTime().IsEmpty());

    NextRound();
    EXPECT_TRUE(Notices().empty()) << "an order that did not change is not reported again";
}

TEST_F(OrderReportWatchTest, AFillIsReportedByItsOrdersNumbersAndShowsInTheOrder)
{
    COrder order = Buy(true);
    Send(order, MUT_AUTH_NEW);
    NextRound();
    // The round's notices are taken once and then searched twice. A second call to Notices would
    // find the queue empty, and the order notice would seem to be missing.
    std::vector<CNotice> notices = Notices();
    std::vector<CNotice> filled = OfKind(notices, ZK_NOTIFY_MATCH);
    ASSERT_EQ(filled.size(), 1u);
    ASSERT_EQ(OfKind(notices, ZK_NOTIFY_ORDERS).size(), 1u);
    const BYTE* pRecord = filled[0].record;
    EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET), 1);
    // The two selectors are handed back unchanged in the fetch below, together with the market and
    // the numbers, to name the fill.
    EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_SELECTOR1_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_SELECTOR2_OFFSET), 1);

    // As the match list fetches it: by the numbers, the fills.
    ZKP_QUERYORDERNO_INFO info;
    info.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    ZKPPutText(info.szID1, sizeof info.szID1, ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    ZKPPutText(info.szOrderNo, sizeof info.szOrderNo,
        ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE));
    info.nMode = ZKP_FETCH_MATCHES;
    info.nSelector1 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_SELECTOR1_OFFSET);
    info.nSelector2 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_SELECTOR2_OFFSET);
    ZKP_ACCOUNT_INFO account = Account();
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    ASSERT_EQ(ZKPGet_QueryOrderMatch2(m_object.Get(), &account, &info, &fetched), 1);
    ASSERT_EQ(fetched->GetMatchCount(), 1);
    COrder fill;
    ASSERT_TRUE(fill.ImportMatchResData(fetched->GetMatchRecord(0)));
    // The whole lot filled in a single fill, so one record carries all 1000 shares.
    EXPECT_EQ(fill.m_nMatchQty, 1000);
    EXPECT_GT(fill.m_dMatchPrice, 0);
    EXPECT_EQ(std::string(fill.GetOrderNo()), std::string(ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, 32)));

    // As the order list fetches it: the order, filled.
    info.nMode = ZKP_FETCH_ORDER;
    ASSERT_EQ(ZKPGet_QueryOrderMatch2(m_object.Get(), &account, &info, &fetched), 1);
    ASSERT_NE(fetched->GetOrderRecord(), nullptr);
    EXPECT_EQ(ZKPGetInt(fetched->GetOrderRecord()->data, ZKP_QO_SVCSTATE_OFFSET), 40);
    EXPECT_EQ(Imported(fetched->GetOrderRecord()).m_nMatchQty, 1000);
}

TEST_F(OrderReportWatchTest, CancellingAndChangingAWorkingOrderAreReported)
{
    COrder order = Buy(false);
    Send(order, MUT_AUTH_NEW);
    NextRound();
    std::vector<CNotice> changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    // The change is sent with the order as read from the book, as a user would do it from the
    // list, and not with the order first sent.
    COrder working = Imported(FetchById(changed[0], 0, ZKP_FETCH_ORDER)->GetOrderRecord());

    working.SetPrice(2);
    Send(working, MUT_AUTH_MODIFY);
    NextRound();
    changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    COrder repriced = Imported(FetchById(changed[0], 0, ZKP_FETCH_ORDER)->GetOrderRecord());
    EXPECT_DOUBLE_EQ(repriced.GetPrice(), 2);
    // A new price leaves the order working, so its code stays 10. The cancel below moves it to 30.
    EXPECT_EQ(repriced.m_nStatusCode, 10);

    Send(repriced, MUT_AUTH_CANCEL);
    NextRound();
    changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    COrder cancelled = Imported(FetchById(changed[0], 0, ZKP_FETCH_ORDER)->GetOrderRecord());
    EXPECT_EQ(cancelled.m_nStatusCode, 30);
    // Nothing had been filled, so the cancelled quantity is the whole 1000 shares.
    EXPECT_EQ(cancelled.m_nCancelQty, 1000);
    EXPECT_EQ(cancelled.m_dwFlags2 & MUT_OA_CANCEL, 0u) << "a cancelled order offers no cancel";
}

TEST_F(OrderReportWatchTest, EachReportJoinsTheAccountsMessageRecords)
{
    COrder order = Buy(true);
    Send(order, MUT_AUTH_NEW);
    NextRound();
    void* hSymbol = NULL;
    // The account's records are asked for first and the handle is looked up afterwards. At the end
    // the handle is released before the account is removed.
    ASSERT_EQ(ZKAddMsg(ZKP_SIM_MSGID, kAccount, 0), 1);
    hSymbol = ZKGetMsgSymbol(ZKP_SIM_MSGID, kAccount);
    ASSERT_NE(hSymbol, nullptr);
    ASSERT_EQ(ZKGetMsgSymbolCount(hSymbol), 3) << "the order's report, its fill's and the fill's text";
    BYTE* pData = nullptr;
    long nLength = 0;
    // Records are counted from 1, so 3 is the last of the three, the fill's text.
    ASSERT_EQ(ZKGetMsgSymbolData(hSymbol, &pData, &nLength, 3, 1), 1);
    ASSERT_GE(nLength, 94);
    // The record is longer than its text: at least 94 bytes hold 77 characters here. strnlen stops
    // at the first zero byte and does not run past nLength when there is none.
    const std::string fill(reinterpret_cast<const char*>(pData), strnlen(reinterpret_cast<const char*>(pData), nLength));
    // The buffer belongs to the caller and is freed with the array form. The text was copied out
    // just before.
    delete[] pData;
    ASSERT_EQ(fill.size(), 77u);
    EXPECT_EQ(fill.substr(0, 2), "10");
    EXPECT_EQ(fill.substr(4, 7), kAccount);
    EXPECT_EQ(fill[18], 'B');
    // The line has fixed columns, so the symbol is filled up with blanks to its 6 characters. A
    // shorter field would shift the ones after it, and the quantity is read by position from
    // column 33.
    EXPECT_EQ(fill.substr(19, 6), "2330  ");
    EXPECT_EQ(std::atoi(fill.substr(33, 8).c_str()), 1000) << "in shares";
    EXPECT_GT(std::atoi(fill.substr(25, 8).c_str()), 0);
    ZKReleaseMsgSymbol(hSymbol);
    ZKRemoveMsg(ZKP_SIM_MSGID, kAccount);
}

// A financing buy's reports carry its order type, so the account's match
// report tells it from a cash buy.
TEST_F(OrderReportWatchTest, AFinancingBuysReportsSayItIsOne)
{
    COrder order = Buy(true);
    // This type makes the buy a financing one, which the helper must later find again in the
    // report texts alone.
    order.SetOrderType(1);
    Send(order, MUT_AUTH_NEW);
    NextRound();
    ASSERT_EQ(ZKAddMsg(ZKP_SIM_MSGID, kAccount, 0), 1);
    void* hSymbol = ZKGetMsgSymbol(ZKP_SIM_MSGID, kAccount);
    ASSERT_NE(hSymbol, nullptr);
    const long nCount = ZKGetMsgSymbolCount(hSymbol);
    ASSERT_EQ(nCount, 3);
    COrderHelper helper;
    // Hands over all the records from 1 to the count, in their stored order. The helper has to
    // make one order with one fill out of the three texts.
    for (long i = 1; i <= nCount; ++i) {
        BYTE* pData = nullptr;
        long nLength = 0;
        ASSERT_EQ(ZKGetMsgSymbolData(hSymbol, &pData, &nLength, i, 1), 1);
        const CString text(reinterpret_cast<const char*>(pData), static_cast<int>(strnlen(reinterpret_cast<const char*>(pData), nLength)));
        delete[] pData;
        helper.AddReportText(text);
    }
    ZKReleaseMsgSymbol(hSymbol);
    ZKRemoveMsg(ZKP_SIM_MSGID, kAccount);
    CGroupOrderVector orders;
    ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
    // Three texts but one group: the fill's reports were joined to their order and do not stand as
    // orders of their own.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].order.GetOrderKind(), MUT_CREDIT_FINANCING);
    ASSERT_EQ(orders[0].fills.size(), 1u);
    EXPECT_EQ(orders[0].fills[0].GetOrderKind(), MUT_CREDIT_FINANCING) << "the watcher's fill report says so too";
    EXPECT_GT(COrder::ExtFigure(orders[0].fills[0].m_vExtValue1), 0) << "and carries the desk's fee";
}

// The reports the message channel hands the terminal, as their texts.
class CReportTexts : public ITradeMsgEvent {
public:
    // Reads a report in two steps, first its length and then its bytes, and keeps it as a string.
    // It returns FALSE for other kinds and for empty reports, and TRUE once a text is stored.
    BOOL TradeMsgNotify(int nKind, UINT hNotify) override
    {
        long nLength = 0;
        if (nKind != ZKM_NOTIFY_TRADEMSG || !ZKMGetDynamicDataLength(hNotify, &nLength) || nLength <= 0)
            return FALSE;
        // One byte more than the length leaves room for a closing zero. The string below is made
        // with nLength, so that extra byte is not part of the text.
        std::vector<BYTE> data(static_cast<size_t>(nLength) + 1);
        int bOK = 0;
        ZKMGetDynamicData(hNotify, data.data(), &bOK);
        // The lock is taken after the report has been read, so it covers just the list that the
        // test takes from.
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.emplace_back(reinterpret_cast<const char*>(data.data()), static_cast<size_t>(nLength));
        return TRUE;
    }
    // Waits for the first text and then takes all that are there. With none it returns empty after
    // 200 tries of 10 ms, about two seconds, so each check that no report came costs that time. A
    // text that arrives later is found by the next call.
    std::vector<std::string> Taken()
    {
        for (int i = 0; i < 200; ++i) {
            {
                // The inner block lets go of the lock before the sleep. If it were held while
                // sleeping, the callback could hardly add the text being waited for.
                std::lock_guard<std::mutex> guard(m_lock);
                if (!m_texts.empty())
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::string> texts;
        // The swap empties the shared list and takes its texts in one step under the lock, so none
        // is lost or returned twice.
        texts.swap(m_texts);
        return texts;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_texts;
};

// The body item of a report text, "" when absent.
std::string ReportItem(const std::string& text, int nTag)
{
    // The value mark is part of the key, so a tag does not match a longer one that begins with the
    // same digits. Tag 3 does not match item 33, because the mark would have to stand where the
    // second 3 is.
    const std::string key = std::to_string(nTag) + ZKM_REPORT_VALUE;
    const size_t nBody = text.find(ZKM_REPORT_PARTS);
    // nAt stands on a mark and the loop steps over it to the start of an item. Matching there, and
    // not anywhere in the text, keeps a value that looks like a tag from being taken for one.
    // Without a body the loop is not entered and the result is empty.
    for (size_t nAt = nBody; nAt != std::string::npos && nAt < text.size(); nAt = text.find(ZKM_REPORT_ITEMS, nAt)) {
        ++nAt;
        // The value ends at the next item mark. For the last item there is no such mark and the
        // count becomes very large, which substr cuts to the end of the text.
        if (text.compare(nAt, key.size(), key) == 0)
            return text.substr(nAt + key.size(), text.find(ZKM_REPORT_ITEMS, nAt) - nAt - key.size());
    }
    return std::string();
}

TEST_F(OrderReportWatchTest, FillsAndCancellationsGoToTheMessageChannelAsDynamicReports)
{
    // Static, because the channel is given its address and the listener must still exist after
    // this test's body has returned.
    static CReportTexts s_reports;
    ASSERT_TRUE(ZKMInit(m_hWnd, &s_reports));
    COrder order = Buy(true);
    Send(order, MUT_AUTH_NEW);
    // No round has passed yet: this report comes with the order's answer and not from the watcher.
    std::vector<std::string> texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u) << "the taken order's report";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_ACCEPTED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_ORDERNO), std::string(order.GetOrderNo().GetString()));
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), "1000");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_INSHARES), "1");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_SIDE), "B");
    NextRound();
    texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u) << "the fill's, not a change beside it";
    // ReportItem looks only at the body behind the parts mark, so this field is searched for in
    // the whole text.
    EXPECT_NE(texts[0].find(std::string("5") + ZKM_REPORT_VALUE + "3"), std::string::npos) << "kind 3";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_FILLED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), "1000") << "in shares, as field 33 says";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_INSHARES), "1");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_SIDE), "B");

    COrder working = Buy(false);
    Send(working, MUT_AUTH_NEW);
    // Clears the taken order's report, so that the checks on the cancel see just what came after
    // it.
    s_reports.Taken();
    NextRound();
    std::vector<CNotice> changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    // The cancel needs the order as the book knows it, so it is fetched by the id in the notice.
    COrder listed = Imported(FetchById(changed[0], 0, ZKP_FETCH_ORDER)->GetOrderRecord());
    Send(listed, MUT_AUTH_CANCEL);
    EXPECT_TRUE(s_reports.Taken().empty()) << "a cancel takes no new order";
    NextRound();
    texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_CANCELLED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), "1000");
}

// An emerging fill's report says its trade type, so its card counts the
// 500 shares as shares and not as board lots.
TEST_F(OrderReportWatchTest, AnEmergingFillsReportTellsItsTradeTypeAndShares)
{
    static CReportTexts s_reports;
    ASSERT_TRUE(ZKMInit(m_hWnd, &s_reports));
    COrder order = Buy(false);
    // The trade type the report gives, 4, is a code of its own and neither this 5 nor the 9 set
    // below.
    order.m_nDeal = 5;
    order.SetTradeType(9);
    order.SetSymbol("6588.TW");
    // 500 is less than a board lot of 1000, so a reader that took the number for lots would be far
    // off. The report must give the 500 as it is.
    order.SetQuantity(500);
    order.SetPrice(60);
    Send(order, MUT_AUTH_NEW);
    std::vector<std::string> texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_TRADETYPE), "4");
    NextRound();
    texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u) << "the fill's";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_FILLED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_TRADETYPE), "4");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), "500");
}

// A futures order taken has its card, which says the order's 倉別 as sent:
// none for an order the service opens or closes as it finds. Its fill's
// card says what the service booked: a close of the position it closed.
TEST_F(OrderReportWatchTest, AFuturesOrdersReportsSayItsOpenOrCloseAsSentAndAsBooked)
{
    static CReportTexts s_reports;
    ASSERT_TRUE(ZKMInit(m_hWnd, &s_reports));
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    // Clears the records under the futures account's own id. They live as long as the process, and
    // the count of 2 at the end would be off if some were left from before.
    ZKSimSetMsgRecords("RPTF", "F9801234", ZK_SIM_MSG_RECORD_SIZE, CStringArray());
    // The rows build on each other and must stay in this order. The buy opens a position and is
    // reported as 0 both times. The sell is sent with 4, which leaves the choice to the service:
    // its taken report has no value, and its fill says 1 because it closed the position the buy
    // opened.
    const struct {
        char cSide;
        int nOpenClose;
        const char* pszTaken;
        const char* pszFilled;
    } cases[] = {{'B', 0, "0", "0"}, {'S', 4, "", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nOpenClose);
        COrder order = Buy(true);
        // The order starts as a stock buy at the market's price. The product kind, the market
        // derived from it, the account and the symbol are all replaced to make it a futures order,
        // while the price type stays and shows up as M.
        order.SetProductKind(5);
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount("F9801234");
        order.SetSymbol(fitx.c_str());
        order.SetSide(c.cSide);
        order.SetQuantity(1);
        order.m_nOpenClose = c.nOpenClose;
        Send(order, MUT_AUTH_NEW);
        std::vector<std::string> taken = s_reports.Taken();
        ASSERT_EQ(taken.size(), 1u) << "the taken order's report";
        // Futures reports are of kind 4, while the stock and Hong Kong reports are of kind 3. As
        // there, the field stands outside the part that ReportItem reads.
        EXPECT_NE(taken[0].find(std::string("5") + ZKM_REPORT_VALUE + "4"), std::string::npos) << "kind 4";
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_STATUS), ZKM_RPT_ACCEPTED);
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_ORDERNO), std::string(order.GetOrderNo().GetString()));
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_FO_SYMBOL), fitx);
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_FO_PRODUCT), "F");
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_SIDE), std::string(1, c.cSide));
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_PRICETYPE), "M");
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_QUANTITY), "1") << "contracts";
        EXPECT_EQ(ReportItem(taken[0], ZKM_RPT_FO_OFFSET), c.pszTaken);
        NextRound();
        // Keeps the filled reports and passes over others of the round, so the test asks for
        // exactly one fill and says nothing about the rest.
        std::vector<std::string> filled;
        for (const std::string& text : s_reports.Taken())
            if (ReportItem(text, ZKM_RPT_STATUS) == ZKM_RPT_FILLED)
                filled.push_back(text);
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_EQ(ReportItem(filled[0], ZKM_RPT_FO_OFFSET), c.pszFilled);
        EXPECT_GT(std::atof(ReportItem(filled[0], ZKM_RPT_FO_PRICE).c_str()), 1000) << "the fill's price";
    }
    // The fill texts of the match report lines: position 20 the 倉別 digit.
    ASSERT_EQ(ZKAddMsg("RPTF", "F9801234", 0), 1);
    void* hSymbol = ZKGetMsgSymbol("RPTF", "F9801234");
    ASSERT_NE(hSymbol, nullptr);
    // Two records for two orders, so here each order leaves its fill text alone. A stock order
    // leaves three records.
    ASSERT_EQ(ZKGetMsgSymbolCount(hSymbol), 2);
    for (long nIndex : {1L, 2L}) {
        BYTE* pData = nullptr;
        long nLength = 0;
        ASSERT_EQ(ZKGetMsgSymbolData(hSymbol, &pData, &nLength, nIndex, 1), 1);
        const std::string fill(reinterpret_cast<const char*>(pData), strnlen(reinterpret_cast<const char*>(pData), nLength));
        delete[] pData;
        ASSERT_GE(fill.size(), 21u);
        // Counting from 0, the digit is at position 20, which is why at least 21 characters are
        // required first. The first record is the opening buy with 0 and the second the closing
        // sell with 1.
        EXPECT_EQ(fill.substr(19, 2), nIndex == 1 ? "R0" : "R1");
    }
    ZKReleaseMsgSymbol(hSymbol);
    ZKRemoveMsg("RPTF", "F9801234");
}

TEST_F(OrderReportWatchTest, APriceChangeIsReportedAsAChangeAndAFillAloneIsNot)
{
    static CReportTexts s_reports;
    ASSERT_TRUE(ZKMInit(m_hWnd, &s_reports));
    COrder working = Buy(false);
    Send(working, MUT_AUTH_NEW);
    s_reports.Taken();
    NextRound();
    // The order's first appearance in the book gives a notice, taken below, but no dynamic report,
    // since its taking was already reported.
    EXPECT_TRUE(s_reports.Taken().empty()) << "the order first seen working";
    std::vector<CNotice> changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u);
    // The price is changed on the listed order, so the service gets the id of the order to change
    // and does not take a new one.
    COrder listed = Imported(FetchById(changed[0], 0, ZKP_FETCH_ORDER)->GetOrderRecord());
    listed.SetPrice(2);
    Send(listed, MUT_AUTH_MODIFY);
    NextRound();
    std::vector<std::string> texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_CHANGED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_PRICE), "2");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), "1000") << "still working, in shares";
    // A further round without a change shows that the watcher now holds the new price as the known
    // state and does not report it again.
    NextRound();
    EXPECT_TRUE(s_reports.Taken().empty()) << "nothing moved since";
}

TEST_F(OrderReportWatchTest, TheWatcherStopsAtLogout)
{
    ZKP_LOGOUT_INFO info {};
    ZKPPutText(info.szAccount, sizeof info.szAccount, kAccount);
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_Logout(m_object.Get(), &request, &info), 1);
    ASSERT_GE(request->CallSync(), 0);
    // Checked right after CallSync, so the watcher has to be stopped by the time the logout
    // returns.
    EXPECT_FALSE(CZKReportWatcher::IsWatching(Object()));
    const int nRounds = CZKReportWatcher::RoundsOf(Object());
    // Gives a watcher that was still running something to report. Without a new order the empty
    // notice list at the end would prove little.
    COrder order = Buy(false);
    Send(order, MUT_AUTH_NEW);
    // Ten seconds are five poll periods, so a running watcher would be due for a round. The short
    // real wait below gives it time to make one, since there is no event to wait for when nothing
    // should happen.
    CProcessClock::Advance(10000000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CZKReportWatcher::RoundsOf(Object()), nRounds);
    EXPECT_TRUE(Notices().empty());
}

// A Hong Kong account's orders and fills are watched as a securities
// account's: the same notices, by the Hong Kong desk's ids and numbers.
class HKOrderReportWatchTest : public OrderReportWatchTest {
protected:
    // SetUp logs in with this id. Orders and fetches name the account HHK01 themselves, so the
    // helpers' default account must not be used with this login.
    const char* LoginID() const override { return "HK01"; }
};

TEST_F(HKOrderReportWatchTest, AHongKongOrdersTakingFillAndCancellationAreReportedAsASecuritiesOrdersAre)
{
    static CReportTexts s_reports;
    ASSERT_TRUE(ZKMInit(m_hWnd, &s_reports));
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_session.Sim().Market().Find("0700.HK", &quote));
    const int nLot = static_cast<int>(quote.nLotSize);
    // This does not go through Send, so the notice that comes with the order's answer is still in
    // the queue and is counted below.
    ASSERT_TRUE(SendHKBuys("HHK01", nLot, { 1.5 }));
    std::vector<CBrokerSimHKDesk::Order> booked = m_session.Sim().GetHKOrders("HHK01");
    ASSERT_EQ(booked.size(), 1u);
    std::vector<std::string> texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u) << "the taken order's report, with the order's answer";
    EXPECT_NE(texts[0].find(std::string("5") + ZKM_REPORT_VALUE + "3"), std::string::npos) << "kind 3";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_ACCEPTED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_ORDERNO), booked[0].strOrderNo);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_SYMBOL), "0700.HK");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_SIDE), "B");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), std::to_string(nLot)) << "in shares";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_INSHARES), "1");
    // The order's answer and the next round each name it by the desk's id.
    std::vector<CNotice> changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    NextRound();
    const std::vector<CNotice> watched = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    // The answer's notice and the round's notice are put in one list because the same checks hold
    // for both.
    changed.insert(changed.end(), watched.begin(), watched.end());
    ASSERT_EQ(changed.size(), 2u);
    // Filled anew for each notice. What remains after the loop is the order as last fetched, which
    // the cancel at the end of the test sends.
    COrder resting;
    for (const CNotice& notice : changed) {
        const BYTE* pRecord = notice.record;
        EXPECT_EQ(std::string(ZKPGetText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE)), "HHK01");
        EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET), ZKP_ACCKIND_HKSTOCK);
        EXPECT_EQ(ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_MARKETS_OFFSET), 5);
        EXPECT_EQ(std::string(ZKPGetText(pRecord, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE)), booked[0].strOID);
        // The Hong Kong account is passed here because the default is the securities account.
        CTSPtr<ITSResultQueryOrderMatch> fetched = FetchById(notice, 0, ZKP_FETCH_ORDER, "HHK01");
        ASSERT_TRUE(fetched);
        ASSERT_TRUE(resting.ImportHKQueryResData(fetched->GetOrderRecord()));
        EXPECT_EQ(std::string(resting.GetOrderNo()), booked[0].strOrderNo);
        EXPECT_EQ(std::string(resting.GetSymbol()), "0700.HK");
    }
    NextRound();
    EXPECT_TRUE(Notices().empty()) << "an order that did not change is not reported again";

    ASSERT_TRUE(SendHKBuys("HHK01", nLot, { 9999.0 }));
    // Drops the notice and the report that came with the second order's answer, so what follows is
    // the watcher's round alone.
    Notices();
    s_reports.Taken();
    NextRound();
    const std::vector<CNotice> notices = Notices();
    EXPECT_EQ(OfKind(notices, ZK_NOTIFY_ORDERS).size(), 1u);
    const std::vector<CNotice> filled = OfKind(notices, ZK_NOTIFY_MATCH);
    ASSERT_EQ(filled.size(), 1u);
    booked = m_session.Sim().GetHKOrders("HHK01");
    ASSERT_EQ(booked.size(), 2u);
    // Picks the filled order by its matched quantity, so the test does not depend on how the desk
    // lists the two.
    const CBrokerSimHKDesk::Order& filledOrder = booked[0].nMatched > 0 ? booked[0] : booked[1];
    ASSERT_GT(filledOrder.nMatched, 0);
    EXPECT_EQ(std::string(ZKPGetText(filled[0].record, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE)),
        filledOrder.strOrderNo);
    EXPECT_EQ(ZKPGetInt(filled[0].record, ZK_NOTIFY_MATCH_MARKET_OFFSET), 5);
    texts.clear();
    // Keeps the filled reports of the round, so any other report beside them does not upset the
    // count.
    for (const std::string& text : s_reports.Taken())
        if (ReportItem(text, ZKM_RPT_STATUS) == ZKM_RPT_FILLED)
            texts.push_back(text);
    ASSERT_EQ(texts.size(), 1u) << "the fill's dynamic report";
    EXPECT_NE(texts[0].find(std::string("5") + ZKM_REPORT_VALUE + "3"), std::string::npos) << "kind 3";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_ORDERNO), filledOrder.strOrderNo);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_SYMBOL), "0700.HK");
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), std::to_string(nLot)) << "in shares";

    Send(resting, MUT_AUTH_CANCEL);
    // Clears whatever the sending left, so that the single report expected after the round is the
    // cancellation's.
    s_reports.Taken();
    NextRound();
    changed = OfKind(Notices(), ZK_NOTIFY_ORDERS);
    ASSERT_EQ(changed.size(), 1u) << "the cancelled order";
    // The resting order may be either entry of booked, so its desk id is looked up through the
    // order number. If the first entry has the number its id is expected, otherwise the second's.
    EXPECT_EQ(std::string(ZKPGetText(changed[0].record, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE)),
        booked[0].strOrderNo == resting.GetOrderNo().GetString() ? booked[0].strOID : booked[1].strOID);
    texts = s_reports.Taken();
    ASSERT_EQ(texts.size(), 1u) << "the cancellation's dynamic report";
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_STATUS), ZKM_RPT_CANCELLED);
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_ORDERNO), std::string(resting.GetOrderNo().GetString()));
    EXPECT_EQ(ReportItem(texts[0], ZKM_RPT_QUANTITY), std::to_string(nLot));
}
