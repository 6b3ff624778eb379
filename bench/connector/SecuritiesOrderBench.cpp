// Securities orders: round trips a second against the brokerage test service
// on loopback, and the connector's own CPU per request (form, parsing a
// 50-row reply into result XML) without the wait.
#include "bench/connector/LoopbackGateway.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_MultiOrder.h"
#include "platform/kernel/AppPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string Rows(int nCount)
{
    std::string rows;
    for (int i = 0; i < nCount; ++i)
        rows += "<Row OrderNo='A" + std::to_string(10000 + i) + "' TDate='20230420' OID='" + std::to_string(i)
            + "' Mode='1' State='30' Qoriginal='5000' Qcurrent='3000' Qnext='4000' Qmatched='1000' "
              "CreateTime='20230420 093045123' UpdateTime='20230420 093046' Code='0' CodeMsg='&#x6210;&#x529F;' />";
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'><Data>" + rows + "</Data></Result>";
}

void FillRow(TSParamRows& rows)
{
    CStringArray& row = rows.AddRow();
    for (const char* cell : { "9801234", "0", "0", "1", "2330", "2", "1", "550", "\xA5\x78\xBF\x6E", "CID7" })
        row.Add(cell);
}

void BM_OrderOwnCpu(benchmark::State& state)
{
    const CString reply = Rows(50).c_str();
    for (auto _ : state) {
        CXMLParser_MultiOrder batch;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        FillRow(rows);
        CString body;
        batch.BuildParams(2, NULL, NULL, &rows, &result, TRUE, body);
        batch.ParseReply(reply, &result);
        CString xml = result.GetXml();
        benchmark::DoNotOptimize(xml.GetLength());
    }
}
BENCHMARK(BM_OrderOwnCpu);

void BM_OrderRoundTrip(benchmark::State& state)
{
    CBrokerSim sim;
    if (!sim.Start()) {
        state.SkipWithError("brokersim did not start");
        return;
    }
    sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(Rows(1)));
    ITSGateway* pGateway = StartLoopbackGateway(sim, state);
    if (pGateway == NULL)
        return;
    TSAccountList accounts;
    for (auto _ : state) {
        TSParamRows rows;
        FillRow(rows);
        CString result;
        if (pGateway->Request(2, 1, &accounts, NULL, &rows, NULL, &result, NULL) != 1) {
            state.SkipWithError("order failed");
            break;
        }
        sim.ClearRequests();
    }
    state.SetItemsProcessed(state.iterations());
    pGateway->Term();
}
BENCHMARK(BM_OrderRoundTrip)->UseRealTime();

} // namespace
