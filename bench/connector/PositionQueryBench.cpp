// The holdings query against the brokerage test service on loopback, 200
// holdings: the CPU the connector's thread spends on one request (form,
// transfer, parsing into result records and the mirror), and beside it the
// floor, the connector's parse of the same reply alone.
#include "bench/ThreadCpuSeconds.h"
#include "bench/connector/LoopbackGateway.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_RtPosition.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/simmarket/SimUniverse.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

const int kHoldings = 200;

// The universe's Taiwan stocks first, then codes the market does not list.
CBrokerSimBook::Holdings Book()
{
    CBrokerSimBook::Holdings book;
    CSimUniverse universe;
    if (universe.LoadDefault())
        for (const CSimInstrument& instrument : universe.m_instruments)
            if (static_cast<int>(book.size()) < kHoldings && instrument.m_nKind == SIM_KIND_STOCK
                && instrument.m_strCode.Right(3) == ".TW")
                book[instrument.m_strCode.GetString()][CBrokerSimBook::Cash].nPrevious = 2000;
    for (int i = 0; static_cast<int>(book.size()) < kHoldings; ++i) {
        char code[16];
        std::snprintf(code, sizeof(code), "%05d.TW", 90000 + i);
        book[code][CBrokerSimBook::OddLot].nPrevious = 300;
    }
    return book;
}

void BM_HoldingsQueryOwnCpu(benchmark::State& state)
{
    CBrokerSim sim;
    sim.Book().SetStartingBook(Book());
    if (!sim.Start()) {
        state.SkipWithError("brokersim did not start");
        return;
    }
    ITSGateway* pGateway = StartLoopbackGateway(sim, state);
    if (pGateway == NULL)
        return;
    TSAccountList accounts;
    for (auto _ : state) {
        TSParamRows rows;
        rows.AddRow();
        MirrorResult mirror;
        CString result;
        double dStart = ThreadCpuSeconds();
        int nAnswer = pGateway->Request(2, 6, &accounts, NULL, &rows, NULL, &result, &mirror);
        state.SetIterationTime(ThreadCpuSeconds() - dStart);
        if (nAnswer != 1 || mirror.m_records.GetSize() != kHoldings) {
            state.SkipWithError("the query failed");
            break;
        }
        sim.ClearRequests();
    }
    pGateway->Term();
}
BENCHMARK(BM_HoldingsQueryOwnCpu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HoldingsParseFloor(benchmark::State& state)
{
    CBrokerSimMarket market;
    CBrokerSimBook book(market);
    book.SetStartingBook(Book());
    CBrokerSimRequest request;
    request.strPage = "eRtPosition.aspx";
    const CString reply = book.Answer(request).c_str();
    for (auto _ : state) {
        CXMLParser_RtPosition parser(1);
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        parser.ParseReply(reply, &result);
        CString xml = result.GetXml();
        benchmark::DoNotOptimize(xml.GetLength());
    }
}
BENCHMARK(BM_HoldingsParseFloor)->Unit(benchmark::kMillisecond);

} // namespace
