// The report watcher's round against the brokerage test service on
// loopback through the real connector, one securities account holding 500
// orders, each filled once: the orders and fills queries, the book's
// comparison, the 0x496 notices and the message records of a round that
// finds them all new. Its CPU is the process's, so it includes the test
// service answering; beside it the floor, the connector parsing the same
// two replies alone.
#include "bench/BenchDesk.h"
#include "bench/ThreadCpuSeconds.h"
#include "connector/BrokerHttpClient.h"
#include "connector/TradeResult.h"
#include "outside/Zpak2/Zpak2.h"
#include "connector/XMLParser_Match.h"
#include "connector/XMLParser_QueryAll.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/PostedMessages.h"
#include "tests/brokersim/BrokerSimTradeSession.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace {

const int kOrders = 500;
const char kAccount[] = "9801234";

double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A page's reply to a form, as the test service sends it.
CString PostPage(CBrokerSim& sim, const char* pszPage, const std::string& form)
{
    CBrokerHttpClient client;
    if (!client.OpenWithProxy(NULL, NULL)
        || client.Post((sim.GetBaseUrl() + pszPage).c_str(), reinterpret_cast<const BYTE*>(form.data()),
               static_cast<int>(form.size()), NULL, NULL, 5000) != 200)
        return CString();
    if (!client.IsReplyGzip())
        return CString(reinterpret_cast<const char*>(client.GetReply()), client.GetReplyLength());
    LPBYTE pInflated = NULL;
    const DWORD nLength = client.InflateReply(&pInflated);
    CString reply(reinterpret_cast<const char*>(pInflated), static_cast<int>(nLength));
    Zpak2Free(pInflated);
    return reply;
}

// The account's 500 market buys of one board lot, in session, so that
// each fills on arrival.
bool FillDesk(CBrokerSim& sim)
{
    LONGLONG nOpen = 0;
    if (!SimParseLocalMinute("202612281000", &nOpen))
        return false;
    sim.Market().SetClock(nOpen, 0);
    std::string form = std::string("u0=") + kAccount;
    for (int i = 1; i <= kOrders; ++i)
        form += "&p" + std::to_string(i) + "=" + kAccount + "%7C%7C0%7C0%7CB%7C2330.TW%7C1%7C4%7C0";
    return !PostPage(sim, "eMultiOrder.aspx", form).IsEmpty()
        && sim.GetDeskOrders(kAccount).size() == static_cast<size_t>(kOrders);
}

void BM_WatcherRoundOf500OrdersAnd500Fills(benchmark::State& state)
{
    CBenchDesk desktop;
    HWND hWnd = desktop.Parent()->GetSafeHwnd();
    CBrokerSimTradeSession session;
    if (!session.Start(hWnd)) {
        state.SkipWithError("the trade session did not start");
        return;
    }
    CTSPtr<CZKTSObject> object;
    if (session.Login(kAccount, "pw1234") != ZKP_LOGIN_OK || !FillDesk(session.Sim())) {
        state.SkipWithError("the test service's desk did not fill");
        session.Stop();
        return;
    }
    object = dynamic_cast<CZKTSObject*>(DealMgr()->GetTSObject().Get());
    CZKReportWatcher watcher(object.Get(), 2);
    size_t nNotices = 0;
    double dThreadMs = 0;
    int nRounds = 0;
    for (auto _ : state) {
        // Each measured round finds every order and fill new.
        watcher.RunRound();
        CZKOrderBook::Get().Clear();
        const double dStart = ProcessCpuSeconds();
        const double dThreadStart = ThreadCpuSeconds();
        watcher.RunRound();
        state.SetIterationTime(ProcessCpuSeconds() - dStart);
        dThreadMs += (ThreadCpuSeconds() - dThreadStart) * 1000;
        ++nRounds;
        // The lists fetch what was posted.
        nNotices = 0;
        for (const MSG& msg : zultest::TakePosted(hWnd, ZK_WM_NOTIFY)) {
            BYTE record[ZK_NOTIFY_RECORD_SIZE];
            int nKind = 0;
            nNotices += ZKGetNotify(msg.lParam, record, &nKind) ? 1 : 0;
        }
    }
    state.counters["notices"] = static_cast<double>(nNotices);
    // The round's own thread, without the queries' threads and the service.
    state.counters["watcher_thread_ms"] = nRounds > 0 ? dThreadMs / nRounds : 0;
    object = CTSPtr<CZKTSObject>();
    session.Stop();
}
BENCHMARK(BM_WatcherRoundOf500OrdersAnd500Fills)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: the connector's parse of the round's two replies.
void BM_ConnectorParseOfTheSameReplies(benchmark::State& state)
{
    CBrokerSim sim;
    if (!sim.Start() || !FillDesk(sim)) {
        state.SkipWithError("the test service's desk did not fill");
        return;
    }
    const std::string form = std::string("u0=") + kAccount;
    const CString orders = PostPage(sim, "eQueryAll.aspx", form);
    const CString fills = PostPage(sim, "eMatch.aspx", form);
    if (orders.IsEmpty() || fills.IsEmpty()) {
        state.SkipWithError("no reply");
        return;
    }
    for (auto _ : state) {
        CXMLParser_QueryAll orderParser;
        CXMLParser_Match fillParser;
        MirrorResult orderMirror;
        MirrorResult fillMirror;
        CTradeResult orderResult;
        CTradeResult fillResult;
        orderResult.SetMirror(&orderMirror);
        fillResult.SetMirror(&fillMirror);
        orderParser.ParseReply(orders, &orderResult);
        fillParser.ParseReply(fills, &fillResult);
        if (orderMirror.m_records.GetSize() != kOrders || fillMirror.m_records.GetSize() != kOrders) {
            state.SkipWithError("the replies did not parse whole");
            break;
        }
        benchmark::DoNotOptimize(orderResult.GetXml().GetLength() + fillResult.GetXml().GetLength());
    }
}
BENCHMARK(BM_ConnectorParseOfTheSameReplies)->Unit(benchmark::kMillisecond);

} // namespace
